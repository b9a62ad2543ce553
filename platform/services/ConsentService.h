#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { Disabled, Eea, NotEea };

const char* ToString(ConsentStatus status);
const char* ToString(PrivacyOptionsRequirementStatus status);

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    // Devices on which `geography` applies.
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int code = 0;
    std::string message;
};

// Answers with the error, or none.
using ConsentCallback = std::function<void(std::optional<FormError>)>;

// The user-consent service of the advertising platform. Calls are safe from any thread;
// answers run on the main thread.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void Update(ConsentRequestParameters request, ConsentCallback done) = 0;
    // Shows the consent form when the last update said one is required; answers when it is
    // dismissed, or at once when none is needed.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback done) = 0;
    // Forgets the stored consent.
    virtual void Reset() = 0;

    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
};

}  // namespace platform
