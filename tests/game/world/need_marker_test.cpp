// The stand-in need bubble: one picture per need over its animal, only while the need lasts.
#include "game/world/need_marker.h"

#include <gtest/gtest.h>

#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Matches names that start with the prefix and keeps duplicates, so comparing with a one-element
// list also fails when the same bubble is drawn twice.
std::vector<std::string> NeedPictures(engine::Engine& engine) {
    std::vector<std::string> out;
    for (const engine::DrawItem& item : engine.BuildDrawList().Items())
        if (item.image.Name().rfind("need_", 0) == 0) out.push_back(item.image.Name());
    return out;
}

TEST(NeedMarker, ShowsThePictureOfTheCurrentNeedOverItsAnimalAndNothingWithoutOne) {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};
    world.Start();
    GrowingAnimal* animal = world.GetHouse().AddAnimal(world.content.catalogue.GetFormulaByUniqueId("f.bunny"), true);
    world.Frame();
    DevelopedStage* stage = animal->DevelopedStage();
    ASSERT_NE(stage, nullptr);

    // Unknown expects an empty list; the other needs expect exactly one picture each.
    const std::pair<Need, std::vector<std::string>> cases[] = {
        {Need::Unknown, {}},
        {Need::Hungry, {"need_hungry"}},
        {Need::Bored, {"need_bored"}},
        {Need::Sleepy, {"need_sleepy"}},
        {Need::Bathtub, {"need_bathtub"}},
        {Need::Toilet, {"need_toilet"}},
    };
    for (const auto& [need, pictures] : cases) {
        // No frame runs between this assignment and the draw list, so the marker has to follow the
        // need when the list is built; choosing the picture in a per-frame update would show the
        // previous case's picture.
        stage->state.CurrentNeed = need;
        EXPECT_EQ(NeedPictures(world.engine), pictures) << static_cast<int>(need);
    }

    // A need that draws a bubble is set first, so the empty list below can only be due to hiding
    // the house.
    stage->state.CurrentNeed = Need::Hungry;
    world.GetHouse().HideHouse();
    EXPECT_TRUE(NeedPictures(world.engine).empty()) << "a hidden house shows no bubbles";
}

}  // namespace
}  // namespace game
