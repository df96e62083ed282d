/*
 * Holds the skeleton animation names as compile-time constants, then groups them by look into
 * arrays for the egg, the baby and the adult. DevelopedStage picks single names from here for its
 * egg, baby and adult skeletons. A changed letter, case or space makes a different name, so a
 * constant must follow the art.
 */
#pragma once
#include <array>
#include <string_view>

namespace game::animal_animations {

// Names of the animations inside the creature skeletons, exactly as the art names them (the baby's
// walk has two spaces).
inline constexpr std::string_view EggIdle = "EGG IDLE";
inline constexpr std::string_view EggJump = "EGG JUMP";
// The cracks come in pairs: the stage plays the plain one once, then loops its jump. After one
// click that is EGG CRACK1, then EGG CRACK1 JUMP. The fourth has no jump, as it leads into
// hatching.
inline constexpr std::string_view EggCrack1 = "EGG CRACK1";
inline constexpr std::string_view EggCrack1Jump = "EGG CRACK1 JUMP";
inline constexpr std::string_view EggCrack2 = "EGG CRACK2";
inline constexpr std::string_view EggCrack2Jump = "EGG CRACK2 JUMP";
inline constexpr std::string_view EggCrack3 = "EGG CRACK3";
inline constexpr std::string_view EggCrack3Jump = "EGG CRACK3 JUMP";
inline constexpr std::string_view EggCrack4 = "EGG CRACK4";
inline constexpr std::string_view HatchSuccess = "HATCH SUCCESS";
inline constexpr std::string_view HatchHungry = "HATCH HUNGRY";
inline constexpr std::string_view HatchSleepy = "HATCH SLEEPY";
inline constexpr std::string_view HatchEat = "HATCH EAT";
inline constexpr std::string_view HatchIdle = "HATCH IDLE";
inline constexpr std::string_view HatchWalking = "HATCH  WALKING";
inline constexpr std::string_view HatchLevelUp = "HATCH LEVEL UP";

inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Walk = "Walk";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Hungry = "Hungry";
inline constexpr std::string_view Sleepy = "Sleepy";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view GrabHold = "Grab Hold";
inline constexpr std::string_view GrabDrop = "Grab Drop";
// The test for an eating adult searches the current name for "Eating", so this word must stay in
// the name with its capital.
inline constexpr std::string_view EatingDelicious = "Eating Delicious";

inline constexpr std::array Egg{EggIdle,       EggJump,     EggCrack1,     EggCrack1Jump, EggCrack2,
                                EggCrack2Jump, EggCrack3,   EggCrack3Jump, EggCrack4,     HatchSuccess,
                                HatchHungry,   HatchSleepy, HatchEat,      HatchIdle};
// The egg skeleton also plays hatch animations before the baby look takes over, which is why
// several names stand in both arrays.
inline constexpr std::array Baby{HatchSuccess, HatchIdle, HatchWalking, HatchHungry,
                                 HatchSleepy,  HatchEat,  HatchLevelUp};
inline constexpr std::array Adult{Idle, Walk, Run, Hungry, Sleepy, Jump, GrabHold, GrabDrop, EatingDelicious};

}  // namespace game::animal_animations
