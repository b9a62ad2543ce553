#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Text.h"
#include "ui/Appearer.h"

namespace Brask {

// Types a message into a label letter by letter, text between "(" and ")" highlighted, with
// a queue of further messages; any key or pointer press completes the message being typed,
// or shows the next one, or hides the bubble. Positions count characters (code points) of
// the raw message, markup included.
class SpeechBubble : public platform::Behaviour {
public:
    platform::Event<> onCompleted;  // a message is fully shown
    platform::Event<> onVocal;      // a vowel was typed
    platform::Event<> onWord;       // a blank was typed
    platform::Ref<platform::Text> textArea;
    platform::Color highlightColor{1.0f, 0.0f, 0.0f, 1.0f};
    float delayBetweenLetters = 0.02f;
    float delayBetweenWords = 0.05f;
    bool staticPlacing = true;
    platform::Ref<Appearer> appearer;
    bool isSpeechToEnable = false;
    float delaySpeechToEnable = 0.0f;
    std::string message;
    std::string hex;  // highlightColor as RRGGBB
    platform::Coroutine showHandle;
    std::vector<std::string> vocals{"a", "e", "i", "o", "u", "y"};
    bool done = true;
    bool showing = false;
    std::deque<std::string> queue;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // With force the queue is dropped and text shown now; without, text waits in the queue
    // while a message is being typed on a shown bubble or others are waiting.
    void Show(const std::string& text, bool force);
    void ShowNext(const std::string& text);
    void SkipOrHide();
    void Skip();
    void HideOrShowNext();
    void Hide();
    void CancelPrevious();
    void RevealDone();

    // The first pos characters (an open highlight closed), and with staticPlacing the rest
    // as invisible text without parentheses.
    std::string GetMessagePart(const std::string& text, int pos) const;
    std::string ApplyColors(const std::string& text) const;
    void CheckForVocal(const std::string& current);
    void CheckForWord(int pos, const std::string& current);
    void PlaySound() {}

private:
    platform::Routine Reveal();
    platform::Routine SpeakWhenEnabled();
};

}  // namespace Brask
