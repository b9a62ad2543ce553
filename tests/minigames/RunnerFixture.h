#pragma once

#include <string>

#include "battle/VFXManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/PathFollower.h"
#include "minigames/runner/PlayerMovement.h"
#include "minigames/runner/RunnerCourse.h"
#include "platform/core/GameObject.h"
#include "platform/world/BoxCollider.h"

// A runner round made from a template as the hub makes it, with the scene's effect service.
class RunnerTest : public MiniGameTest {
protected:
    RunnerTest() { BuildVFXManager(); }

    CardEvolution* round = nullptr;

    void Open(int track = 1) {
        round = GameCollectionManager::Create<CardEvolution>(CardEvolution::kResourcePathPrefix +
                                                             std::to_string(track));
        ASSERT_NE(round, nullptr);
        round->Init();
    }
    CardMinigameEvolution& Card() { return *round->cardEvolution; }
    CardMinigameEvolution& Rival() { return *round->enemyCardEvolution; }
    RunnerCourse& Course() { return *round->GetComponent<RunnerCourse>(); }
    PathFollower& Follower() { return *Course().follower; }
    PlayerMovement& Steering() { return *Follower().GetComponent<PlayerMovement>(); }

    // An object with a trigger box where the player's card is, tagged `tag`; the card meets it
    // in the next frame.
    platform::GameObject* Touch(const std::string& tag) {
        platform::GameObject* go = platform::GameObject::Create(tag + "Thing");
        go->SetTag(tag);
        go->transform().SetPosition(Card().transform().position());
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {1, 1, 1};
        box->SetIsTrigger(true);
        return go;
    }
};
