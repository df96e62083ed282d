#include "game/world/game_content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {
using Json = nlohmann::ordered_json;

// Content errors name the file and the field, so an author can find them.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Json& Member(const Json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) throw ContentError(std::string("missing \"") + key + "\"");
    return j.at(key);
}

float Number(const Json& j, const char* what) {
    if (!j.is_number()) throw ContentError(std::string("\"") + what + "\" must be a number");
    return j.get<float>();
}

int Integer(const Json& j, const char* what) {
    if (!j.is_number_integer()) throw ContentError(std::string("\"") + what + "\" must be an integer");
    return j.get<int>();
}

template <typename E, int Count>
E Enum(const Json& j, const char* what) {
    int v = Integer(j, what);
    if (!EnumInRange<E, Count>(v)) throw ContentError(std::string("\"") + what + "\" out of range");
    return static_cast<E>(v);
}

std::string String(const Json& j, const char* what) {
    if (!j.is_string()) throw ContentError(std::string("\"") + what + "\" must be a string");
    return j.get<std::string>();
}

core::Vec3 Vec3(const Json& j, const char* what) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw ContentError(std::string("\"") + what + "\" must be [x, y(, z)]");
    return {Number(j[0], what), Number(j[1], what), j.size() == 3 ? Number(j[2], what) : 0.0f};
}

core::Vec2 Vec2(const Json& j, const char* what) { return Vec3(j, what).XY(); }

core::Color Color(const Json& j, const char* what) {
    if (!j.is_array() || j.size() != 4) throw ContentError(std::string("\"") + what + "\" must be [r, g, b, a]");
    return {Number(j[0], what), Number(j[1], what), Number(j[2], what), Number(j[3], what)};
}

SpriteArt Art(const Json& j, const char* what) {
    SpriteArt a;
    a.image = String(Member(j, "image"), what);
    a.size = Vec2(Member(j, "size"), what);
    if (j.contains("offset")) a.offset = Vec2(j.at("offset"), what);
    return a;
}

template <typename T>
T Optional(const Json& j, const char* key, T fallback, T (*read)(const Json&, const char*)) {
    return j.contains(key) ? read(j.at(key), key) : fallback;
}

bool Bool(const Json& j, const char* what) {
    if (!j.is_boolean()) throw ContentError(std::string("\"") + what + "\" must be true or false");
    return j.get<bool>();
}

GrowFormula Formula(const Json& j) {
    GrowFormula f;
    f.UniqueId = String(Member(j, "UniqueId"), "UniqueId");
    f.Template.Name = String(Member(j, "Name"), "Name");
    f.Rarity = Enum<FormulaRarity, kFormulaRarityCount>(Member(j, "Rarity"), "Rarity");
    for (const auto& e : Member(j, "FormulaElements"))
        f.FormulaElements.push_back(Enum<FormulaFeature, kFormulaFeatureCount>(e, "FormulaElements"));
    f.NumberOfTapsBeforeCracked = Optional(j, "NumberOfTapsBeforeCracked", 3, Integer);
    f.TimeBeforeHatch = Optional(j, "TimeBeforeHatch", 0, Integer);
    f.NeedsFullfillTime = Optional(j, "NeedsFullfillTime", 180, Integer);
    f.NextNeedTime = Optional(j, "NextNeedTime", 50, Integer);
    f.UnlockedByDefault = Optional(j, "UnlockedByDefault", false, Bool);
    if (j.contains("UnlockData"))
        for (const auto& u : j.at("UnlockData")) {
            NewFormulaElementData d;
            d.elementType = Enum<NewFormulaElementType, kNewFormulaElementTypeCount>(Member(u, "elementType"), "elementType");
            d.produces = Enum<NewFormulaElementType, kNewFormulaElementTypeCount>(Member(u, "produces"), "produces");
            d.countToSpawn = Integer(Member(u, "countToSpawn"), "countToSpawn");
            f.UnlockData.push_back(d);
        }
    const Json& t = Member(j, "AnimalTemplate");
    f.Template.egg = Art(Member(t, "egg"), "egg");
    f.Template.baby = Art(Member(t, "baby"), "baby");
    f.Template.adult = Art(Member(t, "adult"), "adult");
    if (t.contains("shadow")) f.Template.shadow = Art(t.at("shadow"), "shadow");
    if (t.contains("hitBox")) f.Template.hitBox = Vec2(t.at("hitBox"), "hitBox");
    f.SilhouetteEggSprite = j.contains("SilhouetteEggSprite") ? String(j.at("SilhouetteEggSprite"), "SilhouetteEggSprite") : "";
    f.SilhouetteAdultSprite =
        j.contains("SilhouetteAdultSprite") ? String(j.at("SilhouetteAdultSprite"), "SilhouetteAdultSprite") : "";
    return f;
}

