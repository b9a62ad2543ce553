#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Event.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"

struct DataWheelSpin {
    std::vector<std::string> wheelItems;
    platform::Ref<platform::GameObject> piecePrefab;
};

// Lays text slices around a wheel and spins it to pick one.
class WheelSpin : public platform::Behaviour {
public:
    float spinDuration = 2;
    int minSpinCount = 3;
    int maxSpinCount = 5;
    DataWheelSpin dataWheelSpin;
    platform::Ref<platform::Text> resultText;
    bool isSpinning = false;
    platform::Ref<platform::Transform> spinner;
    platform::Ease easeType = platform::Ease::OutQuad;
    float radius = 100;
    platform::Ref<platform::ParticleSystem> vfxCompleted;
    platform::Event<> onCompleted;

    // One slice per item under the spinner, at the middle of its chord.
    void SpawnPieces();
    // k whole turns (k uniform in [minSpinCount, maxSpinCount]) over spinDuration x k,
    // coming to rest on a random slice within the last turn.
    void StartSpin();
    void FinishSpin(float finalAngle);

    // The rest angle of the last spin and its whole turns.
    float lastFinalAngle = 0;
    int lastTurns = 0;
};
