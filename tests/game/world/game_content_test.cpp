/*
 * Checks how two JSON texts, the catalogue and the rooms, become typed game content or a single
 * error. Most tests take a valid pair of trees, break chosen values, dump the trees and parse the
 * text again, so the faults travel the same way as real content. A failed parse returns one error
 * whose detail holds a line for each problem, and the tests compare those lines by position and by
 * JSON path. Two checks read from a directory instead: the shipped content must load, and an
 * absent folder must be reported.
 */
#include "game/world/game_content.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// The smallest content the loader accepts: one formula, one room.
Json Catalogue() {
    // A new tree is parsed at each call, so a test may edit its copy freely. NeedsFullfillTime is
    // absent from the formula, and the check for the default of 180 depends on that.
    return Json::parse(R"({
        "formulas": [{
            "UniqueId": "formula.bunny", "Name": "Bunny", "Rarity": 0, "FormulaElements": [0, 1],
            "TimeBeforeHatch": 10,
            "UnlockData": [{"elementType": 0, "produces": 1, "countToSpawn": 3}],
            "AnimalTemplate": {"egg": {"image": "egg", "size": [1.6, 2]}, "baby": {"image": "baby", "size": [2, 2]},
                               "adult": {"image": "adult", "size": [2.6, 2.6]}, "hitBox": [1.6, 2]}
        }],
        "formulaElementIcons": [{"formulaFeature": 0, "Icon": "feature_agile", "iconColor": [1, 0.5, 0, 1]}]
    })");
}

Json Rooms() {
    // Nests, spawn positions, needs and decorations hold at least one entry because tests edit
    // them by index. On a non-const tree, operator[] creates a key that is not there instead of
    // failing, so renaming a field here would turn such an edit into an addition.
    return Json::parse(R"({
        "cameraOrthographicSize": 10,
        "rooms": [{
            "roomRarity": 0, "name": "daycare", "roomCenter": [0, 0, -10],
            "cameraBorderLeft": [-9, 0, 0], "cameraBorderRight": [9, 0, 0], "nestsCameraPos": [0, 0, -10],
            "nests": [{"UniqueId": "nest.daycare.1", "position": [-2, -2, 0], "emoticonsPanelDirection": 1}],
            "spawnPositions": [[-6, -5, 0]],
            "groundColliders": [{"center": [0, -5.5], "size": [17, 5]}],
            "needs": [1, 2, 3],
            "background": {"image": "room_daycare", "size": [18, 20]},
            "decorations": [{"image": "bunting", "size": [14, 1.6], "position": [0, 6.8, 0], "sortingOrder": -400}]
        }]
    })");
}

// Success gives an empty list, so a test that expects one problem also fails when bad content is
// accepted. A newline at the end of the detail adds no empty entry, since getline stops there.
std::vector<std::string> Problems(const core::Result<GameContent>& result) {
    std::vector<std::string> lines;
    if (result) return lines;
    std::istringstream in(result.error().detail);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GameContentTest, TheSmallestContentReadsIntoTypedValues) {
    auto content = ParseGameContent(Catalogue().dump(), Rooms().dump());
    ASSERT_TRUE(content) << content.error().Text();
    ASSERT_EQ(content->catalogue.formulas.size(), 1u);
    const GrowFormula& f = content->catalogue.formulas[0];
    EXPECT_EQ(f.UniqueId, "formula.bunny");
    // Enumerations are stored as numbers: elements 0 and 1 must arrive as Agile and Love, and
    // needs 1, 2, 3 as Hungry, Bored, Sleepy. Renumbering an enumerator would change the meaning
    // of stored content and shows up here.
    EXPECT_EQ(f.FormulaElements, (std::vector<FormulaFeature>{FormulaFeature::Agile, FormulaFeature::Love}));
    EXPECT_EQ(f.NeedsFullfillTime, 180) << "a value left out takes its default";
    EXPECT_EQ(f.UnlockData.at(0).produces, NewFormulaElementType::Diamond);
    EXPECT_EQ(content->catalogue.formulaElementIcons.at(0).iconColor, (core::Color{1, 0.5f, 0, 1}));
    ASSERT_EQ(content->rooms.size(), 1u);
    EXPECT_EQ(content->rooms[0].data.needs, (std::vector<Need>{Need::Hungry, Need::Bored, Need::Sleepy}));
    EXPECT_EQ(content->rooms[0].decorations.at(0).position, (core::Vec3{0, 6.8f, 0}));
}

TEST(GameContentTest, TheShippedContentLoads) {
    // These are the real content files of the source tree, so adding or removing a room there
    // means changing the count of 3 below.
    auto content = LoadGameContent(std::string(NESTLING_SOURCE_DIR) + "/content");
    ASSERT_TRUE(content) << content.error().Text();
    EXPECT_FALSE(content->catalogue.formulas.empty());
    EXPECT_EQ(content->rooms.size(), 3u);
}

