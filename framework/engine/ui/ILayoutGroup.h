#pragma once

namespace WispEngine::UI {

// A component that places the children of its object.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void Reposition() = 0;
};

}  // namespace WispEngine::UI
