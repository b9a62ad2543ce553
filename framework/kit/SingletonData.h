#pragma once

#include <memory>

namespace Brask {

// A process-wide plain object, made with T's parameterless constructor on first read and
// never cleared.
template <class T>
class SingletonData {
public:
    static T* Instance() {
        if (!instance) instance = std::make_unique<T>();
        return instance.get();
    }

protected:
    inline static std::unique_ptr<T> instance;
};

}  // namespace Brask
