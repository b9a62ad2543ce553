#pragma once

namespace WispEngine::UI {

// Something a back request can close, on a numbered layer.
class IBackBehaviour {
public:
    virtual ~IBackBehaviour() = default;
    virtual void OnBack() = 0;
    virtual int GetIndex() = 0;
    // True when the back request stops here.
    virtual bool BlockHere() = 0;
};

}  // namespace WispEngine::UI
