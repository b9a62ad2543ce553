/*
 * Simulates a consent flow: an update decides whether consent is required, a form collects the
 * answer, and a small file carries that answer over to the next run. Callers run Update first,
 * since both form calls act on the status it leaves behind. Requests move to the main thread and
 * answer after simulated delays. At most one form is open at a time, identified by a number so
 * that a late timer cannot answer a different form. State is guarded by the mutex, which is
 * released before callbacks and file writes.
 */
#include "platform/services/LocalConsent.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/FileWrite.h"
#include "platform/storage/Json.h"

namespace platform {

namespace {

// Also the wait before ShowForm reports an error for a form that could not open.
constexpr double kUpdateDelay = 0.3;
constexpr double kFormDuration = 2.0;
// The file holds one short answer; a larger one is refused unread.
constexpr std::size_t kMaxBytes = 64 << 10;
constexpr int kNetworkErrorCode = 2;
constexpr int kFormErrorCode = 3;

}  // namespace

LocalConsent::LocalConsent(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                           const std::filesystem::path& dataDir)
    : runtime_(std::move(runtime)), device_(device) {
    if (dataDir.empty()) return;
    file_ = dataDir / kFileName;
    FileText text = ReadWholeFile(file_, kMaxBytes);
    if (text.status == FileText::Status::Refused) {
        Debug::LogWarning(text.error + "; no consent is stored");
        return;
    }
    // With no text read, stored_ keeps its initial value and no warning is logged.
    if (!text.Read()) return;
    nlohmann::json json;
    // Text nested too deeply is not parsed and leaves json null. Malformed text gives a discarded
    // value instead of an exception. Neither is an object, so both end in the warning below.
    if (!JsonTooDeep(text.text)) json = nlohmann::json::parse(text.text, nullptr, false);
    if (!json.is_object()) {
        Debug::LogWarning(file_.string() + " is not a JSON object; no consent is stored");
        return;
    }
    auto it = json.find("consent");
    // Any other value, or one that is not a string, counts as no consent.
    stored_ = it != json.end() && it->is_string() && *it == "obtained";
}

bool LocalConsent::IsRegulatedRegion(std::string_view region) {
    static constexpr std::array<std::string_view, 32> kRegions = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
        "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
        "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
    // The match is exact and case-sensitive, so "DE" is found, but "de" and an empty string are
    // not.
    return std::find(kRegions.begin(), kRegions.end(), region) != kRegions.end();
}

void LocalConsent::Update(ConsentRequestParameters request, ConsentCallback done) {
    runtime_->OnMain([this, request = std::move(request), done = std::move(done)]() mutable {
        runtime_->After(kUpdateDelay,
                        [this, request = std::move(request), done = std::move(done)]() mutable {
                            DoUpdate(std::move(request), std::move(done));
                        });
    });
}

void LocalConsent::DoUpdate(ConsentRequestParameters request, ConsentCallback done) {
    std::optional<FormError> error;
    {
        std::lock_guard lock(mutex_);
        ++updates_;
        lastRequest_ = request;
        // A scripted failure comes before the network test and is used up by one update. Either
        // error leaves status_ and privacy_ as they were, so an earlier successful update stays in
        // force.
        if (failNext_) {
            error = FormError{kFormErrorCode, std::move(*failNext_)};
            failNext_.reset();
        } else if (!device_.hasNetwork()) {
            error = FormError{kNetworkErrorCode, "The network is not reachable."};
        } else {
            bool regulated;
            const auto& ids = request.debugSettings.testDeviceHashedIds;
            bool testDevice = std::find(ids.begin(), ids.end(), kDeviceId) != ids.end();
            auto geography = request.debugSettings.geography;
            // The override wins, then the debug geography, which counts only if this device's id
            // is in the request's list, then the device's region. For example, region "US" with
            // geography Eea is regulated when the id is listed and not regulated otherwise. An
            // unknown region becomes "" and is not regulated.
            if (regulatedOverride_)
                regulated = *regulatedOverride_;
            else if (testDevice && geography != DebugGeography::Disabled)
                regulated = geography == DebugGeography::Eea;
            else
                regulated = IsRegulatedRegion(device_.region().value_or(""));
            // A stored answer matters only in a regulated region; elsewhere the status is
            // NotRequired even when consent is stored. The privacy options stay required after
            // consent has been obtained, so the viewer can still reach that form.
            status_ = !regulated ? ConsentStatus::NotRequired
                      : stored_  ? ConsentStatus::Obtained
                                 : ConsentStatus::Required;
            privacy_ = regulated ? PrivacyOptionsRequirementStatus::Required
                                 : PrivacyOptionsRequirementStatus::NotRequired;
        }
    }
    // The lock is gone by now, so the callback may call back into this object.
    if (done) done(error);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    runtime_->OnMain([this, done = std::move(done)]() mutable {
        bool required;
        {
            std::lock_guard lock(mutex_);
            required = status_ == ConsentStatus::Required;
        }
        // Having no form to show counts as success and passes no error. This includes the Unknown
        // status before the first successful update.
        if (!required)
            return runtime_->After(0, [done = std::move(done)] {
                if (done) done(std::nullopt);
            });
        ShowForm(ConsentForm::Consent, std::move(done));
    });
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentCallback done) {
    runtime_->OnMain([this, done = std::move(done)]() mutable {
        bool required;
        {
            std::lock_guard lock(mutex_);
            required = privacy_ == PrivacyOptionsRequirementStatus::Required;
        }
        // Unlike the consent form, a privacy form that is not required is reported as an error.
        if (!required)
            return runtime_->After(0, [done = std::move(done)] {
                if (done) done(FormError{kFormErrorCode, "Privacy options form is not required."});
            });
        ShowForm(ConsentForm::PrivacyOptions, std::move(done));
    });
}

void LocalConsent::ShowForm(ConsentForm kind, ConsentCallback done) {
    std::optional<FormError> error;
    std::uint64_t id = 0;
    bool automatic;
    ConsentFormOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        // The outcome is fixed when the form opens, so a later SetFormOutcome affects only forms
        // opened after it.
        outcome = outcome_;
        automatic = automatic_;
        if (form_.kind != ConsentForm::None) {
            error = FormError{kFormErrorCode, "Another form is being shown."};
        } else if (outcome == ConsentFormOutcome::Error) {
            error = FormError{kFormErrorCode, errorMessage_};
        } else {
            id = nextForm_++;
            // done is moved only in this branch; the error path below still needs it.
            form_ = {kind, std::move(done), id};
        }
    }
    if (error) {
        return runtime_->After(kUpdateDelay, [done = std::move(done), error] {
            if (done) done(error);
        });
    }
    // The timer carries the form's id. If form 1 is answered by hand and form 2 opens within the 2
    // seconds, the timer for form 1 finds id 2 and does nothing. Without automatic answers the
    // form stays open until AnswerForm.
    if (automatic) runtime_->After(kFormDuration, [this, id, outcome] { Answer(id, outcome); });
}

