/*
 * Runs the content check over small catalogues and compares the number of problems it reports. A
 * playable pair of formulas gives zero, and the other catalogues depart from it in one respect, so
 * they give exactly one. The formulas come from a shared builder and a shared unlock table, which
 * keeps the difference between cases easy to see.
 */
#include "game/lab/lab_content_checks.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using T = NewFormulaElementType;
using F = FormulaFeature;

// Takes its arguments by value and moves them into the formula, so a case can pass kPlayable
// without changing the shared table.
GrowFormula Formula(std::string id, std::vector<F> features, bool byDefault, std::vector<NewFormulaElementData> data) {
    GrowFormula f;
    f.UniqueId = std::move(id);
    f.FormulaElements = std::move(features);
    f.UnlockedByDefault = byDefault;
    f.UnlockData = std::move(data);
    return f;
}

// Each entry names a kind, the kind it merges into and how many pieces start on the board. Three
// candies merge into one recipe, which joins the two recipes already there to make the three that
// complete a board.
const std::vector<NewFormulaElementData> kPlayable{{T::Candy, T::Recipe, 3},
                                                   {T::Recipe, T::Recipe, 2},
                                                   {T::Intelegance, T::Music, 0},
                                                   {T::Music, T::Agi, 0},
                                                   {T::Agi, T::Candy, 0}};

TEST(LabContentChecksTest, PlayableContentHasNoProblemsAndEachFaultIsNamed) {
    struct Case {
        const char* name;
        std::vector<GrowFormula> formulas;
        // An exact count, so a fault that also trips a second check fails its case. That is why
        // the catalogue without candy starts with three recipes: its board can still be solved,
        // and the absent candy is the one problem left.
        std::size_t problems;
    } cases[] = {
        {"playable", {Formula("a", {F::Agile}, true, {}), Formula("b", {F::Love}, false, kPlayable)}, 0},
        {"first mix of three features",
         {Formula("a", {F::Agile, F::Love, F::Charisma}, true, {}), Formula("b", {F::Love}, false, kPlayable)},
         1},
        {"no candy for the first board",
         {Formula("a", {F::Agile}, true, {}), Formula("b", {F::Love}, false,
                                                      {{T::Recipe, T::Recipe, 3},
                                                       {T::Intelegance, T::Music, 0},
                                                       {T::Music, T::Agi, 0},
                                                       {T::Agi, T::Candy, 0}})},
         1},
        // Every discovery would be a random board: the guided first one never shows.
        {"two formulas unlocked by default",
         {Formula("a", {F::Agile}, true, {}), Formula("b", {F::Love}, true, kPlayable),
          Formula("c", {F::Charisma}, false, kPlayable)},
         1},
        // Five pieces merge into one recipe, which alone unlocks nothing.
        {"a board that cannot be solved",
         {Formula("a", {F::Agile}, true, {}), Formula("b", {F::Love}, false,
                                                      {{T::Candy, T::Recipe, 5},
                                                       {T::Recipe, T::Recipe, 0},
                                                       {T::Intelegance, T::Music, 0},
                                                       {T::Music, T::Agi, 0},
                                                       {T::Agi, T::Candy, 0}})},
         1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllFormulasContainer catalogue;
        catalogue.formulas = c.formulas;
        // Compares how many problems were found, not their wording; a message can change without
        // touching these cases.
        EXPECT_EQ(CheckLabContent(catalogue).size(), c.problems);
    }
}

}  // namespace
}  // namespace game
