/*
 * Builds small scenes in a real engine and checks what the physics world reports about them, by
 * point query and by contact event. Queries are made straight after an object is moved, scaled,
 * hidden or destroyed, with no frame in between, so the answers must reflect the object's present
 * state. Falling and touching need frames, because bodies move only in the fixed step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::vector<std::string> Hits(Scene& s, core::Vec2 p) {
    std::vector<std::string> names;
    for (auto* c : PhysicsWorld::Of(s).OverlapPointAll(p)) names.push_back(c->Object().Name());
    // Sorted so that the expected lists don't depend on the order in which the query returns
    // colliders.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PointQueryTest, FindsEveryColliderUnderThePointFollowingTransformsAndSkippingHiddenOnes) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        auto& box = scene.CreateObject("box");
        // The box spans -1 to 1 on both axes and the circle 0 to 2 along x. So x = 0.5 lies in
        // both and x = 1.9 only in the circle, while the corner (-1, 1) is about 2.24 from the
        // circle's centre, well outside its radius of 1.
        Collider2D::Box(box, {2, 2});
        auto& circle = scene.CreateObject("circle");
        circle.SetLocalPosition({1, 0, 0});
        Collider2D::Circle(circle, 1);
    });
    EXPECT_EQ(Hits(s, {0.5f, 0}), (std::vector<std::string>{"box", "circle"}));
    EXPECT_EQ(Hits(s, {-1, 1}), (std::vector<std::string>{"box"})) << "a box's corner is inside";
    EXPECT_EQ(Hits(s, {1.9f, 0}), (std::vector<std::string>{"circle"}));
    EXPECT_TRUE(Hits(s, {5, 5}).empty());

    SceneObject* box = s.Find("box");
    box->SetLocalPosition({5, 5, 0});
    EXPECT_EQ(Hits(s, {5, 5}), (std::vector<std::string>{"box"})) << "colliders follow their objects";
    box->SetLocalScale({3, 1, 1});
    // Scaled by 3, the half-width grows from 1 to 3, so the right edge is at x = 8.
    EXPECT_EQ(Hits(s, {7.9f, 5}), (std::vector<std::string>{"box"})) << "and their scale";

    box->SetActive(false);
    EXPECT_TRUE(Hits(s, {5, 5}).empty()) << "hidden objects are never hit";
    box->SetActive(true);
    s.Destroy(*box);
    EXPECT_TRUE(Hits(s, {5, 5}).empty()) << "destroyed objects are never hit, even before the frame ends";
    engine.Frame(1.0 / 60, 0);
    EXPECT_TRUE(Hits(s, {5, 5}).empty());
}

TEST(PhysicsTest, DynamicBodiesFallUnderGravityInTheFixedStep) {
    Engine engine{EngineOptions{}};
    Scene& s = engine.LoadScene([](Scene& scene) {
        PhysicsWorld::Of(scene).SetGravity({0, -10});
        auto& ball = scene.CreateObject("ball");
        Collider2D::Circle(ball, 0.5f).SetBodyType(Collider2D::BodyType::Dynamic);
    });
    // Each frame is shorter than a 0.02 s step, so the ball moves only if leftover time adds up
    // across frames. One second at gravity 10 is a fall of about 5, which leaves a wide margin
    // below -3.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60, 0);
    EXPECT_LT(s.Find("ball")->WorldPosition().y, -3.0f);
}

TEST(PhysicsTest, ContactsAreDeliveredAfterTheStepAndSurviveAHandlerThatDestroys) {
    Engine engine{EngineOptions{}};
    std::vector<std::string> began;
    Scene& s = engine.LoadScene([&](Scene& scene) {
        PhysicsWorld::Of(scene).SetGravity({0, -10});
        auto& floor = scene.CreateObject("floor");
        floor.SetLocalPosition({0, -2, 0});
        // The floor's top is at -1.5 and the ball's underside starts at -0.5, so the ball falls
        // one unit and lands after roughly 0.45 s, well inside the two seconds allowed below.
        auto& floorCollider = Collider2D::Box(floor, {10, 1});
        auto& ball = scene.CreateObject("ball");
        auto& ballCollider = Collider2D::Circle(ball, 0.5f);
        ballCollider.SetBodyType(Collider2D::BodyType::Dynamic);
        floorCollider.ContactBegan.Add([&](Collider2D& other) {
            began.push_back("floor touched " + other.Object().Name());
            // Destroying the other side from a handler must not reach it again.
            other.GetScene().Destroy(other.Object());
        });
        ballCollider.ContactBegan.Add(
            [&](Collider2D& other) { began.push_back("ball touched " + other.Object().Name()); });
    });
    for (int i = 0; i < 120 && began.empty(); ++i) engine.Frame(1.0 / 60, 0);
    ASSERT_FALSE(began.empty()) << "the ball reached the floor";
    // Whichever side Box2D names first, nothing is told of a contact after the ball is gone.
    EXPECT_EQ(began.back(), "floor touched ball");
    // If the ball is told first there are two entries. If the floor is told first there is one,
    // because its handler destroys the ball before the ball's turn. The floor's entry comes last
    // both ways.
    EXPECT_LE(began.size(), 2u);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60, 0);
    EXPECT_EQ(s.Find("ball"), nullptr);
}

}  // namespace
}  // namespace engine
