/*
 * Builds a house from the content folder in the source tree and compares the resulting scene
 * objects with the authored rooms. Items are matched by name and decorations by their order among
 * the room's children, so the sequence counts as well as the position. Because the borders come
 * from the same content, an edit there can fail this test without any code change.
 */
#include "game/world/house_scene.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "fixture/test_world.h"
#include "game/world/savable_object.h"

namespace game {
namespace {

using testing::TestWorld;

GameContent ShippedContent() {
    // A failed load is recorded but does not end the test; the caller's check that there are rooms
    // does that.
    auto content = LoadGameContent(std::string(NESTLING_SOURCE_DIR) + "/content");
    EXPECT_TRUE(content.has_value()) << content.error().Text();
    return content.value_or(GameContent{});
}

// Decorations are authored in world units: each must stand where it was authored, inside its own
// room, whatever the room's centre.
TEST(HouseSceneTest, EveryDecorationStandsWhereAuthoredInsideItsOwnRoom) {
    TestWorld world{ShippedContent()};
    ASSERT_FALSE(world.content.rooms.empty());
    world.Start();
    for (const RoomContent& room : world.content.rooms) {
        SCOPED_TRACE(room.name);
        engine::SceneObject* roomObject = world.engine.CurrentScene()->Find("House/Room " + room.name);
        ASSERT_NE(roomObject, nullptr);
        std::vector<core::Vec3> placed;
        // Decorations carry no mark of their own, so they are found by exclusion. Another kind of
        // sprite child directly under a room would be counted here and break the size check below.
        for (engine::SceneObject* child : roomObject->Children())
            if (child->Name() != "Background" && child->Name().rfind("Nest ", 0) != 0 &&
                !child->GetComponent<SavableObject>() && child->GetComponent<engine::SpriteRenderer>())
                placed.push_back(child->WorldPosition());
        // The items stand in their own room too, where the content puts them.
        ASSERT_EQ(roomObject->GetComponentsInChildren<SavableObject>(true).size(), room.items.size());
        for (const engine::ObjectDef& item : room.items) {
            SCOPED_TRACE(item.name);
            engine::SceneObject* made = roomObject->Find(item.name);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->WorldPosition(), item.position);
            // Items may stand up to 9 units past either border, decorations may not: with a left
            // border of 10, an item at 1 passes and a decoration at 9.9 fails.
            EXPECT_GE(item.position.x, room.data.cameraBorderLeft.x - 9);
            EXPECT_LE(item.position.x, room.data.cameraBorderRight.x + 9);
        }
        // The counts must agree before the loop pairs the two lists by index.
        ASSERT_EQ(placed.size(), room.decorations.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(room.decorations[i].art.image);
            EXPECT_EQ(placed[i], room.decorations[i].position);
            EXPECT_GE(placed[i].x, room.data.cameraBorderLeft.x);
            EXPECT_LE(placed[i].x, room.data.cameraBorderRight.x);
        }
    }
}

}  // namespace
}  // namespace game
