#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"

namespace Brask {

// Makes the visible characters of a label bob up and down on a sine. Nothing is drawn in
// this build, so the label's mesh is kept here as data: one quad per visible character
// (markup tags "<...>" skipped), corners bottom-left, top-left, top-right, bottom-right, laid out
// one unit per character on the baseline and rebuilt every frame.
class WobblingText : public platform::Behaviour {
public:
    using Quad = std::array<platform::Vector3, 4>;

    float amount = 0.01f;
    float speed = 2.0f;
    float topModifier = 1.0f;
    float bottomModifier = 1.0f;
    platform::Ref<platform::Text> textField;
    float baseOffset = 0.0f;
    std::vector<Quad> vertices;  // the label's mesh after this frame's wobble

    // -1: every character; otherwise only the first EndIndex visible characters move.
    int EndIndex() const { return endIndex_; }
    void SetEndIndex(int value) { endIndex_ = value; }

    void Awake() override;
    void Update() override;

    // Moves the corners of character `index` in y by amount x sin(baseOffset + index x 0.5 +
    // time x speed), the bottom corners scaled by bottomModifier, the top ones by topModifier.
    void OffsetCharacter(int index, std::vector<Quad>& quads) const;
    void Clone(const WobblingText& wobble);

    // Rebuilds the mesh of the label's text without offsets.
    void RebuildMesh();

private:
    int endIndex_ = -1;
};

}  // namespace Brask
