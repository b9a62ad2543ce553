/*
 * Keeps one armed step and runs it from Update when mouse button 0 is released, once InitTut has
 * set the start flag; the step stays armed until another call replaces it.
 */
#include "battle/TutorialCardBattle.h"

#include "platform/core/Input.h"

void TutorialCardBattle::InitTut(Action cb) {
    cb_NextStep = std::move(cb);
    IsStartGame = true;
}

void TutorialCardBattle::ChangeMessage(const std::string& message) {
    if (!tmpMessage) return;
    tmpMessage->text = message;
    platform::Transform& t = tmpMessage->transform();
    // Edits a copy of the position so that y and z keep their values.
    platform::Vector3 p = t.position();
    p.x = 116;
    t.SetPosition(p);
}

void TutorialCardBattle::Update() {
    if (!IsStartGame || !platform::Input::GetMouseButtonUp(0)) return;
    // The step may arm the next one; run a copy.
    if (Action step = cb_NextStep) step();
}
