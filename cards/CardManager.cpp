/*
 * Runs the opening of card packs: it clears the table, spawns a pack, deals it and animates the
 * reveals. Reward packs are chained through CountCardFillInPack, the total still owed, and
 * laterRuns_, the part of it that follows the current rarity's run. RewardPacks stores the same
 * runs, so a change to either must end in RememberOwedPacks. At start, an interrupted purchase is
 * completed before owed packs are resumed.
 */
#include "cards/CardManager.h"

#include "cards/CardLinks.h"
#include "cards/CardPack.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/PackPurchase.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "framework/common/Extensions.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

using platform::Ref;
using platform::Transform;
using platform::Vector3;
namespace tweens = platform::tweens;

namespace {

constexpr int kRewardPacks = 4;  // packs of one card-pack reward

}  // namespace

void CardManager::Awake() {
    Init();
}

void CardManager::HideBackgrounds() {
    if (blurBg) blurBg->SetActive(false);
    if (blackBgMesh) blackBgMesh->SetActive(false);
}

void CardManager::Init() {
    // The count includes the later runs, so both are reset together; clearing one alone would make
    // the rest computed in OwedRuns wrong.
    CountCardFillInPack = 0;
    laterRuns_.clear();
    parrentCardPack = platform::GameObject::Create("ParrentCardPack");
}

// ReportKeptAside is reached on either path: directly here, or as the last step of the coroutine.
void CardManager::Start() {
    // Records kept aside unread are named at every start, after this start's own reads.
    if (PackPurchase::HasMark() || RewardPacks::HasMark())
        StartCoroutine(CompleteInterruptedPurchase());
    else
        PackPurchase::ReportKeptAside();
}

platform::Routine CardManager::CompleteInterruptedPurchase() {
    // After the first frame, so the start-up has picked its first screen, and once analytics
    // has started (or has had its time), so the spending is logged with the completion.
    co_await platform::NextFrame{};
    // Tested again because the coroutine also starts for owed reward packs alone, which need no
    // wait for analytics.
    if (PackPurchase::HasMark()) {
        const double until =
            platform::Time::realtimeSinceStartupAsDouble() + PackPurchase::kLogWaitSeconds;
        // The wait ends when analytics is ready or the deadline passes, so a purchase is completed
        // even if analytics never starts.
        co_await platform::WaitUntil{[until] {
            return PackPurchase::AnalyticsReady() ||
                   platform::Time::realtimeSinceStartupAsDouble() > until;
        }};
        PackPurchase::CompleteInterrupted();
    }
    // Comes after the purchase, whose completion may put a pack on the table; ResumeOwedPacks then
    // sees it and leaves the opening to that pack's closing.
    if (RewardPacks::HasMark()) ResumeOwedPacks();
    PackPurchase::ReportKeptAside();
}

bool CardManager::PackBeingOpened() const {
    if (platform::FindObjectOfType<CardPack>()) return true;
    // The dealt cards can outlast their pack object, so the list is checked too. Empty references
    // are cards already destroyed and do not count.
    for (const auto& card : listCardPromoOpenByPack)
        if (card && !card->filed()) return true;
    return false;
}

void CardManager::ResumeOwedPacks() {
    // A record that does not read is kept aside by the read.
    std::optional<OwedRewardPacks> owed = RewardPacks::Owed();
    if (!owed) return;
    SetOwedRuns(owed->runs);
    // Else the closing of the pack being opened opens the first of them.
    if (!PackBeingOpened()) OpenNextRewardPack();
}

int CardManager::LaterPacks() const {
    int packs = 0;
    for (const OwedPackRun& run : laterRuns_) packs += run.packs;
    return packs;
}

std::vector<OwedPackRun> CardManager::OwedRuns() const {
    std::vector<OwedPackRun> runs;
    // The current run has no counter of its own; it is the total less the later runs. With 7 owed
    // and one later run of 4, the rest is 3, giving runs of 3 and 4. A rest of 0 adds no entry.
    if (const int rest = CountCardFillInPack - LaterPacks(); rest > 0)
        runs.push_back({static_cast<int>(rarityPack_), rest});
    runs.insert(runs.end(), laterRuns_.begin(), laterRuns_.end());
    return runs;
}

