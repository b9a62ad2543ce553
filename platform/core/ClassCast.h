#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {
namespace detail {

// Yes or no per class, by the address of the class's type_info.
class ClassAnswers {
public:
    enum Answer : std::uint8_t { Unknown, No, Yes };

    Answer Find(const std::type_info* type) const {
        if (slots_.empty()) return Unknown;
        for (size_t i = Slot(type);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == type) return slots_[i].answer;
            if (!slots_[i].type) return Unknown;
        }
    }
    void Add(const std::type_info* type, bool yes);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        Answer answer = Unknown;
    };
    void Place(Entry entry);
    size_t Slot(const std::type_info* type) const {
        return (reinterpret_cast<std::uintptr_t>(type) >> 3) & (slots_.size() - 1);
    }

    std::vector<Entry> slots_;  // a power of two in size, at most half full
    size_t used_ = 0;
};

}  // namespace detail

// dynamic_cast<T*>(p) for a pointer to a polymorphic base, with the answer kept per class:
// whether an object is a T depends on its class alone, which its vtable names at the cost of
// one load, while a dynamic_cast that fails walks the class tree comparing type names.
// A T below Base is then reached by static_cast; any other T (a cast across) by dynamic_cast
// when the answer is yes. The answers are per thread.
template <class T, class Base>
T* ClassCast(Base* p) {
    static_assert(std::is_polymorphic_v<Base>);
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<T, Base>) {
        return p;
    } else {
        thread_local detail::ClassAnswers answers;
        const std::type_info* type = &typeid(*p);
        detail::ClassAnswers::Answer answer = answers.Find(type);
        if (answer == detail::ClassAnswers::Unknown) {
            T* t = dynamic_cast<T*>(p);
            answers.Add(type, t != nullptr);
            return t;
        }
        if (answer == detail::ClassAnswers::No) return nullptr;
        if constexpr (requires { static_cast<T*>(p); })
            return static_cast<T*>(p);
        else
            return dynamic_cast<T*>(p);
    }
}

}  // namespace platform
