/*
 * Checks game content against its design rules and returns each breach as a line of text; an empty
 * list means that none was found. The catalogue and room checks pass one Report down through the
 * helpers, which add to it and carry on, so a single run can list many problems. Sets and maps
 * owned by the public functions and lent to the helpers catch duplicates across formulas or rooms.
 * The checks on released ids, image keys and SVG text build their own lists. Rarities and features
 * serve as array indexes, so they must already be within their enums' ranges.
 */
#include "tests/content/content_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace content {
namespace {

using game::FormulaRarity;
using game::ToInt;
using nlohmann::json;

constexpr int kRarities = game::kFormulaRarityCount;
constexpr int kFeatures = game::kFormulaFeatureCount;
// The messages further down spell out the minimums 4, 3 and 2.8 as text, so a change to one of
// these three values has to be made there as well.
constexpr int kMinFormulasPerRarity = 4;
constexpr int kMinNestsPerRoom = 3;
constexpr double kMinNestSpacing = 2.8;
// Sorting orders are negative: front is the highest allowed and back the lowest, which is why
// CheckRange gets back as its lower bound.
constexpr int kDecorationOrderFront = -300;
constexpr int kDecorationOrderBack = -999;

const char* RarityName(int rarity) {
    switch (rarity) {
        case 0:
            return "Common";
        case 1:
            return "Rare";
        case 2:
            return "Legendary";
        default:
            return "?";
    }
}

// A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
std::string Str(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Both sides must be above zero; a size left at zero counts as missing.
bool IsPositiveSize(core::Vec2 size) { return size.x > 0 && size.y > 0; }

// Gathers problems in the order they are found. Nothing stops at the first one, so later checks
// must cope with values already reported as wrong.
class Report {
public:
    void Add(const std::string& where, const std::string& what) { _problems.push_back(where + ": " + what); }
    // Moves the list out, so it is called once, as the last step of a check.
    Problems Take() { return std::move(_problems); }

private:
    Problems _problems;
};

// Both bounds are allowed values: with 1..10, 10 passes and 11 is reported.
void CheckRange(Report& report, const std::string& where, const char* key, long long value, long long lo,
                long long hi) {
    if (value < lo || value > hi) {
        report.Add(where, std::string(key) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                              std::to_string(hi));
    }
}

// The two tests are independent, so an entirely empty part yields two lines. name is the field's
// name as the author of the content would look for it.
void CheckPicturePart(Report& report, const std::string& where, const game::SpriteArt& part, const char* name) {
    if (part.image.empty()) report.Add(where, std::string(name) + ".image is missing or empty");
    if (!IsPositiveSize(part.size)) report.Add(where, std::string(name) + ".size must be [w, h] > 0");
}

// How many features a recipe has: the very first formula teaches one, then recipes grow with rarity.
std::pair<std::size_t, std::size_t> RecipeLength(std::size_t index, FormulaRarity rarity) {
    // Position is looked at before rarity, so the first formula needs exactly one feature even
    // though it is a Common, which would otherwise need two.
    if (index == 0) return {1, 1};
    if (rarity == FormulaRarity::Common) return {2, 2};
    if (rarity == FormulaRarity::Rare) return {2, 3};
    return {3, 4};
}

// Shortest and longest allowed hatching time for a rarity, both included.
std::pair<long long, long long> HatchSeconds(FormulaRarity rarity) {
    if (rarity == FormulaRarity::Common) return {10, 30};
    if (rarity == FormulaRarity::Rare) return {60, 180};
    return {300, 600};
}

// seen is shared by all formulas of one catalogue and maps a set of features to the first formula
// that uses it.
void CheckRecipe(Report& report, const std::string& where, const game::GrowFormula& formula, std::size_t index,
                 std::map<std::multiset<int>, std::string>& seen) {
    const auto& recipe = formula.FormulaElements;
    // Starts at 1 to look back at the previous feature, so recipes of no or one feature skip the
    // loop. Only neighbours count: 1, 2, 1 passes, while 1, 1, 2 is reported.
    for (std::size_t i = 1; i < recipe.size(); ++i) {
        if (recipe[i] == recipe[i - 1]) {
            report.Add(where,
                       "feature " + std::to_string(ToInt(recipe[i])) + " repeats back to back in FormulaElements");
        }
    }
    auto [lo, hi] = RecipeLength(index, formula.Rarity);
    if (recipe.size() < lo || recipe.size() > hi) {
        report.Add(where, "has " + std::to_string(recipe.size()) + " features in FormulaElements, " +
                              (index == 0 ? std::string("the first formula") : RarityName(ToInt(formula.Rarity))) +
                              " needs " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    // The laboratory finds a formula by its features, so two formulas must not share them.
    std::multiset<int> key;
    // A multiset forgets the order but keeps repeats: 1, 2 and 2, 1 give the same key, while 1, 2,
    // 1 gives another.
    for (auto feature : recipe) key.insert(ToInt(feature));
    // emplace leaves an existing entry alone, so a third formula with the same features is also
    // reported against the first.
    auto [it, fresh] = seen.emplace(key, where);
    if (!fresh) report.Add(where, "has the same features as " + it->second);
}

// The first formula to discover is won on the guided first board, which lays out five kinds of
// its own: it may name a kind that only that board lays out (none on a random board).
void CheckUnlockData(Report& report, const std::string& where, const game::GrowFormula& formula, bool guided) {
    const auto& unlock = formula.UnlockData;
    // The guided board's five kinds raise the limit by one; the lower limit of two is the same for
    // both.
    const std::size_t most = guided ? 5 : 4;
    if (unlock.size() < 2 || unlock.size() > most) {
        report.Add(where, "UnlockData has " + std::to_string(unlock.size()) + " piece kinds, needs 2.." +
                              std::to_string(most));
    }
    for (std::size_t i = 0; i < unlock.size(); ++i) {
        std::string at = where + " UnlockData[" + std::to_string(i) + "]";
        // Zero is let through only for the guided formula. There 0 passes and 2 is still reported;
        // for the others both are out of 3..9.
        if (!guided || unlock[i].countToSpawn != 0)
            CheckRange(report, at, "countToSpawn", unlock[i].countToSpawn, 3, 9);
        // Recipes merged discover the formula: what they would produce is never made.
        if (unlock[i].elementType == unlock[i].produces && unlock[i].elementType != game::NewFormulaElementType::Recipe)
            report.Add(at, "produces its own elementType");
    }
}

// The template's pictures and the formula's two silhouettes are checked together; where is the
// formula's label, so each line leads back to it.
void CheckAnimalTemplate(Report& report, const std::string& where, const game::GrowFormula& formula) {
    const game::AnimalTemplate& animal = formula.Template;
    CheckPicturePart(report, where, animal.egg, "egg");
    CheckPicturePart(report, where, animal.baby, "baby");
    CheckPicturePart(report, where, animal.adult, "adult");
    CheckPicturePart(report, where, animal.shadow, "shadow");
    if (!IsPositiveSize(animal.hitBox)) report.Add(where, "hitBox must be [w, h] > 0");
    if (formula.SilhouetteEggSprite.empty()) report.Add(where, "SilhouetteEggSprite is missing or empty");
    if (formula.SilhouetteAdultSprite.empty()) report.Add(where, "SilhouetteAdultSprite is missing or empty");
}

void CheckIcons(Report& report, const game::AllFormulasContainer& catalogue) {
    // The braces start all counters at zero, so a feature without an icon is seen as 0 below.
    std::array<int, kFeatures> count{};
    for (std::size_t i = 0; i < catalogue.formulaElementIcons.size(); ++i) {
        const game::FormulaElementIcon& icon = catalogue.formulaElementIcons[i];
        std::string where = "formulaElementIcons[" + std::to_string(i) + "]";
        // The feature's number is the index, so it must be below kFeatures.
        ++count[static_cast<std::size_t>(ToInt(icon.formulaFeature))];
        if (icon.Icon.empty()) report.Add(where, "Icon is missing or empty");
        const core::Color& c = icon.iconColor;
        const std::array<float, 4> channels{c.r, c.g, c.b, c.a};
        if (std::any_of(channels.begin(), channels.end(), [](float v) { return v < 0 || v > 1; }))
            report.Add(where, "iconColor must be [r, g, b, a] in 0..1");
    }
    for (int feature = 0; feature < kFeatures; ++feature) {
        int n = count[static_cast<std::size_t>(feature)];
        // Catches both a feature without an icon and one with several.
        if (n != 1) {
            report.Add("formulaElementIcons", "feature " + std::to_string(feature) + " has " + std::to_string(n) +
                                                  " icons, needs exactly one");
        }
    }
}

// nestIds is lent by the caller and shared by all rooms, so a nest id must be unique in the whole
// game and not just in its room.
void CheckRoom(Report& report, const game::RoomContent& room, std::size_t index, float orthographicSize,
               std::set<std::string>& nestIds) {
    // A nameless room is labelled by its position, so that its problems can still be traced.
    std::string where = room.name.empty() ? "room #" + std::to_string(index) : "room " + room.name;
    if (room.name.empty()) report.Add(where, "name is missing or empty");
    const game::RoomData& d = room.data;
    float left = d.cameraBorderLeft.x, right = d.cameraBorderRight.x;
    // Strict on both sides: a centre on a border is refused, and so are swapped borders.
    bool bordersOk = left < d.roomCenter.x && d.roomCenter.x < right;
    if (!bordersOk) report.Add(where, "roomCenter must lie between cameraBorderLeft and cameraBorderRight");
    // Answers true when the borders themselves are wrong. They have been reported once already,
    // and judging every nest and decoration by them would bury that line.
    auto insideBorders = [&](float x, float halfWidth) {
        return !bordersOk || (x - halfWidth >= left && x + halfWidth <= right);
    };
    // The orthographic size is half the visible height, so with 5 and a centre at 0, y may run
    // from -5 to 5.
    auto insideHeight = [&](float y) { return std::abs(y - d.roomCenter.y) <= orthographicSize; };

    // Nest art: the widest part decides how close to a border a nest may stand.
    float nestHalfWidth = 0;
    // Back and front art are 2 and 2.4 wide, say: half the wider one is 1.2, so nests must stand
    // at least 1.2 inside each border. Art without an image or a size is reported and left out; if
    // both are, the distance stays 0.
    for (const auto& [part, art] : {std::pair{"back", &room.nestBack}, std::pair{"front", &room.nestFront}}) {
        if (art->image.empty() || !IsPositiveSize(art->size)) {
            report.Add(where, std::string("nestArt.") + part + " needs an image and a size [w, h] > 0");
        } else {
            nestHalfWidth = std::max(nestHalfWidth, art->size.x / 2);
        }
    }

    if (room.nests.size() < kMinNestsPerRoom) report.Add(where, "needs at least 3 nests");
    std::vector<std::pair<std::string, core::Vec3>> placed;
    for (std::size_t i = 0; i < room.nests.size(); ++i) {
        const game::NestContent& nest = room.nests[i];
        // An id is unique across rooms and can stand alone as a label; the fallback needs the room
        // and the position.
        std::string at = nest.UniqueId.empty() ? where + " nest #" + std::to_string(i) : nest.UniqueId;
        if (nest.UniqueId.empty()) {
            // An empty id is not put into the set, so two nameless nests are not reported as
            // duplicates as well.
            report.Add(at, "UniqueId is missing or empty");
        } else if (!nestIds.insert(nest.UniqueId).second) {
            report.Add(at, "duplicate nest id");
        }
        if (nest.emoticonsPanelDirection != -1 && nest.emoticonsPanelDirection != 1)
            report.Add(at, "emoticonsPanelDirection must be -1 or 1");
        // One message covers both directions but quotes only x; when x looks right, the height is
        // at fault.
        if (!insideBorders(nest.position.x, nestHalfWidth) || !insideHeight(nest.position.y))
            report.Add(at, "stands outside the room's borders at x " + Str(nest.position.x));
        // Compares with the nests before this one, so each pair is measured once and reported
        // against the later nest.
        for (const auto& [otherId, other] : placed) {
            // Straight-line distance: nests 2 across and 1.5 up are 2.5 apart and reported; 2
            // across and 2 up are about 2.83 apart and pass.
            double dist = std::hypot(nest.position.x - other.x, nest.position.y - other.y);
            if (dist < kMinNestSpacing)
                report.Add(at, "is only " + Str(dist) + " from " + otherId + ", nests stand at least 2.8 apart");
        }
        // Added after the loop, so that a nest is not compared with itself.
        placed.emplace_back(at, nest.position);
    }

    for (std::size_t i = 0; i < d.groundColliders.size(); ++i) {
        if (!IsPositiveSize(d.groundColliders[i].size))
            report.Add(where, "groundColliders[" + std::to_string(i) + "] needs a size [w, h] > 0");
    }
    if (d.groundColliders.empty()) report.Add(where, "needs at least one ground collider");

    if (d.spawnPositions.empty()) report.Add(where, "needs spawn positions");
    for (std::size_t i = 0; i < d.spawnPositions.size(); ++i) {
        std::string at = where + " spawnPositions[" + std::to_string(i) + "]";
        core::Vec3 p = d.spawnPositions[i];
        // A spawn position is a point, so its half width is 0 and it may lie on the border itself.
        if (!insideBorders(p.x, 0)) report.Add(at, "is outside the room's borders at x " + Str(p.x));
        // Any one collider containing the point is enough. Without colliders any_of is false, so
        // each spawn position of such a room is reported too.
        if (!std::any_of(d.groundColliders.begin(), d.groundColliders.end(),
                         [&](const core::Box2& b) { return b.Contains(p.XY()); }))
            report.Add(at, "is not on the floor");
    }

    if (d.needs.size() < 3 || d.needs.size() > 5)
        report.Add(where, "has " + std::to_string(d.needs.size()) + " needs, a room offers 3..5");
    // Repeats are looked for separately, because a list of three with one need twice would pass
    // the size check.
    std::set<int> distinct;
    for (game::Need need : d.needs) {
        if (need == game::Need::Unknown) report.Add(where, "need 0 is not 1..5");
        if (!distinct.insert(ToInt(need)).second)
            report.Add(where, "need " + std::to_string(ToInt(need)) + " is listed twice");
    }

    if (room.background.image.empty() || !IsPositiveSize(room.background.size))
        report.Add(where, "background needs an image and a size [w, h] > 0");

    for (std::size_t i = 0; i < room.decorations.size(); ++i) {
        const game::PlacedArt& dec = room.decorations[i];
        std::string at = where + " decorations[" + std::to_string(i) + "]";
        if (dec.art.image.empty()) report.Add(at, "image is missing or empty");
        if (!IsPositiveSize(dec.art.size)) report.Add(at, "size must be [w, h] > 0");
        // Only the decoration's position is tested, with half width 0, so its picture may reach
        // past a border.
        if (!insideBorders(dec.position.x, 0) || !insideHeight(dec.position.y))
            report.Add(at, "is outside the room's borders");
        // Decorations stay behind everything that can be touched.
        CheckRange(report, at, "sortingOrder", dec.sortingOrder, kDecorationOrderBack, kDecorationOrderFront);
    }
}

// Walks the whole JSON tree and appends each picture name it finds, repeats included; the caller
// sorts those out. Numbers, texts and other plain values at the top are ignored.
void CollectImageKeys(const json& node, std::vector<std::string>& keys) {
    if (node.is_array()) {
        for (const json& item : node) CollectImageKeys(item, keys);
        return;
    }
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& name = it.key();
        // A name has to be longer than "Sprite" to count by its ending, so SilhouetteEggSprite is
        // taken and a bare Sprite is not.
        bool namesPicture =
            name == "image" || name == "Icon" || (name.size() > 6 && name.compare(name.size() - 6, 6, "Sprite") == 0);
        // A matching name that holds an object or array is not a picture name itself, so it is
        // searched like the rest.
        if (namesPicture && it->is_string()) {
            keys.push_back(it->get<std::string>());
        } else {
            CollectImageKeys(*it, keys);
        }
    }
}

// Reads a plain number from an attribute of the root element, or nothing if it is absent or has a
// unit. It is a text search and no XML parser: it expects a space before the name and double
// quotes around the value.
std::optional<double> RootAttribute(const std::string& svg, const std::string& name) {
    auto open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = svg.find('>', open);
    // Cutting at the first closing bracket keeps the width of an inner element from being taken
    // for the root's.
    std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
    // The leading space keeps "width" from matching the end of "stroke-width".
    auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::nullopt;
    // The 3 stands for the space, the equals sign and the quote: for "width" the value starts 5 +
    // 3 = 8 characters after the match.
    std::size_t start = at + name.size() + 3;
    try {
        std::size_t used = 0;
        // used receives the number of characters read. For "120" the next one is the closing quote
        // and the value is accepted; for "12px" it is p and the value is refused.
        double value = std::stod(tag.substr(start), &used);
        if (tag.compare(start + used, 1, "\"") != 0) return std::nullopt;  // "100%" or "12px" are not sizes here
        return value;
    } catch (const std::exception&) {
        // std::stod throws when there is no number at all or when it is too large for a double.
        return std::nullopt;
    }
}

}  // namespace

// Goes through the formulas once, in catalogue order, which matters: the first formula has rules
// of its own, rarities must not go down, and the guided formula is the first that fits. Totals by
// rarity and the icons follow after the loop.
Problems CheckCatalogue(const game::AllFormulasContainer& catalogue) {
    Report report;
    std::set<std::string> ids;
    std::map<std::multiset<int>, std::string> recipes;
    std::array<int, kRarities> perRarity{};
    FormulaRarity previousRarity = FormulaRarity::Common;
    // Set once the guided formula has been found, so that at most one formula gets the looser
    // unlock rules.
    bool firstToDiscover = false;
    for (std::size_t i = 0; i < catalogue.formulas.size(); ++i) {
        const game::GrowFormula& formula = catalogue.formulas[i];
        std::string where = formula.UniqueId.empty() ? "formula #" + std::to_string(i) : formula.UniqueId;
        if (formula.UniqueId.empty()) {
            report.Add(where, "UniqueId is missing or empty");
        } else if (!ids.insert(formula.UniqueId).second) {
            report.Add(where, "duplicate UniqueId");
        }
        if (formula.Name().empty()) report.Add(where, "Name is missing or empty");

        ++perRarity[static_cast<std::size_t>(ToInt(formula.Rarity))];
        if (i == 0 && formula.Rarity != FormulaRarity::Common) report.Add(where, "the first formula must be Common");
        // Compared with the formula just before, not with the rarest so far. In Common, Legendary,
        // Rare, Rare only the first Rare is reported.
        if (formula.Rarity < previousRarity) {
            report.Add(where, "is listed after a rarer formula; commons come first, then rares, then legendaries");
        }
        previousRarity = formula.Rarity;
        CheckRecipe(report, where, formula, i, recipes);

        CheckRange(report, where, "NumberOfTapsBeforeCracked", formula.NumberOfTapsBeforeCracked, 1, 10);
        auto [lo, hi] = HatchSeconds(formula.Rarity);
        CheckRange(report, where, "TimeBeforeHatch", formula.TimeBeforeHatch, lo, hi);
        CheckRange(report, where, "NeedsFullfillTime", formula.NeedsFullfillTime, 20, 60);
        CheckRange(report, where, "NextNeedTime", formula.NextNeedTime, 30, 60);

        // A new player starts with the first formula, the one the first mix grows, and discovers
        // the next common one on the guided first board.
        bool expected = i == 0;
        // Checked both ways: the first formula must be unlocked and the others must not be.
        if (formula.UnlockedByDefault != expected) {
            report.Add(where, expected ? "must be unlocked by default (the first formula)"
                                       : "must not be unlocked by default (only the first formula is)");
        }
        // Decided before the flag is set. With the first formula unlocked and the next three
        // Common and locked, only the second formula is guided.
        const bool guided = !firstToDiscover && !formula.UnlockedByDefault && formula.Rarity == FormulaRarity::Common;
        if (guided) firstToDiscover = true;

        CheckUnlockData(report, where, formula, guided);
        CheckAnimalTemplate(report, where, formula);
    }
    for (int r = 0; r < kRarities; ++r) {
        int n = perRarity[static_cast<std::size_t>(r)];
        if (n < kMinFormulasPerRarity) {
            report.Add("catalogue", std::string("has ") + std::to_string(n) + " " + RarityName(r) +
                                        " formulas, the rooms need at least 4");
        }
    }
    CheckIcons(report, catalogue);
    return report.Take();
}

// Checks what concerns the rooms as a group, which is names, nest ids and rarities, and leaves the
// inside of each room to CheckRoom.
Problems CheckRooms(const game::GameContent& content) {
    Report report;
    if (content.cameraOrthographicSize <= 0) report.Add("rooms", "cameraOrthographicSize must be > 0");
    std::array<int, kRarities> perRarity{};
    std::set<std::string> names;
    std::set<std::string> nestIds;
    for (std::size_t i = 0; i < content.rooms.size(); ++i) {
        const game::RoomContent& room = content.rooms[i];
        ++perRarity[static_cast<std::size_t>(ToInt(room.data.roomRarity))];
        // Unnamed rooms are skipped here, as CheckRoom reports them; otherwise two of them would
        // also count as duplicates.
        if (!room.name.empty() && !names.insert(room.name).second)
            report.Add("room " + room.name, "duplicate room name");
        CheckRoom(report, room, i, content.cameraOrthographicSize, nestIds);
    }
    for (int r = 0; r < kRarities; ++r) {
        int n = perRarity[static_cast<std::size_t>(r)];
        // Exactly one: a second room of a rarity is as wrong as none.
        if (n != 1) {
            report.Add("rooms", std::string(RarityName(r)) + " has " + std::to_string(n) + " rooms, needs exactly one");
        }
    }
    return report.Take();
}

// Works in one direction only. Each released id must still belong to a formula or a nest, while
// newly defined ids need not be on the list. Renaming an id therefore shows up as a lost one.
Problems CheckReleasedIds(const std::vector<std::string>& released, const game::GameContent& content) {
    std::set<std::string> defined;
    for (const auto& f : content.catalogue.formulas) defined.insert(f.UniqueId);
    for (const auto& room : content.rooms)
        for (const auto& nest : room.nests) defined.insert(nest.UniqueId);
    Problems problems;
    for (const std::string& id : released) {
        if (!defined.count(id)) problems.push_back(id + ": released id is no longer defined");
    }
    return problems;
}

// exists decides whether a key has a picture, so this function does not touch the disk itself.
Problems CheckImageKeys(const json& document, const std::function<bool(const std::string&)>& exists) {
    std::vector<std::string> keys;
    CollectImageKeys(document, keys);
    std::set<std::string> reported;
    Problems problems;
    for (const std::string& key : keys) {
        if (key.empty()) {
            // Empty keys are reported each time they occur, without asking exists.
            problems.push_back("an image key is empty");
        } else if (!exists(key) && reported.insert(key).second) {
            problems.push_back(key + ": no picture content/art/" + key + ".svg");
        }
    }
    return problems;
}

// Looks at the SVG as text. Without a root element there is nothing more to measure, so that case
// returns at once with a single problem.
Problems CheckPicture(const std::string& name, const std::string& svgText) {
    Problems problems;
    if (svgText.find("<svg") == std::string::npos) {
        problems.push_back(name + ": not an SVG document");
        return problems;
    }
    for (const char* attribute : {"width", "height"}) {
        auto value = RootAttribute(svgText, attribute);
        // A missing, relative or unit-bearing size all come back as no value; zero and negative
        // ones are refused here.
        if (!value || *value <= 0) problems.push_back(name + ": root needs a plain " + attribute + " in pixels");
    }
    // These are matched anywhere in the text, comments included, and reported once each. "href="
    // also matches xlink:href and links within the same picture, while url(#name) stays allowed.
    for (const char* outside :
         {"<image", "<text", "<script", "<foreignObject", "href=", "@import", "url(http", "url(data", "font-family"}) {
        if (svgText.find(outside) != std::string::npos) {
            problems.push_back(name + ": uses " + outside + ", pictures must stand alone");
        }
    }
    return problems;
}

// Reads one id per line, skipping blank lines and those whose first visible character is #. A #
// later in a line stays part of the id.
std::vector<std::string> ParseIdList(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // The carriage return is trimmed along with spaces and tabs, so files with Windows line
        // ends give the same ids. last exists, because first was found.
        auto last = line.find_last_not_of(" \t\r");
        ids.push_back(line.substr(first, last - first + 1));
    }
    return ids;
}

}  // namespace content
