/*
 * Checks skeletal animation from JSON text to draw items. The reader tests feed rigs to
 * ReadSkeletonData and compare either the parsed data or the fault with its path, while the pose
 * test builds a SkeletonData by hand and inspects the world transforms. The remaining tests share
 * a fixture with an engine, a scene and a sample creature: Spawn adds an animated object, Frame
 * advances its time by a delta, and Draw returns the list that is compared by image, position and
 * order. What a check sees therefore depends on the sum of the Frame calls made before it.
 */
#include "engine/animation/skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_cache.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/loop/engine.h"
#include "engine/scene/object_def.h"
#include "engine/scene/scene.h"
#include "platform/json/json.h"
#include "skeleton_fixture.h"

namespace engine {
namespace {

Json Parse(const std::string& text) { return platform::json::Parse(text).value(); }

// Turns a read into one comparable string. Success gives "no error", so a rig that is wrongly
// accepted shows up as a mismatch. The text itself has to be well-formed JSON, since Parse unwraps
// the parser's result directly.
std::string ErrorOf(const std::string& text) {
    auto data = ReadSkeletonData(Parse(text));
    return data ? "no error" : data.error().detail;
}

// Finds the first match in draw order, so for an image used twice, such as a leg, the one further
// back is returned. The result is null without a match and otherwise points into the list, so use
// it before the list is built again.
const DrawItem* ItemWithImage(const DrawList& list, std::string_view image) {
    for (const DrawItem& item : list.Items())
        if (item.image.Name() == image) return &item;
    return nullptr;
}

// Keeps duplicates and draw order, so a slot's place in the order serves as an index into the
// result, as long as the slots before it all draw something.
std::vector<std::string> Images(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.Items()) names.push_back(item.image.Name());
    return names;
}

void ExpectNear(core::Vec3 actual, core::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(SkeletonReaderTest, TheSampleCreatureHasItsPartsAndAnimations) {
    SharedSkeletonData creature = testing::Creature();
    EXPECT_EQ(creature->bones.size(), 10u);
    EXPECT_EQ(creature->slots.size(), 9u);
    ASSERT_EQ(creature->skins.size(), 2u);
    EXPECT_EQ(creature->skins[0].name, "default");
    // A parent is stored as an index into the same bones array, hence the comparison of two
    // indices rather than two names.
    EXPECT_EQ(creature->bones[static_cast<std::size_t>(creature->FindBone("earL"))].parent, creature->FindBone("head"));
    ASSERT_NE(creature->FindAnimation("idle"), nullptr);
    EXPECT_FLOAT_EQ(creature->FindAnimation("idle")->duration, 1.2f);
    EXPECT_FLOAT_EQ(creature->FindAnimation("walk")->duration, 0.6f);
}

TEST(SkeletonReaderTest, ADurationDefaultsToTheLastKey) {
    // No duration is given, so it must come from the keys. The bone timeline ends at 0.75 and the
    // slot timeline at 0.25; the later end counts, not that of the timeline written last.
    auto data = ReadSkeletonData(Parse(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 0.75, "angle": 3}]}},
                             "slots": {"s": {"color": [{"time": 0.25, "color": [1, 0, 0]}]}}}}})"));
    ASSERT_TRUE(data) << data.error().detail;
    EXPECT_FLOAT_EQ(data->FindAnimation("a")->duration, 0.75f);
}

