/*
 * Turns the outcome of a dependency check into fixed text spelled like its enumerator. A value
 * outside the enumerators falls past the switch and reads as "Other", so a caller gets a valid
 * static string rather than null.
 */
#include "platform/services/AnalyticsClient.h"

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Invalid:
            return "Invalid";
        case DependencyStatus::UpdateRequired:
            return "UpdateRequired";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Other:
            return "Other";
    }
    return "Other";
}

}  // namespace platform
