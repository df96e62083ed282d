/*
 * Turns a SavedHouse into JSON text and back. Writing builds one Json tree from small helpers for
 * positions, animals and items, then prints it. Reading parses the text and walks the same keys
 * through Optional, whose statuses are chained with and_then, so the first failure skips the
 * remaining reads and reaches the caller. The keys here are the format: each has to match between
 * its writer and its reader, since a misspelt key reads as absent and leaves the default without
 * an error.
 */
#include "game/world/save_document.h"

#include "platform/json/json.h"
#include "platform/json/json_readers.h"

namespace game {
namespace {

namespace json = platform::json;
using json::Json;

Json Position(const core::Vec3& p) {
    Json j = Json::object();
    // Stored directly, 0.1f would widen to a double and print as 0.10000000149011612; FloatValue
    // keeps the float's own short digits.
    j["x"] = json::FloatValue(p.x);
    j["y"] = json::FloatValue(p.y);
    j["z"] = json::FloatValue(p.z);
    return j;
}

Json Animal(const SavedAnimal& a) {
    const DevelopedStageState& s = a.state;
    Json j = Json::object();
    j["animalId"] = a.animalId;
    // Enumerations are written as their numbers, for example ReadyToEarlyHatch as 2, so renaming a
    // value does not affect existing saves.
    j["stage"] = ToInt(s.CurrentStage);
    j["savedPos"] = Position(a.savedPos);
    j["nestId"] = a.nestId;
    // Written as an integer and read back with ReadInt64; a float has only 24 significant bits and
    // would round a large tick count.
    j["eggTime"] = s.EggHatchTime;
    j["eggClicks"] = s.CurrentEggClicks;
    j["eggFeeds"] = s.CurrentEggFeeds;
    j["needsTime"] = json::FloatValue(s.NeedsTimer);
    j["movementPatternTimer"] = json::FloatValue(s.MovementPatternTimer);
    j["movementPattern"] = ToInt(s.CurrentMovementPattern);
    j["currentNeed"] = ToInt(s.CurrentNeed);
    j["nextNeed"] = 0;
    j["animalInteractionObjectId"] = a.animalInteractionObjectId;
    j["needsFullfillTimer"] = s.NeedsFullfillTimer;
    return j;
}

// A new SavableState field reaches the document only once it is added both here and in ReadItem.
Json Item(const SavedSavableObject& o) {
    const SavableState& s = o.state;
    Json j = Json::object();
    j["uniqueId"] = o.uniqueId;
    j["IsReady"] = s.IsReady;
    j["IsOpened"] = s.IsOpened;
    j["State"] = s.State;
    j["IsOn"] = s.IsOn;
    j["TargetPos"] = Position(s.TargetPos);
    j["DeltaTime"] = json::FloatValue(s.DeltaTime);
    j["Unlocked"] = s.Unlocked;
    return j;
}

// Reads `key` into `out` when present; absent leaves `out` as it is.
template <typename Reader, typename T>
core::Status Optional(const Json& object, std::string_view key, Reader&& read, T& out) {
    // Two layers come back: the outer result fails on a bad value, the inner optional is empty
    // when the key is absent.
    auto value = json::ReadOptionalMember(object, key, std::forward<Reader>(read));
    if (!value) return core::Fail(value.error());
    // Assigned only after a successful read, so a failure never leaves a half-read value in `out`.
    // The cast lets the reader's type differ from the field's.
    if (*value) out = static_cast<T>(std::move(**value));
    return {};
}

// Stage 9, for example, becomes a Stage holding 9, which is well defined because the enumerations
// read here have std::int32_t as their fixed underlying type.
template <typename E>
core::Result<E> ReadEnum(const Json& value) {
    // The number is kept even when no name has it; the house repairs it when it applies it.
    return json::ReadInt32(value).transform([](std::int32_t v) { return static_cast<E>(v); });
}

core::Result<core::Vec3> ReadPosition(const Json& value) {
    if (!value.is_object()) return core::Fail(json::detail::ExpectedError("an object", value));
    core::Vec3 p;
    core::Status s = Optional(value, "x", json::ReadFloat, p.x)
                         .and_then([&] { return Optional(value, "y", json::ReadFloat, p.y); })
                         .and_then([&] { return Optional(value, "z", json::ReadFloat, p.z); });
    if (!s) return core::Fail(s.error());
    return p;
}

// Fills a fresh record and returns it only when every read succeeded. An animal without "nestId"
// gets an empty id, and one without "stage" keeps DevelopedStageState's default.
core::Result<SavedAnimal> ReadAnimal(const Json& value) {
    if (!value.is_object()) return core::Fail(json::detail::ExpectedError("an object", value));
    SavedAnimal a;
    DevelopedStageState& s = a.state;
    std::int32_t nextNeed = 0;
    // Each and_then runs its lambda at once, and only if the step before succeeded, so the
    // captured references are still alive and the earliest bad key in this order is the one
    // reported.
    core::Status st =
        Optional(value, "animalId", json::ReadString, a.animalId)
            .and_then([&] { return Optional(value, "stage", ReadEnum<Stage>, s.CurrentStage); })
            .and_then([&] { return Optional(value, "savedPos", ReadPosition, a.savedPos); })
            .and_then([&] { return Optional(value, "nestId", json::ReadString, a.nestId); })
            .and_then([&] { return Optional(value, "eggTime", json::ReadInt64, s.EggHatchTime); })
            .and_then([&] { return Optional(value, "eggClicks", json::ReadInt32, s.CurrentEggClicks); })
            .and_then([&] { return Optional(value, "eggFeeds", json::ReadInt32, s.CurrentEggFeeds); })
            .and_then([&] { return Optional(value, "needsTime", json::ReadFloat, s.NeedsTimer); })
            .and_then([&] { return Optional(value, "movementPatternTimer", json::ReadFloat, s.MovementPatternTimer); })
            .and_then(
                [&] { return Optional(value, "movementPattern", ReadEnum<MovementPattern>, s.CurrentMovementPattern); })
            .and_then([&] { return Optional(value, "currentNeed", ReadEnum<Need>, s.CurrentNeed); })
            // Never used, but a wrong type still shows the document is damaged.
            .and_then([&] { return Optional(value, "nextNeed", json::ReadInt32, nextNeed); })
            .and_then([&] {
                return Optional(value, "animalInteractionObjectId", json::ReadString, a.animalInteractionObjectId);
            })
            .and_then([&] { return Optional(value, "needsFullfillTimer", json::ReadInt64, s.NeedsFullfillTimer); });
    if (!st) return core::Fail(st.error());
    return a;
}

// Mirrors Item key for key. The state's keys are capitalised while uniqueId is not, and lookup is
// case-sensitive, so "isOn" would be ignored as unknown.
core::Result<SavedSavableObject> ReadItem(const Json& value) {
    if (!value.is_object()) return core::Fail(json::detail::ExpectedError("an object", value));
    SavedSavableObject o;
    SavableState& s = o.state;
    core::Status st = Optional(value, "uniqueId", json::ReadString, o.uniqueId)
                          .and_then([&] { return Optional(value, "IsReady", json::ReadBool, s.IsReady); })
                          .and_then([&] { return Optional(value, "IsOpened", json::ReadBool, s.IsOpened); })
                          .and_then([&] { return Optional(value, "State", json::ReadInt32, s.State); })
                          .and_then([&] { return Optional(value, "IsOn", json::ReadBool, s.IsOn); })
                          .and_then([&] { return Optional(value, "TargetPos", ReadPosition, s.TargetPos); })
                          .and_then([&] { return Optional(value, "DeltaTime", json::ReadFloat, s.DeltaTime); })
                          .and_then([&] { return Optional(value, "Unlocked", json::ReadBool, s.Unlocked); });
    if (!st) return core::Fail(st.error());
    return o;
}

// Turns an element reader into a reader for a whole array, the shape Optional expects. The element
// reader is captured by value because the returned lambda outlives this call.
template <typename Reader>
auto ArrayOf(Reader read) {
    return [read](const Json& value) { return json::ReadArray(value, read); };
}

}  // namespace

std::string WriteSaveDocument(const SavedHouse& h) {
    Json j = Json::object();
    // Started as an explicit array so that a house with no animals writes an empty list, not null.
    Json animals = Json::array();
    for (const auto& a : h.savedAnimals) animals.push_back(Animal(a));
    j["savedAnimals"] = std::move(animals);
    j["coins"] = h.coins;
    j["energy"] = h.energy;
    j["lastRewardTime"] = h.lastRewardTime;
    j["rewardsCollected"] = h.rewardsCollected;
    Json foods = Json::array();
    for (core::Ticks t : h.foods) foods.push_back(t);
    j["foods"] = std::move(foods);
    j["currentRoom"] = h.currentRoom;
    Json items = Json::array();
    for (const auto& o : h.savableObjects) items.push_back(Item(o));
    j["savableObjects"] = std::move(items);
    j["unlockedFormulas"] = h.unlockedFormulas;
    j["shopTutorialFinished"] = h.shopTutorialFinished;
    j["petBookTutorialFinished"] = h.petBookTutorialFinished;
    j["askedForReview"] = h.askedForReview;
    j["shownPetRecipeTutorial"] = h.shownPetRecipeTutorial;
    return json::Write(j);
}

// The text must parse, the root must be an object and each known key that is present must have the
// right type. `h` is returned only after all of that, so a failure in the last key discards
// everything read before it. Values are not judged here: a negative coins count or a currentRoom
// that matches no room passes through.
core::Result<SavedHouse> ReadSaveDocument(std::string_view text) {
    auto parsed = json::Parse(text);
    if (!parsed) return core::Fail(parsed.error());
    const Json& j = *parsed;
    if (!j.is_object()) return core::Fail(json::detail::ExpectedError("an object", j));
    SavedHouse h;
    core::Status st =
        Optional(j, "savedAnimals", ArrayOf(ReadAnimal), h.savedAnimals)
            .and_then([&] { return Optional(j, "coins", json::ReadInt32, h.coins); })
            .and_then([&] { return Optional(j, "energy", json::ReadInt32, h.energy); })
            .and_then([&] { return Optional(j, "lastRewardTime", json::ReadString, h.lastRewardTime); })
            .and_then([&] { return Optional(j, "rewardsCollected", json::ReadInt32, h.rewardsCollected); })
            .and_then([&] { return Optional(j, "foods", ArrayOf(json::ReadInt64), h.foods); })
            .and_then([&] { return Optional(j, "currentRoom", json::ReadInt32, h.currentRoom); })
            .and_then([&] { return Optional(j, "savableObjects", ArrayOf(ReadItem), h.savableObjects); })
            .and_then([&] { return Optional(j, "unlockedFormulas", ArrayOf(json::ReadString), h.unlockedFormulas); })
            .and_then([&] { return Optional(j, "shopTutorialFinished", json::ReadBool, h.shopTutorialFinished); })
            .and_then([&] { return Optional(j, "petBookTutorialFinished", json::ReadBool, h.petBookTutorialFinished); })
            .and_then([&] { return Optional(j, "askedForReview", json::ReadBool, h.askedForReview); })
            .and_then([&] { return Optional(j, "shownPetRecipeTutorial", json::ReadBool, h.shownPetRecipeTutorial); });
    if (!st) return core::Fail(st.error());
    return h;
}

}  // namespace game
