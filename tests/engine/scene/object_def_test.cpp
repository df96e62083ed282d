/*
 * Follows an object definition from JSON text to live scene objects. ReadObjectDef checks the JSON
 * against the registered component types and gives either a definition or an error naming the path
 * of the fault; Instantiate then turns a definition into objects under an optional parent. Both
 * steps use the engine's component registry, so a type a game registers itself works like the
 * built-in ones. Definitions can also be built in code, which is why Instantiate does checks of
 * its own.
 */
#include "engine/scene/object_def.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "platform/json/json.h"

namespace engine {
namespace {

// The text must be well-formed JSON, as value() takes success for granted. The faulty inputs below
// are valid JSON that makes a bad definition.
Json Parse(const char* text) { return platform::json::Parse(text).value(); }

struct ObjectDefTest : ::testing::Test {
    Engine engine{EngineOptions{}};
    // Declared after the engine because members are initialised in order and the scene is loaded
    // from it.
    Scene& scene = engine.LoadScene([](Scene&) {});

    core::Result<ObjectDef> Read(const char* text) { return ReadObjectDef(Parse(text), engine.Components()); }
    std::string ErrorOf(const char* text) {
        auto def = Read(text);
        // A definition that is wrongly accepted yields this text, so the comparison fails with a
        // readable message.
        return def ? "no error" : def.error().detail;
    }
};

TEST_F(ObjectDefTest, AJsonTreeBecomesObjectsWithTheirComponents) {
    auto def = Read(R"({
        "name": "room", "position": [10, 0],
        "components": [{"type": "Camera", "orthographicSize": 7}],
        "children": [
            {"name": "floor", "rotation": 45, "scale": [2, 1, 1],
             "components": [{"type": "Collider2D", "size": [4, 0.5], "bodyType": "Kinematic", "isSensor": true}]},
            {"name": "nest", "active": false, "children": [
                {"name": "egg", "position": [0, 1, -2],
                 "components": [{"type": "SpriteRenderer", "image": "animals/egg", "size": [1.5, 2], "sortingOrder": 3,
                                 "color": [1, 0.5, 0]}]}]},
            {"name": "fade", "components": [{"type": "ShapeRenderer", "shape": "Ellipse", "cornerRadius": 0.25,
                                           "space": "Screen"}]}
        ]})");
    ASSERT_TRUE(def) << def.error().detail;
    auto made = Instantiate(scene, *def, nullptr);
    ASSERT_TRUE(made) << made.error().detail;
    SceneObject* room = *made;
    EXPECT_EQ(room, scene.Find("room"));
    // The JSON gives two numbers for the position, and z stays 0.
    EXPECT_EQ(room->LocalPosition(), (core::Vec3{10, 0, 0}));
    ASSERT_NE(room->GetComponent<Camera>(), nullptr);
    EXPECT_EQ(room->GetComponent<Camera>()->orthographicSize, 7);
    EXPECT_EQ(scene.MainCamera(), room->GetComponent<Camera>());

    SceneObject* floor = scene.Find("room/floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Local().rotation, 45);
    EXPECT_EQ(floor->LocalScale(), (core::Vec3{2, 1, 1}));
    const Collider2D* collider = floor->GetComponent<Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Def().bodyType, BodyType::Kinematic);
    EXPECT_TRUE(collider->Def().isSensor);
    EXPECT_FLOAT_EQ(collider->Def().friction, Collider2DDef{}.friction) << "absent fields keep their defaults";
    // The floor sits at (10, 0), turned by 45 degrees and stretched to a length of 8. This point
    // is about 2.12 along it, beyond the unscaled half-length of 2, so it is hit only if position,
    // rotation and scale all reached the body.
    EXPECT_EQ(PhysicsWorld::Of(scene).OverlapPointAll({11.5f, 1.5f}).size(), 1u) << "placed before it woke";

