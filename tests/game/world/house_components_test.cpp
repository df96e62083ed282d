// The house's own component types, named in definitions the way content and views will name them.
#include "game/world/house_components.h"

#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/object_def.h"
#include "engine/scene/scene.h"
#include "game/world/house_nest.h"
#include "platform/json/json.h"

namespace game {
namespace {

// Uses a bare engine with an empty scene instead of a whole test world. The engine must stay
// declared above the scene, because members are initialised in that order and the scene is loaded
// from it. Registration comes before any read, so that the type names in the JSON can be resolved.
struct HouseComponentsTest : ::testing::Test {
    engine::Engine engine{engine::EngineOptions{}};
    engine::Scene& scene = engine.LoadScene([](engine::Scene&) {});

    void SetUp() override { RegisterHouseComponents(engine.Components()); }
    core::Result<engine::ObjectDef> Read(const char* text) {
        // value() expects well-formed JSON, so the errors under test come from reading the
        // definition, not from parsing the text.
        return engine::ReadObjectDef(platform::json::Parse(text).value(), engine.Components());
    }
};

TEST_F(HouseComponentsTest, ANestReadFromJsonCarriesItsIdRoomAndBubbleSide) {
    auto def = Read(R"({"name": "Nest 1", "components": [
        {"type": "HouseNest", "UniqueId": "nest.home.1", "room": "Rare", "emoticonsPanelDirection": 1}]})");
    // Reading only yields a definition; the nest exists once Instantiate has built it in the
    // scene. The room is written by name here, "Rare".
    ASSERT_TRUE(def) << def.error().Text();
    auto made = engine::Instantiate(scene, *def);
    ASSERT_TRUE(made) << made.error().Text();
    HouseNest* nest = (*made)->GetComponent<HouseNest>();
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->UniqueId, "nest.home.1");
    EXPECT_EQ(nest->room, FormulaRarity::Rare);
    EXPECT_EQ(nest->emoticonsPanelDirection, 1);
}

TEST_F(HouseComponentsTest, ABadNestNamesThePathOfItsFault) {
    struct Case {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"components": [{"type": "HouseNest", "room": "Attic"}]})", "$.components[0].room"},
        {R"({"components": [{"type": "HouseNest", "UniqueId": 7}]})", "$.components[0].UniqueId"},
        {R"({"children": [{}, {"components": [{"type": "DevelopedStage", "speed": 2}]}]})",
         "$.children[1].components[0].speed"},
    };
    for (const Case& c : cases) {
        auto def = Read(c.json);
        ASSERT_FALSE(def) << c.json;
        // rfind with position 0 tests whether the detail begins with the path. In the last row the
        // fault sits in the second child, so the path must count the empty first one and say
        // children[1].
        EXPECT_EQ(def.error().detail.rfind(c.fault, 0), 0u) << def.error().detail;
    }
}

}  // namespace
}  // namespace game
