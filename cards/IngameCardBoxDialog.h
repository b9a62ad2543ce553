#pragma once

#include <array>
#include <string>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The overlay of the 3D pack-opening view: the ways out (to the store, to the mini-games,
// home) and the button that files all four cards at once. Which ways it offers depends on
// the mini-game rounds started; a player with no gold and no rounds sees only the mini-game
// button, and the very first round starts directly. The overlay takes no taps of its own, so
// the cards behind it can be tapped.
class IngameCardBoxDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnBuyBack;
    platform::Ref<platform::Button> _btnSelectMiniGame;
    platform::Ref<platform::Button> _btnFillAllCard;
    platform::Ref<platform::Button> _btnBackHome;
    platform::Ref<platform::GameObject> _fillCardBox;  // the filled-box panel
    // 0: the card-store button group; 1: the mini-game button.
    std::array<platform::Ref<platform::GameObject>, 2> _buttons;
    platform::Ref<platform::GameObject> _bottom;
    platform::Ref<platform::GameObject> _handTut;
    platform::DateTime timeStartDialog;

    // The analytics id of the store pack being opened; "" when none was set.
    const std::string& PackId() const { return _packId; }
    void SetPackId(std::string value) { _packId = std::move(value); }

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    // Only the mini-game button, centred and enlarged.
    void ShowOnlyButtonMinigame();
    // The filled-box state.
    void ShowCardBox();
    void ActiveFillAllCard(bool shown);
    void ActiveHandTut(bool shown);

    void FillAllCard();
    void OnClickBuyBack();
    void OnClickSelectMiniGame();

private:
    void OnBuyBackButton();
    void OnMiniGameButton();
    void OnFillAllButton();
    void OnHomeButton();

    std::string _packId;
};

// An empty dialog kept for the scene; nothing opens it.
class PreviewPackDialog : public Brask::Dialog {};

// The dialog as authored, hidden, under the dialog root.
IngameCardBoxDialog* BuildIngameCardBoxDialog(platform::Transform& dialogRoot);
