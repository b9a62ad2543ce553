#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TextMesh.h"

enum class OperationType { addition = 0, difference = 1, multiplication = 2, division = 3 };

// A gate across the runner track: labelled with its operation and value at creation and
// coloured by kind (index 0 for addition and multiplication, 1 for difference and division).
// Only addition and difference act on the card (see PlayerCollisions); every gate is destroyed
// once passed.
class Gate : public platform::Behaviour {
public:
    OperationType gateOperation = OperationType::addition;
    int value = 1;
    platform::Ref<platform::TextMesh> operationText;
    platform::Ref<platform::MeshRenderer> forceField;
    std::vector<platform::Ref<platform::MeshRenderer>> forceFields;
    std::vector<platform::Ref<platform::Material>> operationTypeMaterial;
    std::vector<platform::Ref<platform::Material>> operationTypeMaterials;

    OperationType GateOperation() const { return gateOperation; }
    int Value() const { return value; }

    void Awake() override;
    void AssignOperation();
    void ExecuteOperation();

    // "+3", "-2", "x2", "÷2".
    static std::string Label(OperationType operation, int value);
};
