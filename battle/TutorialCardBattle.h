#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/world/TextMesh.h"
#include "shell/Tutorial.h"

// The battle's two-step tap hint: a text over the board that the battle moves to a card. An
// armed step runs at every release of the first mouse button anywhere while the hint shows;
// the battle re-arms it with the next step or hides the hint.
class TutorialCardBattle : public Tutorial {
public:
    platform::Ref<platform::TextMesh> tmpMessage;
    Action cb_NextStep;
    bool IsStartGame = false;

    // Arms cb (replacing any armed step) without running it.
    void InitTut(Action cb = nullptr) override;
    // Shows the message and moves its text object to world x 116.
    void ChangeMessage(const std::string& message);

    void Update() override;
};