// The inverse of OwedRuns. Runs of 3 and 4 make the first one's rarity current, put the second
// into laterRuns_ and leave the count at 7. A count of 0 marks the first run, which relies on each
// run holding at least one pack.
void CardManager::SetOwedRuns(const std::vector<OwedPackRun>& runs) {
    laterRuns_.clear();
    CountCardFillInPack = 0;
    for (const OwedPackRun& run : runs) {
        if (CountCardFillInPack == 0)
            SetRarityPack(static_cast<ECardRarity>(run.rarityPack));
        else
            laterRuns_.push_back(run);
        CountCardFillInPack += run.packs;
    }
}

void CardManager::ClaimRewardPacks(const std::vector<ECardRarity>& rarities) {
    if (rarities.empty()) return;
    // Groups the preference writes of the spawn and of the owed record, so the two are committed
    // together.
    platform::PlayerPrefs::Transaction write;
    // A count of 0 in memory does not prove that nothing is owed: the start routine may still be
    // waiting. The record is read first, or the Remember call below would overwrite an earlier
    // run's packs.
    if (CountCardFillInPack <= 0) {
        if (std::optional<OwedRewardPacks> owed = RewardPacks::Owed())
            SetOwedRuns(owed->runs);
        else
            SetOwedRuns({});
    }
    // Taken before the count changes below, since both later decisions depend on the state before
    // this claim.
    const bool owedBefore = CountCardFillInPack > 0;
    size_t next = 0;
    if (!owedBefore) {
        // Nothing owed: the first reward's first pack opens now, its three others follow.
        CountCardFillInPack = kRewardPacks - 1;
        // With two rarities and nothing owed, the count is 3 here, the first pack opens, and the
        // loop adds a run of 4 to reach 7.
        SetRarityPack(rarities.front());
        SpawnPacksCard(rarities.front());
        next = 1;
    }
    for (; next < rarities.size(); ++next) {
        // When packs were owed already, next is still 0, so every reward of the claim is queued
        // behind them in full.
        laterRuns_.push_back({static_cast<int>(rarities[next]), kRewardPacks});
        CountCardFillInPack += kRewardPacks;
    }
    // OpenNextRewardPack stores the record itself; the other branch has to do it here, or the new
    // runs would exist only in memory.
    if (owedBefore && !PackBeingOpened())
        OpenNextRewardPack();
    else
        RememberOwedPacks();
}

void CardManager::RememberOwedPacks() {
    RewardPacks::Remember(OwedRuns());
}

// Call this only with at least one pack owed, because the count is lowered without a test.
void CardManager::OpenNextRewardPack() {
    platform::PlayerPrefs::Transaction write;
    // The total equals the later packs exactly when the current run is used up. With 4 owed and
    // one later run of 4, that run becomes current, laterRuns_ empties and the count drops to 3.
    if (CountCardFillInPack <= LaterPacks() && !laterRuns_.empty()) {
        // RarityPack's run is done: the next run's packs follow.
        SetRarityPack(static_cast<ECardRarity>(laterRuns_.front().rarityPack));
        laterRuns_.erase(laterRuns_.begin());
    }
    // Lowered before the record is stored, so the pack spawned here is no longer listed as owed
    // and cannot be opened a second time after a restart.
    CountCardFillInPack -= 1;
    SpawnPacksCard(rarityPack_);
    RememberOwedPacks();
}

platform::GameObject* CardManager::MakePack(platform::GameObject* prefab, Transform* point) {
    if (!prefab) {
        platform::Debug::LogError("CardManager: no pack template");
        return nullptr;
    }
    platform::GameObject* pack = platform::Instantiate(*prefab, point);
    // Puts the pack exactly on its point; the spawn methods detach it once it is set up.
    pack->transform().SetLocalPosition(Vector3::zero());
    return pack;
}

