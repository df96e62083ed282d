/*
 * Reads every file in content/skeletons through the engine's own reader and checks it against what
 * the game will ask of it. The file name decides the demands: a creature's suffix selects a Stage
 * with its list of animations, while an item_ file only has to be readable and show valid
 * pictures. Creature files are also counted per stage, and the counts are compared once the whole
 * folder has been read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/skeleton_reader.h"
#include "platform/json/json.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// A name in animations that is not in loops has its length checked as a one-shot, so a new looping
// animation must be entered in both.
struct Stage {
    std::string suffix;
    std::vector<std::string> animations;
    std::set<std::string> loops;  // everything else is a one-shot the game waits for
};

// The game plays these by name, so a missing or misspelt one leaves a creature frozen.
const std::vector<Stage>& Stages() {
    // Built once and kept for the whole run, which lets StageOf hand out pointers into it. Names
    // are compared exactly, including the two spaces in "HATCH  WALKING".
    static const std::vector<Stage> stages = {
        {"_egg.skeleton.json",
         {"EGG IDLE", "EGG JUMP", "EGG CRACK1", "EGG CRACK1 JUMP", "EGG CRACK2", "EGG CRACK2 JUMP", "EGG CRACK3",
          "EGG CRACK3 JUMP", "EGG CRACK4", "HATCH SUCCESS", "HATCH HUNGRY", "HATCH SLEEPY", "HATCH EAT", "HATCH IDLE"},
         {"EGG IDLE", "EGG CRACK1", "EGG CRACK2", "EGG CRACK3", "EGG CRACK4", "HATCH HUNGRY", "HATCH SLEEPY",
          "HATCH IDLE"}},
        {"_baby.skeleton.json",
         {"HATCH SUCCESS", "HATCH IDLE", "HATCH  WALKING", "HATCH HUNGRY", "HATCH SLEEPY", "HATCH EAT",
          "HATCH LEVEL UP"},
         {"HATCH IDLE", "HATCH  WALKING", "HATCH HUNGRY", "HATCH SLEEPY"}},
        {"_adult.skeleton.json",
         {"Idle", "Walk", "Run", "Hungry", "Sleepy", "Jump", "Grab Hold", "Grab Drop", "Eating Delicious"},
         {"Idle", "Walk", "Run", "Hungry", "Sleepy", "Grab Hold"}},
    };
    return stages;
}

// Returns null if no suffix fits, or if the name is nothing but the suffix: "_egg.skeleton.json"
// has no kind in front of it.
const Stage* StageOf(const std::string& file) {
    for (const Stage& stage : Stages())
        if (file.size() > stage.suffix.size() && file.ends_with(stage.suffix)) return &stage;
    return nullptr;
}

TEST(CreatureSkeletons, EveryDocumentReadsAndHasItsStagesAnimationsAndPictures) {
    const char* source = std::getenv("NESTLING_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "NESTLING_SOURCE_DIR is not set";
    const fs::path content = fs::path(source) / "content";
    std::map<std::string, int> perStage;
    for (const auto& entry : fs::directory_iterator(content / "skeletons")) {
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        // House items have skeletons of their own, named after the item; the rest are creatures'.
        const bool item = file.starts_with("item_");
        // May be null for an item, so it is used only where item is false.
        const Stage* stage = StageOf(file);
        if (!item) {
            ASSERT_NE(stage, nullptr) << "a skeleton is named <kind>_egg, _baby or _adult, or item_<item>";
            ++perStage[stage->suffix];
        }

        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Parsing and reading fail separately, so the message tells broken JSON from a document
        // that is not a valid skeleton. Either one ends the whole test, while a missing animation
        // or picture lets it go on to list more.
        auto json = platform::json::Parse(text.str());
        ASSERT_TRUE(json) << json.error().detail;
        auto data = engine::ReadSkeletonData(*json);
        ASSERT_TRUE(data) << data.error().detail;

        // Items get an empty list, so the loop body, which uses stage, does not run for them.
        for (const std::string& name : item ? std::vector<std::string>{} : stage->animations) {
            const engine::AnimationData* animation = data->FindAnimation(name);
            EXPECT_NE(animation, nullptr) << "missing \"" << name << "\"";
            // The null test is needed because EXPECT_NE reports a missing animation and carries
            // on. One-shots must last 0.6 to 1.5 seconds; loops have no limit here.
            if (animation && !stage->loops.contains(name)) {
                EXPECT_GE(animation->duration, 0.6f) << name;
                EXPECT_LE(animation->duration, 1.5f) << name;
            }
        }
        for (const engine::Skin& skin : data->skins)
            for (const auto& attachments : skin.slots)
                for (const auto& [name, attachment] : attachments) {
                    // The picture comes from the attachment's image, which may differ from the
                    // attachment's own name; the failure message shows both.
                    const fs::path svg = content / "art" / (attachment.image.Name() + ".svg");
                    EXPECT_TRUE(fs::exists(svg)) << name << " shows " << svg;
                    EXPECT_GT(attachment.size.x, 0.f) << name;
                    EXPECT_GT(attachment.size.y, 0.f) << name;
                }
    }
    // each kind has all three stages
    EXPECT_GT(perStage["_egg.skeleton.json"], 0);
    // With 5 eggs, 5 babies and 4 adults the second comparison fails. A suffix that was never seen
    // reads as 0, so an empty folder would satisfy both equalities, and the check for at least one
    // egg rules that out.
    EXPECT_EQ(perStage["_egg.skeleton.json"], perStage["_baby.skeleton.json"]);
    EXPECT_EQ(perStage["_egg.skeleton.json"], perStage["_adult.skeleton.json"]);
}

}  // namespace
}  // namespace content
