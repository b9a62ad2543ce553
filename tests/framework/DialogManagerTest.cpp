/*
 * Checks the dialog registry through the order of recorded Show and Hide calls, the active state
 * of the dialogs and the errors logged. The fixture supplies an engine, a canvas with a manager on
 * it and a journal that its dialogs write to; this file adds three registered dialogs whose order
 * decides both type lookup and the hide order. Static DialogManager calls act on the current
 * instance, while member calls and direct edits of Dialogs go through the fixture's manager. Tests
 * clear the journal where earlier calls would blur the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

using Brask::DialogManager;
using dialogtest::DialogFixture;
using dialogtest::GemPopup;
using dialogtest::HomeScreen;
using dialogtest::NeverRegistered;
using dialogtest::Popup;
using dialogtest::StoreScreen;
using Lines = std::vector<std::string>;

namespace {

const std::string kMissing = "[PopupController] Popup does not exist";

// Counts errors whose text is exactly the given one; a longer message that contains it, or the
// same text at another level, does not count.
int ErrorsWith(const platform::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries())
        if (e.type == platform::LogType::Error && e.message == text) ++n;
    return n;
}

// Registry in authored order: Home (open), Store (closed), Popup (open).
class DialogManagerTest : public DialogFixture {
protected:
    // These initializers run in declaration order, after the base fixture has built root and
    // manager. Reordering them changes the registry order, and with it the expected journals.
    HomeScreen* home = AddDialog<HomeScreen>("Home", true);
    StoreScreen* store = AddDialog<StoreScreen>("Store", false);
    Popup* popup = AddDialog<Popup>("Popup", true);
};

}  // namespace

TEST_F(DialogManagerTest, ShowByTypeHidesInReverseOrderThenShows) {
    struct Case {
        const char* name;
        // Each row names a different dialog type as a template argument, so the call and its
        // comparison are wrapped in a function that returns bool.
        std::function<bool()> show;  // true when the result is the expected dialog
        Lines calls;
        int missingErrors;
    };
    // Home, Store and Popup are registered in that order, so hiding runs Popup first and Home
    // last. Store is closed at the start of a case and therefore gets no hide line. Hiding comes
    // before the target is looked up: a missing type still closes the others, then returns null
    // with one error.
    const std::vector<Case> cases = {
        {"closed target, hide all",
         [&] { return DialogManager::Show<StoreScreen>(true) == store; },
         {"hide Popup", "hide Home", "show Store"},
         0},
        {"open target, hide all: hidden and shown again",
         [&] { return DialogManager::Show<HomeScreen>(true) == home; },
         {"hide Popup", "hide Home", "show Home"},
         0},
        {"open target, keep others: shown again only",
         [&] { return DialogManager::Show<HomeScreen>(false) == home; },
         {"show Home"},
         0},
        {"closed target, keep others",
         [&] { return DialogManager::Show<StoreScreen>(false) == store; },
         {"show Store"},
         0},
        {"missing type, hide all: everything hidden, then the error",
         [&] { return DialogManager::Show<NeverRegistered>(true) == nullptr; },
         {"hide Popup", "hide Home"},
         1},
        {"missing type, keep others: only the error",
         [&] { return DialogManager::Show<NeverRegistered>(false) == nullptr; },
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the starting state, since the previous case opened and closed dialogs.
        // SetActive writes nothing to the journal; that happens in Show and Hide.
        home->gameObject().SetActive(true);
        store->gameObject().SetActive(false);
        popup->gameObject().SetActive(true);
        journal.clear();
        // Created anew per case, so errors of earlier cases are not counted.
        platform::LogCapture log;
        EXPECT_TRUE(c.show());
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(ErrorsWith(log, kMissing), c.missingErrors);
        EXPECT_EQ(static_cast<int>(log.Entries().size()), c.missingErrors) << "nothing else logged";
    }
}

TEST_F(DialogManagerTest, ShowActivatesBeforeCallbackAndHideCallsBackBeforeDeactivating) {
    bool activeInShow = false;
    // The flag starts false, so the check fails both when the callback does not run and when it
    // runs before activation.
    DialogManager::Show<StoreScreen>(false,
                                     [&] { activeInShow = store->gameObject().activeSelf(); });
    EXPECT_TRUE(activeInShow);

    bool activeInHide = false;
    // The callback still sees an active dialog; deactivation follows before Hide returns.
    DialogManager::Hide<StoreScreen>([&] { activeInHide = store->gameObject().activeSelf(); });
    EXPECT_TRUE(activeInHide);
    EXPECT_FALSE(store->gameObject().activeSelf());
}

TEST_F(DialogManagerTest, HideReachesInactiveDialogsAndLogsForMissingOnes) {
    platform::LogCapture log;
    bool called = false;
    // Store is closed from the start. Hiding by type reaches it all the same, unlike
    // HideAllDialog, which passes over inactive dialogs.
    DialogManager::Hide<StoreScreen>([&] { called = true; });
    EXPECT_EQ(journal, Lines{"hide Store"}) << "an inactive dialog still runs its Hide";
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Entries().size(), 0u);

    journal.clear();
    DialogManager::Hide<NeverRegistered>();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ErrorsWith(log, kMissing), 1);
    // The member form returns the dialog it hid, or null when the type is not registered.
    EXPECT_EQ(manager->HideDialog<NeverRegistered>(), nullptr);
    EXPECT_EQ(manager->HideDialog<Popup>(), popup);
}

TEST_F(DialogManagerTest, TypeLookupTakesTheFirstRegisteredMatch) {
    // The registry now reads Home, Store, Popup, Gems, Popup2. Gems is a Popup by inheritance and
    // Popup2 by type, but both stand behind the first match.
    GemPopup* gems = AddDialog<GemPopup>("Gems", false);
    Popup* second = AddDialog<Popup>("Popup2", false);
    EXPECT_EQ(DialogManager::Get<Popup>(), popup) << "derived types count, list order decides";
    EXPECT_EQ(DialogManager::Get<GemPopup>(), gems);
    // RecordingDialog is a base of all five entries, so the first one, Home, is returned.
    EXPECT_EQ(manager->GetDialog<dialogtest::RecordingDialog>(), home);
    EXPECT_EQ(DialogManager::Get<NeverRegistered>(), nullptr);

    journal.clear();
    DialogManager::Show<Popup>(false);
    DialogManager::Hide<Popup>();
    EXPECT_EQ(journal, (Lines{"show Popup", "hide Popup"}));
    // Show and Hide by type act on one dialog, not on every match; Popup2 was closed and stays so.
    EXPECT_FALSE(second->gameObject().activeSelf());
}

TEST_F(DialogManagerTest, HideAllSkipsDialogsUnderAnInactiveParent) {
    platform::RectTransform* closedGroup = platform::CreateUIObject("Closed", root);
    auto* nested = AddDialog<GemPopup>("Nested", true);
    // Moved after registration, so Nested remains in the list while its parent decides whether it
    // is active in the hierarchy.
    nested->transform().SetParent(closedGroup, false);
    closedGroup->gameObject().SetActive(false);

    journal.clear();
    DialogManager::HideAllDialog();
    EXPECT_EQ(journal, (Lines{"hide Popup", "hide Home"}));
    EXPECT_TRUE(nested->gameObject().activeSelf());
    EXPECT_TRUE(manager->CheckAllDialogDeactive())
        << "Nested is active itself, not in the hierarchy";
    // Opening the parent makes Nested active in the hierarchy without touching Nested itself, and
    // the check turns false.
    closedGroup->gameObject().SetActive(true);
    EXPECT_FALSE(manager->CheckAllDialogDeactive());
    nested->gameObject().SetActive(false);
    EXPECT_TRUE(manager->CheckAllDialogDeactive());

    // With an empty registry there is nothing to hide, and the check for no active dialog holds
    // trivially.
    manager->Dialogs.clear();
    journal.clear();
    DialogManager::HideAllDialog();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(manager->CheckAllDialogDeactive());
}

TEST_F(DialogManagerTest, HideAllSurvivesAHideThatShrinksTheList) {
    // Popup's hide drops the last two entries while the walk is under way.
    struct Shrinking : dialogtest::RecordingDialog {
        DialogManager* m = nullptr;
        void Hide(Action onHide) override {
            // Leaves Home alone in the list. The walk over Home, Store, Popup, Shrinking, Last
            // runs from the back and is at index 3 here; indexes 2 and 1 no longer exist and must
            // be skipped before Home at 0 is hidden. Popup therefore stays open and has no line in
            // the journal.
            m->Dialogs.resize(1);
            RecordingDialog::Hide(std::move(onHide));
        }
    };
    auto* shrinking = AddDialog<Shrinking>("Shrinking", true);
    // Needed before the first hide, as Hide uses m unchecked.
    shrinking->m = manager;
    AddDialog<Popup>("Last", true);
    journal.clear();
    DialogManager::HideAllDialog();
    EXPECT_EQ(journal, (Lines{"hide Last", "hide Shrinking", "hide Home"}));
}

TEST_F(DialogManagerTest, DestroyedEntriesCountAsMissing) {
    // The entry stays in Dialogs as a dead reference between Home and Popup; nothing removes it
    // from the list.
    platform::DestroyImmediate(&store->gameObject());
    platform::LogCapture log;
    EXPECT_EQ(DialogManager::Get<StoreScreen>(), nullptr);
    EXPECT_EQ(DialogManager::Show<StoreScreen>(false), nullptr);
    DialogManager::Hide<StoreScreen>();
    // Two, from Show and Hide. Get returns null for a missing dialog without logging.
    EXPECT_EQ(ErrorsWith(log, kMissing), 2);
    journal.clear();
    DialogManager::HideAllDialog();
    // The walk steps over the dead entry and still reaches Home behind it.
    EXPECT_EQ(journal, (Lines{"hide Popup", "hide Home"}));
}

TEST_F(DialogManagerTest, DestroyedCallsBackThenDestroysAfterTheDelay) {
    bool called = false;
    platform::Ref<StoreScreen> ref(store);
    // The callback runs within this call, before any time passes; just the destruction waits.
    store->Destroyed(0.5f, [&] { called = true; });
    EXPECT_TRUE(called);
    // 0.4 seconds is short of the 0.5 delay and the further 0.2 goes past it. From then on store
    // dangles, so the Ref is what gets checked.
    engine.Advance(0.4);
    EXPECT_TRUE(ref);
    engine.Advance(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(DialogManagerTest, FirstRegistryStaysTheInstance) {
    EXPECT_EQ(DialogManager::Instance(), manager);
    // A second registry does not take over while the first one lives.
    auto* second = platform::GameObject::Create("Second")->AddComponent<DialogManager>();
    EXPECT_EQ(DialogManager::Instance(), manager);
    // The manager sits on the canvas object, so canvas and manager must not be used after this.
    platform::DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(DialogManager::Instance(), nullptr) << "a destroyed registry is not replaced";
    // Second is still alive but did not move up when the first was destroyed. A registry takes the
    // place when it is added and finds it free.
    auto* third = platform::GameObject::Create("Third")->AddComponent<DialogManager>();
    EXPECT_EQ(DialogManager::Instance(), third);
    (void)second;
}

TEST_F(DialogManagerTest, CollectsDialogsFromTheRootsDirectChildren) {
    platform::RectTransform* plain = platform::CreateUIObject("Plain", root);
    // The last argument keeps Deep, and Late below, out of the registry, so the collection has to
    // find them in the hierarchy.
    auto* deep = AddDialog<GemPopup>("Deep", false, false);
    deep->transform().SetParent(plain, false);
    auto* late = AddDialog<GemPopup>("Late", false, false);

    manager->GetAllDialogsForChild();
    // Four, not seven: the three dialogs registered before are not listed twice. The root's
    // children are Home, Store, Popup, Plain and Late; Plain carries no dialog, which puts Late at
    // index 3.
    ASSERT_EQ(manager->Dialogs.size(), 4u);
    EXPECT_EQ(manager->Dialogs[0].get(), home);
    EXPECT_EQ(manager->Dialogs[3].get(), late);
    // Collecting also renames the objects it finds after their dialog type, so "Home" becomes
    // "HomeScreen".
    EXPECT_EQ(home->gameObject().name(), "HomeScreen");
    EXPECT_EQ(late->gameObject().name(), "GemPopup");
    EXPECT_EQ(deep->gameObject().name(), "Deep") << "deeper descendants are not searched";
    EXPECT_EQ(plain->gameObject().name(), "Plain");
}

TEST_F(DialogManagerTest, CreatesDialogsFromTemplates) {
    platform::Resources::RegisterPrefab("View/UI/Extra", [] {
        platform::RectTransform* rt = platform::CreateUIObject("ExtraTemplate");
        // Nonzero so that the reset to the origin, checked on the copy, is visible.
        rt->SetLocalPosition({5, 6, 7});
        rt->gameObject().AddComponent<GemPopup>()->label = "Extra";
        return &rt->gameObject();
    });
    journal.clear();
    GemPopup* extra = DialogManager::Create<GemPopup>("View/UI/Extra", true, true);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(journal, (Lines{"hide Popup", "hide Home"})) << "the copy has no journal yet";
    EXPECT_EQ(extra->gameObject().name(), "View/UI/Extra");
    EXPECT_EQ(extra->transform().parent(), root);
    EXPECT_EQ(extra->transform().localPosition(), (platform::Vector3{0, 0, 0}));
    EXPECT_TRUE(extra->gameObject().activeInHierarchy());
    EXPECT_EQ(manager->currentDialog.get(), extra);
    EXPECT_EQ(manager->Dialogs.back().get(), extra);

    // With both flags false the dialog is created and becomes currentDialog but is not registered:
    // the list stays at four, the three from the fixture plus extra.
    GemPopup* unlisted = manager->CreateFormRes<GemPopup>("View/UI/Extra", false, false);
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(manager->Dialogs.size(), 4u);
    EXPECT_EQ(manager->currentDialog.get(), unlisted);

    platform::LogCapture log;
    // An unknown path gives null and one log line naming it, and adds no entry to the list.
    EXPECT_EQ(DialogManager::Create<GemPopup>("View/UI/Nothing", true, false), nullptr);
    EXPECT_EQ(log.Count("View/UI/Nothing"), 1);
    EXPECT_EQ(manager->Dialogs.size(), 4u);
}