void CardManager::RemoveEarlierPack() {
    DestroydCardForParrent();
    for (CardPack* earlier : platform::FindObjectsOfType<CardPack>()) {
        Transform* root = earlier->transform().parent();
        // The CardPack component sits below the pack's root object, so the parent is destroyed to
        // take the whole pack away. A CardPack without a parent is destroyed itself.
        platform::Destroy(root ? &root->gameObject() : &earlier->gameObject());
    }
    // A premium reveal of an earlier card no longer holds the view.
    IsOpeningCardPremium = false;
    if (blackBgMesh) blackBgMesh->SetActive(false);
    ++packNumber_;
}

void CardManager::SpawnPackCard(ECardRarity rarity, Transform* point, bool isSpecial, int index) {
    RemoveEarlierPack();
    indexCardPack = index;
    // The list and both counts describe one pack only and are cleared before Init deals the new
    // cards.
    listCardPromoOpenByPack.clear();
    CountCardPackOpen = 0;
    CountCardFill = 0;
    platform::GameObject* pack =
        MakePack(isSpecial ? cardPackSpecialPrefab.get() : cardPackPrefab.get(), point);
    if (!pack) return;
    if (auto* cardPack = pack->GetComponentInChildren<CardPack>()) {
        // The pack deals cards of the collection it was bought in, also when its purchase
        // completed that collection and the store moved on to the next one.
        CardDataManager* cards = CardLinks::Cards();
        // The deal theme is set just around Init and cleared right after, so later draws are not
        // tied to the collection of this purchase.
        if (cards) cards->SetDealTheme(cards->LastBoughtTheme());
        cardPack->Init(rarity, index, false);
        if (cards) cards->SetDealTheme(std::nullopt);
    }
    pack->transform().SetParent(nullptr, true);
}

// Used for reward packs as well as other random packs, and it leaves indexCardPack alone, so Init
// receives the level number of the last store pack.
void CardManager::SpawnPacksCard(ECardRarity rarity) {
    RemoveEarlierPack();
    if (DataManager* data = CardLinks::Data())
        data->SetCountCardBought(data->CountCardBought() + 1);
    // CountCardBought above grows by one per pack, not per card.
    listCardPromoOpenByPack.clear();
    CountCardPackOpen = 0;
    CountCardFill = 0;
    platform::GameObject* pack = MakePack(cardPackPrefab.get(), CardLinks::PackSpawnPoint());
    if (pack) {
        if (auto* cardPack = pack->GetComponentInChildren<CardPack>())
            cardPack->Init(rarity, indexCardPack, true);
        pack->transform().SetParent(nullptr, true);
    }
    // The opening screen is shown even if no pack could be made.
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
}

void CardManager::AddCardToParrent(Transform& card) {
    if (parrentCardPack) card.SetParent(&parrentCardPack->transform(), true);
}

void CardManager::DestroydCardForParrent() {
    if (!parrentCardPack) return;
    Extensions::DestroyAllChildren(parrentCardPack->transform());
}

void CardManager::AnimateRegularCard(Transform& card, Action onCompleted) {
    // The tweens can outlive the card, so their callbacks hold a reference and test it before
    // touching the transform.
    Ref<Transform> t = &card;
    tweens::LocalRotate(card, {0, 180, 0}, 0.35f).SetEase(platform::Ease::OutExpo);
    // The resting position is read before the move starts, so the card returns to where it lay. It
    // goes out in 0.15 s and back in 0.25 s, which means onCompleted runs while the card is still
    // on its way back.
    const Vector3 p = card.localPosition();
    tweens::LocalMove(card, {p.x, p.y + 2, p.z + 3}, 0.15f)
        .SetEase(platform::Ease::OutExpo)
        .OnComplete([t, p, onCompleted = std::move(onCompleted)] {
            if (t) tweens::LocalMove(*t, p, 0.25f).SetEase(platform::Ease::InExpo);
            if (onCompleted) onCompleted();
        });
    tweens::Scale(card, 1.2f, 0.15f).SetEase(platform::Ease::OutExpo).OnComplete([t] {
        // Returns to a scale of 1, not to the scale the card had before, so the card is expected
        // to start at 1.
        if (t) tweens::Scale(*t, 1, 0.25f).SetEase(platform::Ease::InExpo);
    });
}

