/*
 * Runs one state at a time and lets the states themselves ask for the next one. Awake has to build
 * the three states before Start enters the first; from then on Update and FixedUpdate drive the
 * current state, whose ticks call ChangeState on the cube. Changes go through UpdateState, which
 * orders Exit, the pointer swap and Enter.
 */
#include "framework/common/samples/CubeFSM.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

// A null state is allowed: it leaves the machine without a current state and logs an empty text.
void StateMachine::ChangeState(IStateMachine* newState) {
    if (newState == currentState_ || isTransition) return;
    UpdateState(newState);
    platform::Debug::Log(newState ? newState->ToString() : "");
}

void StateMachine::UpdateState(IStateMachine* newState) {
    // While this is set, a ChangeState call made from Exit or Enter is ignored, so changes cannot
    // nest.
    isTransition = true;
    if (currentState_) currentState_->Exit();
    // Swapped between Exit and Enter: the old state still finds itself current on leaving, the new
    // one on entering.
    previousState_ = currentState_;
    currentState_ = newState;
    if (newState) newState->Enter();
    isTransition = false;
}

void StateMachine::Update() {
    if (currentState_ && !isTransition && !pause) currentState_->Tick();
}

void StateMachine::FixedUpdate() {
    if (currentState_ && !isTransition && !pause) currentState_->FixedTick();
}

void StateMachine::ExitState() {
    platform::Debug::Log(std::string("Exit Current State ") +
                         (currentState_ ? currentState_->ToString() : ""));
    currentState_ = nullptr;
    previousState_ = nullptr;
    isTransition = false;
}

void CubeFSM::Awake() {
    // A missing mesh gives a null material; the states test for that before colouring.
    platform::Material* material = bodyMesh ? bodyMesh->material() : nullptr;
    idle_ = std::make_unique<IdleState>(this, material);
    chase_ = std::make_unique<ChaseState>(this, material, rigidbody.get());
    attack_ = std::make_unique<AttackState>(this, material);
}

void CubeFSM::Update() {
    // The override hides the base version, so it must be called here for the state to tick. It
    // comes first, so a press of P or E takes effect after this frame's Tick.
    StateMachine::Update();
    ExpamleCall();
}

void CubeFSM::ExpamleCall() {
    // Read even during a pause, otherwise P could not end it.
    if (platform::Input::GetKeyDown(platform::KeyCode::P)) {
        isPause = !isPause;
        SetPause(isPause);
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::E)) ExitState();
}

void IdleState::Enter() {
    if (meshBody) meshBody->SetColor(platform::Color(0, 1, 0, 1));
    cubeFSM->transform().SetPosition({0, 0, -5});
}

void IdleState::Tick() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Space))
        cubeFSM->ChangeState(cubeFSM->chaseState());
}

void ChaseState::Enter() {
    if (meshBody) meshBody->SetColor(platform::Color(0, 0, 0, 1));
}

void ChaseState::FixedTick() {
    if (!rigidbody) return;
    // The target is the origin, so the length of the position is the distance left. Within 0.1 the
    // state changes and this step applies no more movement.
    if (rigidbody->position().magnitude() < 0.1f) {
        cubeFPS->ChangeState(cubeFPS->attackState());
        return;
    }
    RotateTowardsTarget();
    MoveTowardsTarget();
}

void ChaseState::RotateTowardsTarget() {
    platform::Quaternion look =
        platform::Quaternion::LookRotation(platform::Vector3::zero() - rigidbody->position());
    rigidbody->MoveRotation(platform::Quaternion::Slerp(
        rigidbody->rotation(), look, speedRotation * platform::Time::fixedDeltaTime()));
}

void ChaseState::MoveTowardsTarget() {
    // The step length scales the velocity itself: with a step of 0.02, a speedChase of 100 gives a
    // speed of 2.
    rigidbody->SetVelocity(cubeFPS->transform().forward() * speedChase *
                           platform::Time::fixedDeltaTime());
}

// The same object serves each attack, so its fields are reset here.
void AttackState::Enter() {
    if (meshBody) meshBody->SetColor(platform::Color(1, 0, 0, 1));
    canAttack = true;
    timeNextState = 1;
}

void AttackState::Tick() {
    // The first Tick only clears the flag, the next ones count down, and a later one leaves. With
    // frames of 0.25 the sixth Tick changes to idle.
    if (canAttack) {
        canAttack = false;
    } else if (timeNextState > 0) {
        timeNextState -= platform::Time::deltaTime();
    } else {
        timeNextState = 1;
        cubeFSM->ChangeState(cubeFSM->idleState());
    }
}
