/*
 * Types messages into a label with one Reveal coroutine at a time and keeps later messages in a
 * queue. ShowNext starts Reveal, which ends in RevealDone unless Skip cuts it short; both set done
 * and fire onCompleted. A further press then moves on through HideOrShowNext. The flags done and
 * showing, with the queue, decide whether Show queues its text or starts it.
 */
#include "ui/SpeechBubble.h"

#include <algorithm>

#include "framework/common/Utf8.h"
#include "platform/core/Input.h"

using framework::Utf8;

namespace Brask {

namespace {

// Continues after the inserted text, so a replacement containing the search text is not replaced
// again. The search text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

}  // namespace

void SpeechBubble::Awake() {
    queue.clear();
    hex = platform::ColorUtility::ToHtmlStringRGB(highlightColor);
}

void SpeechBubble::OnEnable() {
    if (!isSpeechToEnable) return;
    if (textArea) textArea->SetText("");
    StartCoroutine(SpeakWhenEnabled());
}

platform::Routine SpeechBubble::SpeakWhenEnabled() {
    co_await platform::WaitForSeconds{delaySpeechToEnable};
    Show(message, true);
}

void SpeechBubble::Update() {
    if (platform::Input::anyKeyDown()) SkipOrHide();
}

void SpeechBubble::Show(const std::string& text, bool force) {
    if (force) {
        queue.clear();
        ShowNext(text);
        return;
    }
    if ((!done && showing) || !queue.empty())
        queue.push_back(text);
    else
        ShowNext(text);
}

void SpeechBubble::ShowNext(const std::string& text) {
    done = false;
    // Reveal keeps views into message, so the running one has to stop before message is
    // overwritten.
    CancelPrevious();
    message = text;
    showHandle = StartCoroutine(Reveal());
    if (!showing) {
        if (appearer) appearer->Show();
        showing = true;
    }
}

void SpeechBubble::SkipOrHide() {
    if (done)
        HideOrShowNext();
    else
        Skip();
}

void SpeechBubble::Skip() {
    CancelPrevious();
    if (textArea) textArea->SetText(ApplyColors(message));
    done = true;
    onCompleted.Invoke();
}

void SpeechBubble::HideOrShowNext() {
    if (!queue.empty()) {
        // Moved out first because ShowNext takes a reference and pop_front destroys the element.
        std::string next = std::move(queue.front());
        queue.pop_front();
        ShowNext(next);
    } else {
        Hide();
    }
}

void SpeechBubble::Hide() {
    showing = false;
    if (appearer) appearer->Hide();
}

void SpeechBubble::CancelPrevious() {
    if (showHandle) StopCoroutine(showHandle);
    showHandle = {};
}

void SpeechBubble::RevealDone() {
    // Set before the event, so a handler that calls Show while the queue is empty starts its
    // message at once instead of queueing it.
    done = true;
    onCompleted.Invoke();
}

// For "a(bc)d" and pos 3, the prefix "a(b" is closed to "a(b)", and with staticPlacing "cd"
// follows in a transparent colour, so the label already holds the whole text.
std::string SpeechBubble::GetMessagePart(const std::string& text, int pos) const {
    const size_t count = static_cast<size_t>(std::max(pos, 0));
    std::string shown(Utf8::Prefix(text, count));
    const auto opens = std::count(shown.begin(), shown.end(), '(');
    const auto closes = std::count(shown.begin(), shown.end(), ')');
    if (closes < opens) shown += ")";
    if (!staticPlacing) return shown;
    std::string rest = text.substr(Utf8::Prefix(text, count).size());
    // Parentheses left in the hidden part would become highlight tags in ApplyColors and make that
    // text visible.
    std::erase_if(rest, [](char c) { return c == '(' || c == ')'; });
    return shown + "<color=#00000000>" + rest + "</color>";
}

std::string SpeechBubble::ApplyColors(const std::string& text) const {
    return ReplaceAll(ReplaceAll(text, "(", "<color=#" + hex + ">"), ")", "</color>");
}

void SpeechBubble::CheckForVocal(const std::string& current) {
    if (std::find(vocals.begin(), vocals.end(), current) != vocals.end()) onVocal.Invoke();
}

void SpeechBubble::CheckForWord(int pos, const std::string& current) {
    if (pos == 0 || current == " ") onWord.Invoke();
}

platform::Routine SpeechBubble::Reveal() {
    const std::vector<std::string_view> chars = Utf8::Chars(message);
    // pos counts from 1 and the end test comes first: an empty message completes at once, and
    // otherwise the delay after the last character passes before RevealDone.
    for (int pos = 1;; ++pos) {
        if (pos > static_cast<int>(chars.size())) {
            RevealDone();
            co_return;
        }
        if (textArea) textArea->SetText(ApplyColors(GetMessagePart(message, pos)));
        const std::string current(chars[static_cast<size_t>(pos - 1)]);
        CheckForVocal(current);
        CheckForWord(pos, current);
        co_await platform::WaitForSeconds{current == " " ? delayBetweenWords : delayBetweenLetters};
    }
}

}  // namespace Brask
