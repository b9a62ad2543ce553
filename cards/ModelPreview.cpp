/*
 * Switches a model between its placeholder and its earned form, with the earned mark kept in the
 * player preferences. UpdateShowModel applies the saved state at once, while ShowModel saves the
 * mark first and then plays the reveal.
 */
#include "cards/ModelPreview.h"

#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"

using platform::PlayerPrefs;
using platform::Vector3;

std::string ModelPreview::ShowModelKey(int id) {
    return kShowModelKey + std::to_string(id);
}

void ModelPreview::SetShowModel(int id, int value) {
    PlayerPrefs::SetInt(ShowModelKey(id), value);
}

int ModelPreview::GetShowModel(int id) {
    return PlayerPrefs::GetInt(ShowModelKey(id), 0);
}

void ModelPreview::UpdateShowModel(int id) {
    // Only the exact value 1 counts as earned; an index never saved reads 0 and keeps the
    // placeholder.
    bool earned = GetShowModel(id) == 1;
    if (modelVfx) modelVfx->gameObject().SetActive(!earned);
    if (model) {
        model->gameObject().SetActive(earned);
        if (earned) model->SetLocalScale(Vector3::one());
    }
}

void ModelPreview::ShowModel(int id) {
    SetShowModel(id, 1);
    if (modelVfx) modelVfx->gameObject().SetActive(false);
    if (model) {
        model->gameObject().SetActive(true);
        // The model is active but has no size until the delayed tween grows it, so it does not
        // show during the effect.
        model->SetLocalScale(Vector3::zero());
    }
    PlayVfxShowUp();
    float delay = VFXShowUp ? 0.8f : 0.1f;
    StartCoroutine(IE_Delay(delay, [this] {
        AudioManager::Instance()->PlayOneShot("card_epic_appear", 1, 1);
        if (model)
            platform::tweens::Scale(*model, Vector3::one(), 0.5f).SetEase(platform::Ease::OutBack);
    }));
}

void ModelPreview::PlayVfxShowUp() {
    if (VFXShowUp) VFXShowUp->Play();
}

platform::Routine ModelPreview::IE_Delay(float delay, std::function<void()> cb) {
    co_await platform::WaitForSeconds{delay};
    if (cb) cb();
}
