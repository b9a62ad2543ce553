#pragma once

// The sinks and the number format of one event: with numberFormat off every value travels as
// text; on, integers and reals reach the analytics sink as numbers.
struct SendEventOptions {
    bool firebase = true;
    bool appsFlyer = true;
    bool numberFormat = false;
};
