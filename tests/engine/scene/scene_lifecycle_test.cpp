/*
 * Pins down when the engine calls each lifecycle method and in what order. Behaviours write their
 * calls to a journal owned by the fixture, and each test loads a scene, runs frames and compares
 * what was written since it last looked. Loading runs Awake and OnEnable in creation order, then
 * Start by execution order; frames run any pending Start before the updates, and destroyed objects
 * are freed at the end. The last tests check parenting and transforms directly, without a journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "engine/loop/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Records every lifecycle call as "name:Step" into a shared journal.
class Probe : public Behaviour {
public:
    Probe(std::vector<std::string>& journal, std::string name, int order = 0)
        : _journal(journal), _name(std::move(name)), _order(order) {}
    // Lower numbers run earlier; creation order does not matter to Start and Update.
    int ExecutionOrder() const override { return _order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        // The call is noted before the hook runs, so whatever the hook causes appears after it in
        // the journal.
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        if (noteFixedUpdate) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }

    // Optional hooks that let a test act from inside a pass, for example to create or destroy
    // objects halfway through it.
    std::function<void()> onStart, onUpdate;
    // Off by default, because the time of several short frames adds up to a fixed step now and
    // then, and those calls would upset exact comparisons.
    bool noteFixedUpdate = false;

private:
    void Note(const char* step) { _journal.push_back(_name + ":" + step); }
    std::vector<std::string>& _journal;
    std::string _name;
    int _order;
};

struct SceneTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose scene still reports as it goes
    Engine engine{EngineOptions{}};
    // Shorter than a fixed step, so that only Update runs.
    void Frame() { engine.Frame(1.0 / 60, engine.GetClock().UtcNow()); }
    // Hands over the journal and leaves it empty, so each check sees only the calls made since the
    // previous one. Called for its effect alone, it discards the calls made by loading.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, LoadingRunsEveryAwakeThenEveryStartInExecutionOrder) {
    engine.LoadScene([&](Scene& s) {
        s.CreateObject("item").AddComponent<Probe>(journal, "item", 10);
        s.CreateObject("house").AddComponent<Probe>(journal, "house", -100);
        s.CreateObject("animal").AddComponent<Probe>(journal, "animal", 0);
        EXPECT_TRUE(journal.empty()) << "nothing runs while the scene is being built";
    });
    // Three separate passes: every Awake, then every OnEnable, both as created, and then Start
    // sorted by order: -100, 0, 10.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"item:Awake", "house:Awake", "animal:Awake", "item:OnEnable", "house:OnEnable",
                                        "animal:OnEnable", "house:Start", "animal:Start", "item:Start"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"house:Update", "animal:Update", "item:Update"}));
}

TEST_F(SceneTest, ObjectsCreatedLaterAwakeAtOnceAndStartBeforeTheirFirstFrame) {
    Scene* scene = nullptr;
    engine.LoadScene([&](Scene& s) {
        scene = &s;
        auto& house = s.CreateObject("house").AddComponent<Probe>(journal, "house", -100);
        // The egg is made after the load's Awake pass is over, so its Awake and OnEnable run on
        // the spot. Its Start waits for the next frame.
        house.onStart = [&] { s.CreateObject("egg").AddComponent<Probe>(journal, "egg"); };
    });
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"house:Awake", "house:OnEnable", "house:Start", "egg:Awake", "egg:OnEnable"}));
    Frame();
    // The egg starts before any update, even that of the house, which has the lower execution
    // order.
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
        // Order -1 puts the killer ahead of the child at 0, so the child is still due for its
        // update when its parent is destroyed.
        auto& killer = s.CreateObject("killer").AddComponent<Probe>(journal, "killer", -1);
        childProbe = MakeRef(&child.AddComponent<Probe>(journal, "child"));
        parentRef = parent.Handle();
        childRef = child.Handle();
        killer.onUpdate = [&] {
            // The handle gives null once the parent is gone, so later updates would do nothing.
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
    // Parent and child have both been freed by the end of the frame.
    EXPECT_EQ(scene->ObjectCount(), before - 2);
}

TEST_F(SceneTest, HiddenObjectsAreNotUpdatedAndHearEnableAndDisable) {
    SceneObject* room = nullptr;
    engine.LoadScene([&](Scene& s) {
        room = &s.CreateObject("room");
        s.CreateObject("nest", room).AddComponent<Probe>(journal, "nest");
    });
    Take();
    // The probe is on the child, which hears at once that a parent was hidden.
    room->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest:OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    room->SetActive(true);
    Frame();
    // Start is missing because it ran at load; showing an object again does not repeat it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"nest:OnEnable", "nest:Update"}));
}

TEST_F(SceneTest, AnObjectHiddenAtLoadStartsWhenFirstShown) {
    SceneObject* item = nullptr;
    engine.LoadScene([&](Scene& s) {
        item = &s.CreateObject("item");
        item->AddComponent<Probe>(journal, "item");
        // Hidden before loading finishes, so Awake still runs, but OnEnable and Start are held
        // back until the object is shown.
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
    // Unloading tears the scene down at once, without waiting for a frame to end.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneTest, BehavioursMadeAndDestroyedDuringAPassNeitherBreakItNorRunEarly) {
    Scene* scene = nullptr;
    engine.LoadScene([&](Scene& s) {
        scene = &s;
        auto& spawner = s.CreateObject("spawner").AddComponent<Probe>(journal, "spawner", 5);
        // Order 10 comes after the spawner's 5, so the victim is destroyed while its own update is
        // still ahead in the same pass.
        s.CreateObject("victim").AddComponent<Probe>(journal, "victim", 10);
        spawner.onUpdate = [&] {
            if (SceneObject* v = scene->Find("victim")) scene->Destroy(*v);
            // Enough arrivals to outgrow any list storage the pass is walking.
            for (int i = 0; i < 64; ++i)
                scene->CreateObject("child").AddComponent<Probe>(journal, i == 0 ? "first" : "other", -i);
            spawner.onUpdate = nullptr;
        };
    });
    Take();
    Frame();
    std::vector<std::string> frame = Take();
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], "spawner:Update");
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "first:Update"), 0) << "new ones start next frame";
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "victim:Update"), 0);
    // The victim loses its update at once, but OnDestroy waits until the frame ends and so comes
    // after all the arrivals' calls.
    EXPECT_EQ(frame.back(), "victim:OnDestroy");
    Frame();
    frame = Take();
    // Start is due exactly once, in the first frame after creation.
    ASSERT_EQ(std::count(frame.begin(), frame.end(), "first:Start"), 1);
    auto firstUpdate = std::find(frame.begin(), frame.end(), "first:Update");
    auto spawnerUpdate = std::find(frame.begin(), frame.end(), "spawner:Update");
    EXPECT_TRUE(firstUpdate < spawnerUpdate) << "arrivals take their place by execution order";
    // 64 were made and one of them is called "first".
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "other:Update"), 63);
}

// Throws from the chosen step, once.
class Faulty : public Behaviour {
public:
    Faulty(std::vector<std::string>& journal, std::string step) : _journal(journal), _step(std::move(step)) {}
    void Start() override { Step("Start"); }
    void Update() override { Step("Update"); }
    void FixedUpdate() override { Step("FixedUpdate"); }

private:
    void Step(const std::string& step) {
        // Noted before the throw, so the journal counts the failing call too.
        _journal.push_back("faulty:" + step);
        if (step == _step && !_thrown) {
            // Set before throwing, because nothing after the throw runs. Later calls of the same
            // step then succeed.
            _thrown = true;
            throw std::runtime_error("broken " + step);
        }
    }
    std::vector<std::string>& _journal;
    std::string _step;
    bool _thrown = false;
};

TEST_F(SceneTest, AnExceptionFromABehaviourIsLoggedOnceAndTheFrameGoesOn) {
    for (const char* step : {"Start", "Update", "FixedUpdate"}) {
        SCOPED_TRACE(step);
        // A new sink for each step, so the count below covers only this round.
        core::CapturingLogSink log;
        core::Log::SetConsole(false);
        engine.LoadScene([&](Scene& s) {
            s.CreateObject("faulty").AddComponent<Faulty>(journal, step);
            // Order 1 places this probe after the faulty one, so it runs only if the pass survives
            // the exception.
            s.CreateObject("after").AddComponent<Probe>(journal, "after", 1).noteFixedUpdate = true;
        });
        engine.Frame(0.05, 0);  // two fixed steps and an update
        engine.Frame(0.05, 0);
        core::Log::SetConsole(true);
        std::vector<std::string> lines = Take();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "after:Update"), 2) << "later behaviours still ran";
        auto fixedSteps = std::count(lines.begin(), lines.end(), "faulty:FixedUpdate");
        // The two frames together hold 0.1 s, or five steps, but leftover time and rounding may
        // shift one. The test therefore asks for at least four and compares the two behaviours
        // with each other.
        EXPECT_GE(fixedSteps, 4);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "after:FixedUpdate"), fixedSteps);
        // A behaviour that threw is not switched off; even after a failed Start it is updated in
        // both frames.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "faulty:Update"), 2) << "and so did the faulty one";
        EXPECT_EQ(log.Count(core::LogLevel::Exception, std::string("broken ") + step), 1);
        engine.UnloadScene();
        // Drops the calls made by unloading, so the next round counts from an empty journal.
        Take();
    }
}

TEST(SceneObjectTest, AnObjectCannotBecomeItsOwnParentOrItsDescendantsChild) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene&) {});
    auto& room = s.CreateObject("room");
    auto& nest = s.CreateObject("nest", &room);
    auto& egg = s.CreateObject("egg", &nest);
    auto& shelf = s.CreateObject("shelf");
    // The object itself, its child and its grandchild: each would close a loop in the tree, so
    // SetParent returns false and leaves the tree as it was.
    for (SceneObject* refused : {&room, &nest, &egg}) {
        EXPECT_FALSE(room.SetParent(refused)) << refused->Name();
        EXPECT_EQ(room.Parent(), nullptr);
    }
    EXPECT_EQ(egg.Path(), "room/nest/egg") << "nothing changed";
    EXPECT_EQ(s.Roots(), (std::vector<SceneObject*>{&room, &shelf}));
    // The egg is not touched here, yet its path changes because it moves along with the nest.
    EXPECT_TRUE(nest.SetParent(&shelf));
    EXPECT_EQ(egg.Path(), "shelf/nest/egg");
    EXPECT_TRUE(egg.SetParent(&room)) << "an object may move under its former ancestor";
    EXPECT_EQ(egg.Path(), "room/egg");
}

TEST(SceneObjectTest, TransformsComposeThroughParentsAndReparentingKeepsTheWorldPlacement) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene&) {});
    auto& room = s.CreateObject("room");
    room.SetLocalPosition({10, 0, 0});
    room.SetLocalScale({2, 2, 1});
    auto& nest = s.CreateObject("nest", &room);
    nest.SetLocalPosition({1, -1, 0});
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12 and 2 * -1 = -2.
    EXPECT_EQ(nest.WorldPosition(), (core::Vec3{12, -2, 0}));
    nest.SetWorldPosition({14, 0, 0});
    // Setting a world position solves for the local one: (14 - 10) / 2 = 2.
    EXPECT_EQ(nest.LocalPosition(), (core::Vec3{2, 0, 0}));
    nest.SetParent(nullptr);
    EXPECT_EQ(nest.WorldPosition(), (core::Vec3{14, 0, 0}));
    // With no parent left, the room's scale of 2 has to move into the nest's own scale to keep its
    // world size.
    EXPECT_EQ(nest.LocalScale(), (core::Vec3{2, 2, 1}));

    auto& a = s.CreateObject("a", &room);
    auto& b = s.CreateObject("b", &room);
    a.SetAsLastSibling();
    // The nest has left the room, so only these two siblings are counted and the last index is 1.
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(s.Find("room/a"), &a);
    EXPECT_EQ(s.Find("room/missing"), nullptr);
    EXPECT_EQ(a.Path(), "room/a");
}

}  // namespace
}  // namespace engine
