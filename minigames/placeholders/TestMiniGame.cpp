/*
 * Wires the menu's buttons to one handler that hides the menu whichever was pressed; empty entries
 * in the list are skipped.
 */
#include "minigames/placeholders/TestMiniGame.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

void TestMiniGame::Start() {
    platform::Application::SetTargetFrameRate(60);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->onClick.AddListener([this, i] { PlayGame(static_cast<int>(i)); });
}

void TestMiniGame::PlayGame(int /*index*/) {
    gameObject().SetActive(false);
}
