/*
 * Animates a label by building a flat row of quads from its text and shifting them up or down
 * along a sine. Awake finds or adds the Text and picks a phase. Update then runs RebuildMesh
 * before OffsetCharacter on every frame, because offsets are added to the corners and would pile
 * up on a mesh that was not reset.
 */
#include "ui/WobblingText.h"

#include <cmath>

#include "framework/common/Utf8.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using platform::Vector3;

namespace Brask {

void WobblingText::Awake() {
    baseOffset = platform::Random::Range(0.0f, 1.0f) * 0.2f;
    textField = GetComponent<platform::Text>();
    if (!textField) textField = gameObject().AddComponent<platform::Text>();
}

void WobblingText::RebuildMesh() {
    vertices.clear();
    if (!textField) return;
    const std::string& text = textField->text();
    // Visible characters: everything outside "<...>" tags.
    size_t i = 0;
    int index = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close == std::string::npos) break;  // an open tag hides the rest
            i = close + 1;
            continue;
        }
        const float left = static_cast<float>(index);
        vertices.push_back({Vector3(left, 0, 0), Vector3(left, 1, 0), Vector3(left + 1, 1, 0),
                            Vector3(left + 1, 0, 0)});
        ++index;
        // Steps over a whole UTF-8 character, so a two-byte letter gets one quad and `index`
        // counts characters, not bytes.
        i += framework::Utf8::CharSize(text, i);
    }
}

void WobblingText::Update() {
    RebuildMesh();
    const int count = static_cast<int>(vertices.size());
    for (int index = 0; index < count; ++index) {
        // An endIndex_ of 3 moves characters 0 to 2, 0 moves none, and a negative value sets no
        // limit.
        if (endIndex_ >= 0 && index >= endIndex_) break;
        OffsetCharacter(index, vertices);
    }
}

void WobblingText::OffsetCharacter(int index, std::vector<Quad>& quads) const {
    if (index < 0 || index >= static_cast<int>(quads.size())) return;
    const float t = platform::Time::time();
    // Neighbours are 0.5 radians apart, so a full wave spans about 12.6 characters.
    const float dy = amount * std::sin(baseOffset + static_cast<float>(index) * 0.5f + t * speed);
    Quad& q = quads[static_cast<size_t>(index)];
    q[0].y += dy * bottomModifier;
    q[1].y += dy * topModifier;
    q[2].y += dy * topModifier;
    q[3].y += dy * bottomModifier;
}

// The phase, the modifiers and the end index stay this label's own.
void WobblingText::Clone(const WobblingText& wobble) {
    amount = wobble.amount;
    speed = wobble.speed;
}

}  // namespace Brask