    SceneObject* egg = scene.Find("room/nest/egg");
    ASSERT_NE(egg, nullptr);
    EXPECT_FALSE(scene.Find("room/nest")->ActiveSelf());
    // Only the nest is marked inactive. The egg inherits that, yet it can still be found and has
    // its components.
    EXPECT_FALSE(egg->ActiveInHierarchy());
    const SpriteRenderer* sprite = egg->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->image.Name(), "animals/egg");
    EXPECT_EQ(sprite->size, (core::Vec2{1.5f, 2}));
    EXPECT_EQ(sprite->sortingOrder, 3);
    // Three numbers were given, so alpha takes its default of 1.
    EXPECT_EQ(sprite->color, (core::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(egg->LocalPosition(), (core::Vec3{0, 1, -2}));

    const ShapeRenderer* fade = scene.Find("room/fade")->GetComponent<ShapeRenderer>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->shape, DrawKind::Ellipse);
    EXPECT_EQ(fade->cornerRadius, 0.25f);
    EXPECT_EQ(fade->space, DrawSpace::Screen);
    EXPECT_EQ(scene.Find("room")->Children().size(), 3u);
}

TEST_F(ObjectDefTest, ABadViewNamesThePathOfItsFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths start at $ for the root and count array elements from 0. The two empty objects in the
    // first case are valid definitions and put the fault at index 2. Misspelt field names are
    // refused rather than ignored, and a component without a type is reported as such before its
    // other fields are looked at.
    const Case cases[] = {
        {R"({"children": [{}, {}, {"components": [{"type": "Collider2D", "size": 3}]}]})",
         "$.children[2].components[0].size: expected an array of 2 numbers, got 3"},
        {R"({"children": [{"children": [{"position": [1, "x"]}]}]})",
         "$.children[0].children[0].position[1]: expected a 32-bit float, got \"x\""},
        {R"({"components": [{"type": "ShapeRenderer", "shape": "Star"}]})",
         "$.components[0].shape: expected one of RoundedRect, Ellipse, got \"Star\""},
        {R"({"components": [{"type": "SpriteRenderer", "szie": [1, 1]}]})", "$.components[0].szie: unknown field"},
        {R"({"nmae": "room"})", "$.nmae: unknown field"},
        {R"({"components": [{"size": [1, 1]}]})", "$.components[0].type: missing"},
        {R"({"components": {"type": "Camera"}})", "$.components: expected an array, got {\"type\":\"Camera\"}"},
        {R"({"active": 1})", "$.active: expected true or false, got 1"},
        {R"([])", "$: expected an object, got []"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
}

TEST_F(ObjectDefTest, UnknownTypeNamesAreRefusedWhenReadAndWhenInstantiated) {
    EXPECT_EQ(ErrorOf(R"({"children": [{"components": [{"type": "Rainbow"}]}]})"),
              "$.children[0].components[0].type: unknown component type \"Rainbow\"");

    ObjectDef def;
    def.name = "room";
    def.children.emplace_back().name = "nest";
    // Built by hand, so the reader never saw the name and Instantiate has to catch it. The message
    // is the same as the reader's, path included.
    def.children[0].components.push_back(ComponentDef::Of("Rainbow", SpriteRendererDef{}));
    auto made = Instantiate(scene, def, nullptr);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().code, core::ErrorCode::InvalidArgument);
    EXPECT_EQ(made.error().detail, "$.children[0].components[0].type: unknown component type \"Rainbow\"");
    // The faulty component sits below two sound objects, so the whole tree has to be checked
    // before the first object is made.
    EXPECT_EQ(scene.ObjectCount(), 0u) << "a definition that fails creates nothing";

    // The name is registered this time, but the stored struct is not the one a Camera is made
    // from. It must be refused, not read as if it were.
    def.children[0].components[0] = ComponentDef::Of("Camera", SpriteRendererDef{});
    EXPECT_FALSE(Instantiate(scene, def, nullptr)) << "a definition of the wrong struct";
}

// A game's own component, registered the way the game will.
class Wobble : public Behaviour {
public:
    struct Def {
        float speed = 1;
    };
    explicit Wobble(const Def& def) : speed(def.speed) {}
    float speed;
};

TEST_F(ObjectDefTest, AGameRegistersItsOwnTypeWithOneCall) {
    // Registration takes the type name used in JSON, a function that reads the definition and a
    // function that adds the component. It has to come before any definition that uses the name is
    // read.
    engine.Components().Register<Wobble::Def>(
        "Wobble",
        [](const Json& json) -> core::Result<Wobble::Def> {
            Wobble::Def def;
            DefFields fields(json);
            // The result of Read is not checked here: a bad value is remembered by the fields
            // object and comes out of Finish, as the last expectation of this test shows.
            fields.Read("speed", def.speed);
            if (auto status = fields.Finish(); !status) return core::Fail(status.error());
            return def;
        },
        [](SceneObject& object, const Wobble::Def& def) -> Behaviour& { return object.AddComponent<Wobble>(def); });
    auto def = Read(R"({"name": "toy", "components": [{"type": "Wobble", "speed": 3}]})");
    ASSERT_TRUE(def) << def.error().detail;
    SceneObject* parent = &scene.CreateObject("shelf");
    auto made = Instantiate(scene, *def, parent);
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)->Parent(), parent);
    EXPECT_EQ((*made)->GetComponent<Wobble>()->speed, 3);
    // The reading function sees only its own component's JSON. The path in front of the field name
    // is added by the caller.
    EXPECT_EQ(ErrorOf(R"({"components": [{"type": "Wobble", "speed": "fast"}]})"),
              "$.components[0].speed: expected a 32-bit float, got \"fast\"");
}

}  // namespace
}  // namespace engine