bool LocalConsent::AnswerForm(ConsentFormOutcome outcome) {
    std::uint64_t id;
    {
        std::lock_guard lock(mutex_);
        if (form_.kind == ConsentForm::None) return false;
        id = form_.id;
    }
    // The lock is released first because Answer takes it again and checks the id once more.
    Answer(id, outcome);
    return true;
}

void LocalConsent::Answer(std::uint64_t id, ConsentFormOutcome outcome) {
    OpenForm form;
    std::optional<FormError> error;
    bool store = false;
    {
        std::lock_guard lock(mutex_);
        if (form_.kind == ConsentForm::None || form_.id != id) return;
        form = std::move(form_);
        // Cleared before the callback runs, so that the callback can open another form.
        form_ = {};
        // An automatic answer never gets here with Error, since ShowForm refuses to open a form
        // with that outcome; it comes from AnswerForm.
        if (outcome == ConsentFormOutcome::Error) {
            error = FormError{kFormErrorCode, errorMessage_};
        } else if (outcome == ConsentFormOutcome::Consent && form.kind == ConsentForm::Consent) {
            status_ = ConsentStatus::Obtained;
            // The file is written only when the answer is new, not when consent was already
            // stored.
            store = !stored_;
            stored_ = true;
        }
    }
    if (store) Store(true);
    if (form.done) form.done(error);
}

void LocalConsent::Reset() {
    runtime_->OnMain([this] {
        {
            std::lock_guard lock(mutex_);
            stored_ = false;
            // Unknown rather than Required: another Update has to decide again before either form
            // can open.
            status_ = ConsentStatus::Unknown;
            privacy_ = PrivacyOptionsRequirementStatus::Unknown;
        }
        Store(false);
    });
}

void LocalConsent::Store(bool obtained) {
    if (file_.empty()) return;
    std::error_code ec;
    if (!obtained) {
        // A missing file is how "no consent" is stored. The error code overload keeps a file that
        // is already absent from raising an exception.
        std::filesystem::remove(file_, ec);
        return;
    }
    std::string error;
    if (!WriteWholeFile(file_, JsonLinesFile::Dump(nlohmann::ordered_json{{"consent", "obtained"}}),
                        &error))
        Debug::LogError("Consent: the answer was not stored (" + error + ")");
}

bool LocalConsent::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // Before the first successful update, consent stored by an earlier run is enough to request
    // ads. Afterwards the status alone decides, and Required means no.
    if (status_ == ConsentStatus::Unknown) return stored_;
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

ConsentStatus LocalConsent::consentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

PrivacyOptionsRequirementStatus LocalConsent::privacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    return privacy_;
}

void LocalConsent::SetRegulated(std::optional<bool> regulated) {
    std::lock_guard lock(mutex_);
    regulatedOverride_ = regulated;
}

void LocalConsent::SetFormOutcome(ConsentFormOutcome outcome, std::string errorMessage) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
    errorMessage_ = std::move(errorMessage);
}

void LocalConsent::SetAutomaticFormAnswers(bool automatic) {
    std::lock_guard lock(mutex_);
    automatic_ = automatic;
}

void LocalConsent::FailNextUpdate(std::string message) {
    std::lock_guard lock(mutex_);
    // Setting a second message before the next update replaces the first; failures do not queue
    // up.
    failNext_ = std::move(message);
}

ConsentForm LocalConsent::formShown() const {
    std::lock_guard lock(mutex_);
    return form_.kind;
}

int LocalConsent::updateCount() const {
    std::lock_guard lock(mutex_);
    return updates_;
}

std::optional<ConsentRequestParameters> LocalConsent::lastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

}  // namespace platform
