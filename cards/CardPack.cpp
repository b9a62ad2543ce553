/*
 * Runs a card pack from creation to removal. Init dresses the pack and calls NewOpenCard, which
 * draws the cards at once, so the later drag only reveals a result already decided. Update turns
 * the drag into animation progress until TearOpen takes over; after a delay, SpawnCardsOnEvent
 * flies out the cards kept in listPromoCard and removes the pack. A CardManager must exist before
 * a pack is enabled or initialised.
 */
#include "cards/CardPack.h"

#include <vector>

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "data/CardDataManager.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Collider.h"
#include "shell/AudioManager.h"
#include "ui/motion/AnimIdle.h"

using platform::Ref;
using platform::Vector3;
namespace tweens = platform::tweens;

namespace {

constexpr Vector3 kParked{200, 200, -100};
constexpr Vector3 kDealtEuler{-15, -180, 0};
constexpr float kDealStagger = 0.195f;
constexpr float kDealFlight = 1.5f;

platform::Texture* TextureOf(platform::Sprite* sprite) {
    return sprite ? dynamic_cast<platform::Texture*>(sprite->texture.get()) : nullptr;
}

}  // namespace

void CardPack::OnEnable() {
    if (animator) animator->SetFloat("speed", 0);
    CardManager* manager = CardManager::Instance();
    if (manager->blurBg) manager->blurBg->SetActive(true);
    if (manager->canvas) manager->canvas->SetActive(true);
    CardLinks::ShowHomeModel(false);
}

// On a screen 1920 pixels high a normal pack gains 0.0008 per pixel dragged down and passes
// kOpenAt after 312.5 pixels; the special pack gains 0.001 per pixel dragged up and needs 250.
// Dividing by the height keeps this the same share of a taller screen.
void CardPack::Start() {
    const float height = static_cast<float>(platform::Screen::height());
    valScreen = isSpecial ? -1.92f / height : 1.536f / height;
}

// The fields are stored first because NewOpenCard reads them. A rarity outside the texture list
// leaves the wrapper as it is, while one outside the background list puts a null texture on the
// card backs.
void CardPack::Init(ECardRarity rarity, int index, bool random) {
    rarityPack = rarity;
    indexCardPack = index;
    isOpenCardPackInStore = random;
    const int r = static_cast<int>(rarity);
    if (cardRenderer && r >= 0 && r < static_cast<int>(cardTextures.size()))
        for (platform::Material* m : cardRenderer->materials())
            m->SetMainTexture(cardTextures[static_cast<size_t>(r)].get());
    if (CardDataManager* cards = CardLinks::Cards()) {
        platform::Sprite* background =
            r >= 0 && r < static_cast<int>(cards->bgRarityPackCard.size())
                ? cards->bgRarityPackCard[static_cast<size_t>(r)].get()
                : nullptr;
        for (const auto& element : listCardElement)
            if (element) element->material()->SetTexture("_Fontcard", TextureOf(background));
    }
    NewOpenCard();
}

void CardPack::NewOpenCard() {
    if (!cardPrefab) {
        platform::Debug::LogError("CardPack: no card template");
        return;
    }
    CardDataManager* cards = CardLinks::Cards();
    // The cards and their duplicates' gems are recorded together (with the caller's record of
    // the pack when it has one open).
    platform::StoreTransaction landing;
    // Each slot is used once, in random order: a first draw of at = 1 takes slot 1 and leaves {0,
    // 2, 3}, and at = 1 again takes slot 2. Random::Range has to exclude its upper bound here.
    std::vector<int> slots{0, 1, 2, 3};
    for (size_t i = 0; i < listPromoCard.size(); ++i) {
        const int at = platform::Random::Range(0, static_cast<int>(slots.size()));
        const int slot = slots[static_cast<size_t>(at)];
        slots.erase(slots.begin() + at);
        PromoCard* card = isOpenCardPackInStore
                              ? SpawnRandomCardFromPack(*cardPrefab, slot, rarityPack)
                              : SpawnCardFromPack(*cardPrefab, slot, rarityPack, indexCardPack);
        if (!card) continue;
        card->gameObject().SetName("Card " + std::to_string(i + 1));
        card->transform().SetLocalScale(Vector3::one() * 1.25f);
        listPromoCard[i] = card;
        if (cards && !cards->AddCardUnlock(card->GetCardData())) {
            card->SetisNewCard(false);
            if (card->dulicateNotify) card->dulicateNotify->gameObject().SetActive(true);
        }
        card->canOpenCard = false;
        // Not a tap target until it is dealt.
        if (auto* collider = card->GetComponent<platform::Collider>()) collider->SetEnabled(false);
        CardManager::Instance()->AddCardToParrent(card->transform());
        card->transform().SetPosition(kParked);
    }
    // Paid in a second pass, after all the cards are recorded but still inside the scope of
    // landing.
    for (const auto& card : listPromoCard)
        if (card) card->PayDuplicateOnLanding();
}

