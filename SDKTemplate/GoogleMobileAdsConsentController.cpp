/*
 * Runs the consent flow at launch and starts the ads manager from its outcome. Start leads to
 * GatherConsent, which updates the consent information, shows a form if ads are not yet allowed,
 * and ends in LaunchCompleted. The client answers through callbacks, so each one holds a Ref to
 * the component and checks it before use. The permission flag is set before the ads routine is
 * started.
 */
#include "SDKTemplate/GoogleMobileAdsConsentController.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/TypedSave.h"
#include "services/GameGlobalManager.h"

using platform::Debug;

std::vector<std::string> GoogleMobileAdsConsentController::TestDeviceIds() {
    return {"SIMULATOR"};
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    // Asked of the client on each call and not cached, so the answer can change once a form has
    // been completed.
    return platform::Services::Consent().CanRequestAds();
}

void GoogleMobileAdsConsentController::Start() {
    InitGoogleConsent();
}

void GoogleMobileAdsConsentController::InitGoogleConsent() {
    platform::Ref<GoogleMobileAdsConsentController> self = this;
    GatherConsent([self](const std::optional<std::string>& message) {
        if (auto* c = self.get()) c->LaunchCompleted(message);
    });
}

// The returned action accepts an empty onComplete. The component is looked up only after the
// caller's action has run, because that action may have destroyed it.
GoogleMobileAdsConsentController::Completion GoogleMobileAdsConsentController::WithErrorLine(
    Completion onComplete) {
    platform::Ref<GoogleMobileAdsConsentController> self = this;
    return [self, onComplete = std::move(onComplete)](const std::optional<std::string>& message) {
        if (onComplete) onComplete(message);
        if (auto* c = self.get()) c->UpdateError(message);
    };
}

void GoogleMobileAdsConsentController::StartAdsInit() {
    // Without a manager or its ads component nothing is started, and no later attempt is scheduled
    // here.
    QORManager* manager = QORManager::InstanceRaw();
    if (!manager) return;
    if (QORAdsManager* ads = manager->adsManager.get()) StartCoroutine(ads->Init());
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    Debug::Log("CanRequestAds: Gathering consent.");
    // From here on every outcome is reported through done, so the error line is logged whichever
    // branch ends the flow.
    Completion done = WithErrorLine(std::move(onComplete));
    platform::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.geography = platform::DebugGeography::Disabled;
    request.debugSettings.testDeviceHashedIds = TestDeviceIds();
    platform::Ref<GoogleMobileAdsConsentController> self = this;
    platform::Services::Consent().Update(request, [self,
                                                   done](std::optional<platform::FormError> error) {
        GoogleMobileAdsConsentController* c = self.get();
        // If the component is gone when the answer arrives, the flow ends here and the caller's
        // completion is not run.
        if (!c) return;
        if (error) {
            done(error->message);
            return;
        }
        // The form callback does not record permission itself. It refreshes the button and calls
        // done; at launch that leads to LaunchCompleted, which asks CanRequestAds again and so
        // sees the user's choice.
        if (!c->CanRequestAds()) {
            platform::Services::Consent().LoadAndShowConsentFormIfRequired(
                [self, done](std::optional<platform::FormError> formError) {
                    Debug::Log("CanRequestAds: LoadAndShowConsentFormIfRequired");
                    if (auto* c2 = self.get()) c2->UpdatePrivacyButton();
                    done(formError ? std::optional<std::string>(formError->message) : std::nullopt);
                });
            return;
        }
        // Consent from an earlier session can already allow ads, in which case no form is loaded.
        GameGlobalManager::SetCmpCanRequestAds(true);
        c->StartAdsInit();
        done(std::nullopt);
    });
}

void GoogleMobileAdsConsentController::LaunchCompleted(const std::optional<std::string>& message) {
    if (message) {
        Debug::Log("CanRequestAds: Failed to gather consent with error: " + *message);
        GameGlobalManager::SetCmpCanRequestAds(true);
        StartAdsInit();
        return;
    }
    Debug::Log(std::string("CanRequestAds: consent status ") +
               platform::ToString(platform::Services::Consent().consentStatus()));
    // A form that closes without an error does not prove that ads are allowed, so the client is
    // asked again and a refusal leaves the flag untouched.
    if (!CanRequestAds()) return;
    GameGlobalManager::SetCmpCanRequestAds(true);
    // Only the presence of the key matters here, not its value. Once it is stored, this branch
    // starts nothing and leaves the start to GatherConsent.
    if (platform::TypedSave::HasKey(ConfirmCMPKey)) return;
    platform::TypedSave::Set(ConfirmCMPKey, 1);
    StartAdsInit();
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionForm(Completion onComplete) {
    Debug::Log("Showing privacy options form.");
    Completion done = WithErrorLine(std::move(onComplete));
    platform::Ref<GoogleMobileAdsConsentController> self = this;
    platform::Services::Consent().ShowPrivacyOptionsForm(
        [self, done](std::optional<platform::FormError> error) {
            // The button is refreshed before the caller is told, so the caller sees its new state.
            // If the component is gone, the caller's action still runs.
            if (auto* c = self.get()) c->UpdatePrivacyButton();
            done(error ? std::optional<std::string>(error->message) : std::nullopt);
        });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    platform::Services::Consent().Reset();
    // The reset can change the requirement status, so the button is brought in line with it at
    // once.
    UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    // Any status other than Required disables the button, including one that is not yet known.
    if (platform::Button* button = privacyButton.get())
        button->SetInteractable(platform::Services::Consent().privacyOptionsRequirementStatus() ==
                                platform::PrivacyOptionsRequirementStatus::Required);
}

void GoogleMobileAdsConsentController::UpdateError(const std::optional<std::string>& message) {
    if (message && !message->empty()) Debug::Log("Message: " + *message);
}