void CardManager::AnimatePremiumCard(Transform& card, Action onCompletedRot, Action onComplete) {
    using platform::RotateMode;
    Ref<Transform> t = &card;
    // The three spins follow one another through their delays: 0 to 1.7 s, 1.7 to 3.5 s and 3.5 to
    // 4.0 s. Changing one duration means shifting the delays after it. FastBeyond360 is needed
    // because the angles exceed one turn.
    auto spin = [&card](float toY, float duration, float delay) {
        return tweens::LocalRotate(card, {0, toY, 0}, duration, RotateMode::FastBeyond360)
            .SetEase(platform::Ease::Linear)
            .SetDelay(delay);
    };
    spin(1800, 1.7f, 0);
    spin(2880, 1.8f, 1.7f);
    spin(1440, 0.5f, 3.5f).OnComplete([t, onCompletedRot = std::move(onCompletedRot)] {
        // The spin targets are whole turns (1440 is 4 times 360), which would leave the card at 0
        // degrees; this sets the 180 degrees on which the regular flip also ends.
        if (t) t->SetLocalEulerAngles({0, 180, 0});
        if (onCompletedRot) onCompletedRot();
    });
    // Grows from 1.5 to 3.5 s, holds, then settles at 1.5 from 3.9 to 4.0 s, together with the end
    // of the last spin.
    tweens::Scale(card, 2, 2).SetEase(platform::Ease::Linear).SetDelay(1.5f);
    tweens::Scale(card, 1.5f, 0.1f).SetDelay(3.9f);
    Transform* parent = card.parent();
    // A card without a parent gets no lift and no onComplete call; onCompletedRot still comes from
    // the spin.
    if (!parent) return;
    Ref<Transform> up = parent;
    const Vector3 p = parent->localPosition();
    // The parent is lifted, since the card's own transform is busy with spin and scale. The lift
    // ends at 3.5 s; the return waits 0.25 s and takes 0.15 s, so onComplete runs at 3.9 s, before
    // onCompletedRot.
    tweens::LocalMove(*parent, {p.x, p.y + 2, p.z}, 2)
        .SetDelay(1.5f)
        .OnComplete([up, p, onComplete = std::move(onComplete)] {
            if (!up) return;
            tweens::LocalMove(*up, p, 0.15f)
                .SetDelay(0.25f)
                .SetEase(platform::Ease::OutBack)
                .OnComplete(onComplete ? onComplete : [] {});
        });
}

void CardManager::PuchOtherCardWhenOpenPremiumCard(int id, Transform& card, Action onComplete) {
    for (const auto& other : listCardPromoOpenByPack) {
        // Skips by card id, so a second copy of the opened card in the same pack is not pushed
        // either.
        if (!other || other->Id() == id) continue;
        Vector3 d = other->transform().localPosition() - card.localPosition();
        // The push points away from the opened card with a fixed length: an offset of (3, 0, 4)
        // has length 5, becomes (0.6, 0, 0.8) and gives a punch of (1.8, 0, 2.4). Cards at nearly
        // the same spot get no push, which avoids dividing by almost zero.
        d = d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero();
        platform::PunchOptions options;
        options.vibrato = 0;
        options.elasticity = 1;
        // Each pushed card gets its own copy of onComplete, so it runs once per card, and not at
        // all when there is no other card.
        tweens::PunchPosition(other->transform(), d * 3.0f, 0.75f, options)
            .SetEase(platform::Ease::OutCirc)
            .OnComplete(onComplete ? onComplete : [] {});
    }
}

void CardManager::OpenSpecialCard(bool isOpening, int id) {
    // Opening leaves only the card whose idSelect matches active; closing activates every card
    // again and ignores id. The match is on idSelect, not on the card's Id.
    for (const auto& card : listCardPromoOpenByPack)
        if (card) card->gameObject().SetActive(!isOpening || card->idSelect() == id);
    if (blurBg) blurBg->SetActive(isOpening);
    CardLinks::ShowHomeModel(!isOpening);
}
