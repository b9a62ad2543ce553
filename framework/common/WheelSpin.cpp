/*
 * Sets out labelled pieces around the spinner, then turns it to a random angle and reports the
 * item found there. StartSpin fixes the rest angle before anything moves and starts the tweens;
 * the end of the rotation calls FinishSpin, which derives the item from that same angle. Meanwhile
 * isSpinning turns further StartSpin calls away.
 */
#include "framework/common/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace {

// The up vector turned counter-clockwise: 0 gives (0, 1, 0), 90 gives (-1, 0, 0).
platform::Vector3 TurnedUp(float degrees) {
    float r = degrees * platform::Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

}  // namespace

void WheelSpin::SpawnPieces() {
    const auto& items = dataWheelSpin.wheelItems;
    if (items.empty() || !dataWheelSpin.piecePrefab || !spinner) return;
    float n = static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        platform::Vector3 a = TurnedUp(360.0f / n * static_cast<float>(i));
        platform::Vector3 b = TurnedUp(360.0f / n * static_cast<float>(i + 1));
        platform::GameObject* piece =
            platform::Instantiate(*dataWheelSpin.piecePrefab, spinner.get(), false);
        // Half the sum of the two edge directions is the middle of the chord: with 4 items and
        // radius 100 the first piece lands at (-50, 50).
        piece->transform().SetLocalPosition((a + b) / 2.0f * radius);
        if (auto* label = piece->GetComponentInChildren<platform::Text>(true))
            label->SetText(items[i]);
    }
}

void WheelSpin::StartSpin() {
    if (isSpinning || !spinner) return;
    isSpinning = true;
    int k = platform::Random::Range(minSpinCount, maxSpinCount + 1);
    // At least 1, so an empty list does not lead to a division by zero.
    int n = std::max<int>(1, static_cast<int>(dataWheelSpin.wheelItems.size()));
    // The last turn stops in the middle of a random slice.
    int slice = platform::Random::Range(0, n);
    // Example: k = 3, n = 4, slice = 1 gives 720 + 1.5 * 90 = 855. The half slice keeps the angle
    // away from the borders, where rounding could pick a neighbour.
    float finalAngle = 360.0f * static_cast<float>(k - 1) +
                       (static_cast<float>(slice) + 0.5f) * 360.0f / static_cast<float>(n);
    lastFinalAngle = finalAngle;
    lastTurns = k;
    float duration = spinDuration * static_cast<float>(k);
    platform::Transform& t = *spinner;
    platform::Ref<WheelSpin> self(this);
    namespace tw = platform::tweens;
    // With a duration of 6 the growth ends after about 5.3, before the rotation does, which leaves
    // time to shrink back.
    tw::Scale(t, 1.2f, duration / 1.15f)
        .SetDelay(0.1f)
        .SetEase(platform::Ease::InOutSine)
        .OnComplete([self] {
            if (!self || !self->spinner) return;
            if (self->vfxCompleted) self->vfxCompleted->Play();
            tw::Scale(*self->spinner, 1.0f, 0.25f).SetEase(platform::Ease::OutExpo);
        });
    tw::Rotate(t, {0, 0, finalAngle}, duration, platform::RotateMode::FastBeyond360)
        .SetEase(easeType)
        .OnComplete([self, finalAngle] {
            if (self) self->FinishSpin(finalAngle);
        });
}

void WheelSpin::FinishSpin(float finalAngle) {
    const auto& items = dataWheelSpin.wheelItems;
    if (items.empty()) return;
    float n = static_cast<float>(items.size());
    // Reverses the sum in StartSpin: 855 mod 360 is 135, and 135 / 90 rounds down to slice 1.
    int index = static_cast<int>(std::floor(std::fmod(finalAngle, 360.0f) / (360.0f / n)));
    index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
    if (resultText) resultText->SetText("Result: " + items[static_cast<std::size_t>(index)]);
    // The flag is cleared and the old tweens are killed before onCompleted, so a listener can call
    // StartSpin again without its new tweens being killed here.
    isSpinning = false;
    if (spinner) platform::tweens::Kill(spinner.get(), false);
    onCompleted.Invoke();
}
