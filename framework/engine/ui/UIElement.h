#pragma once

#include <functional>

#include "framework/engine/ui/IBackBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Event.h"
#include "platform/ui/TweenPlayer.h"

namespace WispEngine::UI {

// A panel with optional show and close tween players. Showing activates it and plays the
// show player forward; an animated close plays the close player (or the show player
// backward) and deactivates the panel when that player arrives; without players a close
// deactivates it at once. Becoming active raises the show events, becoming inactive the
// hide events.
class UIElement : public platform::Behaviour, public IBackBehaviour {
public:
    UIElement() = default;
    // A copy hooks its own players when it wakes.
    UIElement(const UIElement& other);

    platform::Ref<platform::TweenPlayer> localTweenShow;
    platform::Ref<platform::TweenPlayer> tweenClose;
    // Raised when the panel's object becomes active / inactive, after the code listener.
    platform::Event<> _onShowLumoEvent;
    platform::Event<> _onHideLumoEvent;
    std::function<void()> onShowEvent;
    std::function<void()> onHideEvent;
    // A back request closes this panel and stops there.
    bool RegisterOnBack = false;
    int indexLayer = 0;

    // The last request was a show.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    // Sets IsActive and activates the object; stops (reset-and-stop) the close player;
    // then plays the show player forward, from its start when there is a close player,
    // or, immediately, plays it forward and samples its end.
    void show(bool imediately);
    void show() { show(false); }
    void showRelative() { show(false); }
    // Clears IsActive; an active panel plays its close player from the start, else its
    // show player backward, else is deactivated at once.
    void close();
    // As close(), but without players the object stays active.
    void closeNoDisable();
    // true: jumps the close player to its end (or the show player to its start), raises
    // that arrival and deactivates the panel, leaving IsActive as it is. false: close().
    void close(bool imediately);
    void ShowBool(bool active) { active ? show(false) : close(); }
    // close().
    void hideRelative() { close(); }

    void OnBack() override;
    int GetIndex() override { return indexLayer; }
    bool BlockHere() override { return RegisterOnBack; }

    virtual void OnBeforeSerialize() {}
    // Hooks the deactivation to the show player's arrival at its start and the close
    // player's arrival at its end. Each player is hooked once.
    virtual void OnAfterDeserialize();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool isActive = false;

private:
    void Close(bool disableWithoutPlayers);
    void DeactivatePanel();

    platform::Ref<platform::TweenPlayer> hookedShow_;
    platform::Ref<platform::TweenPlayer> hookedClose_;
};

}  // namespace WispEngine::UI
