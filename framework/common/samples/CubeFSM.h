/*
 * Declares a small state machine and a cube demo built on it. The machine passes frame and physics
 * updates to its current state; the states keep a pointer back to the cube, through which they
 * fetch the next state and request the change. The machine only refers to states, while the cube
 * owns them and reuses the same objects on each entry, so whatever a state keeps in its fields
 * lasts until its Enter resets it.
 */
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Rigidbody.h"

// A state of the cube demo.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    // Runs when the machine has already made this state current; a ChangeState call from here is
    // ignored.
    virtual void Enter() = 0;
    // Runs from the machine's Update and may call ChangeState, as may FixedTick.
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
    // Runs before the next state's Enter, while this state is still the current one.
    virtual void Exit() = 0;
    virtual const char* ToString() const = 0;
};

// Runs the current state each frame and physics step unless paused or changing state.
class StateMachine : public platform::Behaviour {
public:
    IStateMachine* CurrentState() const { return currentState_; }
    IStateMachine* PreviousState() const { return previousState_; }
    // True while UpdateState runs Exit and Enter; it holds back ticks and further ChangeState
    // calls.
    bool isTransition = false;
    // Stops the ticks only: ChangeState still works during a pause.
    bool pause = false;

    void SetPause(bool isPause) { pause = isPause; }
    // Ignored for the current state and during a change.
    virtual void ChangeState(IStateMachine* newState);
    // Carries out the change without the checks of ChangeState, so entering the current state
    // again is possible here.
    virtual void UpdateState(IStateMachine* newState);
    void Update() override;
    void FixedUpdate() override;
    // Forgets the current state without calling its Exit.
    void ExitState();

private:
    // Not owned. Null before the first change and after ExitState.
    IStateMachine* currentState_ = nullptr;
    IStateMachine* previousState_ = nullptr;
};

// Declared early because the states hold pointers to it; the bodies that use the cube stand in the
// source file, where the class is complete.
class CubeFSM;

// Waits for Space, then asks the cube for the chase state.
class IdleState : public IStateMachine {
public:
    IdleState(CubeFSM* cube, platform::Material* material) : cubeFSM(cube), meshBody(material) {}
    CubeFSM* cubeFSM;
    platform::Ref<platform::Material> meshBody;
    void Enter() override;
    void Tick() override;
    void FixedTick() override {}
    void Exit() override {}
    const char* ToString() const override { return "IdleState"; }
};

// Works in FixedTick because it steers a rigid body. Without a body it does nothing and stays
// current.
class ChaseState : public IStateMachine {
public:
    ChaseState(CubeFSM* cube, platform::Material* material, platform::Rigidbody* body)
        : cubeFPS(cube), meshBody(material), rigidbody(body) {}
    float speedChase = 100;
    float speedRotation = 100;
    CubeFSM* cubeFPS;
    platform::Ref<platform::Material> meshBody;
    platform::Ref<platform::Rigidbody> rigidbody;
    void Enter() override;
    void Tick() override {}
    void FixedTick() override;
    void Exit() override {}
    const char* ToString() const override { return "ChaseState"; }
    void RotateTowardsTarget();
    void MoveTowardsTarget();
};

class AttackState : public IStateMachine {
public:
    AttackState(CubeFSM* cube, platform::Material* material) : cubeFSM(cube), meshBody(material) {}
    CubeFSM* cubeFSM;
    platform::Ref<platform::Material> meshBody;
    // True from Enter until the first Tick.
    bool canAttack = true;
    // Seconds left before the return to idle.
    float timeNextState = 1;
    void Enter() override;
    void Tick() override;
    void FixedTick() override {}
    void Exit() override {}
    const char* ToString() const override { return "AttackState"; }
};

// The cube demo: idle (green, at (0, 0, -5)) -> Space -> chase to the origin -> attack ->
// idle. P pauses, E forgets the state.
class CubeFSM : public StateMachine {
public:
    platform::Ref<platform::MeshRenderer> bodyMesh;
    platform::Ref<platform::Rigidbody> rigidbody;
    // Toggled by P and passed on to the machine's pause flag through SetPause.
    bool isPause = false;

    // Null until Awake has run, like the two accessors below.
    IdleState* idleState() const { return idle_.get(); }
    ChaseState* chaseState() const { return chase_.get(); }
    AttackState* attackState() const { return attack_.get(); }

    CubeFSM() = default;
    // A unique_ptr cannot be copied, and each state points back at its own cube, so the copy's
    // three owners stay empty until its Awake creates new states.
    CubeFSM(const CubeFSM& other)
        : StateMachine(other), bodyMesh(other.bodyMesh), rigidbody(other.rigidbody) {}

    void Awake() override;
    void Start() override { ChangeState(idleState()); }
    void Update() override;
    void ExpamleCall();

private:
    std::unique_ptr<IdleState> idle_;
    std::unique_ptr<ChaseState> chase_;
    std::unique_ptr<AttackState> attack_;
};