PromoCard* CardPack::MakeCard(const PromoCard& prefab, const CardDataSO& record,
                              ECardRarity rarity) {
    PromoCard* card = platform::Instantiate(prefab);
    if (!card) return nullptr;
    card->Init(record);
    card->InitBackwardCard(rarity);
    CardManager::Instance()->listCardPromoOpenByPack.emplace_back(card);
    return card;
}

PromoCard* CardPack::SpawnCardFromPack(const PromoCard& prefab, int index, ECardRarity rarity,
                                       int level) {
    CardDataManager* cards = CardLinks::Cards();
    if (!cards) return nullptr;
    return MakeCard(prefab, cards->GetCardUnlockSOByIndex(index, rarity, level).Clone(), rarity);
}

PromoCard* CardPack::SpawnRandomCardFromPack(const PromoCard& prefab, int index,
                                             ECardRarity rarity) {
    CardDataManager* cards = CardLinks::Cards();
    if (!cards) return nullptr;
    return MakeCard(prefab, cards->GetRandomCardUnlockSOByIndex(index, rarity).Clone(), rarity);
}

void CardPack::Idle(bool on) {
    if (auto* idle = GetComponent<AnimIdle>()) idle->Action(on);
}

void CardPack::Update() {
    if (isOpenPack) return;
    platform::Vector3 pointer = platform::Input::mousePosition();
    if (platform::Input::GetMouseButtonDown(0)) {
        pointDown = {pointer.x, pointer.y};
        Idle(true);
        if (tut) tut->gameObject().SetActive(false);
    }
    if (platform::Input::GetMouseButton(0)) {
        // A downward drag lowers pointer y and makes the difference positive; the sign of
        // valScreen flips that for the special pack. A drag the wrong way turns negative and
        // cannot pass kOpenAt.
        direct = (pointDown.y - pointer.y) * valScreen;
        // Called again on each held frame with direct as the position in the clip, so the opening
        // follows the finger both ways.
        if (animator) animator->Play(open, 0, direct);
        if (direct > kOpenAt) TearOpen();
        return;
    }
    if (platform::Input::GetMouseButtonUp(0)) {
        if (animator) {
            animator->SetFloat("speed", 0.9f);
            animator->CrossFade(idleLoop, 0.05f, 0);
        }
        Idle(false);
        transform().SetLocalPosition(Vector3::zero());
        transform().SetLocalEulerAngles(Vector3::zero());
    }
}

void CardPack::TearOpen() {
    // Set first, so Update stops scrubbing and the rest of the clip can play on at its own speed.
    isOpenPack = true;
    if (animator) animator->SetFloat("speed", 0.9f);
    Idle(false);
    CardLinks::PlayOneShot("pack_open", 1, 1);
    // The torn pack takes no more taps (the cards are dealt past it).
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    Invoke(
        "SpawnCardsOnEvent", [this] { SpawnCardsOnEvent(); }, isSpecial ? 2.0f : 0.85f);
}

// The fourth card starts after 3 * 0.195 = 0.585 s and lands at 2.085 s, so the pack's root,
// destroyed at 3 s, outlasts the flights.
void CardPack::SpawnCardsOnEvent() {
    CardLinks::ShowGiftBoxButton(false);
    for (size_t i = 0; i < listPromoCard.size(); ++i) {
        const float d = kDealStagger * static_cast<float>(i);
        StartCoroutine(AudioManager::Instance()->IEPlayOneShot("pack_place", 1 + d, 1));
        PromoCard* card = listPromoCard[i].get();
        if (!card) continue;
        // The callback runs after the flight, when the card may be gone, so it checks a Ref.
        // Landing undoes the lock that NewOpenCard put on the card.
        Ref<PromoCard> dealt = card;
        tweens::Move(card->transform(), grids[i], kDealFlight)
            .SetDelay(d)
            .SetEase(platform::Ease::InOutExpo)
            .OnComplete([dealt] {
                if (!dealt) return;
                dealt->canOpenCard = true;
                if (auto* collider = dealt->GetComponent<platform::Collider>())
                    collider->SetEnabled(true);
            });
        card->transform().SetLocalEulerAngles(kDealtEuler);
    }
    // In the template the pack is a child of its root, so the parent is destroyed to take both;
    // without a parent the pack's own object goes.
    platform::Transform* root = transform().parent();
    platform::Destroy(root ? &root->gameObject() : &gameObject(), 3);
}

platform::Routine CardPack::ShowLineDelay() {
    for (const auto& line : linesCut) {
        if (!line) continue;
        line->gameObject().SetActive(true);
        tweens::Scale(*line, 0.85f, 0.2f);
        co_await platform::WaitForSeconds{0.05};
    }
}
