#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

// A one-line text entry. Pressing it selects and focuses it (when interactable); while focused,
// letter, digit and space keys type (letters in lower case), Backspace deletes the last character,
// Return ends the edit and Escape ends it restoring the text it had when the edit began. Losing the
// selection ends the edit too. Every end of an edit raises onEndEdit with the final text. Lengths
// count characters (code points), never bytes.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };

    const std::string& text() const { return text_; }
    // Applies the content type and the limit; raises onValueChanged when the text changes.
    void SetText(std::string value);
    // Sets the text without raising onValueChanged.
    void SetTextWithoutNotify(std::string value);
    // Typed input: appends what the content type accepts, within the limit.
    void Append(std::string_view typed);
    // 0: no limit. Lowering it cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string Filter(std::string_view s) const;
    void Store(std::string value, bool notify);
    void Refresh();

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

// UTF-8 helpers: the number of code points, and the first n code points.
int Utf8Length(std::string_view s);
std::string Utf8Prefix(std::string_view s, int codePoints);

}  // namespace platform
