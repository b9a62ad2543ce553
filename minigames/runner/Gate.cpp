/*
 * Labels and colours a gate when it is created, then removes it once it has been used. Nothing
 * here changes the card: the caller reads the operation and value, applies them, and calls
 * ExecuteOperation last.
 */
#include "minigames/runner/Gate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

using namespace platform;

std::string Gate::Label(OperationType operation, int value) {
    const char* sign = "+";
    switch (operation) {
        case OperationType::addition:
            sign = "+";
            break;
        case OperationType::difference:
            sign = "-";
            break;
        case OperationType::multiplication:
            sign = "x";
            break;
        case OperationType::division:
            // The division sign as its two UTF-8 bytes, so it does not depend on the encoding of
            // the source.
            sign = "\xC3\xB7";
            break;
    }
    return sign + std::to_string(value);
}

void Gate::Awake() {
    AssignOperation();
}

void Gate::AssignOperation() {
    if (operationText) operationText->text = Label(gateOperation, value);
    const size_t i =
        gateOperation == OperationType::addition || gateOperation == OperationType::multiplication
            ? 0
            : 1;
    // A material list too short for the index leaves the field with the material it already has.
    if (forceField && i < operationTypeMaterial.size())
        forceField->SetSharedMaterial(operationTypeMaterial[i].get());
    for (auto& field : forceFields)
        if (field && i < operationTypeMaterials.size())
            field->SetSharedMaterial(operationTypeMaterials[i].get());
}

void Gate::ExecuteOperation() {
    Destroy(&gameObject());
}
