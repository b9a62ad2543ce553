#pragma once

#include <functional>

#include "services/BoolVariable.h"

// A scene component's subscription to the shared no-ads value (called each time the value is
// set). Nothing while the shared values are not loaded.
class SharedNoAdsListener {
public:
    ~SharedNoAdsListener() { Stop(); }
    void Listen(std::function<void(bool)> onSet);
    void Stop();
    // The shared value; false while the shared values are not loaded.
    static bool Value();

private:
    platform::Ref<BoolVariable> variable_;
    int id_ = 0;
};
