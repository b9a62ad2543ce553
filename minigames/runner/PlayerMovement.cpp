/*
 * Steers the card sideways in two stages: input sets a target offset, then the current offset
 * eases towards it and drives the model's tilt and the pivot's position.
 */
#include "minigames/runner/PlayerMovement.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

using namespace platform;

float PlayerMovement::TargetOffset(float pointerX, int width, float limitX) {
    if (width <= 0) return 0;
    // On a screen 1000 wide, x = 625 gives t = 0.25 and half of limitX; x = 750 gives t = 0.5 and
    // the full limit.
    const float t = (pointerX - static_cast<float>(width / 2)) / (static_cast<float>(width) * 0.5f);
    return limitX * std::clamp(2 * t, -1.0f, 1.0f);
}

void PlayerMovement::OnEnable() {
    if (playerModel) _startRotation = playerModel->localEulerAngles();
}

void PlayerMovement::Update() {
    MovePlayer();
}

void PlayerMovement::MovePlayer() {
    if (Input::GetMouseButton(0))
        _finalPos = TargetOffset(Input::mousePosition().x, Screen::width(), limitX);
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A))
        _finalPos = std::max(-limitX, _finalPos - limitX);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D))
        _finalPos = std::min(limitX, _finalPos + limitX);

    // At speed 8, a frame of 0.02 s closes 16% of the gap. A very long frame could overshoot,
    // which the clamp below bounds.
    _currentPos += (_finalPos - _currentPos) * Time::deltaTime() * sidewaySpeed;
    _currentPos = std::clamp(_currentPos, -limitX, limitX);
    if (playerModel) {
        // Built from the starting rotation each frame, so tilts do not add up: offset 2 at angle
        // 10 turns z by -20 degrees.
        Vector3 euler = _startRotation;
        euler.z -= _currentPos * angle;
        playerModel->SetLocalEulerAngles(euler);
    }
    if (playerModelPivot) playerModelPivot->SetLocalPosition({0, _currentPos, 0});
}
