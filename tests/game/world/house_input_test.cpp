/*
 * Drives the house's pointer handling with simulated presses, moves and releases, and watches what
 * reaches the objects under them. A press picks the topmost object: one that can be picked up is
 * dragged until the release drops it, and one that cannot is clicked. The camera takes part as
 * well, since a glide or a pause blocks picking and a drag on empty space pans the view. Small
 * recording objects stand in the scene and count the calls they get.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "fixture/test_world.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// A house object for the dispatch to find: records what happens to it.
class Thing : public engine::Behaviour, public ISelectable {
public:
    Thing(bool canPickup, int sortingOrder) : pickup(canPickup), order(sortingOrder) {}
    bool CanPickup() override { return pickup; }
    void OnPickup() override { ++pickups; }
    // The pointer is kept as received: null means that the drag ended over nothing, or was ended
    // without passing a target.
    void OnDrop(ISelectable* hovered) override {
        ++drops;
        droppedOn = hovered;
    }
    void OnClick() override { ++clicks; }
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override { return order; }
    // The prefix House does not reach analytics: a click on this object is logged as Cactus.
    std::string SelectableClassName() const override { return "HouseCactus"; }

    bool pickup;
    int order;
    int pickups = 0, drops = 0, clicks = 0;
    ISelectable* droppedOn = nullptr;
};

struct HouseInputTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void SetUp() override {
        // A room exactly as wide as the view, so the camera cannot scroll during a drag.
        float half = 10.0f * 414.0f / 896.0f;
        // Half the view is 10 x 414 / 896 = 4.62 units. The camera's centre stays that far inside
        // each border, so both limits fall on x = 0. The borders must be set before Start.
        world.content.rooms[0].data.cameraBorderLeft = {-half, 0, 0};
        world.content.rooms[0].data.cameraBorderRight = {half, 0, 0};
        world.Start();
    }

    // The 2 x 2 box is centred on the given point and reaches one unit each way, which decides the
    // overlaps in the tests. Objects belong to the current scene, so they have to be added after
    // any restart of the world.
    Thing& Add(const char* name, core::Vec2 at, bool canPickup, int order) {
        engine::SceneObject& o = world.engine.CurrentScene()->CreateObject(name);
        o.SetLocalPosition({at.x, at.y, 0});
        engine::Collider2D::Box(o, {2, 2});
        return o.AddComponent<Thing>(canPickup, order);
    }
};

TEST_F(HouseInputTest, APressOnOverlappingObjectsTapsTheOneDrawnOnTop) {
    Thing& below = Add("below", {0, 0}, false, 5);
    Thing& above = Add("above", {0.5f, 0}, false, 7);
    Thing& equal = Add("equal", {-0.5f, 0}, false, 5);
    // x = 0.1 lies inside all three boxes: -1 to 1, -0.5 to 1.5 and -1.5 to 0.5. The sorting order
    // decides, and 7 beats the two 5s.
    world.Press({0.1f, 0});
    world.Release({0.1f, 0});
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks + equal.clicks, 0);
    EXPECT_EQ(world.analytics.Lines(), (std::vector<std::string>{"item_used name=Cactus"}));
    world.Press({5, 5});  // empty space
    world.Release({5, 5});
    EXPECT_EQ(above.clicks, 1);
}

TEST_F(HouseInputTest, NothingIsPickedWhileTheCameraGlidesOrIsPaused) {
    // A room wider than the view, so that the camera has somewhere to glide to.
    world.engine.UnloadScene();
    // With borders at 9 the camera may move 9 - 4.62 = 4.38 units either way, so the target at x =
    // 3 is reached without being clamped.
    world.content.rooms[0].data.cameraBorderLeft = {-9, 0, 0};
    world.content.rooms[0].data.cameraBorderRight = {9, 0, 0};
    world.Start();
    Thing& thing = Add("thing", {2, 0}, false, 0);
    world.GetGameCamera().SetTargetPos({3, 0, 0});
    // Five frames leave the glide still under way, which the next assertion makes sure of before
    // the press.
    world.Frame(5);
    ASSERT_TRUE(world.GetGameCamera().IsMovingToTarget());
    world.Press({2, 0});
    world.Release({2, 0});
    EXPECT_EQ(thing.clicks, 0);
    world.Frame(300);
    ASSERT_FALSE(world.GetGameCamera().IsMovingToTarget());
    EXPECT_FLOAT_EQ(world.Camera().Object().WorldPosition().x, 3.0f);
    world.GetGameCamera().PauseCamera();
    world.Press({2, 0});
    world.Release({2, 0});
    EXPECT_EQ(thing.clicks, 0);
    world.GetGameCamera().ResumeCamera();
    // The same press now works, which shows that the pause, and not the object's place on the
    // screen, held back the one before.
    world.Press({2, 0});
    world.Release({2, 0});
    EXPECT_EQ(thing.clicks, 1);
}

TEST_F(HouseInputTest, ADraggedObjectStopsShortOfTheScreenEdges) {
    Thing& thing = Add("thing", {0, -3}, true, 0);
    world.Press({0, -3});
    ASSERT_EQ(world.GetHouseInput().Selected(), &thing);
    EXPECT_EQ(thing.pickups, 1);
    struct Case {
        core::Vec2 pointer;
        float vx, vy;
    };
    // Viewport coordinates run from 0 to 1 across the screen. A dragged object is kept within 0.07
    // to 0.93 sideways and 0.01 to 0.93 upwards, so the lower margin is the smaller one. The -1
    // marks the row in which nothing is clamped.
    for (const Case& c : {Case{{-100, -100}, 0.07f, 0.01f}, Case{{100, 100}, 0.93f, 0.93f},
                          Case{{-100, 100}, 0.07f, 0.93f}, Case{{1, 2}, -1, -1}}) {
        world.MoveTo(c.pointer);
        core::Vec3 v = world.Camera().WorldToViewport(thing.Object().WorldPosition());
        if (c.vx < 0) {
            EXPECT_NEAR(thing.Object().WorldPosition().x, 1.0f, 1e-4f) << "inside the screen it follows the pointer";
            EXPECT_NEAR(thing.Object().WorldPosition().y, 2.0f, 1e-4f);
            continue;
        }
        EXPECT_NEAR(v.x, c.vx, 1e-4f);
        EXPECT_NEAR(v.y, c.vy, 1e-4f);
    }
}

TEST_F(HouseInputTest, ReleasingADragDropsItOnTheTopmostOtherObject) {
    Thing& target = Add("target", {3, 0}, false, 1);
    // Order 100 puts the dragged object above the target, so a plain search for the topmost object
    // at the release point would find the dragged object itself.
    Thing& dragged = Add("dragged", {-3, 0}, true, 100);
    world.Press({-3, 0});
    world.MoveTo({0, 0});
    world.MoveTo({3, 0});
    world.Release({3, 0});
    EXPECT_EQ(dragged.drops, 1);
    EXPECT_EQ(dragged.droppedOn, &target) << "the dragged object itself is ignored even though it is on top";
    EXPECT_EQ(world.GetHouseInput().Selected(), nullptr);
    EXPECT_EQ(target.clicks, 0);
}

TEST_F(HouseInputTest, TheCameraGlidingToATargetEndsADragAndPassesNothing) {
    // A room wider than the view, so that the camera has somewhere to glide to.
    world.engine.UnloadScene();
    world.content.rooms[0].data.cameraBorderLeft = {-9, 0, 0};
    world.content.rooms[0].data.cameraBorderRight = {9, 0, 0};
    world.Start();
    Thing& target = Add("target", {2, 0}, false, 1);
    Thing& dragged = Add("dragged", {-2, 0}, true, 100);
    world.Press({-2, 0});
    world.MoveTo({2, 0});
    // The drag is still held over the target when the glide starts, so a drop that looked under
    // the pointer would find it.
    ASSERT_EQ(world.GetHouseInput().Selected(), &dragged);
    ASSERT_EQ(dragged.drops, 0);

    world.GetGameCamera().SetTargetPos({4, 0, 0});
    // The glide alone drops nothing in this test until a frame has run; the object is then dropped
    // with null.
    world.Frame();
    ASSERT_TRUE(world.GetGameCamera().IsMovingToTarget());
    EXPECT_EQ(dragged.drops, 1);
    EXPECT_EQ(dragged.droppedOn, nullptr) << "the target under the pointer is not passed";
    EXPECT_EQ(world.GetHouseInput().Selected(), nullptr);

    core::Vec3 droppedAt = dragged.Object().WorldPosition();
    world.MoveTo({0, 0});
    world.Release({0, 0});
    EXPECT_EQ(dragged.drops, 1) << "the release that follows ends nothing";
    // Moves after the forced drop must not carry the object along, even though the finger has not
    // been lifted yet.
    EXPECT_EQ(dragged.Object().WorldPosition(), droppedAt);
    EXPECT_EQ(target.clicks, 0);
}

TEST_F(HouseInputTest, APressAndReleaseInOneFrameOnAPickableObjectIsADragThatEndsWhereItBegan) {
    // A room wider than the view, so that a pan has somewhere to go.
    world.engine.UnloadScene();
    world.content.rooms[0].data.cameraBorderLeft = {-9, 0, 0};
    world.content.rooms[0].data.cameraBorderRight = {9, 0, 0};
    world.Start();
    // This box covers x from -0.5 to 1.5 and so contains the release point, while its lower order
    // leaves the pick to the other object.
    Thing& under = Add("under", {0.5f, -3}, false, -5);
    Thing& thing = Add("thing", {0, -3}, true, 0);
    // Queued events carry screen coordinates, unlike world.Press, which takes a point in the
    // world.
    core::Vec2 screen = world.Camera().WorldToScreen({0, -3, 0});
    world.engine.Input().Queue({engine::PointerEvent::Type::Down, 0, screen});
    world.engine.Input().Queue({engine::PointerEvent::Type::Up, 0, screen});
    // Both events wait in the queue, so this one frame handles the press and the release together.
    // Pickup and drop must both still happen, or the object would stay selected and follow the
    // next press.
    world.Frame();
    EXPECT_EQ(thing.pickups, 1);
    EXPECT_EQ(thing.drops, 1);
    EXPECT_EQ(thing.droppedOn, &under) << "dropped like any drag released at that point";
    EXPECT_EQ(world.GetHouseInput().Selected(), nullptr);
    EXPECT_EQ(thing.Object().WorldPosition(), (core::Vec3{0, -3, 0}));

    // The next press is a pan of the camera, not a move of the object.
    world.Press({3, 3});
    world.MoveTo({1, 3});
    world.Frame(30);
    world.Release({1, 3});
    EXPECT_EQ(thing.Object().WorldPosition(), (core::Vec3{0, -3, 0}));
    EXPECT_EQ(thing.pickups, 1);
    // The finger goes 2 units left and the view moves three times as far, measured with the view
    // where it stands: 3 x (3 - (1 + x)) = x gives 1.5. Half a second of easing must bring it past
    // 1.
    EXPECT_GT(world.Camera().Object().WorldPosition().x, 1.0f);
}

TEST_F(HouseInputTest, PressesOverTheScreenInterfaceNeverReachTheHouse) {
    Thing& thing = Add("thing", {0, 0}, false, 0);
    // The hit test claims the whole screen for the interface, so the press lands on it although
    // the object lies at the same point.
    world.engine.Input().SetInterfaceHitTest([](core::Vec2) { return true; });
    world.Press({0, 0});
    world.Release({0, 0});
    EXPECT_EQ(thing.clicks, 0);
}

}  // namespace
}  // namespace game
