/*
 * Counts a timer down each frame and swaps the visible model when it runs out, then draws the next
 * wait.
 */
#include "shell/FxShopPreview.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

void FxShopPreview::Update() {
    timeRandomNextModel -= platform::Time::deltaTime();
    if (timeRandomNextModel <= 0) {
        RandomNextModel();
        timeRandomNextModel = platform::Random::Range(10.0f, 20.0f);
    }
}

void FxShopPreview::RandomNextModel() {
    // Hiding every model first leaves at most one visible; if the pick lands on an empty
    // reference, none is.
    for (auto& model : _modelsPreview)
        if (model) model->SetActive(false);
    if (_modelsPreview.empty()) return;
    int index = platform::Random::Range(0, static_cast<int>(_modelsPreview.size()));
    if (auto& model = _modelsPreview[static_cast<size_t>(index)]) model->SetActive(true);
}
