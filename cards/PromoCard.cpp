/*
 * Takes one card of an opened pack from face down to filed. Init prepares the face; a tap runs
 * OpenCard, whose animation comes back through RevealEnd for regular cards or RotationEnd for
 * premium ones. Once four cards are revealed, a tap or FillToShelf files the card: a new one flies
 * to the shelf, a duplicate shows its gems and is destroyed. The cards share CardManager's
 * counters, and the fourth filed card closes the pack. PayDuplicateOnLanding has to run before a
 * duplicate is filed, because filing shows the amount it stored.
 */
#include "cards/PromoCard.h"

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardPicture.h"
#include "cards/IngameCardBoxDialog.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/common/EventManager.h"
#include "framework/kit/CustomDebug.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/utils/StringUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Objects.h"
#include "platform/math/Quaternion.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Collider.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Tappable.h"
#include "services/GameGlobalManager.h"
#include "ui/SpawnImageBuilder.h"

using platform::Quaternion;
using platform::Ref;
using platform::Vector3;
namespace tweens = platform::tweens;

namespace {

constexpr int kCardsPerPack = 4;
constexpr Vector3 kPremiumViewPosition{120, 61.5f, -102};
constexpr Vector3 kDealtEuler{-15, -180, 0};
// Indexed by the first rarity row not fully bought, not by the duplicate's own rarity; see
// GetRewardByRarityUnlock.
constexpr int kDuplicateGems[kCardRarityCount] = {5, 10, 15, 25, 40, 80};

bool IsPremium(ECardRarity rarity) {
    return rarity == ECardRarity::Legendary || rarity == ECardRarity::Ultimate;
}

void SetShown(const Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(const Ref<platform::Transform>& t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// Null for a missing sprite and also for a sprite whose texture is of another type.
platform::Texture* TextureOf(platform::Sprite* sprite) {
    return sprite ? dynamic_cast<platform::Texture*>(sprite->texture.get()) : nullptr;
}

platform::Sprite* SpriteIn(const std::vector<Ref<platform::Sprite>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

void LogClick(const char* uiName) {
    GameGlobalManager::LogEventProxy(TrackingData::CardOpenScreenClickEventName,
                                     {TrackingData::UiNameParamName, uiName});
}

void HideBackdrops() {
    CardManager* manager = CardManager::Instance();
    SetShown(manager->blurBg, false);
    SetShown(manager->blackBgMesh, false);
}

void ActiveFillAllCard(bool shown) {
    if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
        screen->ActiveFillAllCard(shown);
}

// The fourth reveal of a pack brings the fill-all button.
void CountReveal() {
    CardManager* manager = CardManager::Instance();
    manager->CountCardPackOpen += 1;
    if (manager->CountCardPackOpen == kCardsPerPack) ActiveFillAllCard(true);
}

}  // namespace

void PromoCard::Init(const CardDataSO& record) {
    Card::Init(record);
    const CardDataSO& data = GetCardData();
    if (nameText) nameText->text = data.NameCard;

    if (DataManager* player = CardLinks::Data()) {
        // The hand appears for one card only, the second ever prepared: the first moves the step
        // from 0 to 1, the second shows the hand and moves it to 2, and later cards hide it.
        switch (player->TutorialOpenUnpackCard()) {
            case 0:
                player->SetTutorialOpenUnpackCard(1);
                break;
            case 1:
                SetShown(handTutorialOpenCard, true);
                player->SetTutorialOpenUnpackCard(2);
                break;
            default:
                SetShown(handTutorialOpenCard, false);
                break;
        }
    }

    CardDataManager* cards = CardLinks::Cards();
    if (cards) {
        // The attack and health come from the service's figures for this ID, rarity and star, not
        // from the record passed in.
        CardDataSO stats = cards->GetDataStats(Id(), CardRarity(), Star());
        if (attackText) attackText->text = std::to_string(stats.ATK);
        if (healthText) healthText->text = std::to_string(stats.HP);
    }
    if (desText) desText->text = Brask::Utils::StringUtils::ShortenString(data.Description, 100);
    Brask::CustomDebug::Log("cardData.Star " + std::to_string(data.Star));
    // Icons count from 0, so a card of 3 stars shows icons 0, 1 and 2 and hides the others.
    for (size_t i = 0; i < starsIcon.size(); ++i)
        SetShown(starsIcon[i], static_cast<int>(i) < data.Star);

    if (cards) {
        if (iconClass) iconClass->sprite = cards->GetIconClass(data.Class);
        cardIcon = CardPicture(*cards, data.ID, CardRarity(), data.Star);
        if (cardMeshRenderer)
            cardMeshRenderer->material()->SetTexture("_MainTex", TextureOf(cardIcon.get()));
        // An Ultimate card uses border entry 1, every other rarity entry 0; a card without that
        // entry keeps its border as it is.
        size_t border = CardRarity() == ECardRarity::Ultimate ? 1 : 0;
        if (border < cardBorderMeshRenderer.size() && cardBorderMeshRenderer[border]) {
            platform::MeshRenderer& r = *cardBorderMeshRenderer[border];
            r.gameObject().SetActive(true);
            r.material()->SetTexture("_Fontcard",
                                     TextureOf(SpriteIn(cards->bgRarityCardUnlock, data.Rarity)));
        }
    }

    // The picture is already on the material by now, so the reveal only has to swap the mask for
    // the mesh.
    SetShown(maskCard, true);
    if (cardMeshRenderer) cardMeshRenderer->gameObject().SetActive(false);
    Brask::CustomDebug::Log(std::string("_card.IsNewCard ") + (isNewCard() ? "True" : "False") +
                            " -> Name: " + data.NameCard);

    isClickFill = false;
    // These are the event numbers for RaiseEvents. A premium card with rarity number 4 raises 8 on
    // opening and 5 once revealed; a regular card with number 2 raises 0 and then 3.
    indexOpen = IsPremium(CardRarity()) ? data.Rarity + 4 : 0;
    indexEnd = data.Rarity + 1;
    // Scales inversely with the screen width: 0.002 at 1080 pixels, 0.001 at 2160.
    valScreen = 1080.0f / static_cast<float>(platform::Screen::width()) * 0.002f;
    if (animator) animator->SetEnabled(true);
    Describe("face down");
}

// The back follows the pack's rarity and not the card's, so it does not give away what the card
// is. It goes on border entries 0 and 2, where present.
void PromoCard::InitBackwardCard(ECardRarity rarityPack) {
    CardDataManager* cards = CardLinks::Cards();
    platform::Texture* back =
        cards ? TextureOf(SpriteIn(cards->bgRarityPackCard, static_cast<int>(rarityPack)))
              : nullptr;
    for (size_t entry : {size_t{0}, size_t{2}})
        if (entry < cardBorderMeshRenderer.size() && cardBorderMeshRenderer[entry])
            cardBorderMeshRenderer[entry]->material()->SetTexture("_backcard", back);
}

void PromoCard::OnMouseDown() {
    CardManager* manager = CardManager::Instance();
    // While a premium card is on display, a tap on any card of the pack is ignored.
    if (manager->IsOpeningCardPremium) return;
    if (!isOpenCard && canOpenCard) {
        LogClick("open_card");
        OpenCard();
    }
    // Filing waits for all four reveals, so tapping an open card before that changes nothing.
    if (manager->CountCardPackOpen == kCardsPerPack && !canOpenCard) FileTap();
}

void PromoCard::OnMouseDrag() {
    if (cardTilt) cardTilt->OnMouseDrag();
}

void PromoCard::OnMouseUp() {
    if (cardTilt) cardTilt->OnMouseUp();
}

void PromoCard::FileTap() {
    CardLinks::ShowHomeModel(true);
    HideBackdrops();
    LogClick("fill_one_card");
    CardLinks::PlayOneShot("minigame_sort_card_explode", 1, 1);
    FileCard();
}

// Shared by the single tap and FillToShelf. Each branch has its own guard, so a card reached by
// both is filed and counted once.
void PromoCard::FileCard() {
    if (!isNewCard()) {
        CheckDuplicateCard();
        return;
    }
    if (isClickFill) return;
    isClickFill = true;
    filed_ = true;
    if (animator) animator->SetEnabled(false);
    Ref<PromoCard> self = this;
    // A new card counts as filed when it lands, not when it is tapped, so the pack cannot close
    // while it is still in flight.
    CardLinks::FillToShelf(transform(), GetCardData(), [self] {
        if (!self) return;
        self->PlayVfxFillCard();
        self->CheckFullAllCards();
    });
}

void PromoCard::OpenCard() {
    if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
        screen->ActiveHandTut(false);
    // Both flags change before the animation starts, so a second tap during the flip cannot open
    // the card again.
    isOpenCard = true;
    canOpenCard = false;
    SetShown(handTutorialOpenCard, false);
    RaiseEvents(indexOpen);

    Ref<PromoCard> self = this;
    // Regular cards flip where they lie. A new one plays the shared completion sound, a duplicate
    // the flip sound of its rarity.
    if (!IsPremium(CardRarity())) {
        if (isNewCard())
            CardLinks::PlayOneShot("minigame_jigsaw_complete", 1, 1);
        else
            CardLinks::PlayEffect(FlipClip(), 1);
        if (cardGraphic)
            CardManager::Instance()->AnimateRegularCard(*cardGraphic, [self] {
                if (self) self->RevealEnd();
            });
        return;
    }

    CardLinks::SetCameraToMain();
    CardLinks::PlayEffect(FlipClip(), 1);
    // Saved before the card moves, since RotationEnd sends it back to this spot.
    premiumStart_ = transform().position();
    // A kinematic body is not moved by gravity or collisions, which would otherwise work against
    // the tween.
    if (auto* body = GetComponent<platform::Rigidbody>()) body->SetIsKinematic(true);
    transform().SetLocalScale(Vector3::one() * 1.25f);
    transform().SetLocalEulerAngles(kDealtEuler);
    // Locks taps on the whole pack until RotationEnd's delayed call clears it.
    CardManager::Instance()->IsOpeningCardPremium = true;
    tweens::Scale(transform(), transform().localScale(), 0.5f);
    tweens::Move(transform(), kPremiumViewPosition, 0.5f).OnComplete([] {
        SetShown(CardManager::Instance()->blackBgMesh, true);
    });
    if (cardGraphic)
        CardManager::Instance()->AnimatePremiumCard(
            *cardGraphic,
            [self] {
                if (self) self->RotationEnd();
            },
            nullptr);
}

void PromoCard::ShowRevealedFace() {
    SetShown(maskCard, false);
    if (cardMeshRenderer) cardMeshRenderer->gameObject().SetActive(true);
    bool fresh = isNewCard();
    SetShown(dulicateNotify, !fresh);
    SetShown(cardNewNotify, fresh);
    const CardDataSO& data = GetCardData();
    // The text ends like "1 star, new" or "3 stars, duplicate", with the singular only for exactly
    // one star.
    Describe(data.NameCard + ", " + ToString(CardRarity()) + ", " + std::to_string(data.Star) +
             (data.Star == 1 ? " star, " : " stars, ") + (fresh ? "new" : "duplicate"));
}

// A regular card counts as revealed at once, while a premium one waits until its display is over.
void PromoCard::RevealEnd() {
    ShowRevealedFace();
    CountReveal();
    RaiseEvents(indexEnd);
}

void PromoCard::RotationEnd() {
    CardLinks::PlayEffect(CardRarity() == ECardRarity::Legendary ? card_legendary_appear.get()
                                                                 : card_ultimate_appear.get(),
                          1);
    ShowRevealedFace();
    RaiseEvents(indexEnd);
    Ref<PromoCard> self = this;
    // The face stays on display for 3 seconds, then the card returns to its place in half a
    // second. The tap lock is lifted as the return starts.
    tweens::DelayedCall(3, [self] {
        if (!self) return;
        if (self->cardGraphic) tweens::Scale(*self->cardGraphic, 1, 0.5f);
        tweens::Move(self->transform(), self->premiumStart_, 0.5f);
        CardManager* manager = CardManager::Instance();
        SetShown(manager->blackBgMesh, false);
        manager->IsOpeningCardPremium = false;
        // Counted this late so that, when this is the fourth card, the fill-all button does not
        // appear during the display.
        CountReveal();
    }).SetTarget(this);
}

int PromoCard::GetRewardByRarityUnlock() {
    CardDataManager* cards = CardLinks::Cards();
    if (!cards) return 0;
    // The first row with a pack still to buy sets the reward: with rows 0 and 1 complete and row 2
    // not, a duplicate of any rarity gives 15 gems. With every row complete it gives 0.
    for (int r = 0; r < kCardRarityCount; ++r)
        if (!cards->CheckBuyAllCardECardRarity(static_cast<ECardRarity>(r)))
            return kDuplicateGems[r];
    return 0;
}

// Pays the gems before the card is filed, so they do not depend on the player's later tap. The
// amount is kept because the row that sets it may be completed before then. New cards earn nothing
// here.
void PromoCard::PayDuplicateOnLanding() {
    if (isNewCard()) return;
    duplicateGems_ = GetRewardByRarityUnlock();
    platform::StoreTransaction landing;
    CardLinks::StoreGem(duplicateGems_);
    GameGlobalManager::LogEventProxy(
        TrackingData::ResourceChangeEventName,
        {TrackingData::CurrencyTypeParamName, "gem", TrackingData::ChangeTypeParamName, "increase",
         TrackingData::ValueParamName, std::to_string(duplicateGems_),
         TrackingData::ReasonParamName, "open_card_duplicate"});
}

void PromoCard::CheckDuplicateCard() {
    if (filed_) return;  // already shown (a tap and the fill-all button in one frame)
    filed_ = true;
    const int gems = duplicateGems_;
    StartCoroutine(ShrinkAtEndOfFrame());  // the card's scale becomes 0
    // A duplicate counts as filed immediately, as it has no flight to the shelf to wait for.
    CheckFullAllCards();
    CardLinks::ShowGem();
    // Display only: the balance was already raised in PayDuplicateOnLanding, so adding gems here
    // would pay twice.
    CardLinks::ShowGemAdded(gems, 1);

    Brask::DialogManager* dialogs = Brask::DialogManager::Instance();
    platform::RectTransform* canvasRect =
        dialogs && dialogs->canvas ? platform::AsRect(*dialogs->canvas) : nullptr;
    if (canvasRect)
        SpawnImageBuilder()
            .SetIndexIcon(1)
            .SetStartPosition(&transform(), canvasRect)
            .SetEndPoint(CardLinks::GemIcon())
            .SetTimeDestroyed(2)
            .BuildWithPosition();
    // Comes last because the gem flight above still needs this card's transform as its starting
    // point.
    platform::Destroy(&gameObject());
}

// The fill-all route: the same sound and filing as FileTap, but without its click event, home
// model or backdrop steps.
void PromoCard::FillToShelf() {
    CardLinks::PlayOneShot("minigame_sort_card_explode", 1, 1);
    FileCard();
}

void PromoCard::CheckFullAllCards() {
    CardManager* manager = CardManager::Instance();
    manager->CountCardFill += 1;
    StartCoroutine(DisableColliderAtEndOfFrame());
    // Only the card that brings the count to exactly four closes the pack, so the closing steps
    // are scheduled once.
    if (manager->CountCardFill != kCardsPerPack) return;
    ActiveFillAllCard(false);
    const int pack = manager->PackNumber();
    // Tied to the manager and not to this card, because a duplicate is destroyed right after it is
    // counted.
    tweens::DelayedCall(0.5f, [pack] {
        CardManager* m = CardManager::Instance();
        if (m->PackNumber() != pack) return;  // a newer pack took the table meanwhile
        // Both counts must restart for the next pack. Left at four, its first reveal would make
        // five and the fill-all button would not come.
        m->CountCardFill = 0;
        m->CountCardPackOpen = 0;
        SetShown(m->canvas, false);
        CardLinks::HideGem();
        // Zero goes back to the card box; any other value goes on to the next reward pack.
        if (m->CountCardFillInPack == 0) {
            if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
                screen->ShowCardBox();
        } else {
            m->OpenNextRewardPack();
        }
    }).SetTarget(manager);
}

// At the end of the frame, so the tap that files the card does not go through it to what lies
// behind (the shelf takes taps in the same frame).
platform::Routine PromoCard::DisableColliderAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame{};
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
}

platform::Routine PromoCard::ShrinkAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame{};
    transform().SetLocalScale(Vector3::zero());
}

void PromoCard::PlayVfxFillCard() {
    CardLinks::PlayBattle("battle_card_attack");
    if (!VFXFill) return;
    // Plays a copy at the card's present position and leaves the effect it was made from
    // untouched.
    platform::ParticleSystem* copy =
        platform::Instantiate(*VFXFill, transform().position(), Quaternion::identity());
    if (copy) {
        copy->gameObject().SetActive(true);
        copy->Play();
    }
}

void PromoCard::SetCanDragTile(bool value) {
    if (cardTilt) cardTilt->canDrag = value;
}

void PromoCard::RaiseEvents(int number) {
    auto* table = GetComponent<EventManager>();
    if (!table) return;
    // Several entries may share a number, and each that has a handler is called in table order. A
    // number without an entry does nothing.
    for (const auto& entry : table->events)
        if (entry.eventName == number && entry.lumoEvent) entry.lumoEvent();
}

void PromoCard::Describe(const std::string& text) {
    if (auto* tap = GetComponent<platform::Tappable>()) tap->description = text;
}

platform::AudioClip* PromoCard::FlipClip() const {
    switch (CardRarity()) {
        case ECardRarity::Common:
            return card_common_flip.get();
        case ECardRarity::Rare:
            return card_rare_flip.get();
        case ECardRarity::Unique:
            return card_unique_flip.get();
        case ECardRarity::Epic:
            return card_epic_flip.get();
        case ECardRarity::Legendary:
            return card_legendary_flip.get();
        case ECardRarity::Ultimate:
            return card_ultimate_flip.get();
    }
    // Reached only by a value outside the six rarities above.
    return nullptr;
}
