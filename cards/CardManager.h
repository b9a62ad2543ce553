#pragma once

#include <functional>
#include <vector>

#include "cards/PromoCard.h"
#include "cards/RewardPacks.h"
#include "data/ECardRarity.h"
#include "framework/kit/SingletonMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"

// The scene manager of the pack opening: places bought and granted packs at the camera's pack
// point, keeps the current pack's four cards with the counts of cards revealed and filed, owns
// the parent of the cards on screen and the opening view's backdrops, runs the two reveal
// animations and chains the follow-up packs of a multi-pack reward. At the first frames of
// the scene it completes a gold purchase that an earlier run paid for but did not finish,
// then opens the packs of a reward that an earlier run left unopened.
class CardManager : public Brask::SingletonMono<CardManager> {
public:
    using Action = std::function<void()>;

    std::vector<platform::Color> rarityColors;  // not read
    std::vector<platform::Ref<PromoCard>> listCardPromoOpenByPack;
    platform::Ref<platform::GameObject> cardPackPrefab;
    platform::Ref<platform::GameObject> cardPackSpecialPrefab;
    int CountCardPackOpen = 0;  // cards of the current pack revealed
    int CountCardFill = 0;      // cards of the current pack filed
    bool isSelectCard = false;  // not read
    platform::Ref<platform::GameObject> parrentCardPack;
    bool IsOpeningCardPremium = false;  // a Legendary or Ultimate reveal holds the view
    platform::Ref<platform::GameObject> blurBg;
    platform::Ref<platform::GameObject> blackBgMesh;
    platform::Ref<platform::GameObject> canvas;
    int CountCardFillInPack = 0;  // follow-up packs still to open, of every run owed
    int indexCardPack = 0;        // level number of the last store pack

    ECardRarity RarityPack() const { return rarityPack_; }
    void SetRarityPack(ECardRarity value) { rarityPack_ = value; }

    void Awake() override;
    // Hides the opening view's blur and dark backdrops (the home screen does at its show).
    void HideBackgrounds();
    void Start() override;
    void Init();

    // A bought store pack at `point` (the scene root when none), drawn by the store's rules
    // for its level number from the collection it was bought in. Both spawns first remove
    // what an earlier pack left on the table (see RemoveEarlierPack).
    void SpawnPackCard(ECardRarity rarityPack, platform::Transform* pointSpawnCardPack,
                       bool isSpecial, int indexCardPack);
    // A pack of random cards opened now, with the opening screen (every other dialog hidden).
    void SpawnPacksCard(ECardRarity rarityPack);
    // The card-pack rewards of one claim, in claim order, four packs of its rarity each. With
    // nothing owed the first pack opens now and the others are owed; else all of them are owed
    // after the packs already owed (an earlier run's too), and the next owed pack opens now
    // unless a pack is being opened, whose closing goes on with them. Recorded in the caller's
    // commit.
    void ClaimRewardPacks(const std::vector<ECardRarity>& rarities);
    // Stores the follow-up packs still to open (CountCardFillInPack, the rest of RarityPack's
    // run first, then the later runs) as owed, or clears the record when none are left. Called
    // in the commit that records the cards of the pack just spawned.
    void RememberOwedPacks();
    // The next follow-up pack: counted off (of the next run once RarityPack's is done),
    // spawned and the record shrunk in one commit.
    void OpenNextRewardPack();
    // Unfiled cards of an earlier pack (their duplicates paid) and an earlier pack itself are
    // removed, so taps and counts belong to the next pack only.
    void RemoveEarlierPack();
    // Counts the packs spawned; the closing of a pack belongs to the pack it counted.
    int PackNumber() const { return packNumber_; }
    void AddCardToParrent(platform::Transform& card);
    // Destroys every card on screen; duplicates among them are paid first.
    void DestroydCardForParrent();

    // The reveal tweens on a card's graphic: the quick flip (onCompleted after 0.15 s) and
    // the spin and zoom (onCompletedRot at 4.0 s, onComplete at 3.9 s).
    void AnimateRegularCard(platform::Transform& cardTransform, Action onCompleted);
    void AnimatePremiumCard(platform::Transform& cardTransform, Action onCompletedRot,
                            Action onComplete);
    // Not called by the game.
    void PuchOtherCardWhenOpenPremiumCard(int id, platform::Transform& cardTransform,
                                          Action onComplete);
    void OpenSpecialCard(bool isOpening, int id);

private:
    platform::GameObject* MakePack(platform::GameObject* prefab, platform::Transform* point);
    platform::Routine CompleteInterruptedPurchase();
    // Packs owed by an earlier run: chained after a pack being opened (the completed store
    // purchase, or one bought while the start waited), else the first opens now.
    void ResumeOwedPacks();
    // A pack is on the table, or cards of one are dealt and not all filed.
    bool PackBeingOpened() const;

    // The follow-up packs as stored runs: the rest of RarityPack's run first.
    std::vector<OwedPackRun> OwedRuns() const;
    // Takes over stored runs: the first becomes RarityPack's run.
    void SetOwedRuns(const std::vector<OwedPackRun>& runs);
    int LaterPacks() const;

    ECardRarity rarityPack_ = ECardRarity::Common;
    // Runs owed after RarityPack's, in order; CountCardFillInPack counts them too.
    std::vector<OwedPackRun> laterRuns_;
    int packNumber_ = 0;
};

// The manager as authored: the card parent, the backdrops and the world overlay of the
// opening view, and the pack templates, under `parent`.
CardManager* BuildCardManager(platform::Transform* parent = nullptr);
