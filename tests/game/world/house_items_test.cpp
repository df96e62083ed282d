/*
 * Runs house items inside a simulated game and checks their state, their picture and the sound
 * calls they make. Furniture is written as JSON, turned into object definitions by Obj and Item,
 * and put into the first room by Furnish, which has to happen before Start builds the house. The
 * tests then tap, drag or seat an animal and let frames pass at sixty a second. Sounds are
 * compared as recorded text, so a delay or start offset is part of what must match. Saved state is
 * either handed in before Start, or written by a loss of focus and read back after Restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/effects/particle_effect.h"
#include "engine/loop/built_in_components.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "fixture/test_world.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house_components.h"
#include "game/world/items/house_bar.h"
#include "game/world/items/house_bathtub.h"
#include "game/world/items/house_cactus.h"
#include "game/world/items/house_couch.h"
#include "game/world/items/house_dancing_floor.h"
#include "game/world/items/house_disco_ball.h"
#include "game/world/items/house_dj_booth.h"
#include "game/world/items/house_fridge.h"
#include "game/world/items/house_fruit.h"
#include "game/world/items/house_glowing_light.h"
#include "game/world/items/house_oven.h"
#include "game/world/items/house_toilet.h"
#include "game/world/items/house_tv.h"
#include "game/world/items/movable_interaction_object.h"
#include "game/world/picture_skeleton.h"
#include "game/world/saved_house.h"

namespace game {
namespace {

using testing::ContentBuilder;
using testing::TestWorld;

// Built on the first call and shared from then on. The JSON here mixes engine parts such as
// Collider2D with house items such as HouseOven, so both registrations must be done before
// ReadObjectDef can resolve the type names.
const engine::ComponentFactory& Factory() {
    static const engine::ComponentFactory f = [] {
        engine::ComponentFactory c;
        engine::RegisterBuiltInComponents(c);
        RegisterHouseComponents(c);
        return c;
    }();
    return f;
}

// An item as content writes it; `animations` adds a skeleton part "Look" that knows those names.
engine::ObjectDef Item(const std::string& json, std::vector<std::string_view> animations = {}) {
    auto parsed = platform::json::Parse(json);
    EXPECT_TRUE(parsed) << json;
    auto def = engine::ReadObjectDef(*parsed, Factory());
    EXPECT_TRUE(def) << (def ? "" : def.error().Text());
    // The expectation above has already marked the test as failed; returning an empty definition
    // keeps the code below from dereferencing an error.
    if (!def) return {};
    if (!animations.empty()) {
        engine::ObjectDef look;
        look.name = "Look";
        engine::SkeletonAnimationDef skeleton;
        skeleton.data = PictureSkeleton({"item", {2, 2}, {}}, animations, 0.5f);
        // The couch reports this number as its own: the seat test expects GetSortingOrder to be
        // -300 for an item whose look is this skeleton.
        skeleton.sortingOrder = -300;
        look.components.push_back(engine::ComponentDef::Of("SkeletonAnimation", skeleton));
        def->children.push_back(std::move(look));
    }
    return *def;
}

// `"type": "<kind>", "UniqueId": "<id>", "SoldInTheShop": false` and a 2 x 2 hit box, at `x, y`.
std::string Obj(const char* kind, const char* id, float x, float y, const std::string& extra = "",
                const std::string& children = "[]") {
    // The text is spliced together without any checking, so extra must start with a comma and hold
    // complete properties, and children must be a whole JSON array. Called with "item.oven", 2 and
    // -4, it gives position [2.000000, -4.000000], and the hit box then covers x from 1 to 3 and y
    // from -5 to -3.
    return std::string(R"({"name": ")") + id + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "components": [{"type": ")" + kind + R"(", "UniqueId": ")" + id + R"(", "SoldInTheShop": false)" +
           extra + R"(}, {"type": "Collider2D", "size": [2, 2]}], "children": )" + children + "}";
}

// The order 7 matters to the seat test, where a bar with this picture is expected to report 5, two
// below it.
const char* kSprite =
    R"([{"name": "Picture", "components": [{"type": "SpriteRenderer", "image": "p", "sortingOrder": 7}]}])";

// The world holds one formula and one room, which is why the helpers can use index 0 for both. The
// room's items are plain definitions, so a Restart builds the same furniture again and the saved
// state is what makes the difference.
struct ItemsTest : ::testing::Test {
    TestWorld world{
        ContentBuilder().Formula("f.bunny", FormulaRarity::Common, true).Room(FormulaRarity::Common).Build()};

    void Furnish(std::vector<engine::ObjectDef> items) { world.content.rooms[0].items = std::move(items); }
    House& house() const { return world.GetHouse(); }

    // Searches the house's savable objects by id, skipping empty references, and throws when
    // nothing matches, which ends the test with the id in the message. T has to be the class the
    // item was created as, or a base of it. Restart builds a new house, so a reference obtained
    // earlier must be fetched again after it.
    template <class T>
    T& Get(const std::string& id) const {
        for (auto& ref : house().savableObjects)
            if (ref && ref->UniqueId == id) return *dynamic_cast<T*>(ref.Get());
        throw std::runtime_error("no item " + id);
    }

    void Tap(core::Vec2 at) {
        world.Press(at);
        world.Release(at);
    }
    // Sixty frames make one second, so 2.5 becomes 150 frames and 1.05 becomes 63. Rounding to the
    // nearest whole number keeps a product that lands just under an integer from losing a frame.
    void Seconds(double s) { world.Frame(static_cast<int>(std::lround(s * 60))); }
    // Compares the whole text of each call: "loop X after 0.1" is not counted when asking for
    // "loop X". Calls pile up from the start of the test unless it clears the list.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(world.sounds.calls.begin(), world.sounds.calls.end(), call));
    }
    bool Heard(const std::string& call) const { return Count(call) > 0; }

    // Adds an animal and forces it by hand into a hatched stage with the given need, so that a
    // test can seat it at once. The state fields are written directly, which is why
    // UpdateVisualStage has to be called after the stage is changed. The animal is not seated yet;
    // the caller does that with SetAnimal.
    DevelopedStage& AddBaby(Need need) {
        GrowingAnimal* a = house().AddAnimal(&world.content.catalogue.formulas[0], false);
        world.Frame();
        DevelopedStage& d = *a->DevelopedStage();
        d.state.CurrentStage = Stage::EarlyHatched;
        d.UpdateVisualStage();
        d.state.CurrentNeed = need;
        // Far past the calm time, so the frames that follow do not take the need away again.
        d.state.NeedsTimer = 1000;
        // Seated by hand, it stays until the test lets it go.
        d.state.NeedsFullfillTimer = core::AddTicks(world.engine.GetClock().UtcNow(), core::SecondsToTicks(1000));
        return d;
    }
};

TEST_F(ItemsTest, AShopItemNotBoughtIsHiddenAndCannotBeTappedUntilBoughtAndRestarted) {
    // Written out in full because Obj would add "SoldInTheShop": false. Without that property the
    // lamp counts as a shop item and starts out locked.
    Furnish({Item(R"({"name": "Light", "position": [2, -4], "components": [
        {"type": "HouseGlowingLight", "UniqueId": "item.lamp", "lit": "On"},
        {"type": "Collider2D", "size": [2, 2]}],
        "children": [{"name": "On", "components": [{"type": "SpriteRenderer", "image": "lit"}]}]})")});
    world.Start();
    world.Frame();
    auto& lamp = Get<HouseGlowingLight>("item.lamp");
    EXPECT_FALSE(lamp.Object().ActiveSelf());
    Tap({2, -4});
    EXPECT_FALSE(lamp.state.IsOn);

    lamp.Unlock();
    // Losing focus is what writes the save. Without it Restart would have no record of the
    // purchase, and the lamp would come back hidden.
    world.engine.SetFocus(false);
    world.Restart();
    world.Frame();
    auto& again = Get<HouseGlowingLight>("item.lamp");
    EXPECT_TRUE(again.Object().ActiveSelf());
    Tap({2, -4});
    EXPECT_TRUE(again.state.IsOn);
    EXPECT_TRUE(again.onSprite->Enabled());
}

TEST_F(ItemsTest, TheToiletDoorOpensForAnAnimalClosesBehindItAndIsLockedWhileItSits) {
    Furnish({Item(Obj("HouseToilet", "item.toilet", 2, -4, R"(, "needType": "Toilet")"), {"Open", "Close"})});
    world.Start();
    Seconds(2.5);  // past the quiet start
    auto& toilet = Get<HouseToilet>("item.toilet");
    auto look = toilet.skeleton;

    // The first tap opens and the second closes, each with its own sound. The wait above matters
    // here, because the door stays silent during the quiet start.
    Tap({2, -4});
    EXPECT_TRUE(toilet.state.IsOpened);
    EXPECT_EQ(look->State().CurrentName(), "Open");
    Tap({2, -4});
    EXPECT_FALSE(toilet.state.IsOpened);
    EXPECT_EQ(Count("play ToiletStallDoorsOpen"), 1);
    EXPECT_EQ(Count("play ToiletStallDoorsClose"), 1);

    DevelopedStage& baby = AddBaby(Need::Toilet);
    // Seating opens the door that the second tap had just closed, and from here on a tap must not
    // close it until the animal has left.
    toilet.SetAnimal(&baby);
    EXPECT_TRUE(toilet.state.IsOpened);
    Tap({2, -4});  // taps the animal or the door: the door stays open either way
    EXPECT_TRUE(toilet.state.IsOpened);
    world.Frame();
    EXPECT_TRUE(Heard("loop CreatureSitOnToiletLoopDaycare after 0.1"));
    toilet.SetAnimal(nullptr);
    EXPECT_FALSE(toilet.state.IsOpened);
    EXPECT_TRUE(Heard("stop CreatureSitOnToiletLoopDaycare"));
}

// Both opening taps are made with no wait between them, so the second falls inside the half second
// and must neither close the door nor repeat the sound. If it counted, the state would be 0 again.
TEST_F(ItemsTest, TheFridgeIgnoresASecondTapWithinHalfASecondAndItsHitAreaFollowsTheDoor) {
    Furnish({Item(Obj("HouseFridge", "item.fridge", 2, -4,
                      R"(, "closedHitBox": {"size": [2, 2]}, "openHitBox": {"size": [3, 2], "offset": [-0.5, 0]})"),
                  {"Open", "Close"})});
    world.Start();
    Seconds(2.5);
    auto& fridge = Get<HouseFridge>("item.fridge");
    Tap({2, -4});
    Tap({2, -4});
    EXPECT_EQ(fridge.state.State, 1);
    EXPECT_EQ(Count("play OpenFridge"), 1);
    EXPECT_EQ(fridge.door->Size().x, 2);  // the door is still swinging
    // After half a second the open box is in use: 3 wide and shifted by -0.5, it covers x from 0
    // to 3 for an item at x = 2, where the closed one covered 1 to 3. The tap at x = 2 lies inside
    // both, so the same point can close the door.
    Seconds(0.5);
    EXPECT_EQ(fridge.door->Size().x, 3);
    EXPECT_EQ(fridge.door->Offset().x, -0.5f);
    Tap({2, -4});
    EXPECT_EQ(fridge.state.State, 0);
    EXPECT_EQ(fridge.skeleton->State().CurrentName(), "Close");
    EXPECT_TRUE(Heard("play CloseFridge"));
}

TEST_F(ItemsTest, TheOvenGoesRoundOnOpenCloseAndNeverBackToOff) {
    Furnish({Item(Obj("HouseOven", "item.oven", 2, -4), {"Off", "On", "Open", "Close"})});
    world.Start();
    auto& oven = Get<HouseOven>("item.oven");
    struct Step {
        int state;
        const char* animation;
        const char* sound;
    };
    // The state each tap must lead to, starting from 0. The fourth row is the one that matters:
    // from 3 the oven goes back to 1 and not to 0, so "Off" is seen just until the first tap. The
    // taps follow each other without a wait, so the oven has no pause like the fridge's.
    const Step steps[] = {{1, "On", "play OvenTurnOnOff"},
                          {2, "Open", "play OpenOven"},
                          {3, "Close", "play CloseOven"},
                          {1, "On", "play OvenTurnOnOff"},
                          {2, "Open", "play OpenOven"}};
    for (const Step& s : steps) {
        // Clearing first lets the comparison below demand exactly one sound for this tap, with
        // nothing left over from the step before.
        world.sounds.calls.clear();
        Tap({2, -4});
        EXPECT_EQ(oven.state.State, s.state);
        EXPECT_EQ(oven.skeleton->State().CurrentName(), s.animation);
        EXPECT_EQ(world.sounds.calls, std::vector<std::string>{s.sound});
    }
}

TEST_F(ItemsTest, TheCactusDancesAtMostOnceASecond) {
    Furnish({Item(Obj("HouseCactus", "item.cactus", 2, -4), {"animation"})});
    world.Start();
    Tap({2, -4});
    Seconds(0.5);
    Tap({2, -4});
    EXPECT_EQ(Count("play CactusDance"), 1);
    // The third tap comes one second after the first but half a second after the ignored one. It
    // must work, so an ignored tap does not start the wait anew.
    Seconds(0.5);
    Tap({2, -4});
    EXPECT_EQ(Count("play CactusDance"), 2);
}

TEST_F(ItemsTest, APickedFruitMakesItsFoodReadyAtOnceAndGrowsBackAfterThreeMinutes) {
    Furnish({Item(Obj("HouseFruit", "item.apple", 2, -4, R"(, "foodType": "Strawberry")", kSprite))});
    world.Start();
    world.Frame();
    auto& fruit = Get<HouseFruit>("item.apple");
    const auto food = static_cast<std::size_t>(ToInt(FoodType::Strawberry));
    // Foods holds the moment at which each food is ready. Five minutes ahead means it is still
    // growing, so finding that moment no later than now further down can come from the picked
    // fruit alone.
    house().Foods[food] = world.engine.GetClock().UtcNow() + core::SecondsToTicks(300);  // its own wait runs

    Tap({2, -4});
    EXPECT_FALSE(fruit.IsRipe());
    EXPECT_FALSE(fruit.spriteRenderer->Enabled());
    EXPECT_FALSE(fruit.hitArea->Enabled());
    ASSERT_NE(fruit.FlyingCopy(), nullptr);
    EXPECT_TRUE(Heard("play FoodPickedFromTree"));
    // The copy is still in flight right after the tap; by now it has arrived and is gone, and its
    // arrival is what makes the food ready and plays the counter's sound.
    Seconds(1.3);
    EXPECT_EQ(fruit.FlyingCopy(), nullptr);
    EXPECT_LE(house().Foods[food], world.engine.GetClock().UtcNow());
    EXPECT_TRUE(Heard("play PickedFoodGetsIntoFoodCounter"));

    Tap({2, -4});  // nothing to pick
    EXPECT_EQ(Count("play FoodPickedFromTree"), 1);
    // The clock since picking reads 1.3 + 178 = 179.3 seconds here, just short of the 180 the
    // fruit needs. One more second makes 180.3, and it is ripe. It then grows into view, and its
    // scale has reached 1 after a further second.
    Seconds(178);
    EXPECT_FALSE(fruit.IsRipe());
    Seconds(1);
    EXPECT_TRUE(fruit.IsRipe());
    EXPECT_TRUE(fruit.spriteRenderer->Enabled());
    Seconds(1);
    EXPECT_NEAR(fruit.spriteRenderer->Object().LocalScale().x, 1, 1e-4);
}

TEST_F(ItemsTest, ARestoredRegrowingFruitStaysHiddenAndKeepsCounting) {
    Furnish({Item(Obj("HouseFruit", "item.apple", 2, -4, "", kSprite))});
    SavedHouse saved;
    SavableState regrowing;
    // State 1 marks a fruit that is growing back, and DeltaTime holds the seconds already spent on
    // it, not those left: 170 + 11 = 181 passes the 180 needed, so the fruit is ripe after the
    // wait below.
    regrowing.State = 1;
    regrowing.DeltaTime = 170;
    saved.savableObjects.push_back({"item.apple", regrowing});
    world.SetSavedGame(saved);
    world.Start();
    world.Frame();
    auto& fruit = Get<HouseFruit>("item.apple");
    EXPECT_FALSE(fruit.spriteRenderer->Enabled());
    Seconds(11);
    EXPECT_TRUE(fruit.IsRipe());
}

TEST_F(ItemsTest, TheTvShowSoundFadesOutAfterSixSecondsWhileThePictureRuns) {
    Furnish({Item(Obj("HouseTv", "item.tv", 2, -4, R"(, "screen": "Screen")",
                      R"([{"name": "Screen", "components": [{"type": "SpriteRenderer", "image": "glow"}]}])"),
                  {"animation"})});
    world.Start();
    Seconds(2.5);
    auto& tv = Get<HouseTv>("item.tv");
    EXPECT_FALSE(tv.screen->Enabled());
    EXPECT_EQ(tv.skeleton->State().CurrentName(), "animation");
    Tap({2, -4});
    EXPECT_TRUE(tv.screen->Enabled());
    EXPECT_TRUE(Heard("play TvOnOff"));
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::TvShowLoop));
    // The show plays at full volume for six seconds and then fades over one: at 6.5 seconds the
    // volume is 1 - 0.5 = 0.5, and at 7.1 the loop has stopped. The set itself stays on, so the
    // next tap turns it off and does not start the show again.
    Seconds(6.5);
    EXPECT_NEAR(world.sounds.volumes[SoundType::TvShowLoop], 0.5f, 0.05f);
    Seconds(0.6);
    EXPECT_FALSE(world.sounds.IsLooping(SoundType::TvShowLoop));
    EXPECT_TRUE(tv.screen->Enabled());
    Tap({2, -4});
    EXPECT_FALSE(tv.state.IsOn);
    EXPECT_FALSE(tv.screen->Enabled());
}

// Restoring goes through the same visible changes as a tap, but the one-off switch and door sounds
// are held back while the loops that belong to a running item still start. One frame is enough to
// see both.
TEST_F(ItemsTest, ARestoredStateShowsSilentlyInTheFirstTwoSecondsExceptTheShowItself) {
    Furnish({Item(Obj("HouseTv", "item.tv", 2, -4), {"animation"}),
             Item(Obj("HouseToilet", "item.toilet", 5, -4), {"Open", "Close"}),
             Item(Obj("HouseDiscoBall", "item.ball", -2, 4), {"animation"})});
    SavedHouse saved;
    SavableState on;
    on.IsOn = true;
    SavableState open;
    open.IsOpened = true;
    saved.savableObjects = {{"item.tv", on}, {"item.toilet", open}, {"item.ball", on}};
    world.SetSavedGame(saved);
    world.Start();
    world.Frame();
    EXPECT_FALSE(Heard("play TvOnOff"));
    EXPECT_FALSE(Heard("play ToiletStallDoorsOpen"));
    EXPECT_TRUE(Heard("loop TvShowLoop"));
    EXPECT_TRUE(Heard("loop DiscoBallSpinning"));
    EXPECT_EQ(Get<HouseToilet>("item.toilet").skeleton->State().CurrentName(), "Open");
    EXPECT_EQ(Get<HouseDiscoBall>("item.ball").skeleton->State().CurrentName(), "animation");
}

// The second tap follows at once, so the ball, unlike the fridge or the cactus, has no pause
// between taps. The loop also starts without waiting out the quiet start.
TEST_F(ItemsTest, TheDiscoBallSpinsAndStopsOnTaps) {
    Furnish({Item(Obj("HouseDiscoBall", "item.ball", 2, -4), {"animation"})});
    world.Start();
    auto& ball = Get<HouseDiscoBall>("item.ball");
    Tap({2, -4});
    EXPECT_TRUE(ball.state.IsOn);
    EXPECT_EQ(ball.skeleton->State().CurrentName(), "animation");
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::DiscoBallSpinning));
    Tap({2, -4});
    EXPECT_FALSE(ball.state.IsOn);
    EXPECT_EQ(ball.skeleton->State().CurrentName(), "");
    EXPECT_FALSE(world.sounds.IsLooping(SoundType::DiscoBallSpinning));
}

// The booth names its floor by UniqueId, and the floor names its pictures by child name: "Off" for
// the dark state, and F1 and F2 as the frames it runs through. The floor is written out in full
// and has no hit box, so it is worked through the booth.
std::vector<engine::ObjectDef> DiscoFurniture() {
    const char* frames = R"([{"name": "Off", "components": [{"type": "SpriteRenderer", "image": "off"}]},
        {"name": "F1", "components": [{"type": "SpriteRenderer", "image": "f1"}]},
        {"name": "F2", "components": [{"type": "SpriteRenderer", "image": "f2"}]}])";
    // The floor comes after the booth, so that its start step runs after the booth's.
    return {
        Item(Obj("HouseDjBooth", "item.dj", 2, -4, R"(, "needType": "Bored", "dancingFloor": "item.floor")", kSprite)),
        Item(R"({"name": "Floor", "position": [-4, -6], "components": [{"type": "HouseDancingFloor",
                "UniqueId": "item.floor", "SoldInTheShop": false, "offState": "Off", "frames": ["F1", "F2"]}],
                "children": )" +
             std::string(frames) + "}")};
}

TEST_F(ItemsTest, ABoredAnimalRestoredOnTheDjBoothKeepsTheFloorLitWhateverOrderTheyStartIn) {
    Furnish(DiscoFurniture());
    SavedHouse saved;
    SavedAnimal a;
    a.animalId = "f.bunny";
    a.state.CurrentStage = Stage::EarlyHatched;
    a.state.CurrentNeed = Need::Bored;
    a.state.NeedsTimer = 1000;
    a.state.NeedsFullfillTimer = core::AddTicks(world.engine.GetClock().UtcNow(), core::SecondsToTicks(100));
    // This id is what seats the animal on the booth while loading. No saved state is given for the
    // booth itself, so its IsOn must come from the animal. The booth starts first and lights the
    // floor, and the floor's own start must then not darken it again.
    a.animalInteractionObjectId = "item.dj";
    saved.savedAnimals.push_back(a);
    world.SetSavedGame(saved);
    world.Start();
    world.Frame();
    auto& booth = Get<HouseDjBooth>("item.dj");
    auto& floor = Get<HouseDancingFloor>("item.floor");
    EXPECT_TRUE(booth.state.IsOn);
    EXPECT_TRUE(floor.IsOn());
    EXPECT_FALSE(floor.offState->Enabled());
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::DjBoothLoop));
    EXPECT_TRUE(Heard("loop DancingFloorLoop from 0"));
    EXPECT_EQ(floor.frames.Current(), 0);
    // The frame index is 0 for F1 and 1 for F2; 63 frames are enough to move on once.
    Seconds(1.05);
    EXPECT_EQ(floor.frames.Current(), 1);
}

TEST_F(ItemsTest, AnAnimalDestroyedOnTheDjBoothStopsTheMusicAndDarkensTheFloor) {
    Furnish(DiscoFurniture());
    world.Start();
    world.Frame();
    auto& booth = Get<HouseDjBooth>("item.dj");
    auto& floor = Get<HouseDancingFloor>("item.floor");
    EXPECT_FALSE(floor.IsOn());
    EXPECT_TRUE(floor.offState->Enabled());
    // The music is started by hand so that there is something for the booth to mute while it
    // plays, and to unmute when the animal is gone.
    world.sounds.PlaySound(SoundType::HouseGameplayMusicLoop, true, 0, {});
    DevelopedStage& baby = AddBaby(Need::Bored);
    booth.SetAnimal(&baby);
    EXPECT_TRUE(world.sounds.muted.contains(SoundType::HouseGameplayMusicLoop));
    EXPECT_TRUE(floor.IsOn());

    // The animal vanishes without SetAnimal(nullptr) being called, so the booth has to find its
    // seat empty by itself and do the same clearing up. The frame after this gives it the chance.
    // The baby reference must not be used from here on.
    world.engine.CurrentScene()->Destroy(baby.GrowAnimal->Object());
    world.Frame();
    EXPECT_FALSE(booth.state.IsOn);
    EXPECT_FALSE(floor.IsOn());
    EXPECT_FALSE(world.sounds.IsLooping(SoundType::DjBoothLoop));
    EXPECT_FALSE(world.sounds.IsLooping(SoundType::DancingFloorLoop));
    EXPECT_FALSE(world.sounds.muted.contains(SoundType::HouseGameplayMusicLoop));
}

TEST_F(ItemsTest, SeatReactionsOfTheBarBathtubAndCouch) {
    Furnish({Item(Obj("HouseBar", "item.bar", -4, -4, R"(, "needType": "Hungry")", kSprite)),
             Item(Obj("HouseBathtub", "item.tub", 0, -4, R"(, "needType": "Bathtub")",
                      R"([{"name": "Bubbles", "components": [{"type": "ParticleEffect", "image": "b"}]}])")),
             Item(Obj("HouseCouch", "item.couch", 4, -4, R"(, "needType": "Sleepy", "soundType": "PetSleepingDisco")"),
                  {"animation"})});
    world.Start();
    world.Frame();
    auto& bar = Get<HouseBar>("item.bar");
    auto& tub = Get<HouseBathtub>("item.tub");
    auto& couch = Get<HouseCouch>("item.couch");
    // Each item takes its order from what it shows: the bar from its picture, the couch from its
    // skeleton. The tub has neither, just a particle effect, and reports 0.
    EXPECT_EQ(bar.GetSortingOrder(), 5);
    EXPECT_EQ(tub.GetSortingOrder(), 0);
    EXPECT_EQ(couch.GetSortingOrder(), -300);

    // In the first two seconds the splash is quiet.
    DevelopedStage& bather = AddBaby(Need::Bathtub);
    tub.SetAnimal(&bather);
    EXPECT_FALSE(Heard("play CreatureDroppedInBathtub"));
    world.Frame();
    EXPECT_TRUE(tub.particles->visible);
    EXPECT_TRUE(Heard("loop ShowerWaterRunningLoopDaycare after 0.1"));
    // The animal is still seated; the bubbles follow its need and not the seat, so they disappear
    // on the next frame although nobody has left the tub.
    bather.state.CurrentNeed = Need::Bored;
    world.Frame();
    EXPECT_FALSE(tub.particles->visible);
    tub.SetAnimal(nullptr);
    EXPECT_TRUE(Heard("stop ShowerWaterRunningLoopDaycare"));
    Seconds(2);
    tub.SetAnimal(&bather);
    EXPECT_TRUE(Heard("play CreatureDroppedInBathtub"));
    tub.SetAnimal(nullptr);

    DevelopedStage& drinker = AddBaby(Need::Hungry);
    bar.SetAnimal(&drinker);
    EXPECT_TRUE(bar.state.IsOn);
    EXPECT_TRUE(world.sounds.IsLooping(SoundType::BartenderShakeDrink));
    bar.SetAnimal(nullptr);
    EXPECT_FALSE(bar.state.IsOn);
    EXPECT_FALSE(world.sounds.IsLooping(SoundType::BartenderShakeDrink));

    DevelopedStage& sleeper = AddBaby(Need::Sleepy);
    // The couch plays two sounds: a fixed one for putting the animal down, and a tenth of a second
    // later the one named by its soundType. Leaving must stop the latter.
    couch.SetAnimal(&sleeper);
    EXPECT_EQ(couch.skeleton->State().CurrentName(), "animation");
    EXPECT_TRUE(Heard("play PutCreatureToSleep"));
    EXPECT_TRUE(Heard("play PetSleepingDisco after 0.1"));
    couch.SetAnimal(nullptr);
    EXPECT_TRUE(Heard("stop PetSleepingDisco"));
}

// A ball with its shadow as a separate child half a unit below it. The fall speed is spliced in as
// a bare number, and 0 is allowed: such a ball lands at once.
std::string Ball(float fallSpeed, float x = 2) {
    return Obj(
        "MovableInteractionObject", "item.ball", x, -4,
        R"(, "Shadow": "Shadow", "LandingSound": "DaycareBallHitGround", "FallSpeed": )" + std::to_string(fallSpeed),
        R"([{"name": "Picture", "components": [{"type": "SpriteRenderer", "image": "ball"}]},
                   {"name": "Shadow", "position": [0, -0.5], "components": [{"type": "SpriteRenderer",
                    "image": "shadow", "color": [0, 0, 0, 0.5]}]}])");
}

TEST_F(ItemsTest, ABallLetGoOverTheWallFallsToTheFloorAndLandsWithItsSound) {
    Furnish({Item(Ball(40))});
    world.Start();
    world.Frame();
    auto& ball = Get<MovableInteractionObject>("item.ball");
    EXPECT_EQ(ball.GetSortingOrder(), 400);
    world.Press({2, -4});
    world.MoveTo({2, 2});
    world.Release({2, 2});
    // The floor's top is at y = -3: 5 units below, an eighth of a second at 40 units a second.
    EXPECT_NEAR(ball.state.TargetPos.y, -3, 1e-3);
    EXPECT_TRUE(Heard("play DaycareBallHitGround after 0.125")) << world.sounds.calls.back();
    Seconds(0.5);
    EXPECT_NEAR(ball.Object().WorldPosition().y, -3, 1e-3);

    // The ball now lies at y = -3, so it is picked up there. The drop at y = -5 is already below
    // the floor's top, so it stays where it is let go, and the sound is expected without "after":
    // the text differs from that of the fall above.
    world.Press({2, -3});
    world.MoveTo({1, -5});
    world.Release({1, -5});
    EXPECT_NEAR(ball.state.TargetPos.y, -5, 1e-3);
    EXPECT_TRUE(Heard("play DaycareBallHitGround"));
}

TEST_F(ItemsTest, ABallWithNoFallSpeedLandsAtOnceAndItsShadowStaysFiniteFarAboveTheFloor) {
    Furnish({Item(Ball(0))});
    world.Start();
    world.Frame();
    auto& ball = Get<MovableInteractionObject>("item.ball");
    world.Press({2, -4});
    // Eleven units above the floor's top at -3. The shadow shrinks and fades with height, and at
    // this distance it must be fully transparent while its scale stays above zero.
    world.MoveTo({2, 8});
    world.Frame();
    // Held more than the shadow's whole distance above the floor.
    const core::Vec3 scale = ball.Shadow->Object().LocalScale();
    EXPECT_TRUE(std::isfinite(scale.x) && scale.x > 0) << scale.x;
    EXPECT_EQ(ball.Shadow->color.a, 0);
    // Dividing the height by a fall speed of 0 would give no usable time, so the ball must land
    // with no delay: the sound has no "after", and one frame later it is on the floor.
    world.Release({2, 8});
    EXPECT_TRUE(Heard("play DaycareBallHitGround"));
    world.Frame();
    EXPECT_NEAR(ball.Object().WorldPosition().y, -3, 1e-3);
}

// The items stand four units apart with boxes two wide, so a tap reaches just one of them. Two
// taps take the oven from 0 to 2, and one each opens the fridge and turns on the TV.
TEST_F(ItemsTest, EveryKindKeepsItsStateOverARestart) {
    Furnish({Item(Obj("HouseOven", "item.oven", -6, -4), {"Off", "On", "Open", "Close"}),
             Item(Obj("HouseFridge", "item.fridge", -2, -4), {"Open", "Close"}),
             Item(Obj("HouseTv", "item.tv", 2, -4), {"animation"}), Item(Ball(40, 6))});
    world.Start();
    Seconds(2.5);
    Tap({-6, -4});
    Tap({-6, -4});
    Tap({-2, -4});
    Tap({2, -4});
    auto& ball = Get<MovableInteractionObject>("item.ball");
    // Moved by hand and then dropped, so that the new place is taken into its state before the
    // save. At x = 5 it differs from the 6 in the content, so a ball that was not restored would
    // be noticed.
    ball.Object().SetWorldPosition({5, -6, 0});
    ball.OnDrop(nullptr);
    world.Frame();
    world.engine.SetFocus(false);
    world.Restart();
    world.Frame();
    EXPECT_EQ(Get<HouseOven>("item.oven").state.State, 2);
    EXPECT_EQ(Get<HouseOven>("item.oven").skeleton->State().CurrentName(), "Open");
    EXPECT_EQ(Get<HouseFridge>("item.fridge").state.State, 1);
    EXPECT_TRUE(Get<HouseTv>("item.tv").state.IsOn);
    EXPECT_NEAR(Get<MovableInteractionObject>("item.ball").Object().WorldPosition().x, 5, 1e-3);
    EXPECT_TRUE(Get<HouseOven>("item.oven").state.IsReady == false);
    EXPECT_TRUE(Get<HouseTv>("item.tv").ShowSoundPlaying());
}

}  // namespace
}  // namespace game