TEST(SkeletonReaderTest, FaultsAreReportedAtTheirPath) {
    // A fragment without outer braces, which the cases complete with their own skins or
    // animations. It holds exactly two slots, a and b, so a draw order of just "a" is incomplete
    // and one of "a", "a" repeats a slot.
    const std::string rig = R"("bones": [{"name": "root"}, {"name": "leg", "parent": "root"}],
                               "slots": [{"name": "a", "bone": "root"}, {"name": "b", "bone": "leg"}])";
    const struct {
        std::string json;
        std::string error;
    } cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         R"($.bones[0].parent: unknown bone (parents come first) "b")"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", R"($.bones[1].name: unknown duplicate bone "a")"},
        {R"({"bones": [{"position": [0, 0]}]})", "$.bones[0].name: a bone needs a name"},
        {R"({"bones": [{"name": "a", "colour": [1, 1, 1]}]})", "$.bones[0].colour: unknown field"},
        {R"({"bones": [{"name": "a", "scale": 2}]})", "$.bones[0].scale: expected an array of 2 numbers, got 2"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
         R"($.slots[0].bone: unknown bone "x")"},
        {"{" + rig + R"(, "skins": {"default": {"nose": {}}}})", R"($.skins.default.nose: unknown slot "nose")"},
        {"{" + rig + R"(, "skins": {"default": {"a": {"pic": {"image": 3}}}}})",
         "$.skins.default.a.pic.image: expected a string"},
        {"{" + rig + R"(, "animations": {"idle": {"bones": {"leg": {"rotate": [{"time": 0.5}, {"time": 0.25}]}}}}})",
         "$.animations.idle.bones.leg.rotate[1].time: keys must be in time order from 0"},
        {"{" + rig + R"(, "animations": {"idle": {"bones": {"leg": {"rotate": [{"time": 0, "angle": "up"}]}}}}})",
         "$.animations.idle.bones.leg.rotate[0].angle: expected a 32-bit"},
        {"{" + rig + R"(, "animations": {"idle": {"bones": {"leg": {"spin": []}}}}})",
         "$.animations.idle.bones.leg.spin: unknown field"},
        {"{" + rig + R"(, "animations": {"idle": {"bones": {"tail": {}}}}})",
         R"($.animations.idle.bones.tail: unknown bone "tail")"},
        {"{" + rig + R"(, "animations": {"idle": {"bones": {"leg": {"scale": [{"curve": "Bouncy"}]}}}}})",
         "$.animations.idle.bones.leg.scale[0].curve: expected one of Linear, Stepped, got \"Bouncy\""},
        {"{" + rig + R"(, "animations": {"idle": {"slots": {"a": {"attachment": [{"time": 0, "name": 1}]}}}}})",
         "$.animations.idle.slots.a.attachment[0].name: expected a string"},
        {"{" + rig + R"(, "animations": {"idle": {"drawOrder": [{"time": 0, "order": ["a"]}]}}})",
         "$.animations.idle.drawOrder[0].order: a draw order lists every slot once"},
        {"{" + rig + R"(, "animations": {"idle": {"drawOrder": [{"time": 0, "order": ["a", "a"]}]}}})",
         R"($.animations.idle.drawOrder[0].order: unknown or repeated slot "a")"},
        {R"({"animations": []})", "$.animations: expected an object"},
        {R"([])", "$: expected an object"},
    };
    for (const auto& c : cases) {
        std::string error = ErrorOf(c.json);
        // Only the first c.error.size() characters are compared, so an expected text may stop
        // early: "expected a 32-bit" matches whatever follows it. An error shorter than the
        // expectation still fails, because substr then returns all of it.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.json;
    }
}

TEST(SkeletonPoseTest, ChildBonesFollowTheirParentsRotationScaleAndPosition) {
    auto data = std::make_shared<SkeletonData>();
    // Parent -1 marks a root. The arm below names its parent by index, 0, and comes after it in
    // the array.
    data->bones.push_back({"root", -1, {{1, 0}, 90, {2, 2}}});
    data->bones.push_back({"arm", 0, {{1, 0}, 0, {1, 1}}});
    Skeleton skeleton(data);
    // The root scales the arm's offset (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds
    // its own position (1, 0), which gives (1, 2).
    const BoneWorld& arm = skeleton.World()[1];
    EXPECT_NEAR(arm.position.x, 1, 1e-5f);
    EXPECT_NEAR(arm.position.y, 2, 1e-5f);
    EXPECT_NEAR(arm.Rotation(), 90, 1e-4f);
    EXPECT_NEAR(arm.Scale().x, 2, 1e-5f);
    // Apply maps a point from the bone's space to the world. The arm inherits scale 2 and 90
    // degrees, so (0.5, 0) becomes (1, 0), then (0, 1), and lands at (1, 3).
    core::Vec2 tip = arm.Apply({0.5f, 0});
    EXPECT_NEAR(tip.x, 1, 1e-5f);
    EXPECT_NEAR(tip.y, 3, 1e-5f);
}

// Members are initialised in the order of declaration, so engine has to stay above scene, which
// refers to a scene the engine loads. The creature is shared data: several spawned objects can use
// it at once while each keeps its own pose.
struct SkeletonAnimationTest : ::testing::Test {
    Engine engine{EngineOptions{}};
    Scene& scene = engine.LoadScene([](Scene&) {});
    SharedSkeletonData creature = testing::Creature();

