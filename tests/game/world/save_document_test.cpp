/*
 * Pins the text format of a saved game from both sides. One house filled with awkward values is
 * written, and its keys, types and digits are checked; it is then read back, compared, and written
 * again to the same text. Hand-written documents cover the reader: absent keys keep defaults and
 * unknown ones are skipped, but one bad value rejects the whole document with the path to it. A
 * change to key names, their order or number formatting will fail here.
 */
#include "game/world/save_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The values sit where a careless writer or reader would lose something: integer limits, tick
// counts too large for a double, floats without an exact binary form. The second animal has just
// an id, so its other fields show how defaults are written.
SavedHouse FullHouse() {
    SavedHouse h;
    SavedAnimal a;
    a.animalId = "f.fox";
    a.savedPos = {0.1f, -2.5f, 3};
    a.nestId = "nest.home.1";
    a.state = {Stage::EarlyHatched, 638'700'000'000'000'001, 4, 2, Need::Bathtub, 12.7f, 876'543'210'987'654'321, 3.75f,
               MovementPattern::run};
    a.animalInteractionObjectId = "item.couch";
    SavedAnimal lone;
    lone.animalId = "f.bunny";
    h.savedAnimals = {a, lone};
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    h.coins = -2'147'483'647 - 1;
    h.energy = 2'147'483'647;
    h.lastRewardTime = "2026-01-01 09:30:05";
    h.rewardsCollected = 3;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; passed through
    // one it would come back ending in 992.
    h.foods = {0, 1, 9'007'199'254'740'993, 638'700'000'000'000'777, 4, 5, 6, core::kMaxTicks};
    h.currentRoom = 2;
    h.savableObjects = {{"item.tv", {true, false, -7, true, {1.5f, -2.25f, 1e-7f}, 0.1f, true}}, {"item.cactus", {}}};
    // The repeated id is deliberate: the list must come back with its order and duplicates intact.
    h.unlockedFormulas = {"f.fox", "f.bunny", "f.fox"};
    h.shopTutorialFinished = true;
    h.askedForReview = true;
    return h;
}

// The order is meaningful because ordered_json keeps keys as they stand in the text; the plain
// json type would sort them by name and hide a change.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(SaveDocument, KeysComeInTheDocumentsOrderWithTheirTypes) {
    Json j = Json::parse(WriteSaveDocument(FullHouse()));
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"savedAnimals", "coins", "energy", "lastRewardTime",
                                                 "rewardsCollected", "foods", "currentRoom", "savableObjects",
                                                 "unlockedFormulas", "shopTutorialFinished", "petBookTutorialFinished",
                                                 "askedForReview", "shownPetRecipeTutorial"}));
    const Json& a = j["savedAnimals"][0];
    EXPECT_EQ(Keys(a),
              (std::vector<std::string>{"animalId", "stage", "savedPos", "nestId", "eggTime", "eggClicks", "eggFeeds",
                                        "needsTime", "movementPatternTimer", "movementPattern", "currentNeed",
                                        "nextNeed", "animalInteractionObjectId", "needsFullfillTimer"}));
    EXPECT_EQ(Keys(a["savedPos"]), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(a["stage"], 3) << "enumerations are their numbers";
    EXPECT_EQ(a["movementPattern"], 2);
    EXPECT_EQ(a["currentNeed"], 4);
    // FullHouse never sets nextNeed, yet its key is still written, as 0.
    EXPECT_EQ(a["nextNeed"], 0);
    const Json& item = j["savableObjects"][0];
    EXPECT_EQ(Keys(item), (std::vector<std::string>{"uniqueId", "IsReady", "IsOpened", "State", "IsOn", "TargetPos",
                                                    "DeltaTime", "Unlocked"}));
    const Json& lone = j["savedAnimals"][1];
    EXPECT_EQ(lone["nestId"], "") << "no nest is an empty string";
    EXPECT_EQ(lone["animalInteractionObjectId"], "");
}

TEST(SaveDocument, TickCountsStayExactAndFloatsUseTheirShortestDigits) {
    // Digits are looked for in the raw text, since parsing would hide how they were written. The
    // comma after 0.1 matters: it rejects the widened form 0.10000000149011612, which a float
    // turned into a double would give.
    std::string text = WriteSaveDocument(FullHouse());
    for (const char* literal :
         {"\"eggTime\":638700000000000001", "\"needsFullfillTimer\":876543210987654321", "9007199254740993",
          "9223372036854775807", "\"x\":0.1,", "\"needsTime\":12.7,", "\"DeltaTime\":0.1,", "\"z\":1e-07"})
        EXPECT_NE(text.find(literal), std::string::npos) << literal << " in " << text;

    auto back = ReadSaveDocument(text);
    ASSERT_TRUE(back.has_value()) << back.error().Text();
    const SavedHouse expected = FullHouse();
    ASSERT_EQ(back->savedAnimals.size(), 2u);
    EXPECT_EQ(back->savedAnimals[0].state, expected.savedAnimals[0].state);
    EXPECT_EQ(back->savedAnimals[0].savedPos.x, 0.1f);
    EXPECT_EQ(back->savedAnimals[0].nestId, "nest.home.1");
    EXPECT_EQ(back->savedAnimals[0].animalInteractionObjectId, "item.couch");
    EXPECT_EQ(back->savedAnimals[1].nestId, "");
    EXPECT_EQ(back->foods, expected.foods);
    EXPECT_EQ(back->coins, expected.coins);
    EXPECT_EQ(back->energy, expected.energy);
    EXPECT_EQ(back->savableObjects[0].state, expected.savableObjects[0].state);
    EXPECT_EQ(back->unlockedFormulas, expected.unlockedFormulas);
    // Comparing the whole text also covers the fields not compared one by one above, such as the
    // reward time and the tutorial flags.
    EXPECT_EQ(WriteSaveDocument(*back), text) << "read and written again, the text is the same";
}

