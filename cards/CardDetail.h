#pragma once

#include <vector>

#include "data/CardDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Texture.h"

// The 3D card detail view: name, class icon, attack, health and description beside a card
// whose face and rarity border are drawn by mesh renderers. Filled for an owned card, or as a
// silhouette (a mask picture on the face, "?" for attack and health) for a missing one.
class CardDetail : public platform::Behaviour {
public:
    static constexpr int kDescriptionLength = 100;

    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Image> iconClass;
    platform::Ref<platform::Text> attackText;
    platform::Ref<platform::Text> healthText;
    platform::Ref<platform::Text> desText;
    platform::Ref<platform::MeshRenderer> cardMeshRenderer;  // the face
    // 0: the ordinary border, 1: the Ultimate border.
    std::vector<platform::Ref<platform::MeshRenderer>> cardBorderMeshRenderer;
    platform::Ref<platform::Sprite> cardIcon;
    std::vector<platform::Ref<platform::GameObject>> starsIcon;

    // The full view of a card: its scaled attack and health and its picture on the face.
    void FillData(const CardDataSO& cardData);
    // The silhouette of a missing card: `texture` on the face, "?" for attack and health.
    void ViewWatchAds(const CardDataSO& cardData, platform::Texture* texture);

private:
    void FillCommon(const CardDataSO& cardData);
    void ShowBorder(int rarity);
};