    SkeletonAnimation& Spawn(core::Vec3 at, core::Vec3 scale = {1, 1, 1}) {
        SceneObject& o = scene.CreateObject("creature");
        o.SetLocalPosition(at);
        o.SetLocalScale(scale);
        return o.AddComponent<SkeletonAnimation>(creature);
    }
    const DrawList& Draw() { return engine.BuildDrawList(); }
};

// All nine slots show an attachment here, so the list has nine items, the first one furthest back.
// Paired parts share an image and therefore appear twice in a row.
TEST_F(SkeletonAnimationTest, SlotsAreDrawnBackToFrontAtTheirBones) {
    Spawn({5, 0, 2});
    const DrawList& list = Draw();
    EXPECT_EQ(Images(list),
              (std::vector<std::string>{"creatures/sample/tail", "creatures/sample/leg", "creatures/sample/leg",
                                        "creatures/sample/body", "creatures/sample/ear", "creatures/sample/ear",
                                        "creatures/sample/head", "creatures/sample/eye", "creatures/sample/eye"}));
    const DrawItem* head = ItemWithImage(list, "creatures/sample/head");
    // The object's position is added to the rig's own coordinates: the head sits 1.15 above the
    // rig's origin, and z comes from the object unchanged.
    ExpectNear(head->position, {5, 1.15f, 2});
    EXPECT_EQ(head->size, (core::Vec2{0.8f, 0.7f}));
    EXPECT_EQ(head->space, DrawSpace::World);
    // The tail hangs 0.25 along a bone turned 30 degrees.
    const DrawItem& tail = list.Items()[0];
    // 0.5236 is 30 degrees in radians. With the bone at (-0.45, 0.65) in the rig, the item's
    // position comes to about (4.767, 0.775).
    ExpectNear(tail.position, {5 - 0.45f + 0.25f * std::cos(0.5236f), 0.65f + 0.25f * std::sin(0.5236f), 2});
    EXPECT_NEAR(tail.rotation, 30, 1e-3f);
}

