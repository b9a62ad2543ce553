#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

// Gathers the user's consent for ads at launch: updates the consent information, shows the
// consent form when one is required, records whether ads may be requested, marks the first
// allowed completion under "ConfirmCMP" in the save store and starts the ads manager's
// initialisation once ads may be requested. Keeps the privacy-options button interactable
// exactly when privacy options are required.
class GoogleMobileAdsConsentController : public platform::Behaviour {
public:
    using Completion = std::function<void(const std::optional<std::string>& message)>;

    static constexpr const char* ConfirmCMPKey = "ConfirmCMP";
    static std::vector<std::string> TestDeviceIds();

    platform::Ref<platform::Button> privacyButton;

    bool CanRequestAds() const;

    void Start() override;
    void InitGoogleConsent();
    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionForm(Completion onComplete);
    void ResetConsentInformation();
    void UpdatePrivacyButton();
    void UpdateError(const std::optional<std::string>& message);

private:
    // The caller's action, then UpdateError with the same text.
    Completion WithErrorLine(Completion onComplete);
    void LaunchCompleted(const std::optional<std::string>& message);
    void StartAdsInit();
};
