/*
 * Checks rotation in both directions between scene objects and physics bodies. Static and
 * kinematic bodies take their placement from their objects, including rotation inherited from a
 * parent, while a dynamic body writes its simulated placement back to its object. The scenes also
 * cover a kinematic body pushing a dynamic one and a sensor that reports contacts without
 * blocking. Expected positions follow from the sizes and offsets set in each scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Names stay in query order here, since no expected list in these tests holds more than one.
std::vector<std::string> Hits(Scene& s, core::Vec2 p) {
    std::vector<std::string> names;
    for (auto* c : PhysicsWorld::Of(s).OverlapPointAll(p)) names.push_back(c->Object().Name());
    return names;
}

// Definitions that set only some fields, such as the sensor's below, rely on these values for the
// rest.
TEST(ColliderDefTest, DefaultsDescribeASolidStaticUnitBox) {
    Collider2DDef def;
    EXPECT_EQ(def.shape, ColliderShape::Box);
    EXPECT_EQ(def.size, (core::Vec2{1, 1}));
    EXPECT_EQ(def.offset, (core::Vec2{0, 0}));
    EXPECT_EQ(def.bodyType, BodyType::Static);
    EXPECT_FLOAT_EQ(def.density, 1);
    EXPECT_FLOAT_EQ(def.friction, 0.2f);
    EXPECT_FLOAT_EQ(def.restitution, 0);
    EXPECT_FALSE(def.isSensor);
}

TEST(RotatedBodiesTest, PointQueriesHitARotatedBoxByItsRealShape) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        auto& parent = scene.CreateObject("parent");
        parent.Local().rotation = 15;
        auto& bar = scene.CreateObject("bar", &parent);
        bar.Local().rotation = 30;  // 45 degrees in the world
        Collider2D::Box(bar, {4, 0.5f});
    });
    // The point (1.2, 1.2) is about 1.7 from the centre along the bar, inside its half-length of
    // 2. By contrast (1.9, 0) is about 1.34 off the bar's axis, far beyond its half-thickness of
    // 0.25.
    const float d = 1.2f;  // along the bar's diagonal axis
    EXPECT_EQ(Hits(s, {d, d}), (std::vector<std::string>{"bar"}));
    EXPECT_EQ(Hits(s, {-d, -d}), (std::vector<std::string>{"bar"}));
    EXPECT_TRUE(Hits(s, {1.9f, 0}).empty()) << "inside the unrotated box, outside the rotated one";
    EXPECT_TRUE(Hits(s, {d, -d}).empty());
    EXPECT_TRUE(s.Find("parent/bar")->GetComponent<Collider2D>()->ContainsPoint({d, d}));

    // 60 from the parent plus the bar's own 30 makes 90 degrees, so the bar now covers y from -2
    // to 2. Only the parent is changed, so the body must follow the world rotation and not just
    // the local one.
    s.Find("parent")->Local().rotation = 60;  // the bar now stands upright
    EXPECT_EQ(Hits(s, {0, 1.9f}), (std::vector<std::string>{"bar"})) << "static bodies follow rotation";
    EXPECT_TRUE(Hits(s, {d, d}).empty());
}

TEST(RotatedBodiesTest, ADynamicBodyWritesItsRotationBack) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        PhysicsWorld::Of(scene).SetGravity({0, -10});
        auto& floor = scene.CreateObject("floor");
        floor.SetLocalPosition({0, -2, 0});
        Collider2D::Box(floor, {20, 1});
        // Balanced on one corner, the box falls over.
        auto& holder = scene.CreateObject("holder");
        holder.Local().rotation = 10;
        auto& box = scene.CreateObject("box", &holder);
        // With the holder's 10 degrees, the box starts at 40 in the world.
        box.Local().rotation = 30;
        box.SetLocalPosition({0, 0.5f, 0});
        Collider2D::Box(box, {1, 1}).SetBodyType(BodyType::Dynamic);
    });
    SceneObject* box = s.Find("holder/box");
    for (int i = 0; i < 180; ++i) engine.Frame(1.0 / 60, 0);
    // A square rests on a face at any multiple of 90 degrees. The remainder may land just above 0
    // or just below 90, so both ends are accepted.
    float world = std::fmod(std::fabs(box->WorldRotation()), 90.0f);
    EXPECT_TRUE(world < 1.0f || world > 89.0f) << "came to rest on a face, at " << box->WorldRotation();
    EXPECT_NE(box->WorldRotation(), 40.0f);
    // The holder keeps its 10 degrees, so world minus local must still be 10. Writing the world
    // angle into the local field would count the parent twice.
    EXPECT_FLOAT_EQ(box->WorldRotation() - box->Local().rotation, 10.0f) << "written back relative to the parent";
    // The floor's top is at -1.5, and half the box's height above that is -1.
    EXPECT_NEAR(box->WorldPosition().y, -1.0f, 0.05f);
}

TEST(RotatedBodiesTest, AKinematicBodyFollowsItsObjectAndPushesDynamicOnes) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        auto& paddle = scene.CreateObject("paddle");
        Collider2D::Box(paddle, {1, 4}).SetBodyType(BodyType::Kinematic);
        auto& ball = scene.CreateObject("ball");
        ball.SetLocalPosition({2, 0, 0});
        Collider2D::Circle(ball, 0.5f).SetBodyType(BodyType::Dynamic);
    });
    SceneObject* paddle = s.Find("paddle");
    for (int i = 0; i < 60; ++i) {
        // The object is placed before each frame so that the fixed step finds the new target. At
        // 0.05 a frame the paddle moves about 3 units a second and ends at x = 2.95, turned by
        // 88.5 degrees.
        paddle->SetLocalPosition({i * 0.05f, 0, 0});
        paddle->Local().rotation = i * 1.5f;
        engine.Frame(1.0 / 60, 0);
    }
    EXPECT_EQ(Hits(s, {paddle->WorldPosition().x, 0}), (std::vector<std::string>{"paddle"}));
    // Compared exactly: if the body wrote its simulated position back, rounding or a lagging step
    // would show here.
    EXPECT_EQ(paddle->WorldPosition().x, 59 * 0.05f) << "the simulation never moves a kinematic body's object";
    EXPECT_GT(s.Find("ball")->WorldPosition().x, 2.5f) << "pushed along by the moving paddle";
}

TEST(RotatedBodiesTest, SensorsReportContactsWithoutStoppingAnything) {
    Engine engine{EngineOptions{}};
    std::vector<std::string> events;
    Scene& s = engine.LoadScene([&](Scene& scene) {
        PhysicsWorld::Of(scene).SetGravity({0, -10});
        auto& zone = scene.CreateObject("zone");
        zone.SetLocalPosition({0, -2, 0});
        // The default shape and body type are kept, so this is a static box covering y from -2.5
        // to -1.5.
        Collider2DDef def;
        def.size = {10, 1};
        def.isSensor = true;
        auto& sensor = zone.AddComponent<Collider2D>(def);
        sensor.ContactBegan.Add([&](Collider2D& other) { events.push_back("entered " + other.Object().Name()); });
        sensor.ContactEnded.Add([&](Collider2D& other) { events.push_back("left " + other.Object().Name()); });
        auto& ball = scene.CreateObject("ball");
        Collider2D::Circle(ball, 0.25f).SetBodyType(BodyType::Dynamic);
    });
    for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60, 0);
    // The ball starts above the zone and needs well under the 1.5 s simulated to pass through it,
    // so exactly one entry and one exit are due, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"entered ball", "left ball"}));
    EXPECT_LT(s.Find("ball")->WorldPosition().y, -3.0f) << "fell straight through the sensor";
}

}  // namespace
}  // namespace engine