// Rotation and a positive size alone cannot express a mirror image. The tail's direction of 30
// degrees becomes 150, which is written as a flip followed by a turn of -30, while the size stays
// positive. Its x goes from about -0.233 in the rig to 0.467.
TEST_F(SkeletonAnimationTest, AMirroredObjectMirrorsItsParts) {
    Spawn({0, 0, 0}, {-2, 2, 1});
    const DrawList& list = Draw();
    const DrawItem& tail = list.Items()[0];
    EXPECT_GT(tail.position.x, 0);
    EXPECT_NEAR(tail.rotation, -30, 1e-3f);
    EXPECT_TRUE(tail.flipX);
    EXPECT_NEAR(tail.size.x, 1.0f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, TimelinesMoveBonesSwapAttachmentsAndReorderSlots) {
    SkeletonAnimation& walker = Spawn({0, 0, 0});
    SkeletonAnimation& idler = Spawn({3, 0, 0});
    walker.Play("walk", true);
    idler.Play("idle", true);
    // The keyed angles are offsets from the bone's setup rotation, so the expected values are
    // built on it.
    const float walkTail = creature->bones[static_cast<std::size_t>(creature->FindBone("tail"))].setup.rotation;
    const int tail = creature->FindBone("tail");
    const int legL = creature->FindSlot("legL"), legR = creature->FindSlot("legR");
    // The tail goes from -10 to +10 degrees over the first 0.3 seconds and then holds. Hence 0.15
    // gives -10 + 20 * 0.5 = 0, and 0.29 gives about 9.33. With legRBehind true the check wants
    // legR later in the draw order than legL, with false earlier, so the two have to swap between
    // 0.29 and 0.45.
    const struct {
        float at;
        float tailRotation;  // stepped at 0.3: linear before, held after
        bool legRBehind;
    } samples[] = {
        {0.15f, walkTail + 0, true}, {0.29f, walkTail - 10 + 20 * 0.29f / 0.3f, true}, {0.45f, walkTail + 10, false}};
    float now = 0;
    for (const auto& s : samples) {
        // Frame takes the time passed, not a point in time, so the steps are 0.15, 0.14 and 0.16.
        engine.Frame(s.at - now, 0);
        now = s.at;
        EXPECT_NEAR(walker.GetSkeleton().Bones()[static_cast<std::size_t>(tail)].rotation, s.tailRotation, 1e-3f)
            << s.at;
        const auto& order = walker.GetSkeleton().DrawOrder();
        // DrawOrder holds slot indices, so a slot's rank has to be searched for; a lower rank is
        // drawn earlier.
        auto position = [&](int slot) { return std::find(order.begin(), order.end(), slot) - order.begin(); };
        EXPECT_EQ(position(legR) < position(legL), !s.legRBehind) << s.at;
    }
    engine.Frame(1.05f - now, 0);  // idle blinks from 1.0 to 1.1
    // The walker's nine items take places 0 to 8 and the idler's 9 to 17. The eyes are the last
    // two of each group, so 16 is the idler's first eye.
    EXPECT_EQ(Images(Draw())[16], "creatures/sample/eye_closed");
    // This brings the time to 1.15, after the blink and still before the 1.2 seconds at which idle
    // starts over.
    engine.Frame(0.1f, 0);
    EXPECT_EQ(Images(Draw())[16], "creatures/sample/eye");
}

TEST_F(SkeletonAnimationTest, ANamedSkinReplacesOnlyWhatItHas) {
    core::CapturingLogSink log;
    SkeletonAnimation& spotted = Spawn({0, 0, 0});
    EXPECT_TRUE(spotted.SetSkin("spotted"));
    // An unknown name is refused and logged, and the skin in use stays as it was, as the SkinName
    // check below confirms. The sink has to exist before this call to catch the message.
    EXPECT_FALSE(spotted.SetSkin("striped"));
    EXPECT_TRUE(log.Contains("unknown skin \"striped\""));
    EXPECT_EQ(spotted.GetSkeleton().SkinName(), "spotted");
    std::vector<std::string> images = Images(Draw());
    // A skin does not change the order of the slots: 3 is still the body and 6 the head. The head
    // keeps its usual picture, because a skin overrides only the slots it has pictures for.
    EXPECT_EQ(images[3], "creatures/sample/body_spotted");
    EXPECT_EQ(images[6], "creatures/sample/head");
    spotted.SetSkin("");
    EXPECT_EQ(Images(Draw())[3], "creatures/sample/body");
}

TEST_F(SkeletonAnimationTest, DefinitionsShareOneLoadedSkeletonAndStartTheirAnimation) {
    // The reader must be in place before the objects come to life, since that is when their
    // skeleton path gets read.
    engine.Skeletons().SetContentReader(testing::ReadSourceFile);
    std::string path = testing::kCreaturePath;
    auto def = ReadObjectDef(Parse(R"({"name": "pair", "children": [
        {"name": "a", "components": [{"type": "SkeletonAnimation", "skeleton": ")" +
                                   path +
                                   R"(", "animation": "walk", "timeScale": 2, "sortingOrder": 4}]},
        {"name": "b", "components": [{"type": "SkeletonAnimation", "skeleton": ")" +
                                   path + R"(", "skin": "spotted", "animation": "idle", "loop": false}]}]})"),
                             engine.Components());
    ASSERT_TRUE(def) << def.error().detail;
    ASSERT_TRUE(Instantiate(scene, *def));
    auto* a = scene.Find("pair/a")->GetComponent<SkeletonAnimation>();
    auto* b = scene.Find("pair/b")->GetComponent<SkeletonAnimation>();
    // Both components name the same path, so they have to end up with the same data object and not
    // with two equal copies. The addresses are compared for that reason.
    EXPECT_EQ(&a->State().Data(), &b->State().Data());
    EXPECT_EQ(engine.Skeletons().Size(), 1u);
    engine.Frame(0.1, 0);
    EXPECT_EQ(a->State().CurrentName(), "walk");
    // timeScale 2 doubles the frame's 0.1 seconds to 0.2. The walk lasts 0.6, so it has not looped
    // yet.
    EXPECT_NEAR(a->State().CurrentTime(), 0.2f, 1e-5f);
    EXPECT_EQ(b->GetSkeleton().SkinName(), "spotted");
    EXPECT_FALSE(b->State().CurrentLoops());
    EXPECT_EQ(a->sortingOrder, 4);
}

