/*
 * Gives the ad enums and error codes their fixed texts, reads a fill mode back from its text, and
 * works out the height of an adaptive banner.
 */
#include "platform/services/AdClient.h"

#include <algorithm>

namespace platform {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MediumRectangle:
            return "mrec";
        case AdFormat::Native:
            return "native";
    }
    // Reached only by a value outside the named formats, since each case returns.
    return "interstitial";
}

const char* ToString(AdFillMode mode) {
    switch (mode) {
        case AdFillMode::Fill:
            return "fill";
        case AdFillMode::NoFill:
            return "nofill";
        case AdFillMode::None:
            return "none";
    }
    return "fill";
}

// Compares against ToString, so a mode's name is spelled in one place. The match is exact,
// including case, and `out` keeps its value when nothing matches.
bool ParseAdFillMode(std::string_view text, AdFillMode& out) {
    for (AdFillMode mode : {AdFillMode::Fill, AdFillMode::NoFill, AdFillMode::None}) {
        if (text == ToString(mode)) {
            out = mode;
            return true;
        }
    }
    return false;
}

const char* ToString(AdPosition position) {
    return position == AdPosition::Top ? "Top" : "Bottom";
}

AdError AdError::FromCode(int code) {
    switch (code) {
        case kInternalError:
            return {code, "Internal error."};
        case kInvalidRequest:
            return {code, "Invalid request."};
        case kNetworkError:
            return {code, "Network error."};
        case kNoFill:
            return {code, "No fill."};
        case kAdAlreadyUsed:
            return {code, "The ad has already been shown or destroyed."};
        case kAnotherAdShowing:
            return {code, "Another full-screen ad is being shown."};
    }
    // An unknown code is kept and named in the message: 9 gives "Error 9."
    return {code, "Error " + std::to_string(code) + "."};
}

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

AdSize AdSize::AnchoredAdaptive(int width) {
    // The integer division drops the fraction before the limits apply: a width of 411 gives 61,
    // 320 gives 48 and is raised to 50, and 728 gives 109 and is lowered to 90.
    return {width, std::clamp(width * 15 / 100, 50, 90)};
}

}  // namespace platform
