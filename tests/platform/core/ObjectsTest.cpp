/*
 * Checks how objects, components and references behave while they are found, copied, moved, loaded
 * and destroyed. Tests that create objects first put an Engine on the stack, then work through
 * static calls and the objects' own methods. Scene loads, posted work and Destroy take effect in a
 * later engine.Step, so those tests step between a request and its check. The two long tests on
 * world poses and hierarchy activity compare values the platform keeps with a slow calculation
 * made from local state alone.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeName.h"

using namespace platform;

namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

// The first two references are set to things inside the copied tree and the last to an object
// beyond it, so one copy shows both outcomes.
struct Holder : Behaviour {
    Ref<GameObject> target;
    Ref<Other> other;
    Ref<GameObject> outside;
};

}  // namespace

TEST(Objects, GetComponentCountsDerivedTypes) {
    Engine engine;
    auto* go = GameObject::Create("obj");
    auto* d = go->AddComponent<Derived>();
    go->AddComponent<Other>();
    EXPECT_EQ(go->GetComponent<Base>(), d);
    // The count of 2 also shows that the object's Transform, though GetComponent returns it, is
    // not a Behaviour.
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Transform>(), &go->transform());
}

TEST(Objects, FindObjectOfTypeIsFirstActiveInSceneOrderDepthFirst) {
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* a1 = GameObject::Create("a1", &a->transform());
    auto* b = GameObject::Create("b");
    auto* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Other>();
    // Added to b before a1 gets its own, yet the one on a1 must be found first: the order follows
    // the hierarchy, where a and its children precede b, not the order of adding.
    auto* fromB = b->AddComponent<Other>();
    auto* fromA1 = a1->AddComponent<Other>();
    EXPECT_EQ(FindObjectOfType<Other>(), fromA1);
    EXPECT_EQ(FindObjectsOfType<Other>(), (std::vector<Other*>{fromA1, fromB}));
    // Passing true brings in the component on the inactive object, which the calls above leave
    // out.
    EXPECT_EQ(FindObjectsOfType<Other>(true).size(), 3u);
}

TEST(Objects, InstantiateRemapsInternalReferences) {
    Engine engine;
    auto* outside = GameObject::Create("outside");
    auto* tmpl = GameObject::Create("tmpl");
    auto* child = GameObject::Create("child", &tmpl->transform());
    auto* other = child->AddComponent<Other>();
    auto* holder = tmpl->AddComponent<Holder>();
    holder->target = child;
    holder->other = other;
    holder->outside = outside;

    auto* copy = Instantiate(*tmpl);
    EXPECT_EQ(copy->name(), "tmpl(Clone)");
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(copy->transform().childCount(), 1);
    // The copy keeps the order of children, so child 0 of the copy is the counterpart of the
    // template's only child.
    GameObject* copiedChild = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(h->target.get(), copiedChild);
    EXPECT_NE(h->target.get(), child);
    EXPECT_EQ(h->other.get(), copiedChild->GetComponent<Other>());
    EXPECT_EQ(h->outside.get(), outside) << "references out of the tree stay";
    EXPECT_EQ(holder->target.get(), child) << "the original is untouched";
}

TEST(Objects, TemplatesFromResourcesRunNoHooksUntilCopied) {
    Engine engine;
    // Static because a local class cannot use the function's automatic variables; it is reset
    // below since its value outlives one run of the test.
    static int awakes = 0;
    awakes = 0;
    struct Counter : Behaviour {
        void Awake() override { ++awakes; }
    };
    Resources::RegisterPrefab("View/Thing", [] {
        auto* go = GameObject::Create("Thing");
        go->AddComponent<Counter>();
        return go;
    });
    GameObject* tmpl = Resources::Load<GameObject>("View/Thing");
    ASSERT_NE(tmpl, nullptr);
    // The template belongs to no scene, which goes with its Awake not having run and with the
    // search at the end finding only the two copies.
    EXPECT_EQ(tmpl->scene(), nullptr);
    EXPECT_EQ(awakes, 0);
    EXPECT_EQ(Resources::Load<GameObject>("View/Thing"), tmpl) << "built once";
    EXPECT_EQ(Resources::Load<GameObject>("View/Missing"), nullptr);
    Instantiate(*tmpl);
    Instantiate(*tmpl);
    EXPECT_EQ(awakes, 2);
    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 2u);
}

TEST(Objects, SceneLoadKeepsOnlySurvivors) {
    Engine engine;
    engine.RegisterScene(0, "Splash", [] { GameObject::Create("splashThing"); });
    engine.RegisterScene(1, "Game", [] { GameObject::Create("gameThing"); });
    SceneManager::LoadScene(0);
    engine.Step();
    auto* keep = GameObject::Create("keep");
    DontDestroyOnLoad(*keep);
    // Held as a Ref, not a pointer, so that it can be asked after the load whether its object is
    // gone.
    Ref<GameObject> lose(GameObject::Find("splashThing"));
    ASSERT_TRUE(lose);
    auto op = SceneManager::LoadSceneAsync(1);
    engine.Step();
    // An asynchronous load is not finished after one frame. The loop then allows up to five more,
    // so a load that never ends fails the test instead of hanging it.
    EXPECT_FALSE(op->isDone());
    for (int i = 0; i < 5 && !op->isDone(); ++i) engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(lose);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("gameThing"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Objects, PostedWorkRunsOnMainThreadNextFrame) {
    Engine engine;
    std::thread::id ranOn;
    // A value no frame has, so that the check after the join can tell that the work has been
    // queued but not run.
    int64_t frame = -1;
    std::thread worker([&] {
        engine.Post([&] {
            ranOn = std::this_thread::get_id();
            frame = engine.time().frameCount;
        });
    });
    // Joining first makes sure the work is queued before the step, and that the worker thread has
    // ended when the work runs.
    worker.join();
    EXPECT_EQ(frame, -1);
    engine.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(frame, 0) << "runs at the start of the next frame, before its count advances";
}

TEST(Objects, ReparentKeepsWorldPoseOrLocalValues) {
    Engine engine;
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({12, 0, 0});
    // Passing true keeps the world pose. The parent sits at 10 with scale 2, so world 12 becomes
    // local (12 - 10) / 2 = 1.
    a->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(a->transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(a->transform().position().x, 12.0f, 1e-5f);
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 0, 0});
    // Passing false keeps the local values instead: local 1 under the same parent gives world 10 +
    // 1 * 2 = 12.
    b->transform().SetParent(&parent->transform(), false);
    EXPECT_NEAR(b->transform().position().x, 12.0f, 1e-5f);
    EXPECT_EQ(parent->transform().GetChild(1), &b->transform());
    // A new child goes to the end, so b was child 1; this moves it ahead of a.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(parent->transform().Find("a"), &a->transform());
}

// The world matrices are kept between calls: each way of changing a transform or one above it
// must show in the next read, exactly as a fresh calculation gives it.
TEST(Objects, WorldPoseFollowsEveryChangeAboveAndBelow) {
    Engine engine;
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", &root->transform());
    auto* leaf = GameObject::Create("leaf", &mid->transform());
    // Off the origin of mid, so that turning or scaling mid moves the leaf. At zero those changes
    // would not show in its position.
    leaf->transform().SetLocalPosition({1, 0, 0});
    // Calculates the world position from local values only, so it never reads a kept matrix. The
    // chain is gathered from the leaf up and multiplied in reverse, giving root * mid * leaf, and
    // the origin is then sent through the product.
    auto fresh = [](const Transform& t) {
        Matrix4x4 m = Matrix4x4::identity();
        std::vector<const Transform*> chain;
        for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            m = m *
                Matrix4x4::TRS((*it)->localPosition(), (*it)->localRotation(), (*it)->localScale());
        return m.MultiplyPoint3x4(Vector3::zero());
    };
    // Each check also reads the leaf's world position, so matrices may be kept from it when the
    // next change comes; that change must make them stale. Calling this after every single change
    // is therefore part of the test.
    auto expectFresh = [&](const char* after) {
        Vector3 want = fresh(leaf->transform());
        Vector3 got = leaf->transform().position();
        EXPECT_NEAR(got.x, want.x, 1e-5f) << after;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << after;
        EXPECT_NEAR(got.z, want.z, 1e-5f) << after;
    };
    expectFresh("start");
    root->transform().SetLocalPosition({10, 0, 0});
    expectFresh("root moved");
    mid->transform().SetLocalScale({2, 3, 4});
    expectFresh("mid scaled");
    mid->transform().Rotate({0, 90, 0});
    expectFresh("mid turned in place");
    root->transform().Rotate({0, 0, 45}, Space::World);
    expectFresh("root turned in the world");
    root->transform().SetLocalEulerAngles({30, 0, 0});
    expectFresh("root angles set");
    mid->transform().SetRotation(Quaternion::identity());
    expectFresh("mid world rotation set");
    auto* other = GameObject::Create("other");
    other->transform().SetLocalPosition({0, -7, 0});
    mid->transform().SetParent(&other->transform(), false);
    expectFresh("mid under another parent");
    // Sets a world point, which has to be turned into a local one through turned and unevenly
    // scaled parents; hence the wider tolerance in the next check.
    leaf->transform().SetPosition({3, 3, 3});
    EXPECT_NEAR(leaf->transform().position().y, 3.0f, 1e-4f);
    expectFresh("leaf placed in the world");
    // The copy hangs under root, so moving root afterwards must reach the leaf inside the copy as
    // well.
    GameObject* copy = Instantiate(*mid, &root->transform());
    Transform* copiedLeaf = copy->transform().GetChild(0);
    root->transform().SetLocalPosition({-5, 0, 0});
    Vector3 want = fresh(*copiedLeaf), got = copiedLeaf->position();
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}

// The names come without their namespace, be it unnamed or platform, and a registered name
// replaces the one derived from the type.
TEST(Objects, TypeNamesArePlainClassNames) {
    EXPECT_EQ(TypeName<Holder>(), "Holder");
    EXPECT_EQ(TypeName<platform::Transform>(), "Transform");
    RegisterTypeName<Other>("Renamed");
    EXPECT_EQ(TypeName<Other>(), "Renamed");
}

TEST(Objects, RefComparesWithPointersAndNull) {
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Ref<GameObject> ra(a);
    EXPECT_TRUE(ra == a);
    EXPECT_FALSE(ra == b);
    EXPECT_FALSE(ra == nullptr);
    // Takes effect at once, so the reference compares equal to null without a frame in between.
    DestroyImmediate(a);
    EXPECT_TRUE(ra == nullptr);
}

namespace {
// Active itself and every parent, read the long way.
bool ActiveUpTheChain(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}
}  // namespace

// The hierarchy activity is kept rather than read up the parents; it must stay equal to the
// long reading through any mix of activity changes, moves, copies and destroys.
TEST(Objects, HierarchyActivityFollowsActivityMovesCopiesAndDestroys) {
    Engine engine;
    // References rather than pointers, because destroying one object also takes its descendants,
    // and their entries must then read null.
    std::vector<Ref<GameObject>> all;
    // Builds a small tree in which object i hangs under (i - 1) / 2: 1 and 2 under 0, 3 and 4
    // under 1, and 5 under 2.
    for (int i = 0; i < 6; ++i)
        all.emplace_back(GameObject::Create("o" + std::to_string(i),
                                            i == 0 ? nullptr : &all[(i - 1) / 2]->transform()));
    // Has one inactive and one active child, so that copies bring in both states.
    GameObject* tmpl = engine.BuildTemplate([] {
        auto* root = GameObject::Create("tmpl");
        GameObject::Create("inner", &root->transform())->SetActive(false);
        GameObject::Create("leaf", &root->transform());
        return root;
    });
    // The fixed seed makes each run take the same path, so a failure can be repeated.
    uint32_t state = 12345;
    // Returns a number from 0 to n - 1; n must not be 0. The upper bits are used because the low
    // bits of such a generator repeat after very few steps.
    auto next = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int step = 0; step < 400; ++step) {
        // Entries emptied by the previous round must go before the picks below, which dereference
        // what they choose. An empty list has to stop the test, since next would divide by its
        // size.
        std::erase_if(all, [](const Ref<GameObject>& r) { return !r; });
        ASSERT_FALSE(all.empty());
        GameObject& a = *all[next(static_cast<uint32_t>(all.size()))];
        GameObject& b = *all[next(static_cast<uint32_t>(all.size()))];
        switch (next(6)) {
            case 0:
            case 1:
                a.SetActive(!a.activeSelf());
                break;
            case 2:
                // Moving a under one of its own descendants would close a loop in the parent
                // links.
                if (!b.transform().IsChildOf(a.transform()))
                    a.transform().SetParent(&b.transform(), next(2) == 0);
                break;
            case 3:
                a.transform().SetParent(nullptr);
                break;
            case 4:
                // Keeps the list from growing without bound. The size is tested before the copy,
                // so one large copy may still carry it past 40.
                if (all.size() < 40) {
                    GameObject* copy = next(2) ? Instantiate(a, &b.transform())
                                               : Instantiate(*tmpl, &b.transform());
                    // Passing true includes inactive objects, whose state needs following as much
                    // as the others'.
                    for (Transform* t : copy->GetComponentsInChildren<Transform>(true))
                        all.emplace_back(&t->gameObject());
                }
                break;
            case 5:
                // Destroys only while more than 8 are listed, so that objects remain to work on.
                // The step runs in either case and is what carries the destroy out.
                if (all.size() > 8) Destroy(&a);
                engine.Step();
                break;
        }
        // Every listed object is checked after every round, not just the two picked, because one
        // change can reach a whole subtree. Those destroyed in this round are still listed and are
        // skipped.
        for (auto& r : all) {
            if (!r) continue;
            ASSERT_EQ(r->activeInHierarchy(), ActiveUpTheChain(*r)) << r->name();
        }
    }
}