TEST_F(SkeletonAnimationTest, AHiddenRigIsReadWhenFirstShownOrAskedAbout) {
    int reads = 0;
    engine.Skeletons().SetContentReader([&](const std::string& p) {
        ++reads;
        return testing::ReadSourceFile(p);
    });
    std::string path = testing::kCreaturePath;
    // The hidden rig spells its path with a leading "./", so it does not match the entry loaded
    // for the shown one and needs a read of its own. With the same spelling the count could not
    // tell when the hidden rig is loaded.
    auto def = ReadObjectDef(Parse(R"({"name": "looks", "children": [
        {"name": "shown", "components": [{"type": "SkeletonAnimation", "skeleton": ")" +
                                   path + R"(", "animation": "walk"}]},
        {"name": "hidden", "active": false, "components": [{"type": "SkeletonAnimation", "skeleton": "./)" +
                                   path + R"(", "skin": "spotted", "animation": "idle"}]}]})"),
                             engine.Components());
    ASSERT_TRUE(def) << def.error().detail;
    ASSERT_TRUE(Instantiate(scene, *def));
    engine.Frame(0.1, 0);
    EXPECT_EQ(reads, 1);
    SceneObject& hidden = *scene.Find("looks/hidden");
    // Activating the object reads its skeleton at once, so the count is checked before another
    // frame runs.
    hidden.SetActive(true);
    EXPECT_EQ(reads, 2);
    engine.Frame(0.1, 0);
    // Shown late, it starts as it was defined.
    auto* look = hidden.GetComponent<SkeletonAnimation>();
    EXPECT_EQ(look->State().CurrentName(), "idle");
    EXPECT_EQ(look->GetSkeleton().SkinName(), "spotted");
}

TEST_F(SkeletonAnimationTest, AnInlineSkeletonAndItsFaultsReadThroughTheDefinition) {
    auto good = engine.Components().Read(Parse(R"({"type": "SkeletonAnimation",
        "skeleton": {"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "dot"}],
                     "skins": {"default": {"s": {"dot": {"image": "fx/dot"}}}}}})"));
    ASSERT_TRUE(good) << good.error().detail;
    // Faults of an inline skeleton carry the place of the field that holds it: what
    // ReadSkeletonData reports as $.bones[0] appears here as $.skeleton.bones[0]. The fault comes
    // out of Read itself, before an object is involved.
    auto bad = engine.Components().Read(
        Parse(R"({"type": "SkeletonAnimation", "skeleton": {"bones": [{"name": "root", "parent": "sky"}]}})"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().detail, R"($.skeleton.bones[0].parent: unknown bone (parents come first) "sky")");
}

TEST_F(SkeletonAnimationTest, AScreenPreviewIsPlacedInPixelsWithYDown) {
    auto def = engine.Components().Read(
        Parse(R"({"type": "SkeletonGraphic", "skeleton": "creature", "animation": "idle", "pixelsPerUnit": 100})"));
    ASSERT_TRUE(def) << def.error().detail;
    // The definition above was read while this name was still unknown, so reading does not resolve
    // it. The skeleton is registered ahead of Build, which needs it for drawing.
    engine.Skeletons().Add("creature", creature);
    SceneObject& panel = scene.CreateObject("preview");
    panel.SetLocalPosition({100, 200, 0});
    ASSERT_TRUE(engine.Components().Build(panel, *def));
    const DrawItem* head = ItemWithImage(Draw(), "creatures/sample/head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->space, DrawSpace::Screen);
    // At 100 pixels per unit the head's height of 1.15 becomes 115 pixels. Screen y grows
    // downwards, so up means subtracting: 200 - 115 = 85. The width of 0.8 becomes 80.
    ExpectNear(head->position, {100, 200 - 115, 0});
    EXPECT_NEAR(head->size.x, 80, 1e-3f);
}

TEST_F(SkeletonAnimationTest, AMissingSkeletonIsLoggedAndDrawsNothing) {
    core::CapturingLogSink log;
    SceneObject& o = scene.CreateObject("ghost");
    SkeletonAnimationDef def;
    def.skeleton = "creatures/none.json";
    def.animation = "idle";
    // A failed load still leaves a component that can be called: it has no data, Play answers
    // false and nothing is drawn. The log line with the path reports the failure, so the sink is
    // set up first.
    auto& ghost = o.AddComponent<SkeletonAnimation>(def);
    engine.Frame(0.1, 0);
    EXPECT_FALSE(ghost.HasData());
    EXPECT_TRUE(log.Contains("creatures/none.json"));
    EXPECT_FALSE(ghost.Play("walk", true));
    EXPECT_TRUE(Draw().Empty());
}

}  // namespace
}  // namespace engine
