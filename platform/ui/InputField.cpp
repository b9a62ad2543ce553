/*
 * Keeps a line of text that passes a content filter and a length limit, and runs the edit that
 * changes it. Each change of the text goes through Store, which filters, cuts, updates the visible
 * parts and then notifies. An edit starts in ActivateInputField, which remembers the text for
 * Escape, and ends in DeactivateInputField; between them Update turns key presses into changes.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
// In UTF-8 the second and later bytes of a character have the form 10xxxxxx, so counting the other
// bytes counts code points.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int Utf8Length(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string Utf8Prefix(std::string_view s, int codePoints) {
    if (codePoints <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Cuts where the first unwanted character begins, so none is split: two code points of
        // "héllo" are its first three bytes.
        if (seen == codePoints) return std::string(s.substr(0, i));
        ++seen;
    }
    return std::string(s);
}

std::string InputField::Filter(std::string_view s) const {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool ascii = (static_cast<unsigned char>(c) & 0x80) == 0;
        bool digit = c >= '0' && c <= '9';
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        switch (contentType_) {
            case ContentType::Standard:
                if (c == '\n' || c == '\r') continue;
                out += c;
                break;
            case ContentType::IntegerNumber:
                // The test is on the output, so a minus may follow dropped characters: "a-5" gives
                // "-5", while "1-2" gives "12".
                if (digit || (c == '-' && out.empty())) out += c;
                break;
            case ContentType::Alphanumeric:
                if (ascii && (digit || letter)) out += c;
                break;
        }
    }
    return out;
}

void InputField::Store(std::string value, bool notify) {
    value = Filter(value);
    // The limit comes after the filter, so rejected characters use up none of it: "a1b2" as an
    // integer with limit 2 gives "12".
    if (characterLimit_ > 0) value = Utf8Prefix(value, characterLimit_);
    if (value == text_) {
        Refresh();
        return;
    }
    text_ = std::move(value);
    // Refreshed before the event, so listeners find the label and placeholder already up to date.
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string value) {
    Store(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Store(std::move(value), false);
}

void InputField::Append(std::string_view typed) {
    // Filters the joined text, not just the typed part; otherwise a minus typed after digits would
    // count as leading.
    Store(text_ + std::string(typed), true);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Store(text_, true);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    // A second activation during an edit must not replace original_, or Escape would restore a
    // half-edited text.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == 0) ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before the edit ends, so onEndEdit carries the old text. It passes through
        // Store again and is cut if the limit was lowered meanwhile.
        SetText(original_);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Steps back over continuation bytes to remove a whole character, however many bytes it
        // has.
        size_t cut = text_.size() - 1;
        while (cut > 0 && IsContinuation(text_[cut])) --cut;
        SetText(text_.substr(0, cut));
    }
    std::string typed;
    // Keys pressed in the same frame are added in key code order, not in the order pressed, with a
    // space last.
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            typed += KeyCodeName(static_cast<KeyCode>(k));
    if (Input::GetKeyDown(KeyCode::Space)) typed += ' ';
    if (!typed.empty()) Append(typed);
}

}  // namespace platform