TEST(GameContentTest, EveryProblemIsListedWithItsFileAndLocation) {
    Json catalogue = Catalogue();
    catalogue["formulas"][0]["Rarity"] = 7;
    // Name is removed after Rarity is spoilt, yet its problem is expected first: the list does not
    // follow the order of the edits. The catalogue's problems come before those of the rooms.
    catalogue["formulas"][0].erase("Name");
    catalogue["formulaElementIcons"][0]["iconColor"] = {1, 0, 0};
    Json rooms = Rooms();
    // 1e300 is valid JSON and fits a double, but a float ends near 3.4e38, so the range check has
    // to catch it and name the single coordinate, index 1.
    rooms["rooms"][0]["roomCenter"][1] = 1e300;
    rooms["rooms"][0]["decorations"][0]["sortingOrder"] = "back";
    auto content = ParseGameContent(catalogue.dump(), rooms.dump());
    ASSERT_FALSE(content);
    EXPECT_EQ(content.error().code, core::ErrorCode::Corrupted);
    auto problems = Problems(content);
    // All five faults must be found in one pass, which means reading goes on after a bad value.
    // The assertion also guards the indexing below.
    ASSERT_EQ(problems.size(), 5u) << content.error().detail;
    EXPECT_THAT(problems[0], HasSubstr("catalogue.json: $.formulas[0].Name: missing"));
    EXPECT_THAT(problems[1], HasSubstr("catalogue.json: $.formulas[0].Rarity: 7 is outside 0..2"));
    EXPECT_THAT(problems[2], HasSubstr("catalogue.json: $.formulaElementIcons[0].iconColor: expected [r, g, b, a]"));
    EXPECT_THAT(problems[3], HasSubstr("rooms.json: $.rooms[0].roomCenter[1]: "));
    EXPECT_THAT(problems[4], HasSubstr("rooms.json: $.rooms[0].decorations[0].sortingOrder: "));
}

// Values a plain conversion would have let through: each must be refused at its own location.
TEST(GameContentTest, ValuesOutsideTheirTypeAreRefusedNotConverted) {
    // One row is one edit to one document; inRooms says which tree the edit receives, and location
    // is the text the problem must contain.
    struct Case {
        const char* name;
        bool inRooms;
        std::function<void(Json&)> apply;
        const char* location;
    };
    // Several values would turn into valid ones if they were cut down. 4294967306 is 2^32 + 10 and
    // keeps 10 in its low 32 bits, -4294967295 keeps 1, and 3.5 truncates to 3: exactly the
    // numbers the unedited documents hold. A converted value would therefore look right, and only
    // a refusal shows that it was checked.
    const Case cases[] = {
        {"a float too large for a float", true, [](Json& r) { r["rooms"][0]["nests"][0]["position"][0] = 1e300; },
         "rooms.json: $.rooms[0].nests[0].position[0]: "},
        {"the view size too large for a float", true, [](Json& r) { r["cameraOrthographicSize"] = -1e39; },
         "rooms.json: $.cameraOrthographicSize: "},
        {"an integer past 32 bits", false, [](Json& c) { c["formulas"][0]["TimeBeforeHatch"] = 4294967306LL; },
         "catalogue.json: $.formulas[0].TimeBeforeHatch: "},
        {"a negative integer past 32 bits", true,
         [](Json& r) { r["rooms"][0]["nests"][0]["emoticonsPanelDirection"] = -4294967295LL; },
         "rooms.json: $.rooms[0].nests[0].emoticonsPanelDirection: "},
        {"an integer with a fraction", false, [](Json& c) { c["formulas"][0]["UnlockData"][0]["countToSpawn"] = 3.5; },
         "catalogue.json: $.formulas[0].UnlockData[0].countToSpawn: "},
        {"an enumeration number it does not have", true, [](Json& r) { r["rooms"][0]["needs"][2] = 6; },
         "rooms.json: $.rooms[0].needs[2]: 6 is outside 0..5"},
        {"an enumeration as text", false, [](Json& c) { c["formulas"][0]["FormulaElements"][1] = "Love"; },
         "catalogue.json: $.formulas[0].FormulaElements[1]: "},
        {"a number as text", false, [](Json& c) { c["formulas"][0]["AnimalTemplate"]["egg"]["size"][0] = "1.6"; },
         "catalogue.json: $.formulas[0].AnimalTemplate.egg.size[0]: "},
        {"an object where a list belongs", true, [](Json& r) { r["rooms"][0]["spawnPositions"] = Json::object(); },
         "rooms.json: $.rooms[0].spawnPositions: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both trees are rebuilt for each row, so an edit from the row before cannot add a second
        // problem.
        Json catalogue = Catalogue();
        Json rooms = Rooms();
        c.apply(c.inRooms ? rooms : catalogue);
        auto problems = Problems(ParseGameContent(catalogue.dump(), rooms.dump()));
        // Exactly one line is expected: a refused value must not cause follow-up problems
        // elsewhere. A failure here ends the whole test, so later rows do not run.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0], HasSubstr(c.location));
    }
}

TEST(GameContentTest, TextThatIsNotJsonAndMissingFilesAreReported) {
    // A catalogue that cannot be parsed must not keep the rooms from being read, hence two
    // problems. With no tree to point into, the location is the bare root $.
    auto both = Problems(ParseGameContent("{\"formulas\": [", "not json"));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_THAT(both[0], HasSubstr("catalogue.json: $: "));
    EXPECT_THAT(both[1], HasSubstr("rooms.json: $: "));

    auto missing = LoadGameContent(std::string(NESTLING_BUILD_DIR) + "/no-such-content");
    ASSERT_FALSE(missing);
    // An absent folder has its own code, NotFound, while content that was read but is wrong gives
    // Corrupted.
    EXPECT_EQ(missing.error().code, core::ErrorCode::NotFound);
    EXPECT_THAT(missing.error().detail, HasSubstr("no-such-content"));
}

}  // namespace
}  // namespace game
