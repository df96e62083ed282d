/*
 * Gives each SoundType the text of its enumerator. SoundManager's constructor passes these names
 * to the sound bank to find the entry of each type, so the spelling is a key and not just a label.
 * A new sound needs its enumerator, a case here and a bank entry of the same name.
 */
#include "game/screens/sound_type.h"

namespace game {

// The result points to a string literal, so it stays valid for the whole run and the caller must
// not free it.
const char* SoundTypeName(SoundType type) {
    // There is no default case, which lets a compiler with switch warnings on point out an
    // enumerator left without a name.
    switch (type) {
        // This is also the initial soundType of SoundData; the manager's constructor overwrites it
        // with each slot's own type.
        case SoundType::CreatedFormulaBgAmbLoop: return "CreatedFormulaBgAmbLoop";
        case SoundType::CharacterChewFood: return "CharacterChewFood";
        case SoundType::CharacterEmojiAppear: return "CharacterEmojiAppear";
        case SoundType::CharacterJumpFromNest: return "CharacterJumpFromNest";
        case SoundType::CloseOven: return "CloseOven";
        case SoundType::CoinsStartFlyingIntoTheCounter: return "CoinsStartFlyingIntoTheCounter";
        case SoundType::CombineYolkAndCreatures: return "CombineYolkAndCreatures";
        case SoundType::CorrectFormulaCombinationCreated: return "CorrectFormulaCombinationCreated";
        case SoundType::CreateYolk: return "CreateYolk";
        // The five stages are separate types, not variants of one: the caller picks the stage,
        // while variants within an entry are drawn at random.
        case SoundType::CreatureCreationReplayStage1: return "CreatureCreationReplayStage1";
        case SoundType::CreatureCreationReplayStage2: return "CreatureCreationReplayStage2";
        case SoundType::CreatureCreationReplayStage3: return "CreatureCreationReplayStage3";
        case SoundType::CreatureCreationReplayStage4: return "CreatureCreationReplayStage4";
        case SoundType::CreatureCreationReplayStage5: return "CreatureCreationReplayStage5";
        case SoundType::CreatureFinishInToilet: return "CreatureFinishInToilet";
        // The daycare and house loops are two types with their own voices and LastPlayed, so both
        // can play at once and stopping one leaves the other running.
        case SoundType::CreatureSitOnToiletLoopDaycare: return "CreatureSitOnToiletLoopDaycare";
        case SoundType::CreatureSitOnToiletLoopHouse: return "CreatureSitOnToiletLoopHouse";
        case SoundType::EggCrackedCharacterRevealed: return "EggCrackedCharacterRevealed";
        case SoundType::EggCreated: return "EggCreated";
        // ScreenPanel's ButtonSound plays this one.
        case SoundType::GenericMenuButton1: return "GenericMenuButton1";
        // Neither word in the name has an effect: the music switch goes by the bank entry's music
        // flag, and looping by the argument of PlaySound, which is false by default.
        case SoundType::HouseGameplayMusicLoop: return "HouseGameplayMusicLoop";
        case SoundType::LegendaryCreatureMerge: return "LegendaryCreatureMerge";
        case SoundType::Merge3ToFind: return "Merge3ToFind";
        case SoundType::NewAnimalGrownEggAppear: return "NewAnimalGrownEggAppear";
        case SoundType::NewEggGrownBgAmbLoop: return "NewEggGrownBgAmbLoop";
        case SoundType::NewFormulaUnlocked: return "NewFormulaUnlocked";
        case SoundType::NewMergedPetFromPetBookAppear: return "NewMergedPetFromPetBookAppear";
        case SoundType::OpenOven: return "OpenOven";
        case SoundType::OpenPetBook: return "OpenPetBook";
        case SoundType::OvenTurnOnOff: return "OvenTurnOnOff";
        case SoundType::PourLiquid: return "PourLiquid";
        case SoundType::RareCreatureMerge: return "RareCreatureMerge";
        case SoundType::SingleCoinsInterCounter: return "SingleCoinsInterCounter";
        case SoundType::TapOnEggCrackAndStars: return "TapOnEggCrackAndStars";
        case SoundType::TwoEggsCombined: return "TwoEggsCombined";
        // ScreenPanel's PopIn plays this one unless told to go without sound.
        case SoundType::WindowPopsInOut: return "WindowPopsInOut";
        case SoundType::WrongFormulaCombinationCreated: return "WrongFormulaCombinationCreated";
        case SoundType::GrowAreaMusicLoop: return "GrowAreaMusicLoop";
        case SoundType::Match3ScreenMusicLoop: return "Match3ScreenMusicLoop";
        case SoundType::PetSleepingHouse: return "PetSleepingHouse";
        case SoundType::PetSleepingDisco: return "PetSleepingDisco";
        case SoundType::DaycareBallHitGround: return "DaycareBallHitGround";
        case SoundType::DiscoBallHitGround: return "DiscoBallHitGround";
        case SoundType::CactusDance: return "CactusDance";
        case SoundType::CloseFridge: return "CloseFridge";
        case SoundType::OpenFridge: return "OpenFridge";
        case SoundType::CreatureDroppedInBathtub: return "CreatureDroppedInBathtub";
        case SoundType::DiscoBallSpinning: return "DiscoBallSpinning";
        case SoundType::DjBoothLoop: return "DjBoothLoop";
        case SoundType::DancingFloorLoop: return "DancingFloorLoop";
        case SoundType::FoodPickedFromTree: return "FoodPickedFromTree";
        case SoundType::ItemPurchasedInTheShop: return "ItemPurchasedInTheShop";
        case SoundType::Match3ItemsFlyOutOfBox: return "Match3ItemsFlyOutOfBox";
        // On and off are separate types, and a new play cuts only its own type, so switching off
        // quickly doesn't cut the end of the sound for on.
        case SoundType::NeonLightDecorationOn: return "NeonLightDecorationOn";
        case SoundType::NeonLightDecorationOff: return "NeonLightDecorationOff";
        case SoundType::PickedFoodGetsIntoFoodCounter: return "PickedFoodGetsIntoFoodCounter";
        case SoundType::PutCreatureToSleep: return "PutCreatureToSleep";
        case SoundType::ToiletStallDoorsOpen: return "ToiletStallDoorsOpen";
        case SoundType::ToiletStallDoorsClose: return "ToiletStallDoorsClose";
        case SoundType::TvOnOff: return "TvOnOff";
        case SoundType::TvShowLoop: return "TvShowLoop";
        case SoundType::BartenderShakeDrink: return "BartenderShakeDrink";
        case SoundType::LampOn: return "LampOn";
        case SoundType::LampOff: return "LampOff";
        case SoundType::ShowerWaterRunningLoopDaycare: return "ShowerWaterRunningLoopDaycare";
        case SoundType::ShowerWaterRunningLoopHouse: return "ShowerWaterRunningLoopHouse";
        case SoundType::ThisIsLumara: return "ThisIsLumara";
    }
    // Reached by a value that matches no case, such as one cast from a number outside the enum.
    // The caller still gets a valid pointer, not null.
    return "";
}

}  // namespace game
