#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Records every lifecycle call as "name:Step" into a shared journal.
class Probe : public Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name, int order = 0)
        : _journal(journal), _name(std::move(name)), _order(order) {}
    int ExecutionOrder() const override { return _order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }

    std::function<void()> onStart, onUpdate;

private:
    void Note(const char* step) { _journal.push_back(_name + ":" + step); }
    std::vector<std::string>& _journal;
    std::string _name;
    int _order;
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose scene still reports as it goes
    Engine engine{EngineOptions{}};
    void Frame() { engine.Frame(1.0 / 60, engine.GetClock().UtcNow()); }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, LoadingRunsEveryAwakeThenEveryStartInExecutionOrder) {
    engine.LoadScene([&](Scene& s) {
        s.CreateObject("item").AddComponent<Probe>(journal, "item", 10);
        s.CreateObject("house").AddComponent<Probe>(journal, "house", -100);
        s.CreateObject("animal").AddComponent<Probe>(journal, "animal", 0);
        EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
    });
    EXPECT_EQ(Take(), (std::vector<std::string>{"item:Awake", "house:Awake", "animal:Awake", "item:OnEnable",
                                                "house:OnEnable", "animal:OnEnable", "house:Start", "animal:Start",
                                                "item:Start"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"house:Update", "animal:Update", "item:Update"}));
}

TEST_F(SceneTest, ObjectsCreatedLaterAwakeAtOnceAndStartBeforeTheirFirstFrame) {
    Scene* scene = nullptr;
    engine.LoadScene([&](Scene& s) {
        scene = &s;
        auto& house = s.CreateObject("house").AddComponent<Probe>(journal, "house", -100);
        house.onStart = [&] { s.CreateObject("egg").AddComponent<Probe>(journal, "egg"); };
    });
    EXPECT_EQ(Take(), (std::vector<std::string>{"house:Awake", "house:OnEnable", "house:Start", "egg:Awake",
                                                "egg:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"egg:Start", "house:Update", "egg:Update"}));
}

TEST_F(SceneTest, DestroyEmptiesHandlesAtOnceAndFreesAtTheEndOfTheFrame) {
    Scene* scene = nullptr;
    ObjectRef parentRef, childRef;
    Ref<Probe> childProbe;
    engine.LoadScene([&](Scene& s) {
        scene = &s;
        auto& parent = s.CreateObject("parent");
        auto& child = s.CreateObject("child", &parent);
        auto& killer = s.CreateObject("killer").AddComponent<Probe>(journal, "killer", -1);
        childProbe = MakeRef(&child.AddComponent<Probe>(journal, "child"));
        parentRef = parent.Handle();
        childRef = child.Handle();
        killer.onUpdate = [&] {
            if (auto* p = parentRef.Get()) {
                scene->Destroy(*p);
                EXPECT_FALSE(parentRef);
                EXPECT_FALSE(childRef) << "children go with their parent";
                EXPECT_FALSE(childProbe) << "a component's handle empties with its object";
            }
        };
    });
    Take();
    std::size_t before = scene->ObjectCount();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"killer:Update", "child:OnDisable", "child:OnDestroy"}))
        << "a destroyed object is not updated in the frame it was destroyed";
    EXPECT_EQ(scene->ObjectCount(), before - 2);
}

TEST_F(SceneTest, HiddenObjectsAreNotUpdatedAndHearEnableAndDisable) {
    SceneObject* room = nullptr;
    engine.LoadScene([&](Scene& s) {
        room = &s.CreateObject("room");
        s.CreateObject("nest", room).AddComponent<Probe>(journal, "nest");
    });
    Take();
    room->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest:OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    room->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest:OnEnable", "nest:Update"}));
}

TEST_F(SceneTest, AnObjectHiddenAtLoadStartsWhenFirstShown) {
    SceneObject* item = nullptr;
    engine.LoadScene([&](Scene& s) {
        item = &s.CreateObject("item");
        item->AddComponent<Probe>(journal, "item");
        item->SetActive(false);
    });
    EXPECT_EQ(Take(), (std::vector<std::string>{"item:Awake"}));
    item->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"item:OnEnable", "item:Start", "item:Update"}));
}

TEST_F(SceneTest, FocusReachesEveryBehaviourAndUnloadDestroysEverything) {
    engine.LoadScene([&](Scene& s) { s.CreateObject("a").AddComponent<Probe>(journal, "a"); });
    Take();
    engine.SetFocus(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Unfocus"}));
    engine.UnloadScene();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST(SceneObjectTest, TransformsComposeThroughParentsAndReparentingKeepsTheWorldPlacement) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene&) {});
    auto& room = s.CreateObject("room");
    room.SetLocalPosition({10, 0, 0});
    room.SetLocalScale({2, 2, 1});
    auto& nest = s.CreateObject("nest", &room);
    nest.SetLocalPosition({1, -1, 0});
    EXPECT_EQ(nest.WorldPosition(), (core::Vec3{12, -2, 0}));
    nest.SetWorldPosition({14, 0, 0});
    EXPECT_EQ(nest.LocalPosition(), (core::Vec3{2, 0, 0}));
    nest.SetParent(nullptr);
    EXPECT_EQ(nest.WorldPosition(), (core::Vec3{14, 0, 0}));
    EXPECT_EQ(nest.LocalScale(), (core::Vec3{2, 2, 1}));

    auto& a = s.CreateObject("a", &room);
    auto& b = s.CreateObject("b", &room);
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(s.Find("room/a"), &a);
    EXPECT_EQ(s.Find("room/missing"), nullptr);
    EXPECT_EQ(a.Path(), "room/a");
}

}  // namespace
}  // namespace engine
