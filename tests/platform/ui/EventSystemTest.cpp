/*
 * Feeds simulated pointer and key input to a canvas and checks which handlers receive which
 * events, and in what order. Press, MoveTo and Release set the input state and then step the
 * engine, since events are delivered during a step. Recorder components write what they receive
 * into a journal that points at the running test's log. The later tests cover text fields: focus,
 * typing, the ways an edit can end, and the limits on their text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;
using uitest::CountingButton;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Tap;

namespace {

// Recorders are created by the engine and get no reference to the test, so they reach its log
// through this pointer. It is null outside a test, and Note then writes nothing.
std::vector<std::string>* journal = nullptr;

// Writes every pointer event it gets as "name.Event".
struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    void Note(const char* what) {
        if (journal) journal->push_back(name() + "." + what);
    }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
};

// Only clicks, so presses fall through to it from a child.
struct ClickOnly : Behaviour, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        journal = &log;
        canvas = MakeCanvas("Canvas");
    }
    // Members are destroyed in reverse order, so the log goes before the engine. Clearing the
    // pointer first keeps a recorder that gets an event during teardown from writing to a dead
    // vector.
    ~EventSystemTest() override { journal = nullptr; }

    void Press(Vector2 p) {
        // The position has to be set before the step, because the press goes to whatever lies
        // under the pointer when the step handles it.
        Input::SetPointerPosition(p);
        Input::SetPointerDown(true);
        engine.Step();
    }
    void MoveTo(Vector2 p) {
        Input::SetPointerPosition(p);
        engine.Step();
    }
    void Release(Vector2 p) {
        Input::SetPointerPosition(p);
        Input::SetPointerDown(false);
        engine.Step();
    }

    Engine engine;
    std::vector<std::string> log;
    Canvas* canvas;
};

}  // namespace

TEST_F(EventSystemTest, ATapClicksTheButtonOnce) {
    CountingButton play;
    uitest::MakeButton(canvas->transform(), "Play", {0, 0}, {200, 100}, play);
    // Positions given to MakeButton are relative to the middle of the canvas, which is (540, 960)
    // on screen. The button is 200 wide and 100 high, so this tap hits it and (10, 10) misses.
    Tap(engine, {540, 960});
    EXPECT_EQ(play.clicks, 1);
    // Lets another second pass to show that the tap isn't delivered again later.
    engine.Advance(1);
    EXPECT_EQ(play.clicks, 1);
    Tap(engine, {10, 10});
    EXPECT_EQ(play.clicks, 1);
}

TEST_F(EventSystemTest, ANonInteractableButtonDoesNothingButStillCatchesTheTap) {
    CountingButton behind, shop;
    uitest::MakeButton(canvas->transform(), "Behind", {0, 0}, {400, 400}, behind);
    uitest::MakeButton(canvas->transform(), "Shop", {0, 0}, {200, 100}, shop);
    shop.button->SetInteractable(false);
    // Shop was made after Behind and lies on top of it. Both counts staying at 0 shows that the
    // disabled button takes the tap and doesn't pass it on.
    Tap(engine, {540, 960});
    EXPECT_EQ(shop.clicks, 0);
    EXPECT_EQ(behind.clicks, 0);

    // Interaction switched off by a canvas group above the button.
    shop.button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(shop.button->IsInteractable());
    Tap(engine, {540, 960});
    EXPECT_EQ(shop.clicks, 0);
    group->interactable = true;
    Tap(engine, {540, 960});
    EXPECT_EQ(shop.clicks, 1);

    // A disabled button component: the image still catches the tap, nothing fires.
    shop.button->SetEnabled(false);
    Tap(engine, {540, 960});
    EXPECT_EQ(shop.clicks, 1);
    EXPECT_EQ(behind.clicks, 0);
}

TEST_F(EventSystemTest, EventOrderOfATap) {
    Image* outer = MakeImage(canvas->transform(), "Outer", {0, 0}, {400, 400});
    outer->gameObject().AddComponent<Recorder>();
    Image* inner = MakeImage(outer->transform(), "Inner", {0, 0}, {100, 100});
    inner->gameObject().AddComponent<Recorder>();

    Tap(engine, {540, 960});
    // Enter and Exit reach the parent as well as the child, inner first. Down, Up and Click stop
    // at the innermost object that handles them. The exits come after the click because hovering
    // ends when the pointer is lifted.
    EXPECT_EQ(log, (std::vector<std::string>{"Inner.Enter", "Outer.Enter", "Inner.Down", "Inner.Up",
                                             "Inner.Click", "Inner.Exit", "Outer.Exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClickAndMovingUpdatesHover) {
    Image* a = MakeImage(canvas->transform(), "A", {-200, 0}, {100, 100});
    a->gameObject().AddComponent<Recorder>();
    Image* b = MakeImage(canvas->transform(), "B", {200, 0}, {100, 100});
    b->gameObject().AddComponent<Recorder>();

    Press({340, 960});
    // A single long move produces four events in one step: the hover changes from A to B, then the
    // drag begins and reports its first movement. The gesture stays with A, so B gets only Enter
    // and Exit, and A gets no Click as the release was not over it.
    MoveTo({740, 960});
    Release({740, 960});
    // Recorder handles drags, so moving past the threshold starts a drag on A.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.BeginDrag",
                                        "A.Drag", "A.Up", "A.EndDrag", "B.Exit"}));
}

TEST_F(EventSystemTest, ClickFromAChildReachesTheParentHandler) {
    Image* card = MakeImage(canvas->transform(), "Card", {0, 0}, {300, 300});
    auto* handler = card->gameObject().AddComponent<ClickOnly>();
    MakeImage(card->transform(), "Icon", {0, 0}, {100, 100});
    // The icon lies under the pointer but has no click handler, so the event climbs to the card.
    Tap(engine, {540, 960});
    EXPECT_EQ(handler->clicks, 1);
}

TEST_F(EventSystemTest, ADragOnAnotherHandlerCancelsTheClick) {
    Image* list = MakeImage(canvas->transform(), "List", {0, 0}, {600, 600});
    list->gameObject().AddComponent<Recorder>();
    CountingButton item;
    uitest::MakeButton(list->transform(), "Item", {0, 0}, {200, 100}, item);

    // The press belongs to the button, so the list logs no Down. The button doesn't handle drags,
    // so the drag goes to the list and the click is dropped.
    Press({540, 960});
    MoveTo({540, 965});  // below the threshold: still a tap
    MoveTo({540, 1000});
    MoveTo({540, 1040});
    Release({540, 1040});
    EXPECT_EQ(item.clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"List.Enter", "List.BeginDrag", "List.Drag",
                                             "List.Drag", "List.EndDrag", "List.Exit"}));

    // Small wobbles stay a tap.
    log.clear();
    Press({540, 960});
    // This moves about 5.8 pixels, the length of (5, 3), which is still below the drag threshold.
    MoveTo({545, 963});
    Release({545, 963});
    EXPECT_EQ(item.clicks, 1);
}

TEST_F(EventSystemTest, HandlersDestroyedDuringTheGestureAreSkipped) {
    Image* a = MakeImage(canvas->transform(), "A", {0, 0}, {100, 100});
    a->gameObject().AddComponent<Recorder>();
    Press({540, 960});
    // The pressed object goes away between press and release. The release must cope with the
    // missing target, and neither Up, Click nor Exit is logged.
    DestroyImmediate(&a->gameObject());
    Release({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Down"}));
}

TEST_F(EventSystemTest, InputFieldTypesWhileFocusedAndEndsTheEdit) {
    Image* box = MakeImage(canvas->transform(), "Name", {0, 0}, {400, 80});
    auto* field = box->gameObject().AddComponent<InputField>();
    Text* label = CreateUIObject<Text>("Label", &box->transform());
    field->textComponent = label;
    field->SetCharacterLimit(5);
    std::vector<std::string> ended, changed;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    field->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });

    Input::PressKey(KeyCode::A);  // not focused: ignored
    engine.Step();
    EXPECT_EQ(field->text(), "");

    Tap(engine, {540, 960});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &box->gameObject());
    // Six keys are pressed against a limit of five characters, and the space counts as one, so the
    // final X is dropped.
    for (KeyCode k :
         {KeyCode::H, KeyCode::I, KeyCode::Space, KeyCode::Alpha4, KeyCode::Alpha2, KeyCode::X}) {
        Input::PressKey(k);
        engine.Step();
    }
    EXPECT_EQ(field->text(), "hi 42");  // the limit stops the sixth character
    EXPECT_EQ(label->text(), "hi 42");
    Input::PressKey(KeyCode::Backspace);
    engine.Step();
    EXPECT_EQ(field->text(), "hi 4");
    Input::PressKey(KeyCode::Return);
    engine.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"hi 4"}));

    // Escape restores the text from the start of the edit; tapping elsewhere also ends it.
    Tap(engine, {540, 960});
    Input::PressKey(KeyCode::Z);
    engine.Step();
    EXPECT_EQ(field->text(), "hi 4z");
    Input::PressKey(KeyCode::Escape);
    engine.Step();
    EXPECT_EQ(field->text(), "hi 4");
    Tap(engine, {540, 960});
    Tap(engine, {10, 10});
    EXPECT_FALSE(field->isFocused());
    // Three edits ended: by Return, by Escape and by a tap elsewhere. Escape also raises
    // onEndEdit, with the restored text.
    EXPECT_EQ(ended, (std::vector<std::string>{"hi 4", "hi 4", "hi 4"}));
    // The last typed change was "hi 4z", so this shows that the restore by Escape raises
    // onValueChanged too.
    EXPECT_EQ(changed.back(), "hi 4");
}

TEST(InputFieldText, LimitCountsCharactersNotBytes) {
    // The accented letter takes two bytes in UTF-8, so this text has six bytes but five
    // characters. A prefix must never cut a character in half: one euro sign keeps all three of
    // its bytes.
    EXPECT_EQ(Utf8Length("h\xC3\xA9llo"), 5);
    EXPECT_EQ(Utf8Prefix("h\xC3\xA9llo", 2), "h\xC3\xA9");
    EXPECT_EQ(Utf8Prefix("\xE2\x82\xAC\xE2\x82\xAC", 1), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
    Engine engine;
    auto* field = CreateUIObject<InputField>("Field", nullptr);
    field->SetCharacterLimit(3);
    field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // Characters are filtered before the limit of three applies. Dropping the letters leaves
    // "-12", which fits, while cutting to "-1a" first would leave only "-1".
    field->SetText("-1a2b");
    EXPECT_EQ(field->text(), "-12");
}
