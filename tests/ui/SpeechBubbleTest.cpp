/*
 * Checks a speech bubble that types its message into a label letter by letter, together with the
 * mouth that moves to its vowels and a text that wobbles. Show starts typing, queues the message
 * while another is being typed, or replaces that one when forced; a key press skips the typing,
 * then takes the next queued message, then hides the bubble. The fixture steps the engine in 1 ms
 * frames and records label changes with their times. Components that read their settings on
 * enabling are set up on inactive objects and activated afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/Appearer.h"
#include "ui/SpeechBubble.h"
#include "ui/SpeechBubbleMouth.h"
#include "ui/Tweener.h"
#include "ui/WobblingText.h"

using Brask::Appearer;
using Brask::SpeechBubble;
using Brask::SpeechBubbleMouth;
using Brask::Tweener;
using Brask::WobblingText;
using platform::GameObject;
using platform::Vector3;

namespace {

constexpr double kDt = 1.0 / 1000;

class SpeechBubbleTest : public ::testing::Test {
protected:
    platform::Engine engine;
    Tweener* runner = GameObject::Create("tweener")->AddComponent<Tweener>();
    platform::Text* label = GameObject::Create("label")->AddComponent<platform::Text>();
    Appearer* appearer = MakeAppearer();
    // Comes after label and appearer because MakeBubble() stores both.
    SpeechBubble* bubble = MakeBubble();
    int completed = 0;
    std::vector<std::pair<double, std::string>> changes;  // label texts as they change

    Appearer* MakeAppearer() {
        GameObject* go = GameObject::Create("bubble");
        // Inactive during setup, so appearAfter already has its value when activation runs the
        // component's start code.
        go->SetActive(false);
        auto* a = go->AddComponent<Appearer>();
        a->appearAfter = -1;
        go->SetActive(true);
        return a;
    }
    SpeechBubble* MakeBubble() {
        auto* b = appearer->gameObject().AddComponent<SpeechBubble>();
        b->textArea = label;
        b->appearer = appearer;
        b->onCompleted.AddListener([this] { ++completed; });
        return b;
    }
    // Adds an entry only when the text differs from the last one, so a typed character that shows
    // nothing leaves a gap in time and no entry.
    void Record() {
        if (changes.empty() || changes.back().second != label->text())
            changes.emplace_back(engine.time().time, label->text());
    }
    void RunFor(double s) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // an extra frame.
        const double end = engine.time().time + s - 1e-9;
        while (engine.time().time < end) {
            engine.Step(kDt);
            Record();
        }
    }
    // The bubble sees the key during the step, so the press and one frame belong together.
    void Press() {
        platform::Input::PressKey(platform::KeyCode::Space);
        engine.Step(kDt);
        Record();
    }
};

}  // namespace

TEST_F(SpeechBubbleTest, HighlightIsTypedAStepPerParenthesisAndClosedWhilePartlyTyped) {
    bubble->staticPlacing = false;
    bubble->Show("a (bi) c", false);
    // The first letter appears within Show itself, so it is recorded before a frame runs.
    Record();
    RunFor(0.5);
    const std::string on = "<color=#FF0000>", off = "</color>";
    const std::vector<std::string> expected = {
        "a",
        "a ",
        "a " + on + off,
        "a " + on + "b" + off,
        "a " + on + "bi" + off,
        // ")" typed: the same text, so no change is seen here
        "a " + on + "bi" + off + " ",
        "a " + on + "bi" + off + " c",
    };
    std::vector<std::string> texts;
    std::vector<double> times;
    for (auto& [t, text] : changes) {
        texts.push_back(text);
        times.push_back(t);
    }
    EXPECT_EQ(texts, expected);
    // Letters wait 0.02 s and blanks 0.05 s; the parentheses count as letters.
    const double step[] = {0.02, 0.05, 0.02, 0.02, 0.02 + 0.02, 0.05};
    double at = 0;
    for (size_t i = 1; i < times.size(); ++i) {
        at += step[i - 1];
        // Waits end on frames and the lateness adds up, so the margin grows by two frames with
        // each change.
        EXPECT_NEAR(times[i] - times[0], at, 2 * static_cast<double>(i) * kDt) << i;
    }
    EXPECT_TRUE(bubble->done);
    EXPECT_EQ(completed, 1);
}

TEST_F(SpeechBubbleTest, StaticPlacingLaysOutTheInvisibleRest) {
    EXPECT_EQ(bubble->hex, "FF0000");
    // The first four characters are \"a (b\". The open parenthesis is closed early and its
    // original partner dropped from the rest, which follows in a fully transparent colour so that
    // it takes up space unseen.
    EXPECT_EQ(bubble->GetMessagePart("a (bi) c", 4), "a (b)<color=#00000000>i c</color>");
    EXPECT_EQ(bubble->ApplyColors(bubble->GetMessagePart("a (bi) c", 4)),
              "a <color=#FF0000>b</color><color=#00000000>i c</color>");
    // The é takes two bytes in UTF-8, so cutting after two bytes would split it.
    EXPECT_EQ(bubble->GetMessagePart("héllo", 2), "hé<color=#00000000>llo</color>")
        << "positions count characters";
    bubble->staticPlacing = false;
    // Nothing typed gives an empty string rather than a lone closing parenthesis, and a count
    // beyond the end gives the whole message.
    EXPECT_EQ(bubble->GetMessagePart("(ab)", 0), "");
    EXPECT_EQ(bubble->GetMessagePart("(ab)", 9), "(ab)");
}

// Completion comes within Show, before a frame runs. The bubble still counts as showing, as
// finishing a message does not hide it.
TEST_F(SpeechBubbleTest, EmptyMessageCompletesAtOnce) {
    bubble->Show("", false);
    EXPECT_TRUE(bubble->done);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bubble->showing);
}

TEST_F(SpeechBubbleTest, KeysSkipThenShowTheQueuedMessageThenHide) {
    bubble->Show("hello there", false);
    bubble->Show("second", false);
    EXPECT_EQ(bubble->queue.size(), 1u) << "queued while typing";
    RunFor(0.05);
    // Pressed while typing: the full text appears and completion is raised once. This path writes
    // the plain message, whereas typing to the end leaves an empty transparent tag behind it.
    Press();
    EXPECT_TRUE(bubble->done);
    EXPECT_EQ(label->text(), "hello there");
    EXPECT_EQ(completed, 1);
    RunFor(0.5);
    EXPECT_EQ(label->text(), "hello there") << "a skipped reveal stays stopped";

    // Pressed when done with a message waiting: typing starts on that one.
    Press();
    EXPECT_EQ(bubble->message, "second");
    EXPECT_FALSE(bubble->done);
    RunFor(0.5);
    EXPECT_EQ(label->text(), "second<color=#00000000></color>");
    EXPECT_EQ(completed, 2);

    // Pressed when done with an empty queue: the bubble and its appearer are hidden.
    Press();
    EXPECT_FALSE(bubble->showing);
    EXPECT_FALSE(appearer->shown);
}

TEST_F(SpeechBubbleTest, ShowWhileWaitingReplacesAtOnceAndForceDropsTheQueue) {
    bubble->Show("one", false);
    RunFor(0.5);
    ASSERT_TRUE(bubble->done);
    EXPECT_TRUE(runner->actions.empty()) << "popped in";
    bubble->Show("two", false);
    EXPECT_EQ(bubble->message, "two") << "done and nothing queued: shown at once";

    bubble->Show("three", false);
    bubble->Show("four", false);
    EXPECT_EQ(bubble->queue.size(), 2u);
    // Forcing drops both waiting messages and cuts off \"two\", which is still being typed.
    bubble->Show("now", true);
    EXPECT_TRUE(bubble->queue.empty());
    EXPECT_EQ(bubble->message, "now");
    EXPECT_TRUE(runner->actions.empty()) << "a shown bubble is not popped in again";
    RunFor(0.5);
    EXPECT_EQ(label->text(), "now<color=#00000000></color>");
}

TEST_F(SpeechBubbleTest, VowelsAndBlanksRaiseTheirCallbacks) {
    int vowels = 0, words = 0;
    bubble->onVocal.AddListener([&] { ++vowels; });
    bubble->onWord.AddListener([&] { ++words; });
    bubble->Show("Ya hey OU by", false);
    RunFor(1);
    EXPECT_EQ(vowels, 4) << "a, e, y, y: lower case only";
    // The text has four words but three blanks. The callback follows blanks, so the last word
    // raises none.
    EXPECT_EQ(words, 3);
}

TEST_F(SpeechBubbleTest, SpeaksItsMessageWhenEnabled) {
    GameObject* go = GameObject::Create("talker");
    go->SetActive(false);
    auto* b = go->AddComponent<SpeechBubble>();
    b->textArea = label;
    b->isSpeechToEnable = true;
    b->delaySpeechToEnable = 0.25f;
    b->message = "hi";
    // Leftover text, to show that enabling clears the label at once and not after the delay.
    label->SetText("old");
    go->SetActive(true);
    EXPECT_EQ(label->text(), "");
    RunFor(0.24);
    EXPECT_EQ(label->text(), "");
    // At 0.34 s in total: typing starts at 0.25 s and the second letter follows 0.02 s later.
    RunFor(0.1);
    EXPECT_EQ(label->text(), "hi<color=#00000000></color>");
}

TEST_F(SpeechBubbleTest, MouthOpensOnLowerCaseVowelsAndClosesAfterItsDelay) {
    GameObject* mouthObject = GameObject::Create("mouth");
    mouthObject->SetActive(false);
    // Set before activation, because the mouth takes its open scale from the object at that point
    // and then shrinks to closedScale.
    mouthObject->transform().SetLocalScale({2, 2, 2});
    auto* sprite = mouthObject->AddComponent<platform::SpriteRenderer>();
    auto* mouth = mouthObject->AddComponent<SpeechBubbleMouth>();
    GameObject* teeth = GameObject::Create("teeth");
    mouth->speechBubble = bubble;
    mouth->closedScale = {1, 0.2f, 1};
    mouth->hideOnOpen = teeth;
    mouthObject->SetActive(true);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(mouth->openScale, Vector3(2, 2, 2));
    EXPECT_EQ(mouthObject->transform().localScale(), Vector3(1, 0.2f, 1));

    bubble->Show("xA", false);  // no lower-case vowel
    RunFor(0.2);
    EXPECT_FALSE(sprite->enabled());

    // The vowel is typed within Show, so the mouth opens before a frame runs.
    bubble->Show("a", true);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FALSE(teeth->activeSelf());
    RunFor(0.045);
    EXPECT_EQ(mouthObject->transform().localScale(), Vector3(2, 2, 2));
    RunFor(0.01);  // closes at 0.05 s, over 0.02 s
    // Now at 0.08 s, past the end of the closing at 0.05 + 0.02 = 0.07 s.
    RunFor(0.025);
    EXPECT_EQ(mouthObject->transform().localScale(), Vector3(1, 0.2f, 1));
    EXPECT_FALSE(sprite->enabled());
    EXPECT_TRUE(teeth->activeSelf());

    // Vowels faster than the close delay keep it open.
    bubble->delayBetweenLetters = 0.03f;
    // Vowels come at 0, 0.03, 0.06, 0.09 and 0.12 s, and each restarts the 0.05 s delay. The last
    // closing ends at 0.19 s, before the final check at 0.25 s.
    bubble->Show("aeiou", true);
    for (int i = 0; i < 5; ++i) {
        RunFor(0.03);
        EXPECT_TRUE(sprite->enabled()) << i;
    }
    RunFor(0.1);
    EXPECT_FALSE(sprite->enabled());
}

TEST(WobblingTextTest, OffsetsVisibleCharactersOnASine) {
    platform::Engine engine;
    GameObject* go = GameObject::Create("label");
    auto* w = go->AddComponent<WobblingText>();
    ASSERT_TRUE(w->textField) << "a label is added when missing";
    EXPECT_GE(w->baseOffset, 0.0f);
    EXPECT_LE(w->baseOffset, 0.2f);
    w->textField->SetText("a<b>c</b>d");
    w->amount = 0.5f;
    w->topModifier = 2.0f;
    w->bottomModifier = -1.0f;
    engine.Step(0.25);
    ASSERT_EQ(w->vertices.size(), 3u) << "tags are not characters";
    const float t = static_cast<float>(engine.time().time);
    for (int i = 0; i < 3; ++i) {
        // Neighbouring characters are half a radian apart. At rest a quad spans y from 0 to 1,
        // corners 0 and 3 at the bottom, 1 and 2 at the top. The modifiers scale the offset per
        // edge: dy = 0.2 puts the top at 1.4 and the bottom at -0.2.
        const float dy = 0.5f * std::sin(w->baseOffset + static_cast<float>(i) * 0.5f + t * 2.0f);
        const auto& q = w->vertices[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(q[0].y, -dy);
        EXPECT_FLOAT_EQ(q[1].y, 1 + 2 * dy);
        EXPECT_FLOAT_EQ(q[2].y, 1 + 2 * dy);
        EXPECT_FLOAT_EQ(q[3].y, -dy);
        EXPECT_EQ(q[0].x, static_cast<float>(i));
    }

    // The end index is exclusive: 0 leaves every character at rest, 1 moves just the first. The
    // quads must start from their rest shape in each frame, or the earlier offset would remain.
    w->SetEndIndex(0);
    engine.Step(0.1);
    for (const auto& q : w->vertices) {
        EXPECT_EQ(q[0].y, 0.0f);
        EXPECT_EQ(q[1].y, 1.0f);
    }
    w->SetEndIndex(1);
    engine.Step(0.1);
    // Time is 0.45 s here, so the phase lies between 0.9 and 1.1 and the sine cannot be zero.
    EXPECT_NE(w->vertices[0][1].y, 1.0f);
    EXPECT_EQ(w->vertices[1][1].y, 1.0f);

    GameObject* other = GameObject::Create("other");
    auto* copy = other->AddComponent<WobblingText>();
    copy->Clone(*w);
    EXPECT_EQ(copy->amount, 0.5f);
    EXPECT_EQ(copy->speed, 2.0f);
    EXPECT_EQ(copy->topModifier, 1.0f) << "only amount and speed are copied";
}
