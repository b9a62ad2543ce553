/*
 * Switches a panel on and off through its tween players. Showing and closing bring the arrival
 * listeners up to date before they touch a player, so one assigned since the last call still
 * deactivates the panel. An animated close only starts a player; DeactivatePanel runs later, from
 * that player's arrival event.
 */
#include "framework/engine/ui/UIElement.h"

#include "platform/core/GameObject.h"

namespace WispEngine::UI {

// Leaves hookedShow_ and hookedClose_ empty, so the copy's first OnAfterDeserialize adds listeners
// of its own. Copied over, they would make the players look hooked already.
UIElement::UIElement(const UIElement& other)
    : platform::Behaviour(other),
      localTweenShow(other.localTweenShow),
      tweenClose(other.tweenClose),
      _onShowLumoEvent(other._onShowLumoEvent),
      _onHideLumoEvent(other._onHideLumoEvent),
      onShowEvent(other.onShowEvent),
      onHideEvent(other.onHideEvent),
      RegisterOnBack(other.RegisterOnBack),
      indexLayer(other.indexLayer),
      isActive(other.isActive) {}

void UIElement::Awake() {
    OnAfterDeserialize();
}

void UIElement::OnAfterDeserialize() {
    // A replaced player loses the listener before the new one gets it; otherwise its arrival could
    // still hide this panel.
    if (localTweenShow.get() != hookedShow_.get()) {
        if (platform::TweenPlayer* old = hookedShow_.get())
            old->onArrivedAtStart.RemoveListener(this, &UIElement::DeactivatePanel);
        hookedShow_ = localTweenShow;
        if (platform::TweenPlayer* p = hookedShow_.get())
            p->onArrivedAtStart.AddListener(this, &UIElement::DeactivatePanel);
    }
    if (tweenClose.get() != hookedClose_.get()) {
        if (platform::TweenPlayer* old = hookedClose_.get())
            old->onArrivedAtEnd.RemoveListener(this, &UIElement::DeactivatePanel);
        hookedClose_ = tweenClose;
        if (platform::TweenPlayer* p = hookedClose_.get())
            p->onArrivedAtEnd.AddListener(this, &UIElement::DeactivatePanel);
    }
}

void UIElement::DeactivatePanel() {
    gameObject().SetActive(false);
}

void UIElement::show(bool imediately) {
    isActive = true;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    OnAfterDeserialize();
    // Every show stops a close player first: a close still under way would otherwise hide
    // the panel that was just shown again.
    platform::TweenPlayer* closePlayer = tweenClose.get();
    if (closePlayer) closePlayer->ResetAndStop();
    platform::TweenPlayer* showPlayer = localTweenShow.get();
    if (!showPlayer) return;
    if (imediately) {
        showPlayer->PlayForward();
        showPlayer->Sample(1);
        return;
    }
    // Without a close player the show player also does the closing, so it is not reset: a backward
    // run still under way turns forward from where it is.
    if (closePlayer) showPlayer->ResetAndStop();
    showPlayer->PlayForward();
}

void UIElement::close() {
    Close(true);
}

void UIElement::closeNoDisable() {
    Close(false);
}

void UIElement::Close(bool disableWithoutPlayers) {
    isActive = false;
    if (!gameObject().activeSelf()) return;
    OnAfterDeserialize();
    if (platform::TweenPlayer* closePlayer = tweenClose.get()) {
        // The reset makes a repeated close start the animation over.
        closePlayer->ResetAndStop();
        closePlayer->Play();
    } else if (platform::TweenPlayer* showPlayer = localTweenShow.get()) {
        showPlayer->PlayBackward();
    } else if (disableWithoutPlayers) {
        gameObject().SetActive(false);
    }
}

void UIElement::close(bool imediately) {
    if (!imediately) {
        close();
        return;
    }
    OnAfterDeserialize();
    if (platform::TweenPlayer* closePlayer = tweenClose.get()) {
        closePlayer->Stop();
        closePlayer->SetNormalizedTime(1);
        // Raised by hand so that the arrival's listeners run, DeactivatePanel among them.
        closePlayer->onArrivedAtEnd.Invoke();
    } else if (platform::TweenPlayer* showPlayer = localTweenShow.get()) {
        showPlayer->Stop();
        showPlayer->SetNormalizedTime(0);
        showPlayer->onArrivedAtStart.Invoke();
    }
    // Needed when there are no players; otherwise DeactivatePanel has already done it.
    gameObject().SetActive(false);
}

void UIElement::OnBack() {
    // The same flag answers BlockHere, so a panel that ignores the request also lets it pass on.
    if (RegisterOnBack) close();
}

void UIElement::OnEnable() {
    // Calling an empty std::function would throw.
    if (onShowEvent) onShowEvent();
    _onShowLumoEvent.Invoke();
}

void UIElement::OnDisable() {
    if (onHideEvent) onHideEvent();
    _onHideLumoEvent.Invoke();
}

}  // namespace WispEngine::UI