RoomContent Room(const Json& j) {
    RoomContent r;
    r.name = String(Member(j, "name"), "name");
    RoomData& d = r.data;
    d.roomRarity = Enum<FormulaRarity, kFormulaRarityCount>(Member(j, "roomRarity"), "roomRarity");
    d.roomCenter = Vec3(Member(j, "roomCenter"), "roomCenter");
    d.cameraBorderLeft = Vec3(Member(j, "cameraBorderLeft"), "cameraBorderLeft");
    d.cameraBorderRight = Vec3(Member(j, "cameraBorderRight"), "cameraBorderRight");
    d.nestsCameraPos = Vec3(Member(j, "nestsCameraPos"), "nestsCameraPos");
    for (const auto& p : Member(j, "spawnPositions")) d.spawnPositions.push_back(Vec3(p, "spawnPositions"));
    for (const auto& g : Member(j, "groundColliders"))
        d.groundColliders.push_back({Vec2(Member(g, "center"), "center"), Vec2(Member(g, "size"), "size")});
    for (const auto& n : Member(j, "needs")) d.needs.push_back(Enum<Need, kNeedCount>(n, "needs"));
    for (const auto& n : Member(j, "nests")) {
        NestContent nest;
        nest.UniqueId = String(Member(n, "UniqueId"), "UniqueId");
        nest.position = Vec3(Member(n, "position"), "position");
        nest.emoticonsPanelDirection = Optional(n, "emoticonsPanelDirection", -1, Integer);
        r.nests.push_back(nest);
    }
    if (j.contains("nestArt")) {
        const Json& a = j.at("nestArt");
        if (a.contains("back")) r.nestBack = Art(a.at("back"), "back");
        if (a.contains("front")) r.nestFront = Art(a.at("front"), "front");
    }
    r.background = Art(Member(j, "background"), "background");
    if (j.contains("decorations"))
        for (const auto& dec : j.at("decorations")) {
            PlacedArt p;
            p.art = Art(dec, "decorations");
            p.position = Vec3(Member(dec, "position"), "position");
            p.sortingOrder = Optional(dec, "sortingOrder", -500, Integer);
            r.decorations.push_back(p);
        }
    return r;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::optional<GameContent> ParseGameContent(const std::string& catalogueJson, const std::string& roomsJson,
                                            std::string& error) {
    GameContent content;
    const char* file = "catalogue.json";
    try {
        Json cat = Json::parse(catalogueJson);
        for (const auto& f : Member(cat, "formulas")) content.catalogue.formulas.push_back(Formula(f));
        if (cat.contains("formulaElementIcons"))
            for (const auto& i : cat.at("formulaElementIcons"))
                content.catalogue.formulaElementIcons.push_back(
                    {Enum<FormulaFeature, kFormulaFeatureCount>(Member(i, "formulaFeature"), "formulaFeature"),
                     String(Member(i, "Icon"), "Icon"), Color(Member(i, "iconColor"), "iconColor")});
        file = "rooms.json";
        Json rooms = Json::parse(roomsJson);
        if (rooms.contains("cameraOrthographicSize"))
            content.cameraOrthographicSize = Number(rooms.at("cameraOrthographicSize"), "cameraOrthographicSize");
        for (const auto& r : Member(rooms, "rooms")) content.rooms.push_back(Room(r));
    } catch (const std::exception& e) {
        error = std::string(file) + ": " + e.what();
        return std::nullopt;
    }
    return content;
}

std::optional<GameContent> LoadGameContent(const std::string& directory, std::string& error) {
    auto catalogue = ReadFile(directory + "/catalogue.json");
    auto rooms = ReadFile(directory + "/rooms.json");
    if (!catalogue || !rooms) {
        error = "cannot read the game content in " + directory + " (catalogue.json, rooms.json)";
        return std::nullopt;
    }
    auto content = ParseGameContent(*catalogue, *rooms, error);
    if (content) content->directory = directory;
    return content;
}

}  // namespace game
