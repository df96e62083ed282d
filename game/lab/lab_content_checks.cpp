/*
 * Tests the formula catalogue against the fixed rules the lab's screens rely on and gathers a line
 * of text for each breach. The rules on the first entry, on the number unlocked by default and on
 * the first formula to discover concern a new player's opening steps; the loop at the end covers
 * the whole catalogue. The board check simulates merging on counts alone, without cells or
 * positions. The catalogue is only read.
 */
#include "game/lab/lab_content_checks.h"

#include <algorithm>
#include <map>

#include "core/log.h"

namespace game {
namespace {

// How many recipes a board can reach, merging in threes from what it lays out.
int ReachableRecipes(const std::vector<NewFormulaElementData>& data) {
    std::map<NewFormulaElementType, int> counts;
    std::map<NewFormulaElementType, NewFormulaElementType> produces;
    for (const auto& d : data) {
        counts[d.elementType] += d.countToSpawn;
        // For a kind listed twice the counts add up but the first product stands, as in
        // NewFormulaBoard's DataOf.
        produces.emplace(d.elementType, d.produces);
    }
    // Each pass merges one kind and starts over, since what it made may complete a three of a kind
    // already passed. A merge turns three pieces into one, so the total shrinks and the loop ends
    // even if kinds produce each other in a ring.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto& [type, count] : counts) {
            auto next = produces.find(type);
            if (type == NewFormulaElementType::Recipe || count < 3 || next == produces.end() || next->second == type)
                continue;
            // Seven pieces make 2 and leave 1, which can still join pieces made later.
            const int made = count / 3;
            count -= 3 * made;
            counts[next->second] += made;
            merged = true;
            break;  // the map may have grown
        }
    }
    return counts[NewFormulaElementType::Recipe];
}

}  // namespace

std::vector<std::string> CheckLabContent(const AllFormulasContainer& catalogue) {
    std::vector<std::string> problems;
    const auto& formulas = catalogue.formulas;
    if (!formulas.empty()) {
        const std::size_t n = formulas.front().FormulaElements.size();
        if (n < 1 || n > 2)
            problems.push_back("The first formula " + formulas.front().UniqueId + " has " + std::to_string(n) +
                               " features; the first mix needs 1 or 2");
    }
    // The fixed first board is laid out only when a single formula is unlocked by default.
    const auto byDefault =
        std::count_if(formulas.begin(), formulas.end(), [](const GrowFormula& f) { return f.UnlockedByDefault; });
    auto firstToDiscover = std::find_if(formulas.begin(), formulas.end(), [](const GrowFormula& f) {
        return f.Rarity == FormulaRarity::Common && !f.UnlockedByDefault;
    });
    // With more, every discovery is a random board and a new player is never shown how one works.
    if (!formulas.empty() && byDefault != 1)
        problems.push_back(std::to_string(byDefault) +
                           " formulas are unlocked by default; the guided first discovery needs exactly one");
    if (byDefault == 1 && firstToDiscover != formulas.end()) {
        using T = NewFormulaElementType;
        // These are the kinds LayOutTutorial places. DataOf lets a kind without an entry produce
        // itself, so Candy would not turn into the Recipe the guided board needs.
        for (T type : {T::Intelegance, T::Recipe, T::Candy, T::Music, T::Agi}) {
            auto entry = std::find_if(firstToDiscover->UnlockData.begin(), firstToDiscover->UnlockData.end(),
                                      [type](const NewFormulaElementData& d) { return d.elementType == type; });
            if (entry == firstToDiscover->UnlockData.end())
                problems.push_back("The first formula to discover " + firstToDiscover->UniqueId +
                                   " has no entry for piece kind " + std::to_string(static_cast<int>(type)));
            else if (type == T::Candy && entry->produces != T::Recipe)
                problems.push_back("The first formula to discover " + firstToDiscover->UniqueId +
                                   ": Candy must produce Recipe");
        }
    }
    for (const GrowFormula& f : formulas) {
        if (f.FormulaElements.size() > 4)
            problems.push_back(f.UniqueId + " has more features than a card has slots (4)");
        if (!f.UnlockedByDefault && f.Rarity == FormulaRarity::Common && ReachableRecipes(f.UnlockData) < 3)
            problems.push_back("The discovery board of " + f.UniqueId + " cannot reach three recipes");
    }
    for (const auto& p : problems) core::Log::Error(p);
    return problems;
}

}  // namespace game
