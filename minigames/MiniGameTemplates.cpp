#include "minigames/MiniGameTemplates.h"

#include <string>

#include "minigames/MemorizeCardController.h"
#include "minigames/picture/CombineCardController.h"
#include "minigames/placeholders/UnbuiltMode.h"
#include "minigames/runner/CardEvolution.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace {

struct Registered {
    bool done = false;
};

void Unbuilt(const std::string& path) {
    Resources::RegisterPrefab(path, [path] {
        GameObject* root = GameObject::Create(path.substr(path.find('/') + 1));
        root->AddComponent<UnbuiltMode>();
        return root;
    });
}

}  // namespace

void MiniGameTemplates::Register() {
    Registered& r = Engine::Current().Extension<Registered>();
    if (r.done) return;
    r.done = true;
    RegisterMemorizeCardTemplate();
    RegisterCombineCardTemplate();
    RegisterCardEvolutionTemplates();
    Unbuilt("GameCollections/SortCardController");
}
