#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/PromoCard.h"
#include "data/ECardRarity.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/world/Animator.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/world/Texture.h"

// The 3D pack in front of the camera. At Init it draws its four cards, records them in the
// collection and parks them out of view; then a vertical drag anywhere on the screen scrubs
// its opening animation. Past the threshold (a normal pack dragged down by more than
// 0.25 / 1.536 of the screen height, the special pack up by more than 0.25 / 1.92) it plays
// on, deals the cards onto a 2 x 2 grid and destroys itself 3 s after dealing.
class CardPack : public platform::Behaviour {
public:
    static constexpr float kOpenAt = 0.25f;  // drag progress past which the pack opens

    platform::Ref<platform::Animator> animator;                  // float parameter "speed"
    std::vector<platform::Ref<platform::Texture>> cardTextures;  // wrapper per rarity
    platform::Ref<platform::SkinnedMeshRenderer> cardRenderer;
    platform::Ref<PromoCard> cardPrefab;
    platform::Ref<platform::Transform> cardSpawnPoint;  // not read
    platform::Ref<platform::Transform> tut;             // drag hint
    std::vector<platform::Ref<platform::Transform>> linesCut;
    std::vector<platform::Ref<platform::MeshRenderer>> listCardElement;  // backs in the pack
    std::string open = "open";
    std::string idleLoop = "idleLoop";
    platform::Vector2 pointDown;
    float direct = 0;     // drag progress
    float valScreen = 0;  // progress per pixel, signed
    bool isOpenPack = false;
    ECardRarity rarityPack = ECardRarity::Common;
    bool isSpecial = false;
    float timeCallAudioTear = 0;  // not read
    std::array<platform::Ref<PromoCard>, 4> listPromoCard;
    int indexCardPack = 0;
    bool isOpenCardPackInStore = false;  // every card a random draw
    std::array<platform::Vector3, 4> grids{
        {{115, 55, -98.68f}, {125, 55, -98.68f}, {115, 70, -94.5f}, {125, 70, -94.5f}}};

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Init(ECardRarity rarityPack, int indexCardPack, bool isOpenCardPackInStore);
    void NewOpenCard();
    PromoCard* SpawnCardFromPack(const PromoCard& cardPrefab, int index, ECardRarity rarityPack,
                                 int indexCardPack);
    PromoCard* SpawnRandomCardFromPack(const PromoCard& cardPrefab, int index,
                                       ECardRarity rarityPack);
    // Deals the cards onto the grid and destroys the pack's root 3 s later.
    void SpawnCardsOnEvent();
    // Reveals the tear line piece by piece (for the authored animation; not started in code).
    platform::Routine ShowLineDelay();

private:
    PromoCard* MakeCard(const PromoCard& cardPrefab, const CardDataSO& record,
                        ECardRarity rarityPack);
    void TearOpen();
    void Idle(bool on);
};
