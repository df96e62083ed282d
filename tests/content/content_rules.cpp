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

using nlohmann::json;

constexpr int kRarities = 3;
constexpr int kFeatures = 4;
constexpr int kElementTypes = 8;
constexpr int kFirstNeed = 1;
constexpr int kLastNeed = 5;
constexpr int kMinFormulasPerRarity = 4;
constexpr int kMinNestsPerRoom = 3;
constexpr double kMinNestSpacing = 2.8;
constexpr int kDecorationOrderFront = -300;
constexpr int kDecorationOrderBack = -999;

const char* RarityName(long long rarity) {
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

std::string Str(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Readers that answer "absent" for a missing member or one of the wrong type, so a malformed
// document is reported rather than thrown.
const json* Member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<long long> IntAt(const json& object, const char* key) {
    const json* v = Member(object, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    return v->get<long long>();
}

std::optional<double> NumberAt(const json& object, const char* key) {
    const json* v = Member(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<std::string> StringAt(const json& object, const char* key) {
    const json* v = Member(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

const json* ArrayAt(const json& object, const char* key) {
    const json* v = Member(object, key);
    return v && v->is_array() ? v : nullptr;
}

// A vector of exactly `n` numbers ([x, y], [x, y, z], [r, g, b, a]).
template <std::size_t N>
std::optional<std::array<double, N>> NumbersAt(const json& object, const char* key) {
    const json* v = ArrayAt(object, key);
    if (!v || v->size() != N) return std::nullopt;
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*v)[i].is_number()) return std::nullopt;
        out[i] = (*v)[i].get<double>();
    }
    return out;
}

std::optional<std::vector<long long>> IntsAt(const json& object, const char* key) {
    const json* v = ArrayAt(object, key);
    if (!v) return std::nullopt;
    std::vector<long long> out;
    for (const json& item : *v) {
        if (!item.is_number_integer()) return std::nullopt;
        out.push_back(item.get<long long>());
    }
    return out;
}

bool IsPositiveSize(const std::optional<std::array<double, 2>>& size) {
    return size && (*size)[0] > 0 && (*size)[1] > 0;
}

class Report {
public:
    void Add(const std::string& where, const std::string& what) { _problems.push_back(where + ": " + what); }
    Problems Take() { return std::move(_problems); }

private:
    Problems _problems;
};

void CheckPicturePart(Report& report, const std::string& where, const json& part, const char* name) {
    const json* p = Member(part, name);
    if (!p) {
        report.Add(where, std::string("AnimalTemplate has no ") + name);
        return;
    }
    auto image = StringAt(*p, "image");
    if (!image || image->empty()) report.Add(where, std::string(name) + ".image is missing or empty");
    if (!IsPositiveSize(NumbersAt<2>(*p, "size")))
        report.Add(where, std::string(name) + ".size must be [w, h] > 0");
}

void CheckRange(Report& report, const std::string& where, const json& object, const char* key, long long lo,
                long long hi) {
    auto v = IntAt(object, key);
    if (!v) {
        report.Add(where, std::string(key) + " is missing or not a whole number");
    } else if (*v < lo || *v > hi) {
        report.Add(where, std::string(key) + " " + std::to_string(*v) + " is outside " + std::to_string(lo) +
                              ".." + std::to_string(hi));
    }
}

// How many features a recipe has: the very first formula teaches one, then recipes grow with rarity.
std::pair<std::size_t, std::size_t> RecipeLength(std::size_t index, long long rarity) {
    if (index == 0) return {1, 1};
    if (rarity == 0) return {2, 2};
    if (rarity == 1) return {2, 3};
    return {3, 4};
}

std::pair<long long, long long> HatchSeconds(long long rarity) {
    if (rarity == 0) return {10, 30};
    if (rarity == 1) return {60, 180};
    return {300, 600};
}

void CheckRecipe(Report& report, const std::string& where, const json& formula, std::size_t index,
                 std::optional<long long> rarity, std::map<std::multiset<long long>, std::string>& seen) {
    auto recipe = IntsAt(formula, "FormulaElements");
    if (!recipe) {
        report.Add(where, "FormulaElements must be an array of feature numbers");
        return;
    }
    for (std::size_t i = 0; i < recipe->size(); ++i) {
        long long feature = (*recipe)[i];
        if (feature < 0 || feature >= kFeatures) {
            report.Add(where, "FormulaElements value " + std::to_string(feature) + " is not a feature 0..3");
        }
        if (i > 0 && feature == (*recipe)[i - 1]) {
            report.Add(where,
                       "feature " + std::to_string(feature) + " repeats back to back in FormulaElements");
        }
    }
    if (rarity && *rarity >= 0 && *rarity < kRarities) {
        auto [lo, hi] = RecipeLength(index, *rarity);
        if (recipe->size() < lo || recipe->size() > hi) {
            report.Add(where, "has " + std::to_string(recipe->size()) + " features in FormulaElements, " +
                                  (index == 0 ? std::string("the first formula") : RarityName(*rarity)) +
                                  " needs " + std::to_string(lo) + ".." + std::to_string(hi));
        }
    }
    // The laboratory finds a formula by its features, so two formulas must not share them.
    std::multiset<long long> key(recipe->begin(), recipe->end());
    auto [it, fresh] = seen.emplace(key, where);
    if (!fresh) report.Add(where, "has the same features as " + it->second);
}

void CheckUnlockData(Report& report, const std::string& where, const json& formula) {
    const json* unlock = ArrayAt(formula, "UnlockData");
    if (!unlock) {
        report.Add(where, "UnlockData must be an array");
        return;
    }
    if (unlock->size() < 2 || unlock->size() > 4) {
        report.Add(where, "UnlockData has " + std::to_string(unlock->size()) + " piece kinds, needs 2..4");
    }
    for (std::size_t i = 0; i < unlock->size(); ++i) {
        const json& piece = (*unlock)[i];
        std::string at = where + " UnlockData[" + std::to_string(i) + "]";
        CheckRange(report, at, piece, "elementType", 0, kElementTypes - 1);
        CheckRange(report, at, piece, "produces", 0, kElementTypes - 1);
        CheckRange(report, at, piece, "countToSpawn", 3, 9);
        auto type = IntAt(piece, "elementType");
        auto produces = IntAt(piece, "produces");
        if (type && produces && *type == *produces) report.Add(at, "produces its own elementType");
    }
}

void CheckAnimalTemplate(Report& report, const std::string& where, const json& formula) {
    const json* animal = Member(formula, "AnimalTemplate");
    if (!animal || !animal->is_object()) {
        report.Add(where, "AnimalTemplate is missing");
        return;
    }
    for (const char* stage : {"egg", "baby", "adult"}) CheckPicturePart(report, where, *animal, stage);
    if (!IsPositiveSize(NumbersAt<2>(*animal, "hitBox"))) report.Add(where, "hitBox must be [w, h] > 0");
    CheckPicturePart(report, where, *animal, "shadow");
    if (const json* shadow = Member(*animal, "shadow"); shadow && !NumbersAt<2>(*shadow, "offset")) {
        report.Add(where, "shadow.offset must be [x, y]");
    }
    for (const char* sprite : {"SilhouetteEggSprite", "SilhouetteAdultSprite"}) {
        auto key = StringAt(formula, sprite);
        if (!key || key->empty()) report.Add(where, std::string(sprite) + " is missing or empty");
    }
}

void CheckIcons(Report& report, const json& catalogue) {
    const json* icons = ArrayAt(catalogue, "formulaElementIcons");
    if (!icons) {
        report.Add("catalogue", "formulaElementIcons must be an array");
        return;
    }
    std::array<int, kFeatures> count{};
    for (std::size_t i = 0; i < icons->size(); ++i) {
        const json& icon = (*icons)[i];
        std::string where = "formulaElementIcons[" + std::to_string(i) + "]";
        auto feature = IntAt(icon, "formulaFeature");
        if (!feature || *feature < 0 || *feature >= kFeatures) {
            report.Add(where, "formulaFeature must be a feature 0..3");
        } else {
            ++count[static_cast<std::size_t>(*feature)];
        }
        auto key = StringAt(icon, "Icon");
        if (!key || key->empty()) report.Add(where, "Icon is missing or empty");
        auto colour = NumbersAt<4>(icon, "iconColor");
        if (!colour || std::any_of(colour->begin(), colour->end(), [](double c) { return c < 0 || c > 1; })) {
            report.Add(where, "iconColor must be [r, g, b, a] in 0..1");
        }
    }
    for (int feature = 0; feature < kFeatures; ++feature) {
        int n = count[static_cast<std::size_t>(feature)];
        if (n != 1) {
            report.Add("formulaElementIcons", "feature " + std::to_string(feature) + " has " +
                                                  std::to_string(n) + " icons, needs exactly one");
        }
    }
}

struct Box {
    double cx, cy, w, h;
    bool Contains(double x, double y) const { return std::abs(x - cx) <= w / 2 && std::abs(y - cy) <= h / 2; }
};

void CheckRoom(Report& report, const json& room, std::size_t index, double orthographicSize,
               std::set<std::string>& nestIds) {
    std::string where = "room #" + std::to_string(index);
    auto name = StringAt(room, "name");
    if (!name || name->empty()) {
        report.Add(where, "name is missing or empty");
    } else {
        where = "room " + *name;
    }
    auto centre = NumbersAt<3>(room, "roomCenter");
    auto left = NumbersAt<3>(room, "cameraBorderLeft");
    auto right = NumbersAt<3>(room, "cameraBorderRight");
    if (!NumbersAt<3>(room, "nestsCameraPos")) report.Add(where, "nestsCameraPos must be [x, y, z]");
    bool bordersOk = centre && left && right && (*left)[0] < (*centre)[0] && (*centre)[0] < (*right)[0];
    if (!bordersOk) report.Add(where, "roomCenter must lie between cameraBorderLeft and cameraBorderRight");
    auto insideBorders = [&](double x, double halfWidth) {
        return !bordersOk || (x - halfWidth >= (*left)[0] && x + halfWidth <= (*right)[0]);
    };
    auto insideHeight = [&](double y) { return !centre || std::abs(y - (*centre)[1]) <= orthographicSize; };

    // Nest art: the widest part decides how close to a border a nest may stand.
    double nestHalfWidth = 0;
    const json* art = Member(room, "nestArt");
    for (const char* part : {"back", "front"}) {
        const json* p = art ? Member(*art, part) : nullptr;
        auto image = p ? StringAt(*p, "image") : std::nullopt;
        auto size = p ? NumbersAt<2>(*p, "size") : std::nullopt;
        if (!p || !image || image->empty() || !IsPositiveSize(size) || !NumbersAt<2>(*p, "offset")) {
            report.Add(where,
                       std::string("nestArt.") + part + " needs an image, a size [w, h] > 0 and an offset");
        } else {
            nestHalfWidth = std::max(nestHalfWidth, (*size)[0] / 2);
        }
    }

    const json* nests = ArrayAt(room, "nests");
    std::vector<std::pair<std::string, std::array<double, 3>>> placed;
    if (!nests || nests->size() < kMinNestsPerRoom) {
        report.Add(where, "needs at least 3 nests");
    }
    for (std::size_t i = 0; nests && i < nests->size(); ++i) {
        const json& nest = (*nests)[i];
        std::string at = where + " nest #" + std::to_string(i);
        auto id = StringAt(nest, "UniqueId");
        if (!id || id->empty()) {
            report.Add(at, "UniqueId is missing or empty");
        } else {
            at = *id;
            if (!nestIds.insert(*id).second) report.Add(at, "duplicate nest id");
        }
        auto direction = IntAt(nest, "emoticonsPanelDirection");
        if (!direction || (*direction != -1 && *direction != 1)) {
            report.Add(at, "emoticonsPanelDirection must be -1 or 1");
        }
        auto pos = NumbersAt<3>(nest, "position");
        if (!pos) {
            report.Add(at, "position must be [x, y, z]");
            continue;
        }
        if (!insideBorders((*pos)[0], nestHalfWidth) || !insideHeight((*pos)[1])) {
            report.Add(at, "stands outside the room's borders at x " + Str((*pos)[0]));
        }
        for (const auto& [otherId, other] : placed) {
            double d = std::hypot((*pos)[0] - other[0], (*pos)[1] - other[1]);
            if (d < kMinNestSpacing) {
                report.Add(at, "is only " + Str(d) + " from " + otherId + ", nests stand at least 2.8 apart");
            }
        }
        placed.emplace_back(at, *pos);
    }

    std::vector<Box> floors;
    const json* colliders = ArrayAt(room, "groundColliders");
    for (std::size_t i = 0; colliders && i < colliders->size(); ++i) {
        auto c = NumbersAt<2>((*colliders)[i], "center");
        auto s = NumbersAt<2>((*colliders)[i], "size");
        if (!c || !IsPositiveSize(s)) {
            report.Add(where,
                       "groundColliders[" + std::to_string(i) + "] needs center [x, y] and size [w, h] > 0");
        } else {
            floors.push_back({(*c)[0], (*c)[1], (*s)[0], (*s)[1]});
        }
    }
    if (floors.empty()) report.Add(where, "needs at least one ground collider");

    const json* spawns = ArrayAt(room, "spawnPositions");
    if (!spawns || spawns->empty()) report.Add(where, "needs spawn positions");
    for (std::size_t i = 0; spawns && i < spawns->size(); ++i) {
        std::string at = where + " spawnPositions[" + std::to_string(i) + "]";
        const json& p = (*spawns)[i];
        if (!p.is_array() || p.size() != 3 ||
            !std::all_of(p.begin(), p.end(), [](const json& v) { return v.is_number(); })) {
            report.Add(at, "must be [x, y, z]");
            continue;
        }
        double x = p[0].get<double>(), y = p[1].get<double>();
        if (!insideBorders(x, 0)) report.Add(at, "is outside the room's borders at x " + Str(x));
        if (!std::any_of(floors.begin(), floors.end(), [&](const Box& b) { return b.Contains(x, y); })) {
            report.Add(at, "is not on the floor");
        }
    }

    auto needs = IntsAt(room, "needs");
    if (!needs) {
        report.Add(where, "needs must be an array of need numbers");
    } else {
        if (needs->size() < 3 || needs->size() > 5) {
            report.Add(where, "has " + std::to_string(needs->size()) + " needs, a room offers 3..5");
        }
        std::set<long long> distinct;
        for (long long need : *needs) {
            if (need < kFirstNeed || need > kLastNeed)
                report.Add(where, "need " + std::to_string(need) + " is not 1..5");
            if (!distinct.insert(need).second)
                report.Add(where, "need " + std::to_string(need) + " is listed twice");
        }
    }

    const json* background = Member(room, "background");
    auto bgImage = background ? StringAt(*background, "image") : std::nullopt;
    if (!bgImage || bgImage->empty() || !IsPositiveSize(NumbersAt<2>(*background, "size"))) {
        report.Add(where, "background needs an image and a size [w, h] > 0");
    }

    const json* decorations = ArrayAt(room, "decorations");
    for (std::size_t i = 0; decorations && i < decorations->size(); ++i) {
        const json& d = (*decorations)[i];
        std::string at = where + " decorations[" + std::to_string(i) + "]";
        auto image = StringAt(d, "image");
        if (!image || image->empty()) report.Add(at, "image is missing or empty");
        if (!IsPositiveSize(NumbersAt<2>(d, "size"))) report.Add(at, "size must be [w, h] > 0");
        auto pos = NumbersAt<3>(d, "position");
        if (!pos) {
            report.Add(at, "position must be [x, y, z]");
        } else if (!insideBorders((*pos)[0], 0) || !insideHeight((*pos)[1])) {
            report.Add(at, "is outside the room's borders");
        }
        // Decorations stay behind everything that can be touched.
        CheckRange(report, at, d, "sortingOrder", kDecorationOrderBack, kDecorationOrderFront);
    }
}

void CollectImageKeys(const json& node, std::vector<std::string>& keys) {
    if (node.is_array()) {
        for (const json& item : node) CollectImageKeys(item, keys);
        return;
    }
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& name = it.key();
        bool namesPicture = name == "image" || name == "Icon" ||
                            (name.size() > 6 && name.compare(name.size() - 6, 6, "Sprite") == 0);
        if (namesPicture && it->is_string()) {
            keys.push_back(it->get<std::string>());
        } else {
            CollectImageKeys(*it, keys);
        }
    }
}

std::optional<double> RootAttribute(const std::string& svg, const std::string& name) {
    auto open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = svg.find('>', open);
    std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
    auto at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::nullopt;
    std::size_t start = at + name.size() + 3;
    try {
        std::size_t used = 0;
        double value = std::stod(tag.substr(start), &used);
        if (tag.compare(start + used, 1, "\"") != 0)
            return std::nullopt;  // "100%" or "12px" are not sizes here
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Problems CheckCatalogue(const json& catalogue) {
    Report report;
    const json* formulas = ArrayAt(catalogue, "formulas");
    if (!formulas) {
        report.Add("catalogue", "formulas must be an array");
        return report.Take();
    }
    std::set<std::string> ids;
    std::map<std::multiset<long long>, std::string> recipes;
    std::array<int, kRarities> perRarity{};
    long long previousRarity = 0;
    for (std::size_t i = 0; i < formulas->size(); ++i) {
        const json& formula = (*formulas)[i];
        std::string where = "formula #" + std::to_string(i);
        auto id = StringAt(formula, "UniqueId");
        if (!id || id->empty()) {
            report.Add(where, "UniqueId is missing or empty");
        } else {
            where = *id;
            if (!ids.insert(*id).second) report.Add(where, "duplicate UniqueId");
        }
        auto name = StringAt(formula, "Name");
        if (!name || name->empty()) report.Add(where, "Name is missing or empty");

        auto rarity = IntAt(formula, "Rarity");
        if (!rarity || *rarity < 0 || *rarity >= kRarities) {
            report.Add(where, "Rarity must be 0 (Common), 1 (Rare) or 2 (Legendary)");
            rarity.reset();
        } else {
            ++perRarity[static_cast<std::size_t>(*rarity)];
            if (i == 0 && *rarity != 0) report.Add(where, "the first formula must be Common");
            if (*rarity < previousRarity) {
                report.Add(
                    where,
                    "is listed after a rarer formula; commons come first, then rares, then legendaries");
            }
            previousRarity = *rarity;
        }
        CheckRecipe(report, where, formula, i, rarity, recipes);

        CheckRange(report, where, formula, "NumberOfTapsBeforeCracked", 1, 10);
        if (rarity) {
            auto [lo, hi] = HatchSeconds(*rarity);
            CheckRange(report, where, formula, "TimeBeforeHatch", lo, hi);
        }
        CheckRange(report, where, formula, "NeedsFullfillTime", 20, 60);
        CheckRange(report, where, formula, "NextNeedTime", 30, 60);

        // A new player starts with the first two commons and unlocks everything else.
        const json* unlocked = Member(formula, "UnlockedByDefault");
        bool expected = i < 2;
        if (!unlocked || !unlocked->is_boolean()) {
            report.Add(where, "UnlockedByDefault must be true or false");
        } else if (unlocked->get<bool>() != expected) {
            report.Add(where, expected ? "must be unlocked by default (one of the first two formulas)"
                                       : "must not be unlocked by default (only the first two formulas are)");
        }
        if (expected && rarity && *rarity != 0)
            report.Add(where, "formulas unlocked by default must be Common");

        CheckUnlockData(report, where, formula);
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

Problems CheckRooms(const json& rooms) {
    Report report;
    auto orthographicSize = NumberAt(rooms, "cameraOrthographicSize");
    if (!orthographicSize || *orthographicSize <= 0)
        report.Add("rooms", "cameraOrthographicSize must be > 0");
    const json* list = ArrayAt(rooms, "rooms");
    if (!list) {
        report.Add("rooms", "rooms must be an array");
        return report.Take();
    }
    std::array<int, kRarities> perRarity{};
    std::set<std::string> names;
    std::set<std::string> nestIds;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& room = (*list)[i];
        auto rarity = IntAt(room, "roomRarity");
        if (!rarity || *rarity < 0 || *rarity >= kRarities) {
            report.Add("room #" + std::to_string(i), "roomRarity must be 0..2");
        } else {
            ++perRarity[static_cast<std::size_t>(*rarity)];
        }
        if (auto name = StringAt(room, "name"); name && !name->empty() && !names.insert(*name).second) {
            report.Add("room " + *name, "duplicate room name");
        }
        CheckRoom(report, room, i, orthographicSize.value_or(0), nestIds);
    }
    for (int r = 0; r < kRarities; ++r) {
        int n = perRarity[static_cast<std::size_t>(r)];
        if (n != 1) {
            report.Add("rooms", std::string(RarityName(r)) + " has " + std::to_string(n) +
                                    " rooms, needs exactly one");
        }
    }
    return report.Take();
}

Problems CheckImageKeys(const json& document, const std::function<bool(const std::string&)>& exists) {
    std::vector<std::string> keys;
    CollectImageKeys(document, keys);
    std::set<std::string> reported;
    Problems problems;
    for (const std::string& key : keys) {
        if (key.empty()) {
            problems.push_back("an image key is empty");
        } else if (!exists(key) && reported.insert(key).second) {
            problems.push_back(key + ": no picture content/art/" + key + ".svg");
        }
    }
    return problems;
}

Problems CheckReleasedIds(const std::vector<std::string>& released, const json& catalogue,
                          const json& rooms) {
    std::set<std::string> defined;
    if (const json* formulas = ArrayAt(catalogue, "formulas")) {
        for (const json& f : *formulas) {
            if (auto id = StringAt(f, "UniqueId")) defined.insert(*id);
        }
    }
    if (const json* list = ArrayAt(rooms, "rooms")) {
        for (const json& room : *list) {
            const json* nests = ArrayAt(room, "nests");
            for (std::size_t i = 0; nests && i < nests->size(); ++i) {
                if (auto id = StringAt((*nests)[i], "UniqueId")) defined.insert(*id);
            }
        }
    }
    Problems problems;
    for (const std::string& id : released) {
        if (!defined.count(id)) problems.push_back(id + ": released id is no longer defined");
    }
    return problems;
}

Problems CheckPicture(const std::string& name, const std::string& svgText) {
    Problems problems;
    if (svgText.find("<svg") == std::string::npos) {
        problems.push_back(name + ": not an SVG document");
        return problems;
    }
    for (const char* attribute : {"width", "height"}) {
        auto value = RootAttribute(svgText, attribute);
        if (!value || *value <= 0)
            problems.push_back(name + ": root needs a plain " + attribute + " in pixels");
    }
    for (const char* outside : {"<image", "<text", "<script", "<foreignObject", "href=", "@import",
                                "url(http", "url(data", "font-family"}) {
        if (svgText.find(outside) != std::string::npos) {
            problems.push_back(name + ": uses " + outside + ", pictures must stand alone");
        }
    }
    return problems;
}

std::vector<std::string> ParseIdList(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        auto last = line.find_last_not_of(" \t\r");
        ids.push_back(line.substr(first, last - first + 1));
    }
    return ids;
}

}  // namespace content
