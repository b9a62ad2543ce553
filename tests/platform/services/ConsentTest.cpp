/*
 * Drives the consent service through its local implementation, with the region set on the device
 * or forced as regulated. The common path is that an update settles whether consent is required,
 * the form is shown if it is, and the answer decides whether ads may be requested. Updates answer
 * while frames run, so the tests run the engine before they read a result. The data directory
 * carries a given consent into a second engine.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"

using namespace platform;

namespace {

class ConsentTest : public ServicesTest {
protected:
    // Bound while the fixture is constructed, after its ServicesTest base. A test that sets up a
    // second engine goes through what Setup returns instead of this reference.
    ConsentService& consent = Services::Consent();

    // Runs an update and returns its error, if any.
    std::optional<FormError> Update() {
        bool done = false;
        std::optional<FormError> error;
        // RunUntil steps frames until the callback sets done. An empty error means success, which
        // is why callers write EXPECT_FALSE(Update()).
        consent.Update({}, [&](std::optional<FormError> e) {
            error = e;
            done = true;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return error;
    }
};

}  // namespace

TEST_F(ConsentTest, OutsideARegulatedRegionNoFormIsNeeded) {
    local->device().SetRegion("us");
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.privacyOptionsRequirementStatus(),
              PrivacyOptionsRequirementStatus::NotRequired);

    bool answered = false;
    consent.LoadAndShowConsentFormIfRequired([&](auto error) {
        EXPECT_FALSE(error);
        answered = true;
    });
    // Nothing is on screen even right after the call, yet the callback still runs, without an
    // error, so a caller can wait for it in either case.
    EXPECT_EQ(Services::Screen().form, ConsentForm::None);
    RunFor(0.1);
    EXPECT_TRUE(answered);
}

TEST_F(ConsentTest, InARegulatedRegionTheFormGathersConsentWhichIsKept) {
    local->device().SetRegion("fr");
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);

    int answers = 0;
    consent.LoadAndShowConsentFormIfRequired([&](auto error) {
        EXPECT_FALSE(error);
        ++answers;
    });
    // At 1 s the form is still open and by 2.1 s it has been answered with no call from the test,
    // so the automatic answer falls between the two.
    RunFor(1);
    EXPECT_EQ(Describe(Services::Screen()), std::vector<std::string>{"form: consent"});
    RunFor(1.1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent.CanRequestAds());

    Engine next;
    auto& again = Services::Setup({.dataDir = dir.path(), .region = "FR"});
    EXPECT_TRUE(again.consent().CanRequestAds());  // known from the stored consent
    bool done = false;
    // Asking again after the restart must leave the status at Obtained, not send it back to
    // Required.
    again.consent().Update({}, [&](auto) { done = true; });
    while (!done) next.Step();
    EXPECT_EQ(again.consent().consentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, AFormDismissedWithoutConsentLeavesAdsOff) {
    local->consent().SetRegulated(true);
    // With automatic answers off the form waits for AnswerForm, so 10 s pass without the callback.
    local->consent().SetAutomaticFormAnswers(false);
    Update();
    bool answered = false;
    consent.LoadAndShowConsentFormIfRequired([&](auto error) {
        EXPECT_FALSE(error);
        answered = true;
    });
    RunFor(10);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(local->consent().AnswerForm(ConsentFormOutcome::Dismiss));
    // No frame runs in between: AnswerForm calls back before it returns.
    EXPECT_TRUE(answered);
    // A dismissal is not an error, but it grants nothing: the status stays Required and no file is
    // left for a restart to read.
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_FALSE(std::filesystem::exists(dir / LocalConsent::kFileName));
}

TEST_F(ConsentTest, ErrorsReachTheCallerWithTheirMessage) {
    local->consent().FailNextUpdate("Consent server unavailable");
    auto error = Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Consent server unavailable");
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);

    local->device().SetReachability(Reachability::None);
    // FailNextUpdate covered one update only; this error comes from the missing network.
    EXPECT_TRUE(Update());
    local->device().SetReachability(Reachability::Wifi);

    local->consent().SetRegulated(true);
    EXPECT_FALSE(Update());
    local->consent().SetFormOutcome(ConsentFormOutcome::Error, "No form");
    std::optional<FormError> formError;
    consent.LoadAndShowConsentFormIfRequired([&](auto e) { formError = e; });
    RunFor(1);
    ASSERT_TRUE(formError);
    EXPECT_EQ(formError->message, "No form");
}

TEST_F(ConsentTest, ThePrivacyOptionsFormNeedsARegulatedRegion) {
    std::optional<FormError> error;
    bool answered = false;
    // Resets only answered. The callback overwrites error, so a check on error counts only when
    // answered is true.
    auto show = [&] {
        answered = false;
        consent.ShowPrivacyOptionsForm([&](auto e) {
            error = e;
            answered = true;
        });
        RunFor(3);
    };
    local->consent().SetRegulated(false);
    Update();
    show();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(error);

    local->consent().SetRegulated(true);
    Update();
    show();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(error);
    EXPECT_EQ(local->consent().updateCount(), 2);
}

TEST_F(ConsentTest, DebugGeographyAppliesToListedTestDevicesOnly) {
    local->device().SetRegion("US");
    ConsentRequestParameters request;
    request.debugSettings.geography = DebugGeography::Eea;
    // The id OTHER is not this device's, so region US decides and gives NotRequired. With
    // kDeviceId in the list the Eea setting wins and gives Required.
    request.debugSettings.testDeviceHashedIds = {"OTHER"};
    bool done = false;
    consent.Update(request, [&](auto) { done = true; });
    RunUntil([&] { return done; });
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::NotRequired);

    request.debugSettings.testDeviceHashedIds = {LocalConsent::kDeviceId};
    done = false;
    consent.Update(request, [&](auto) { done = true; });
    RunUntil([&] { return done; });
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
}

TEST(DeviceRegion, TwoLettersInUpperCaseOrNone) {
    LocalDevice device;
    EXPECT_EQ(device.region(), std::nullopt);
    device.SetRegion("de");
    EXPECT_EQ(device.region(), "DE");
    // A wrong length or a digit clears the region rather than keeping the earlier DE.
    device.SetRegion("deu");
    EXPECT_EQ(device.region(), std::nullopt);
    device.SetRegion("d1");
    EXPECT_EQ(device.region(), std::nullopt);
    EXPECT_EQ(device.reachability(), Reachability::Wifi);
    device.SetReachability(Reachability::Carrier);
    EXPECT_TRUE(device.hasNetwork());
    device.SetReachability(Reachability::None);
    EXPECT_FALSE(device.hasNetwork());
}
