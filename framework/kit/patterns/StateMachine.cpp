/*
 * Each state answers its linked successor once its flag is set and itself until then, giving the
 * cycle idle, chase, attack, idle.
 */
#include "framework/kit/patterns/StateMachine.h"

namespace Brask {

State* IdleState::RunCurrentState() {
    return isChase ? static_cast<State*>(chaseState.get()) : this;
}
State* ChaseState::RunCurrentState() {
    return ableAttack ? static_cast<State*>(attackState.get()) : this;
}
State* AttackState::RunCurrentState() {
    return isIde ? static_cast<State*>(idleState.get()) : this;
}

}  // namespace Brask
