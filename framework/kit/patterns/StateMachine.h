#pragma once

#include "platform/core/Component.h"
#include "platform/core/Objects.h"

namespace Brask {

// A state of the component state machine: it answers the next state.
class State : public platform::Behaviour {
public:
    virtual State* RunCurrentState() = 0;
};

class ChaseState;
class AttackState;

class IdleState : public State {
public:
    platform::Ref<ChaseState> chaseState;
    bool isChase = false;
    State* RunCurrentState() override;
};

class ChaseState : public State {
public:
    platform::Ref<AttackState> attackState;
    bool ableAttack = false;
    State* RunCurrentState() override;
};

class AttackState : public State {
public:
    platform::Ref<IdleState> idleState;
    bool isIde = false;
    State* RunCurrentState() override;
};

class StateManager : public platform::Behaviour {
public:
    platform::Ref<State> currentState;

    void Update() override { RunCurrentState(); }
    // The current state's answer becomes current when it is an existing object.
    void RunCurrentState() {
        if (!currentState) return;
        if (State* next = currentState->RunCurrentState()) currentState = next;
    }
    void SwitchState(State* newState) { currentState = newState; }
};

}  // namespace Brask
