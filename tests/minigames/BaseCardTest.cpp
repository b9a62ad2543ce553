/*
 * Exercises a single card on a bare engine, without a scene: binding a record to its materials,
 * switching its physics between postures, and the tween wrappers. SetUp builds by hand the parts
 * that the card's fields point to. Time moves only when a test advances the engine, so the tween
 * checks are placed shortly before and shortly after the moment a tween should end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/BaseCard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/tween/Tweens.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Texture2D.h"

using namespace platform;

namespace {

class BaseCardTest : public ::testing::Test {
protected:
    Engine engine;
    BaseCard* card = nullptr;

    void SetUp() override {
        GameObject* go = GameObject::Create("Card");
        card = go->AddComponent<BaseCard>();
        // Pairs each child's name with the address of the card field it belongs to, so one loop
        // both builds the mesh and fills the field. Each child gets a separate material.
        for (auto [name, field] :
             {std::pair{"Front", &card->meshForward}, std::pair{"Back", &card->meshBackward},
              std::pair{"Outline", &card->meshOutLine}}) {
            auto* mesh = GameObject::Create(name, &go->transform())->AddComponent<MeshRenderer>();
            mesh->SetSharedMaterial(Material::Create(std::string("Card") + name));
            *field = mesh;
        }
        card->rigidbody = go->AddComponent<Rigidbody>();
        card->rigidbody->SetIsKinematic(true);  // as the card templates hold it
        card->collider = go->AddComponent<BoxCollider>();
    }
};

}  // namespace

TEST_F(BaseCardTest, InitBindsTheRecordOnItsOwnMaterialsAndHidesTheBack) {
    // Read before InitCard, to show afterwards that the card writes to an instance of its own.
    // Textures set on the shared material would appear on everything else that uses it.
    Material* shared = card->meshForward->sharedMaterial();
    CardData data;
    data.idCard = 3;
    data.textureForward = Texture2D::Create(2, 2, "face");
    data.textureOutlineForward = Texture2D::Create(2, 2, "border");
    card->InitCard(data);
    EXPECT_EQ(card->CardData().idCard, 3);
    EXPECT_NE(card->matForward.get(), shared) << "the renderer's own instance";
    EXPECT_EQ(card->matForward->GetTexture("_MainTex"), data.textureForward.get());
    EXPECT_EQ(card->matOutLine->GetTexture("_Fontcard"), data.textureOutlineForward.get());
    EXPECT_FALSE(card->meshBackward->gameObject().activeSelf());

    CardData noBorder;
    noBorder.textureForward = data.textureForward;
    card->InitCard(noBorder);
    EXPECT_EQ(card->matOutLine->GetTexture("_Fontcard"), nullptr)
        << "a record without a border clears it";
}

TEST_F(BaseCardTest, PosturesSwitchTheBodyAndCollider) {
    // The order matters: holding makes the body kinematic, and parking in a holder must leave that
    // alone while turning the collider into a trigger. Releasing to the ground then undoes both.
    card->OnHoldCard();
    EXPECT_TRUE(card->Rigidbody()->isKinematic());
    EXPECT_FALSE(card->Collider()->isTrigger());
    card->OnReleaseHolder();
    EXPECT_TRUE(card->Collider()->isTrigger());
    EXPECT_TRUE(card->Rigidbody()->isKinematic()) << "parking leaves the body";
    card->OnReleaseGround();
    EXPECT_FALSE(card->Collider()->isTrigger());
    EXPECT_FALSE(card->Rigidbody()->isKinematic());

    GameObject* child = &card->meshForward->gameObject();
    card->SetLayer("Card");
    EXPECT_EQ(card->gameObject().layer(), LayerMask::NameToLayer("Card"));
    EXPECT_EQ(child->layer(), 0) << "the card's own object only";
}

TEST_F(BaseCardTest, WrappersCompleteWithTheirCallbackAfterTheDelay) {
    int done = 0;
    // A delay of 0.5 s and a duration of 1 s end at 1.5 s. After 1.0 s the move is half done, so z
    // is near 2.5; after 1.6 s it has finished.
    card->TW_LocalMove({0, 0, 5}, 1, Ease::Linear, false, 0.5f, [&] { ++done; });
    card->TW_Scale({2, 2, 2}, 0.5f, Ease::Linear);  // no callback: completes silently
    engine.Advance(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(card->transform().localPosition().z, 2.5f, 0.1f);
    engine.Advance(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(card->transform().localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(card->transform().localScale(), Vector3(2, 2, 2));

    card->TW_LocalMove({0, 0, 0}, 10, Ease::Linear, true, 0, [&] { ++done; });
    engine.Advance(0.45);
    EXPECT_EQ(done, 1) << "speed based: 5 units at 10 per second take 0.5 s";
    engine.Advance(0.1);
    EXPECT_EQ(done, 2);
}

TEST_F(BaseCardTest, LocalMoveYCallsItsStepPerLoopAndItsCompletionOnce) {
    std::vector<std::string> calls;
    card->TW_LocalMoveY(
        2, 0.5f, Ease::Linear, 0, [&] { calls.push_back("done"); },
        [&] { calls.push_back("step"); });
    engine.Advance(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "done"}));

    calls.clear();
    // Three loops of 0.5 s end at 1.5 s. The step also runs for the last loop, and it comes before
    // the completion.
    card->TW_LocalMoveY(
            0, 0.5f, Ease::Linear, 0, [&] { calls.push_back("done"); },
            [&] { calls.push_back("step"); })
        .SetLoops(3);
    engine.Advance(1.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "step", "step", "done"}));
}

TEST_F(BaseCardTest, StopTweenKillsWithoutCallbacks) {
    int done = 0;
    card->TW_LocalMove({0, 0, 5}, 1, Ease::Linear, false, 0, [&] { ++done; });
    card->TW_Rotate({0, 0, 180}, 1, Ease::Linear, 0, [&] { ++done; });
    engine.Advance(0.5);
    // Without an argument it stops the move and the rotation together, both about halfway.
    card->StopTween();
    engine.Advance(1);
    EXPECT_EQ(done, 0);
    EXPECT_LT(card->transform().localPosition().z, 5) << "stopped where it was";

    card->TW_Jump({3, 0, 0}, 1, 2, 0.5f, Ease::Linear, 0, [&] { ++done; });
    card->StopTween(&card->transform());
    engine.Advance(1);
    EXPECT_EQ(done, 0) << "by the transform as target too";

    // Not the identity: the rotation stopped above left the card partly turned, and the shake has
    // to return to exactly that.
    const Quaternion before = card->transform().localRotation();
    card->TW_ShakeRotate(0.5f, {0, 15, 0}, Ease::Linear, 0, [&] { ++done; });
    engine.Advance(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_LT(Quaternion::Angle(card->transform().localRotation(), before), 0.01f)
        << "a shake ends where it started";
}
