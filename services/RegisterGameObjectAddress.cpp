/*
 * Keeps a shared variable pointing at this component's object between enabling and disabling, and
 * does nothing when no variable is assigned.
 */
#include "services/RegisterGameObjectAddress.h"

void RegisterGameObjectAddress::OnEnable() {
    if (GameObjectVariable* variable = gameObjectVariable.get()) variable->SetValue(&gameObject());
}

void RegisterGameObjectAddress::OnDisable() {
    GameObjectVariable* variable = gameObjectVariable.get();
    // If another object has since published itself, its value must survive this one being
    // disabled.
    if (variable && variable->Value().get() == &gameObject()) variable->SetValue(nullptr);
}
