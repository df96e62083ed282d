/*
 * Holds the authored JSON and SVG files to the rules in content_rules.h, then breaks copies of
 * them to prove that each broken rule is named. The ShippedContent fixture reads the three
 * documents anew for every test and keeps both the raw JSON and the loaded GameContent, since some
 * tests walk the text as written and others the parsed result. ContentFault builds on it: one
 * entry of kFaults edits the raw JSON, which is loaded again and must fail with the expected
 * words, either in the loader or in a check. The ContentChecks tests need no shipped files and
 * feed small inline samples to the picture, key and id list functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/lab/lab_content_checks.h"
#include "game/world/effect_names.h"
#include "tests/content/content_rules.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// An unset variable gives an empty path, which SetUp turns into a failure with a clear message.
fs::path SourceDir() {
    const char* dir = std::getenv("NESTLING_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// A file that cannot be opened gives an empty string and no error, so callers have to test for the
// file or for an empty result themselves. Binary mode keeps line endings as they are on disk.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fatal failure in SetUp makes GoogleTest skip the test body, so tests can rely on the documents
// being parsed and content being filled.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override {
        _root = SourceDir();
        ASSERT_FALSE(_root.empty()) << "NESTLING_SOURCE_DIR is not set";
        ASSERT_TRUE(fs::is_regular_file(_root / "content/catalogue.json"));
        ASSERT_TRUE(fs::is_regular_file(_root / "content/rooms.json"));
        catalogue = json::parse(ReadText(_root / "content/catalogue.json"));
        rooms = json::parse(ReadText(_root / "content/rooms.json"));
        effects = json::parse(ReadText(_root / "content/effects.json"));
        // The loader takes text, so the parsed documents are written out again. Load does the same
        // with edited ones, so shipped and broken content go through the same steps.
        auto loaded = game::ParseGameContent(catalogue.dump(), rooms.dump(), effects.dump());
        ASSERT_TRUE(loaded) << loaded.error().Text();
        content = std::move(*loaded);
    }

    // Loads documents a test has changed and returns the result unasserted, because a refusal is a
    // valid outcome for a fault. Effects are not passed, as a fault edits only the catalogue or
    // the rooms.
    static core::Result<game::GameContent> Load(const json& catalogueJson, const json& roomsJson) {
        return game::ParseGameContent(catalogueJson.dump(), roomsJson.dump());
    }

    fs::path ArtDir() const { return _root / "content/art"; }
    fs::path Root() const { return _root; }

    // Each test has its own fixture object, so these may be edited freely without affecting
    // another test. Editing them does not change content, which was built earlier from the shipped
    // text.
    json catalogue;
    json rooms;
    json effects;
    game::GameContent content;

private:
    fs::path _root;
};

TEST_F(ShippedContent, CatalogueMeetsTheGamesRules) { EXPECT_THAT(CheckCatalogue(content.catalogue), IsEmpty()); }

// The checks the game itself runs at start, which log an error for each problem: the guided first
// board's kinds, boards that can be solved.
TEST_F(ShippedContent, CatalogueMeetsTheLaboratorysRules) {
    EXPECT_THAT(game::CheckLabContent(content.catalogue), IsEmpty());
}

TEST_F(ShippedContent, RoomsMeetTheGamesRules) { EXPECT_THAT(CheckRooms(content), IsEmpty()); }

// The game is playable before anything is bought: every need a room can draw is served there by
// an item that is not sold in the shop. Item ids are saved, so none may repeat.
TEST_F(ShippedContent, EveryNeedOfARoomIsServedThereByAnItemThatNeedsNoBuying) {
    // Indexed by the need's number in rooms.json, so the order matters: a need of 3 looks for an
    // item whose needType is "Sleepy". The loader accepts only 0..5 and SetUp has already loaded
    // this document, so the index stays within the six names.
    const char* needNames[] = {"Unknown", "Hungry", "Bored", "Sleepy", "Bathtub", "Toilet"};
    std::vector<std::string> ids;
    for (const json& room : rooms["rooms"]) {
        SCOPED_TRACE(room["name"].get<std::string>());
        // Reset for each room, because an item in one room does not serve another, while ids
        // collects over all rooms to find repeats between them.
        std::vector<std::string> served;
        // A std::function, because the lambda has to call itself to reach items nested under
        // "children".
        std::function<void(const json&)> walk = [&](const json& object) {
            for (const json& c : object.value("components", json::array())) {
                // Nest ids are left out here; CheckRooms reports repeated ones.
                if (c.contains("UniqueId") && c["type"] != "HouseNest") ids.push_back(c["UniqueId"]);
                // A missing SoldInTheShop counts as sold, so an item serves a need here only if it
                // says false outright.
                if (c.contains("needType") && !c.value("SoldInTheShop", true)) served.push_back(c["needType"]);
            }
            for (const json& child : object.value("children", json::array())) walk(child);
        };
        for (const json& item : room.value("items", json::array())) walk(item);
        for (const json& need : room["needs"]) EXPECT_THAT(served, Contains(needNames[need.get<int>()]));
    }
    // adjacent_find sees only neighbours, so the ids are sorted first to bring equal ones
    // together.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(ShippedContent, EveryPictureKeyHasAnAuthoredPicture) {
    // A key is the file name without its extension: "shadow" stands for content/art/shadow.svg.
    auto exists = [&](const std::string& key) { return fs::is_regular_file(ArtDir() / (key + ".svg")); };
    EXPECT_THAT(CheckImageKeys(catalogue, exists), IsEmpty());
    EXPECT_THAT(CheckImageKeys(rooms, exists), IsEmpty());
    EXPECT_THAT(CheckImageKeys(effects, exists), IsEmpty());
}

// Works in two directions: each name in kEffectNames must have a loaded effect with components,
// and each component in the document, whether its effect is in that list or not, must name an
// image. A missing image member reads as an empty string and fails too.
TEST_F(ShippedContent, EveryEffectTheHouseCreatesIsAuthoredAndDrawsAPicture) {
    for (std::string_view name : game::kEffectNames) {
        SCOPED_TRACE(std::string(name));
        auto def = std::find_if(content.effects.begin(), content.effects.end(),
                                [&](const engine::ObjectDef& d) { return d.name == name; });
        // Fatal, because the next line dereferences def.
        ASSERT_NE(def, content.effects.end());
        EXPECT_FALSE(def->components.empty());
    }
    for (const json& e : effects["effects"])
        for (const json& c : e["components"]) EXPECT_FALSE(c.value("image", "").empty()) << e["name"];
}

TEST_F(ShippedContent, EveryReleasedIdIsStillDefined) {
    auto released = ParseIdList(ReadText(Root() / "tests/content/released_ids.txt"));
    // A missing or blank list would leave nothing to check and the test would pass, so an empty
    // one is a failure.
    ASSERT_FALSE(released.empty());
    EXPECT_THAT(CheckReleasedIds(released, content), IsEmpty());
}

TEST_F(ShippedContent, EveryPictureStandsAlone) {
    // Counted so that a folder without any .svg file fails instead of passing with nothing
    // checked.
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(ArtDir())) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        EXPECT_THAT(CheckPicture(entry.path().filename().string(), ReadText(entry.path())), IsEmpty());
    }
    EXPECT_GT(pictures, 0);
}

// Each fault is one change to the shipped content that the game could not live with; the loader
// (for what does not read) or the checks (for what breaks a rule) must name it. Starting from the
// real files keeps every other rule satisfied.
struct Fault {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    // Selects both the document that apply receives and, if the result still loads, the check that
    // runs on it.
    bool inRooms;
    std::function<void(json&)> apply;
    // A part of the expected message, matched as a substring, so it should be specific enough not
    // to fit another problem.
    const char* reported;
};

// GoogleTest finds this by argument lookup, so it has to stay in Fault's namespace; without it a
// failing parameter is printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// On a non-const array, operator[] past the end adds null entries instead of failing, so the index
// must be one the shipped list really has.
json& Formula(json& catalogue, std::size_t i) { return catalogue["formulas"][i]; }
json& Room(json& rooms, std::size_t i) { return rooms["rooms"][i]; }

// Messages beginning with "$." are the loader's and give the path to the bad value. The indices
// rely on the shipped order: formulas 3 and 4 sit on either side of a rarity step, formula 8 is
// Legendary, and the last formula is one of four Legendaries, so removing it leaves 3. Adding or
// moving formulas means revisiting these entries.
const Fault kFaults[] = {
    {"DuplicateFormulaId", false, [](json& c) { Formula(c, 1)["UniqueId"] = Formula(c, 0)["UniqueId"]; },
     "duplicate UniqueId"},
    {"EmptyFormulaId", false, [](json& c) { Formula(c, 2)["UniqueId"] = ""; }, "UniqueId is missing or empty"},
    {"RarityOutOfRange", false, [](json& c) { Formula(c, 11)["Rarity"] = 3; },
     "$.formulas[11].Rarity: 3 is outside 0..2"},
    {"RarityAsText", false, [](json& c) { Formula(c, 11)["Rarity"] = "Legendary"; }, "$.formulas[11].Rarity: expected"},
    {"FeatureOutOfRange", false,
     [](json& c) {
         // Feature 4 is one past the last, 3, and stands at index 1 of the recipe, hence the [1]
         // that ends the path.
         Formula(c, 1)["FormulaElements"] = {1, 4};
     },
     "$.formulas[1].FormulaElements[1]: 4 is outside 0..3"},
    {"FeatureRepeatedBackToBack", false,
     [](json& c) {
         Formula(c, 1)["FormulaElements"] = {2, 2};
     },
     "repeats back to back"},
    {"FirstRecipeTooLong", false,
     [](json& c) {
         Formula(c, 0)["FormulaElements"] = {0, 1};
     },
     "the first formula needs 1..1"},
    {"LegendaryRecipeTooShort", false,
     [](json& c) {
         // Both features are in range and differ, so the length is what breaks the rule: 2 where
         // Legendary needs 3..4.
         Formula(c, 8)["FormulaElements"] = {2, 1};
     },
     "Legendary needs 3..4"},
    {"SameFeaturesTwice", false, [](json& c) { Formula(c, 3)["FormulaElements"] = Formula(c, 1)["FormulaElements"]; },
     "same features as"},
    {"RareBeforeCommon", false, [](json& c) { std::swap(Formula(c, 3), Formula(c, 4)); },
     "listed after a rarer formula"},
    {"TooFewLegendaries", false, [](json& c) { c["formulas"].erase(c["formulas"].size() - 1); },
     "3 Legendary formulas"},
    {"SecondFormulaUnlocked", false, [](json& c) { Formula(c, 1)["UnlockedByDefault"] = true; },
     "must not be unlocked by default"},
    {"FirstFormulaLocked", false, [](json& c) { Formula(c, 0)["UnlockedByDefault"] = false; },
     "must be unlocked by default"},
    {"SlowCommonHatch", false, [](json& c) { Formula(c, 0)["TimeBeforeHatch"] = 300; }, "TimeBeforeHatch 300"},
    {"LongNeed", false, [](json& c) { Formula(c, 0)["NeedsFullfillTime"] = 180; }, "NeedsFullfillTime 180"},
    {"UnknownPieceKind", false, [](json& c) { Formula(c, 0)["UnlockData"][0]["elementType"] = 8; },
     "$.formulas[0].UnlockData[0].elementType: 8 is outside 0..7"},
    {"PieceProducesItself", false,
     [](json& c) {
         // Copied from the piece itself, so the fault holds whatever kind is shipped there.
         auto& piece = Formula(c, 0)["UnlockData"][0];
         piece["produces"] = piece["elementType"];
     },
     "produces its own elementType"},
    {"TooManyPiecesToSpawn", false, [](json& c) { Formula(c, 0)["UnlockData"][0]["countToSpawn"] = 12; },
     "countToSpawn 12"},
    // Only the guided first board may name a kind it alone lays out.
    {"NoPiecesOfAKindOnARandomBoard", false, [](json& c) { Formula(c, 2)["UnlockData"][0]["countToSpawn"] = 0; },
     "countToSpawn 0"},
    {"OnePieceKind", false, [](json& c) { Formula(c, 0)["UnlockData"].erase(1); }, "needs 2..4"},
    {"NoEggPicture", false, [](json& c) { Formula(c, 0)["AnimalTemplate"].erase("egg"); },
     "$.formulas[0].AnimalTemplate.egg: missing"},
    {"NoSilhouette", false, [](json& c) { Formula(c, 0)["SilhouetteAdultSprite"] = ""; },
     "SilhouetteAdultSprite is missing"},
    {"MissingFeatureIcon", false, [](json& c) { c["formulaElementIcons"].erase(2); }, "feature 2 has 0 icons"},
    {"TwoIconsForOneFeature", false, [](json& c) { c["formulaElementIcons"][1]["formulaFeature"] = 0; },
     "feature 0 has 2 icons"},
    {"IconColourOutOfRange", false,
     [](json& c) {
         c["formulaElementIcons"][0]["iconColor"] = {230, 159, 0, 1};
     },
     "iconColor"},

    {"LegendaryRoomMarkedRare", true, [](json& r) { Room(r, 2)["roomRarity"] = 1; }, "Legendary has 0 rooms"},
    {"TooFewNests", true,
     [](json& r) {
         // Trimmed to two, one below the minimum of three, however many nests the room ships with.
         auto& nests = Room(r, 0)["nests"];
         while (nests.size() > 2) nests.erase(nests.size() - 1);
     },
     "needs at least 3 nests"},
    {"NestIdReusedInAnotherRoom", true,
     [](json& r) { Room(r, 1)["nests"][0]["UniqueId"] = Room(r, 0)["nests"][0]["UniqueId"]; }, "duplicate nest id"},
    {"EmptyNestId", true, [](json& r) { Room(r, 0)["nests"][1]["UniqueId"] = ""; }, "UniqueId is missing"},
    {"NestHangingOverTheBorder", true,
     [](json& r) {
         // The centre is inside, but half the nest would be in the next room.
         double left = Room(r, 1)["cameraBorderLeft"][0].get<double>();
         // Measured from the room's own left border, so the fault survives the room being moved.
         Room(r, 1)["nests"][0]["position"][0] = left + 0.5;
     },
     "outside the room's borders"},
    {"NestInTheCeiling", true, [](json& r) { Room(r, 0)["nests"][0]["position"][1] = 14; },
     "outside the room's borders"},
    {"NestsOverlapping", true,
     [](json& r) {
         // Puts nest 1 a distance of 1.5 to the side of nest 0, under the required 2.8, and leaves
         // its height alone.
         auto& nests = Room(r, 0)["nests"];
         nests[1]["position"][0] = nests[0]["position"][0].get<double>() + 1.5;
     },
     "nests stand at least 2.8 apart"},
    {"PanelPointsNowhere", true, [](json& r) { Room(r, 0)["nests"][0]["emoticonsPanelDirection"] = 0; },
     "emoticonsPanelDirection"},
    {"SpawnOnTheWall", true, [](json& r) { Room(r, 0)["spawnPositions"][0][1] = 2.0; }, "is not on the floor"},
    {"SpawnInTheNextRoom", true, [](json& r) { Room(r, 0)["spawnPositions"][0][0] = Room(r, 1)["roomCenter"][0]; },
     "outside the room's borders"},
    {"UnknownNeed", true,
     [](json& r) {
         // Need 6 is one past the highest, 5, and sits at index 2, which the path in the message
         // repeats.
         Room(r, 0)["needs"] = {1, 2, 6};
     },
     "$.rooms[0].needs[2]: 6 is outside 0..5"},
    {"TooFewNeeds", true,
     [](json& r) {
         // Both needs are valid numbers, so the document loads and it is CheckRooms that objects
         // to having two.
         Room(r, 0)["needs"] = {1, 2};
     },
     "has 2 needs"},
    {"DecorationInFrontOfCreatures", true, [](json& r) { Room(r, 0)["decorations"][0]["sortingOrder"] = 0; },
     "sortingOrder 0"},
    {"NoBackground", true, [](json& r) { Room(r, 0).erase("background"); }, "$.rooms[0].background: missing"},
};

class ContentFault : public ShippedContent, public testing::WithParamInterface<Fault> {};

// The edit is made before loading, so a fault can surface in two places. If the loader refuses the
// document, its error must carry the text; otherwise the matching check must list it. Contains
// lets other problems appear beside it: giving icon 1 to feature 0 leaves feature 0 with two icons
// and also takes one away from feature 1.
TEST_P(ContentFault, IsReported) {
    const Fault& fault = GetParam();
    fault.apply(fault.inRooms ? rooms : catalogue);
    auto loaded = Load(catalogue, rooms);
    if (!loaded) {
        EXPECT_THAT(loaded.error().detail, HasSubstr(fault.reported));
        return;
    }
    Problems problems = fault.inRooms ? CheckRooms(*loaded) : CheckCatalogue(loaded->catalogue);
    EXPECT_THAT(problems, Contains(HasSubstr(fault.reported)));
}

INSTANTIATE_TEST_SUITE_P(OneChangeFromShipped, ContentFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& fault) { return std::string(fault.param.name); });

TEST(ContentChecks, PictureKeysAreFoundAtAnyDepthAndOnlyUnderPictureNames) {
    json doc = json::parse(R"({
        "a": {"b": [{"image": "deep"}]},
        "SilhouetteEggSprite": "sprite",
        "icons": [{"Icon": "badge"}],
        "name": "not_a_picture",
        "UniqueId": "formula.not_a_picture"
    })");
    std::vector<std::string> asked;
    // Answers no to everything, so each key that is looked up becomes a problem, and asked shows
    // that "name" and "UniqueId" values were never taken for pictures.
    auto none = [&](const std::string& key) {
        asked.push_back(key);
        return false;
    };
    EXPECT_THAT(CheckImageKeys(doc, none),
                UnorderedElementsAre(HasSubstr("deep"), HasSubstr("sprite"), HasSubstr("badge")));
    EXPECT_THAT(asked, UnorderedElementsAre("deep", "sprite", "badge"));
}

TEST(ContentChecks, AMissingPictureIsReportedOncePerKey) {
    json doc = json::parse(R"({"x": [{"image": "shadow"}, {"image": "shadow"}, {"image": "nest_back"}]})");
    auto onlyNest = [](const std::string& key) { return key == "nest_back"; };
    // ElementsAre demands exactly one problem: "shadow" is used twice but reported once, and
    // "nest_back" exists.
    EXPECT_THAT(CheckImageKeys(doc, onlyNest), ElementsAre(HasSubstr("content/art/shadow.svg")));
}

TEST_F(ShippedContent, ReleasedIdsMayGrowButNeverShrink) {
    std::vector<std::string> released = {"formula.fox", "nest.home.2"};
    // Confirms that both ids are in the shipped content; otherwise the failures expected below
    // could come from the wrong cause.
    ASSERT_THAT(CheckReleasedIds(released, content), IsEmpty());

    // Each case starts from its own copy of content, so the added, renamed and removed entries do
    // not mix.
    game::GameContent grown = content;
    game::GrowFormula extra = grown.catalogue.formulas[0];
    extra.UniqueId = "formula.new_kind";
    grown.catalogue.formulas.push_back(extra);
    EXPECT_THAT(CheckReleasedIds(released, grown), IsEmpty());

    game::GameContent renamed = content;
    for (game::GrowFormula& f : renamed.catalogue.formulas) {
        if (f.UniqueId == "formula.fox") f.UniqueId = "formula.red_fox";
    }
    EXPECT_THAT(CheckReleasedIds(released, renamed), ElementsAre(HasSubstr("formula.fox")));

    game::GameContent moved = content;
    // Removes the second nest of the second room, the one that carries nest.home.2, so the report
    // must name that id alone.
    moved.rooms[1].nests.erase(moved.rooms[1].nests.begin() + 1);
    EXPECT_THAT(CheckReleasedIds(released, moved), ElementsAre(HasSubstr("nest.home.2")));
}

// The sample covers a carriage return before the newline, a line of spaces only, an id with spaces
// around it that must be trimmed, and a commented id that must not be returned.
TEST(ContentChecks, IdListSkipsCommentsBlanksAndLineEndings) {
    EXPECT_THAT(ParseIdList("# released ids\nformula.a\r\n\n   \n  nest.b  \n#formula.c\n"),
                ElementsAre("formula.a", "nest.b"));
}

TEST(ContentChecks, PicturesMustStandAlone) {
    // Shows what must stay allowed: a reference to a clip path inside the same picture. The raw
    // strings need the svg delimiter because url(#c) is followed by a quote, which would end a
    // plain raw string early.
    const std::string good =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 100 50"><defs>)svg"
        R"svg(<clipPath id="c"><rect width="9" height="9"/></clipPath></defs><g clip-path="url(#c)"/></svg>)svg";
    EXPECT_THAT(CheckPicture("good.svg", good), IsEmpty());

    struct Case {
        const char* svg;
        const char* reported;
    };
    // Each sample breaks one rule. The first has a viewBox but no width, and the second a width in
    // percent; neither gives the picture a size of its own.
    const Case bad[] = {
        {R"(<svg viewBox="0 0 10 10" height="10"/>)", "plain width"},
        {R"(<svg width="100%" height="10"/>)", "plain width"},
        {R"(<svg width="10" height="10"><image href="egg.png"/></svg>)", "<image"},
        {R"(<svg width="10" height="10"><text>Egg</text></svg>)", "<text"},
        {R"(<svg width="10" height="10"><use href="other.svg#egg"/></svg>)", "href="},
        {R"(<svg width="10" height="10"><rect style="font-family: Sans"/></svg>)", "font-family"},
        {"a plain text file", "not an SVG"},
    };
    for (const Case& c : bad) {
        EXPECT_THAT(CheckPicture("bad.svg", c.svg), Contains(HasSubstr(c.reported))) << c.svg;
    }
}

}  // namespace
}  // namespace content
