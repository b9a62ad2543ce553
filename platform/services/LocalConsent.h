#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ConsentService.h"
#include "platform/services/DeviceStatus.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

// How the viewer answers a consent form: gives consent, closes it without a choice, or the
// form fails to load (an error).
enum class ConsentFormOutcome { Consent, Dismiss, Error };

enum class ConsentForm { None, Consent, PrivacyOptions };

// The local consent service. A device in a regulated region (the EEA, the United Kingdom and
// Switzerland, by the device region unless set otherwise) needs consent; elsewhere none is
// required. Given consent is kept in `consent.json` in the data directory. An update answers
// after a short simulated time (0.3 s); a form stays on the screen for 2 simulated seconds and
// is then answered with the set outcome (Consent by default), unless automatic answers are
// off and the front end answers it. Answers run on the main thread.
class LocalConsent : public ConsentService {
public:
    static constexpr const char* kFileName = "consent.json";
    // This device's identifier for the debug settings.
    static constexpr const char* kDeviceId = "SIMULATOR";

    LocalConsent(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                 const std::filesystem::path& dataDir);

    void Update(ConsentRequestParameters request, ConsentCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
    void ShowPrivacyOptionsForm(ConsentCallback done) override;
    void Reset() override;
    bool CanRequestAds() const override;
    ConsentStatus consentStatus() const override;
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override;

    // Test controls and the front end. Main thread.
    // Whether the device counts as in a regulated region; none: by its region.
    void SetRegulated(std::optional<bool> regulated);
    void SetFormOutcome(ConsentFormOutcome outcome, std::string errorMessage = "Form unavailable");
    void SetAutomaticFormAnswers(bool automatic);
    // The next update answers with this error.
    void FailNextUpdate(std::string message);
    // The viewer answers the form on the screen now; false when none is shown.
    bool AnswerForm(ConsentFormOutcome outcome);

    ConsentForm formShown() const;
    int updateCount() const;
    // The request of the last update.
    std::optional<ConsentRequestParameters> lastRequest() const;

    static bool IsRegulatedRegion(std::string_view region);

private:
    struct OpenForm {
        ConsentForm kind = ConsentForm::None;
        ConsentCallback done;
        std::uint64_t id = 0;
    };
    void DoUpdate(ConsentRequestParameters request, ConsentCallback done);
    void ShowForm(ConsentForm kind, ConsentCallback done);
    void Answer(std::uint64_t id, ConsentFormOutcome outcome);
    void Store(bool obtained);

    std::shared_ptr<ServiceRuntime> runtime_;
    const DeviceStatus& device_;
    std::filesystem::path file_;

    mutable std::mutex mutex_;
    std::optional<bool> regulatedOverride_;
    ConsentFormOutcome outcome_ = ConsentFormOutcome::Consent;
    std::string errorMessage_ = "Form unavailable";
    bool automatic_ = true;
    std::optional<std::string> failNext_;
    bool stored_ = false;  // consent given in this or an earlier run
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    int updates_ = 0;
    std::optional<ConsentRequestParameters> lastRequest_;
    OpenForm form_;
    std::uint64_t nextForm_ = 1;
};

}  // namespace platform
