#pragma once

#include <functional>
#include <string>

#include "minigames/CardData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/world/Collider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Rigidbody.h"

// Base of the 3D cards of the card mini-games: binds a record to the front, back and outline
// meshes, switches the body between held, dropped and parked, and wraps the tween library so
// that every motion calls one optional callback when it completes. The wrappers' tweens have
// the card's transform as target and the card as id, so StopTween() with no target stops them.
class BaseCard : public platform::Behaviour {
public:
    using Action = std::function<void()>;
    using Ease = platform::Ease;
    using Tween = platform::Tween;
    using Vector3 = platform::Vector3;

    platform::Ref<platform::MeshRenderer> meshForward;
    platform::Ref<platform::MeshRenderer> meshBackward;
    platform::Ref<platform::MeshRenderer> meshOutLine;
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::Material> matForward, matBackward, matOutLine;
    platform::Ref<platform::ParticleSystem> VFXDone;

    ::CardData& CardData() { return cardData_; }
    const ::CardData& CardData() const { return cardData_; }
    void SetCardData(const ::CardData& data) { cardData_ = data; }
    platform::Rigidbody* Rigidbody() const { return rigidbody.get(); }
    platform::Collider* Collider() const { return collider.get(); }

    // Binds the record, takes each mesh's own material, hides the back face and puts the front
    // picture on "_MainTex" and the front border on "_Fontcard". The base neither moves the
    // card nor calls cb.
    virtual void InitCard(const ::CardData& cardData, Vector3 targetMove = {0, 0, 0},
                          Action cb = nullptr);
    virtual void OnReleaseGround();

    static void SetTexture(platform::Material* mat, const std::string& property,
                           platform::Texture* texture);
    void Show();
    void Hide();
    // The card's own object (not its children) on the named layer.
    void SetLayer(const std::string& layer);
    void OnHoldCard();
    void OnReleaseHolder();
    platform::Routine IE_DelayAction(float delay, Action cb);
    // Kills, without completing them, the tweens whose target or id is `target` (this card
    // when none).
    void StopTween(const platform::Object* target = nullptr);

    Tween TW_LocalMove(Vector3 targetMove, float duration, Ease easeMove, bool isSpeedBase = false,
                       float delay = 0, Action cb = nullptr);
    Tween TW_Move(Vector3 targetMove, float duration, Ease easeMove, bool isSpeedBase = false,
                  float delay = 0, Action cb = nullptr);
    // cbStep runs at the end of every loop cycle (the single cycle of an unlooped tween too).
    Tween TW_LocalMoveY(float targetUp, float duration, Ease easeMoveUp, float delay = 0,
                        Action cb = nullptr, Action cbStep = nullptr);
    Tween TW_LocalRotateQuaternion(platform::Quaternion qua, float duration, Ease easeRotate,
                                   float delay = 0, Action cb = nullptr);
    Tween TW_ShakeRotate(float duration, Vector3 strength, Ease easeShake, float delay = 0,
                         Action cb = nullptr);
    Tween TW_Rotate(Vector3 target, float duration, Ease easeRotate, float delay = 0,
                    Action cb = nullptr);
    Tween TW_Scale(Vector3 scale, float duration, Ease easeScale, float delay = 0,
                   Action cb = nullptr);
    Tween TW_Jump(Vector3 targetJump, float jumpPower, int numJump, float duration, Ease easeJump,
                  float delay = 0, Action cb = nullptr);
    Tween TW_LocalJump(Vector3 targetJump, float jumpPower, int numJump, float duration,
                       Ease easeJump, float delay = 0, Action cb = nullptr);

private:
    Tween Finish(Tween tween, Ease ease, float delay, Action cb);

    ::CardData cardData_;
};
