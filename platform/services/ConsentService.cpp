/*
 * Gives the two consent enums fixed texts, spelled like their enumerators. A number outside either
 * enum falls past its switch and reads as "Unknown", the same text as the real Unknown value, so
 * the text alone cannot tell the two apart.
 */
#include "platform/services/ConsentService.h"

namespace platform {

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

const char* ToString(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown:
            return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required:
            return "Required";
    }
    return "Unknown";
}

}  // namespace platform
