/*
 * Tests a list box that shows records through a pool of item views. SetDataSource walks the
 * records in order, takes views from the pool or copies the template when the pool runs out, hides
 * the views left over and repositions the layout. With findExistData a view is matched to the
 * record it already holds; without it views are taken in pool order. Clicks travel the other way,
 * from a view's execute methods through the action lists of its box to a receiver. The helper
 * classes count or log these calls so that the tests can check them.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/ui/BaseBox.h"
#include "framework/engine/ui/BaseItem.h"
#include "framework/engine/ui/UIGrid.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

using WispEngine::UI::BaseBox;
using WispEngine::UI::BaseItem;
using WispEngine::UI::LumoArg;

namespace {

struct Record {
    std::string name;
};

class RecordView : public BaseItem<Record*> {
public:
    int setDataCalls = 0;
    // Counts hand-overs, including those of a record the view already holds. The base call must
    // stay, because Data() depends on it.
    void setData(Record* data) override {
        ++setDataCalls;
        BaseItem::setData(data);
    }
};

class RecordBox : public BaseBox<RecordView, Record*> {
public:
    std::map<RecordView*, int> newShown;  // showNewItem calls per view
    void showNewItem(RecordView* item) override { ++newShown[item]; }
};

// Counts Reposition calls of the item parent's layout.
class CountingLayout : public platform::Behaviour, public WispEngine::UI::ILayoutGroup {
public:
    int repositions = 0;
    void Reposition() override { ++repositions; }
};

// The scene target of the wired actions.
class Receiver : public platform::Behaviour {
public:
    std::vector<std::string> got;
    void OnRecord(const std::any& a) {
        // The result is null both for a null record and for an argument of another type, so it is
        // checked before the name is read.
        Record* r = LumoArg<Record>(a);
        got.push_back("record " + (r ? r->name : std::string("null")));
    }
    void OnView(const std::any& a) {
        RecordView* v = LumoArg<RecordView>(a);
        got.push_back("view " + std::to_string(v ? v->Index : -1));
    }
    void OnSecond(const std::any&) { got.push_back("second"); }
};

// The members are initialised in the order they are declared, and that order matters: the engine
// comes before any object, the box object before its child content, and content with its layout
// before MakeBox, which uses them.
class BaseBoxTest : public ::testing::Test {
protected:
    platform::Engine engine;
    Record a{"a"}, b{"b"}, c{"c"};
    platform::GameObject* boxObject = platform::GameObject::Create("Box");
    platform::GameObject* content =
        platform::GameObject::Create("Content", &boxObject->transform());
    CountingLayout* layout = content->AddComponent<CountingLayout>();
    RecordBox* box = MakeBox();

    // Lists all views in pool order, idle ones included, so two calls can be compared to see
    // whether views were reused.
    std::vector<RecordView*> Pool() {
        std::vector<RecordView*> out;
        for (auto& r : box->Items()) out.push_back(r.get());
        return out;
    }
    // Covers active views alone, since idle ones may still hold an old record.
    std::vector<Record*> Bound() {
        std::vector<Record*> out;
        for (RecordView* v : box->GetItemsActive()) out.push_back(v->Data());
        return out;
    }

private:
    RecordBox* MakeBox() {
        // The prefab is a function that builds a fresh object, and it must be registered before
        // the Load below can find it by path.
        platform::Resources::RegisterPrefab("Test/RecordView", [] {
            auto* go = platform::GameObject::Create("RecordView");
            go->AddComponent<RecordView>();
            return go;
        });
        auto* bx = boxObject->AddComponent<RecordBox>();
        bx->attachMent = content;
        // This is the template that the box copies whenever a source needs more views than the
        // pool has.
        bx->prefabItem = platform::Resources::Load<RecordView>("Test/RecordView");
        return bx;
    }
};

}  // namespace

TEST_F(BaseBoxTest, BindsRecordsToNewViewsInOrder) {
    box->SetDataSource({&a, &b, &c});
    auto pool = Pool();
    ASSERT_EQ(pool.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        RecordView* v = pool[static_cast<size_t>(i)];
        EXPECT_EQ(v->Index, i);
        EXPECT_TRUE(v->Using && v->Dirty);
        EXPECT_TRUE(v->gameObject().activeSelf());
        EXPECT_EQ(v->transform().parent(), &content->transform());
        EXPECT_EQ(v->parentBox.get(), &boxObject->transform());
        EXPECT_EQ(box->newShown[v], 1);
    }
    EXPECT_EQ(Bound(), (std::vector<Record*>{&a, &b, &c}));
    EXPECT_EQ(box->Item.size(), 3u);
    // Item maps a record to the view showing it, here the second view for the second record.
    EXPECT_EQ(box->Item[&b].get(), pool[1]);
    // The layout runs once for the whole source, not once for each record.
    EXPECT_EQ(layout->repositions, 1);
    EXPECT_EQ(&box->DataSource(), &box->DataSource()) << "the stored list itself";
}

TEST_F(BaseBoxTest, WithoutFindExistDataThePoolIsReusedInOrder) {
    box->SetDataSource({&a, &b, &c});
    auto pool = Pool();
    // Views are handed out by position: view 0 changes from a to c, view 1 from b to a, and view 2
    // goes idle although it was already showing c.
    box->SetDataSource({&c, &a});
    EXPECT_EQ(Pool(), pool) << "no new views";
    EXPECT_EQ(pool[0]->Data(), &c);
    EXPECT_EQ(pool[1]->Data(), &a);
    EXPECT_EQ(pool[2]->Data(), &c) << "an idle view keeps its last record";
    EXPECT_FALSE(pool[2]->gameObject().activeSelf());
    EXPECT_FALSE(pool[2]->Using);
    EXPECT_TRUE(pool[0]->Dirty) << "bound anew from the pool";
    EXPECT_EQ(box->newShown[pool[0]], 2) << "bound anew from the pool";

    // Four records need one view more than the pool holds. In this mode the repeated record gets a
    // second view of its own.
    box->SetDataSource({&a, &b, &c, &a});
    EXPECT_EQ(Pool().size(), 4u);
    EXPECT_EQ(Bound(), (std::vector<Record*>{&a, &b, &c, &a}));
}

TEST_F(BaseBoxTest, WithFindExistDataAViewKeepsItsRecord) {
    box->findExistData = true;
    box->SetDataSource({&a, &b, &c});
    auto pool = Pool();
    const int setCalls = pool[0]->setDataCalls;

    // Now c finds view 2 and a finds view 0, so they take Index 0 and 1 without changing views.
    // View 1, which held b, is hidden but keeps its place in the pool.
    box->SetDataSource({&c, &a});
    EXPECT_EQ(Pool(), pool);
    EXPECT_EQ(pool[2]->Data(), &c);
    EXPECT_EQ(pool[2]->Index, 0) << "Index follows the new order";
    EXPECT_EQ(pool[0]->Data(), &a);
    EXPECT_EQ(pool[0]->Index, 1);
    EXPECT_EQ(pool[0]->setDataCalls, setCalls + 1) << "the record is handed over again";
    EXPECT_EQ(box->newShown[pool[0]], 1) << "a kept view is not new";
    EXPECT_FALSE(pool[1]->gameObject().activeSelf());
    EXPECT_EQ(pool[1]->transform().GetSiblingIndex(), 1) << "sibling order is not changed";
    EXPECT_EQ(box->Item[&c].get(), pool[2]);

    // b's idle view is matched again and counts as shown anew.
    box->SetDataSource({&b});
    EXPECT_EQ(Bound(), (std::vector<Record*>{&b}));
    EXPECT_EQ(box->GetItemsActive().front(), pool[1]);
    EXPECT_TRUE(pool[1]->Dirty);
    EXPECT_GE(box->newShown[pool[1]], 2);
}

TEST_F(BaseBoxTest, ARepeatedRecordGetsOneViewAtItsLaterPosition) {
    box->findExistData = true;
    // The third record finds the view bound to a at position 0 and moves its Index from 0 to 2, so
    // three records end up in two views.
    box->SetDataSource({&a, &b, &a});
    auto pool = Pool();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->Data(), &a);
    EXPECT_EQ(pool[0]->Index, 2);
    EXPECT_EQ(pool[1]->Data(), &b);
    EXPECT_EQ(box->Item.size(), 2u);
}

TEST_F(BaseBoxTest, NullRecordsGetAViewButNoEntry) {
    box->findExistData = true;
    // A null record cannot be a key, so it fills a view without entering Item and is not matched
    // to a view later.
    box->SetDataSource({nullptr, &a});
    auto pool = Pool();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->Data(), nullptr);
    EXPECT_TRUE(pool[0]->gameObject().activeSelf());
    EXPECT_EQ(box->Item.size(), 1u);

    // Here b matches no view and takes the first free one, which showed null; null then takes the
    // next one, which showed a.
    box->SetDataSource({&b, nullptr});
    EXPECT_EQ(pool[0]->Data(), &b) << "the null record's view is free for others";
    EXPECT_EQ(pool[1]->Data(), nullptr) << "a's view is taken in pool order";
}

TEST_F(BaseBoxTest, AnEmptySourceHidesEveryViewAndStillRepositions) {
    box->SetDataSource({&a, &b});
    // The views are hidden, not destroyed, so a later source can use them again. The layout runs
    // for an empty source as well, hence two calls in all.
    box->SetDataSource({});
    EXPECT_EQ(Pool().size(), 2u);
    EXPECT_TRUE(box->GetItemsActive().empty());
    EXPECT_TRUE(box->Item.empty());
    EXPECT_EQ(layout->repositions, 2);
}

TEST_F(BaseBoxTest, APrefilledPoolIsHiddenAtCreationWhileTheSourceIsEmpty) {
    auto* other = platform::GameObject::Create("Other");
    // Keeps the box asleep while its pool is filled. Were it awake when added, its start would
    // come before there was a view to hide.
    other->SetActive(false);
    auto* otherContent = platform::GameObject::Create("Content", &other->transform());
    auto* view =
        platform::GameObject::Create("Row", &otherContent->transform())->AddComponent<RecordView>();
    auto* prefilled = other->AddComponent<RecordBox>();
    prefilled->attachMent = otherContent;
    prefilled->Items().emplace_back(view);
    EXPECT_TRUE(view->gameObject().activeSelf());
    other->SetActive(true);  // wakes the box
    EXPECT_FALSE(view->gameObject().activeSelf());

    // This box has no template, so the single record can be shown just because the pool already
    // holds a view.
    prefilled->SetDataSource({&c});
    EXPECT_EQ(view->Data(), &c) << "the pre-filled view is used before any copy";
    EXPECT_EQ(prefilled->Items().size(), 1u);
}

TEST_F(BaseBoxTest, RunsOutOfPoolWithoutATemplateSafely) {
    box->prefabItem = nullptr;
    platform::LogCapture log;
    // With neither a pooled view nor a template the record is skipped, and one log entry is left
    // in place of a failure.
    box->SetDataSource({&a});
    EXPECT_TRUE(Pool().empty());
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(BaseBoxTest, WiredActionsReachTheViews) {
    auto* receiver = platform::GameObject::Create("Receiver")->AddComponent<Receiver>();
    // The position in each list decides which execute method runs an action: 0 for executeFirst, 1
    // for executeSecond. The lists may differ in length, so here the second click has an item
    // action but no data action.
    box->onDataAction.resize(1);
    box->onDataAction[0].AddPersistentListener(receiver, &Receiver::OnRecord);
    box->onItemClick.resize(2);
    box->onItemClick[0].AddPersistentListener(receiver, &Receiver::OnView);
    box->onItemClick[1].AddPersistentListener(receiver, &Receiver::OnSecond);
    box->SetDataSource({&a, &b});
    RecordView* second = Pool()[1];

    // The data action receives the record and runs before the item action, which receives the view
    // itself.
    second->executeFirst();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"record b", "view 1"}));
    receiver->got.clear();
    second->executeSecond();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"second"})) << "no second data action";
    receiver->got.clear();
    // An index past the end of both lists does nothing.
    second->executeIndex(5);
    EXPECT_TRUE(receiver->got.empty());
}

TEST_F(BaseBoxTest, AViewBindsItsSceneRecordOnItsFirstFrame) {
    auto* view = platform::GameObject::Create("Row")->AddComponent<RecordView>();
    view->SetInitData(&c);
    // The initial record is merely held at this point; the first frame binds it.
    EXPECT_EQ(view->Data(), nullptr);
    engine.Step();
    EXPECT_EQ(view->Data(), &c);
    view->Refresh();
    // One call came from the first frame and one from Refresh, which hands the same record over
    // again.
    EXPECT_EQ(view->setDataCalls, 2);
    view->hide();
    EXPECT_FALSE(view->gameObject().activeSelf());
    view->show(false);
    EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST(LumoArg, ReadsRecordsAndViewsBack) {
    Record r{"r"};
    auto shared = std::make_shared<Record>(Record{"s"});
    EXPECT_EQ(LumoArg<Record>(std::any(&r)), &r);
    // The result is a plain pointer that owns nothing, so the shared pointer must keep the record
    // alive while it is used.
    EXPECT_EQ(LumoArg<Record>(std::any(shared)), shared.get());
    EXPECT_EQ(LumoArg<Record>(std::any(3)), nullptr);
    EXPECT_EQ(LumoArg<Record>(std::any()), nullptr);
    platform::Engine engine;
    auto* view = platform::GameObject::Create("v")->AddComponent<RecordView>();
    // The argument holds a pointer of the base type, and the object's real type decides the
    // result: its own class and its base class are found, an unrelated component gives null.
    std::any asObject(static_cast<platform::Object*>(view));
    EXPECT_EQ(LumoArg<RecordView>(asObject), view);
    EXPECT_EQ(LumoArg<BaseItem<Record*>>(asObject), view);
    EXPECT_EQ(LumoArg<Receiver>(asObject), nullptr);
}

TEST_F(BaseBoxTest, LaysOutThroughTheGridOnTheItemParent) {
    auto* grid = content->AddComponent<WispEngine::UI::UIGrid>();
    // Two columns of 10 by 10 cells put the first of three views at (-5, 5). The third is alone in
    // the second row and is centred there, at x = 0.
    grid->col = 2;
    grid->cellSize = {10, 10};
    box->SetDataSource({&a, &b, &c});
    auto pool = Pool();
    EXPECT_EQ(pool[0]->transform().localPosition(), (platform::Vector3{-5, 5, 0}));
    EXPECT_EQ(pool[2]->transform().localPosition(), (platform::Vector3{0, -5, 0}));
    // Were the remaining view counted alone, it would be centred like the lone third one. It stays
    // at x = -5 because the two hidden views are still laid out.
    box->SetDataSource({&a});
    EXPECT_EQ(pool[0]->transform().localPosition(), (platform::Vector3{-5, 5, 0}))
        << "idle views still take cells";
}