TEST(SaveDocument, MissingKeysKeepTheirEmptyValuesAndUnknownKeysAreIgnored) {
    auto h = ReadSaveDocument(R"({"coins":5,"future":{"a":[1,2]},"savedAnimals":[{"animalId":"f.fox"}],
                                  "savableObjects":[{"uniqueId":"item.tv","TargetPos":{"y":2}}]})");
    ASSERT_TRUE(h.has_value()) << h.error().Text();
    EXPECT_EQ(h->coins, 5);
    EXPECT_EQ(h->energy, 0);
    EXPECT_TRUE(h->foods.empty());
    ASSERT_EQ(h->savedAnimals.size(), 1u);
    EXPECT_EQ(h->savedAnimals[0].state, DevelopedStageState{});
    // Defaults apply inside nested objects too: a TargetPos with just y keeps x at zero.
    EXPECT_EQ(h->savableObjects[0].state.TargetPos.y, 2.0f);
    EXPECT_EQ(h->savableObjects[0].state.TargetPos.x, 0.0f);
}

TEST(SaveDocument, AnyValueOfTheWrongTypeOrRangeFailsTheWholeDocument) {
    struct Case {
        const char* text;
        const char* where;
    };
    // An empty path marks text that does not parse, while $ marks valid JSON whose root is not an
    // object. Several numbers would slip through a plain cast: 4294967296 is 2^32 and would wrap
    // to 0 in 32 bits, 18446744073709551615 fits an unsigned 64-bit integer but not a signed one,
    // and 1e300 is beyond a float. Tick counts must be written as integers, so 1.0 and 6.387e17
    // fail although both are whole.
    const Case cases[] = {
        {"", ""},
        {"{\"coins\":", ""},
        {"[1,2]", "$"},
        {"null", "$"},
        {R"({"coins":"abc"})", "$.coins"},
        {R"({"coins":2147483648})", "$.coins"},
        {R"({"energy":-2147483649})", "$.energy"},
        {R"({"rewardsCollected":1.5})", "$.rewardsCollected"},
        {R"({"currentRoom":null})", "$.currentRoom"},
        {R"({"shopTutorialFinished":1})", "$.shopTutorialFinished"},
        {R"({"foods":[1,2,"3"]})", "$.foods[2]"},
        {R"({"foods":[1.0]})", "$.foods[0]"},
        {R"({"foods":[18446744073709551615]})", "$.foods[0]"},
        {R"({"foods":{}})", "$.foods"},
        {R"({"savedAnimals":[{},{"eggClicks":4294967296}]})", "$.savedAnimals[1].eggClicks"},
        {R"({"savedAnimals":[{"stage":"Egg"}]})", "$.savedAnimals[0].stage"},
        {R"({"savedAnimals":[{"savedPos":[1,2,3]}]})", "$.savedAnimals[0].savedPos"},
        {R"({"savedAnimals":[{"savedPos":{"x":1e300}}]})", "$.savedAnimals[0].savedPos.x"},
        {R"({"savedAnimals":[{"eggTime":6.387e17}]})", "$.savedAnimals[0].eggTime"},
        {R"({"savedAnimals":[{"nextNeed":"x"}]})", "$.savedAnimals[0].nextNeed"},
        {R"({"savedAnimals":[7]})", "$.savedAnimals[0]"},
        {R"({"savableObjects":[{"State":3000000000}]})", "$.savableObjects[0].State"},
        {R"({"savableObjects":[{"IsOn":"true"}]})", "$.savableObjects[0].IsOn"},
        {R"({"unlockedFormulas":["a",1]})", "$.unlockedFormulas[1]"},
    };
    for (const Case& c : cases) {
        auto h = ReadSaveDocument(c.text);
        ASSERT_FALSE(h.has_value()) << c.text;
        EXPECT_EQ(h.error().code, core::ErrorCode::Corrupted) << c.text;
        // Where there is no path, the error code alone is checked.
        if (*c.where) {
            // The colon ends the path, so an error at $.foods[2] cannot pass for one at $.foods,
            // nor a deeper one for $.
            EXPECT_TRUE(h.error().detail.starts_with(std::string(c.where) + ":")) << h.error().detail;
        }
    }
}

}  // namespace
}  // namespace game
