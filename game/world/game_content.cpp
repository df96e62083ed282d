/*
 * Turns authored JSON files into a GameContent, or into one error that lists what is wrong with
 * them. LoadGameContent reads the files and hands the main texts to ParseGameContent, which gives
 * each its own ContentReader over one shared list of problems. Reading goes on after a problem
 * with placeholder values, so the result is handed out only when the list is empty. Effects, views
 * and room items are object trees, which go through the engine's reader with the component types
 * registered here.
 */
#include "game/world/game_content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "engine/loop/built_in_components.h"
#include "engine/scene/component_factory.h"
#include "game/world/house_components.h"
#include "platform/json/json.h"
#include "platform/json/json_readers.h"

namespace game {
namespace {
using platform::json::Json;

// The text of a failed platform result: its error is a message, or an Error with one.
template <class R>
std::string ErrorText(const R& result) {
    // The test is made at compile time and the branch not taken is discarded, so a result type
    // needs only one of the two ways to reach its message.
    if constexpr (requires { result.error().Text(); })
        return result.error().Text();
    else
        return result.Error();
}

// Read takes an enumeration's range from here. One without a specialisation below gets 0, an empty
// range, so a new enumeration in the content needs its own entry.
template <class E>
inline constexpr int kEnumCount = 0;
template <>
inline constexpr int kEnumCount<FormulaRarity> = kFormulaRarityCount;
template <>
inline constexpr int kEnumCount<FormulaFeature> = kFormulaFeatureCount;
template <>
inline constexpr int kEnumCount<Need> = kNeedCount;
template <>
inline constexpr int kEnumCount<FoodType> = kFoodTypeCount;
template <>
inline constexpr int kEnumCount<NewFormulaElementType> = kNewFormulaElementTypeCount;

// Reads one content file, noting every problem with its location instead of stopping at the
// first, so that one run shows an author everything to fix. Locations are JSON paths from the
// document's root ("$.rooms[1].nests[0].position[2]").
class ContentReader {
public:
    // Keeps the pointer and the reference as they are: the file name and the list must outlive the
    // reader.
    ContentReader(const char* file, std::vector<std::string>& problems) : _file(file), _problems(problems) {}

    // Gives lines such as "rooms.json: $.rooms[1].name: missing".
    void Problem(const std::string& at, std::string_view what) {
        std::string line = _file;
        line += ": ";
        line += at;
        line += ": ";
        line += what;
        _problems.push_back(std::move(line));
    }

    // A value through one of the platform's typed readers; its error's own "$" is `at`.
    template <class T, class Read>
    T Value(const Json& value, const std::string& at, Read read) {
        auto result = read(value);
        if (result) return *result;
        std::string error = ErrorText(result);
        // A typed reader knows only the value it was given and calls that "$". Cutting this one
        // character and putting the full path in its place turns "$: bad" at "$.rooms[0].name"
        // into "$.rooms[0].name: bad".
        if (error.starts_with('$')) {
            std::string line = _file;
            line += ": ";
            line += at;
            line.append(error, 1);
            _problems.push_back(std::move(line));
        } else {
            Problem(at, error);
        }
        // A default value lets reading go on to the next problem. It does not reach the game,
        // because the problem just noted fails the load.
        return T{};
    }

    float Float(const Json& v, const std::string& at) { return Value<float>(v, at, platform::json::ReadFloat); }
    std::int32_t Int(const Json& v, const std::string& at) {
        return Value<std::int32_t>(v, at, platform::json::ReadInt32);
    }
    bool Bool(const Json& v, const std::string& at) { return Value<bool>(v, at, platform::json::ReadBool); }
    std::string String(const Json& v, const std::string& at) {
        return Value<std::string>(v, at, platform::json::ReadString);
    }

    template <typename E, int Count>
    E Enum(const Json& v, const std::string& at) {
        // The size tells whether Int has already complained, so a value that is not a number is
        // not reported a second time as out of range.
        std::size_t before = _problems.size();
        std::int32_t n = Int(v, at);
        // With a Count of 5 the numbers 0 to 4 pass, and 5 is noted as "5 is outside 0..4".
        if (_problems.size() == before && !EnumInRange<E, Count>(n))
            Problem(at, std::to_string(n) + " is outside 0.." + std::to_string(Count - 1));
        return EnumOrZero<E, Count>(n);
    }

    // [x, y] or [x, y, z].
    core::Vec3 Vec3(const Json& v, const std::string& at) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) {
            Problem(at, "expected [x, y] or [x, y, z], got " + platform::json::detail::Describe(v));
            return {};
        }
        // Braced values are evaluated left to right, so problems are noted in the order of the
        // elements. A z that is left out is 0.
        return {Float(v[0], Index(at, 0)), Float(v[1], Index(at, 1)), v.size() == 3 ? Float(v[2], Index(at, 2)) : 0};
    }
    // A third number is accepted and dropped, since the shape is checked by Vec3.
    core::Vec2 Vec2(const Json& v, const std::string& at) { return Vec3(v, at).XY(); }

    core::Color Color(const Json& v, const std::string& at) {
        if (!v.is_array() || v.size() != 4) {
            Problem(at, "expected [r, g, b, a], got " + platform::json::detail::Describe(v));
            return {};
        }
        return {Float(v[0], Index(at, 0)), Float(v[1], Index(at, 1)), Float(v[2], Index(at, 2)),
                Float(v[3], Index(at, 3))};
    }

    // A member that must be there; null (with a problem) when it is not.
    const Json* Member(const Json& object, const std::string& at, const char* key) {
        // The check is repeated for each required member, so a value that is not an object is
        // noted once for every member asked of it.
        if (!object.is_object()) {
            Problem(at, "expected an object, got " + platform::json::detail::Describe(object));
            return nullptr;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            Problem(Key(at, key), "missing");
            return nullptr;
        }
        // Points into the parsed document, which must stay alive and unchanged while the member is
        // read.
        return &*it;
    }
    // A member that may be left out; null when it is (or when `object` is not an object, which the
    // required members of the same object report).
    static const Json* OptionalMember(const Json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        // A key whose value is a JSON null counts as present: it goes on to the typed reader and
        // does not select the fallback.
        return it == object.end() ? nullptr : &*it;
    }

    // Calls `each(element, location)` for every element of an array member.
    template <class Each>
    void Array(const Json* value, const std::string& at, Each each) {
        // Null means the member is absent. Either it was optional, or Member has already noted it,
        // so nothing is added here.
        if (!value) return;
        if (!value->is_array()) {
            Problem(at, "expected an array, got " + platform::json::detail::Describe(*value));
            return;
        }
        for (std::size_t i = 0; i < value->size(); ++i) each((*value)[i], Index(at, i));
    }
    template <class Each>
    void RequiredArray(const Json& object, const std::string& at, const char* key, Each each) {
        Array(Member(object, at, key), Key(at, key), each);
    }
    template <class Each>
    void OptionalArray(const Json& object, const std::string& at, const char* key, Each each) {
        Array(OptionalMember(object, key), Key(at, key), each);
    }

    // One value of a content type at `at`: a number, a string, an enumeration, a vector, a colour
    // or a picture.
    template <class T>
    T Read(const Json& v, const std::string& at) {
        // The branch is chosen at compile time. A type not named here is taken for an enumeration,
        // so a new plain type needs its own branch before the last one.
        if constexpr (std::is_same_v<T, float>)
            return Float(v, at);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return Int(v, at);
        else if constexpr (std::is_same_v<T, bool>)
            return Bool(v, at);
        else if constexpr (std::is_same_v<T, std::string>)
            return String(v, at);
        else if constexpr (std::is_same_v<T, core::Vec3>)
            return Vec3(v, at);
        else if constexpr (std::is_same_v<T, core::Vec2>)
            return Vec2(v, at);
        else if constexpr (std::is_same_v<T, core::Color>)
            return Color(v, at);
        else if constexpr (std::is_same_v<T, SpriteArt>)
            return Art(v, at);
        else
            return Enum<T, kEnumCount<T>>(v, at);
    }
    // A member that must be there; `T{}` (with a problem) when it is not.
    template <class T>
    T Required(const Json& object, const std::string& at, const char* key) {
        const Json* v = Member(object, at, key);
        return v ? Read<T>(*v, Key(at, key)) : T{};
    }
    template <class T>
    T Optional(const Json& object, const std::string& at, const char* key, T fallback) {
        const Json* v = OptionalMember(object, key);
        // The fallback stands in for an absent member only; one that is present but unreadable
        // gives T{} and a problem.
        return v ? Read<T>(*v, Key(at, key)) : fallback;
    }
    // Every element of an array member, in order.
    template <class T>
    std::vector<T> RequiredList(const Json& object, const std::string& at, const char* key) {
        std::vector<T> out;
        // An unreadable element still adds its T{}, so the list keeps the array's length and
        // order.
        RequiredArray(object, at, key,
                      [&](const Json& v, const std::string& where) { out.push_back(Read<T>(v, where)); });
        return out;
    }

    // The image and its size must be there, while the offset may be left out. The three are read
    // straight from the given object, so it may carry other members beside them, as a room's
    // decorations do.
    SpriteArt Art(const Json& j, const std::string& at) {
        SpriteArt a;
        a.image = Required<std::string>(j, at, "image");
        a.size = Required<core::Vec2>(j, at, "size");
        a.offset = Optional<core::Vec2>(j, at, "offset", {});
        return a;
    }

    // Extends a location by a member: "$.rooms[1]" and "name" give "$.rooms[1].name".
    static std::string Key(const std::string& at, const char* key) {
        std::string out = at;
        out += '.';
        out += key;
        return out;
    }
    // Extends a location by an array position, counted from 0: "$.rooms" and 1 give "$.rooms[1]",
    // the second room.
    static std::string Index(const std::string& at, std::size_t i) {
        std::string out = at;
        out += '[';
        out += std::to_string(i);
        out += ']';
        return out;
    }

private:
    const char* _file;
    std::vector<std::string>& _problems;
};

// Builds one catalogue entry. The id, name, rarity, elements and animal template must be authored;
// the numbers, the unlock data and the silhouettes fall back to defaults. The name is stored in
// the template and not in the formula itself.
GrowFormula Formula(ContentReader& r, const Json& j, const std::string& at) {
    GrowFormula f;
    f.UniqueId = r.Required<std::string>(j, at, "UniqueId");
    f.Template.Name = r.Required<std::string>(j, at, "Name");
    f.Rarity = r.Required<FormulaRarity>(j, at, "Rarity");
    f.FormulaElements = r.RequiredList<FormulaFeature>(j, at, "FormulaElements");
    f.NumberOfTapsBeforeCracked = r.Optional<std::int32_t>(j, at, "NumberOfTapsBeforeCracked", 3);
    f.TimeBeforeHatch = r.Optional<std::int32_t>(j, at, "TimeBeforeHatch", 0);
    f.NeedsFullfillTime = r.Optional<std::int32_t>(j, at, "NeedsFullfillTime", 180);
    f.NextNeedTime = r.Optional<std::int32_t>(j, at, "NextNeedTime", 50);
    f.UnlockedByDefault = r.Optional<bool>(j, at, "UnlockedByDefault", false);
    r.OptionalArray(j, at, "UnlockData", [&](const Json& u, const std::string& where) {
        NewFormulaElementData d;
        d.elementType = r.Required<NewFormulaElementType>(u, where, "elementType");
        d.produces = r.Required<NewFormulaElementType>(u, where, "produces");
        d.countToSpawn = r.Required<std::int32_t>(u, where, "countToSpawn");
        f.UnlockData.push_back(d);
    });
    // Member notes a missing template, and the null then skips the whole block, so the pictures
    // inside it are not each reported as missing too.
    if (const Json* t = r.Member(j, at, "AnimalTemplate")) {
        std::string tat = ContentReader::Key(at, "AnimalTemplate");
        f.Template.egg = r.Required<SpriteArt>(*t, tat, "egg");
        f.Template.baby = r.Required<SpriteArt>(*t, tat, "baby");
        f.Template.adult = r.Required<SpriteArt>(*t, tat, "adult");
        f.Template.shadow = r.Optional<SpriteArt>(*t, tat, "shadow", {});
        // The fallback is the value the template starts with, so the default size is kept in one
        // place, with the type.
        f.Template.hitBox = r.Optional<core::Vec2>(*t, tat, "hitBox", f.Template.hitBox);
        f.Template.eggSkeleton = r.Optional<std::string>(*t, tat, "eggSkeleton", {});
        f.Template.babySkeleton = r.Optional<std::string>(*t, tat, "babySkeleton", {});
        f.Template.adultSkeleton = r.Optional<std::string>(*t, tat, "adultSkeleton", {});
    }
    f.SilhouetteEggSprite = r.Optional<std::string>(j, at, "SilhouetteEggSprite", {});
    f.SilhouetteAdultSprite = r.Optional<std::string>(j, at, "SilhouetteAdultSprite", {});
    return f;
}

// The component types content may name in an object tree.
const engine::ComponentFactory& ContentComponents() {
    // Built on the first call and shared by the trees read after it. A house component has to be
    // registered in RegisterHouseComponents before content can name it.
    static const engine::ComponentFactory factory = [] {
        engine::ComponentFactory f;
        engine::RegisterBuiltInComponents(f);
        RegisterHouseComponents(f);
        return f;
    }();
    return factory;
}

// An authored object tree, or nothing with its problems noted.
std::optional<engine::ObjectDef> ObjectTree(ContentReader& r, const Json& json, const std::string& where) {
    // On failure the tree's problem is noted and nothing is returned; the callers then leave the
    // tree out of their list and go on with the next one.
    auto def = engine::ReadObjectDef(json, ContentComponents());
    if (!def) {
        std::string error = def.error().Text();
        // The reader's locations start at the tree's own "$".
        r.Problem(where, error.starts_with("$") ? error.substr(1) : error);
        return std::nullopt;
    }
    return std::move(def).value();
}

// Reads one room. Camera limits, spawn positions, ground and needs go into its data, while the
// nests, pictures and item trees are kept beside it. Nested readers get locations that start from
// this room's own, so a problem deep inside still names its full path.
RoomContent Room(ContentReader& r, const Json& j, const std::string& at) {
    RoomContent room;
    room.name = r.Required<std::string>(j, at, "name");
    RoomData& d = room.data;
    d.roomRarity = r.Required<FormulaRarity>(j, at, "roomRarity");
    d.roomCenter = r.Required<core::Vec3>(j, at, "roomCenter");
    d.cameraBorderLeft = r.Required<core::Vec3>(j, at, "cameraBorderLeft");
    d.cameraBorderRight = r.Required<core::Vec3>(j, at, "cameraBorderRight");
    d.nestsCameraPos = r.Required<core::Vec3>(j, at, "nestsCameraPos");
    d.spawnPositions = r.RequiredList<core::Vec3>(j, at, "spawnPositions");
    r.RequiredArray(j, at, "groundColliders", [&](const Json& g, const std::string& where) {
        d.groundColliders.push_back(
            {r.Required<core::Vec2>(g, where, "center"), r.Required<core::Vec2>(g, where, "size")});
    });
    d.needs = r.RequiredList<Need>(j, at, "needs");
    // RequiredList would note a missing member, so it is called only when "foods" is there.
    // Without it the room keeps the value its type starts with, and an authored empty array gives
    // an empty list.
    if (ContentReader::OptionalMember(j, "foods")) room.foods = r.RequiredList<FoodType>(j, at, "foods");
    r.RequiredArray(j, at, "nests", [&](const Json& n, const std::string& where) {
        NestContent nest;
        nest.UniqueId = r.Required<std::string>(n, where, "UniqueId");
        nest.position = r.Required<core::Vec3>(n, where, "position");
        nest.emoticonsPanelDirection = r.Optional<std::int32_t>(n, where, "emoticonsPanelDirection", -1);
        room.nests.push_back(nest);
    });
    // Back and front are optional one by one, so a room may author just one of them.
    if (const Json* a = ContentReader::OptionalMember(j, "nestArt")) {
        std::string aat = ContentReader::Key(at, "nestArt");
        room.nestBack = r.Optional<SpriteArt>(*a, aat, "back", {});
        room.nestFront = r.Optional<SpriteArt>(*a, aat, "front", {});
    }
    room.background = r.Required<SpriteArt>(j, at, "background");
    r.OptionalArray(j, at, "decorations", [&](const Json& dec, const std::string& where) {
        PlacedArt p;
        // The picture's members and the position share one object, so Art is given the decoration
        // itself and not a member of it.
        p.art = r.Art(dec, where);
        p.position = r.Required<core::Vec3>(dec, where, "position");
        p.sortingOrder = r.Optional<std::int32_t>(dec, where, "sortingOrder", -500);
        room.decorations.push_back(p);
    });
    r.OptionalArray(j, at, "items", [&](const Json& item, const std::string& where) {
        if (auto def = ObjectTree(r, item, where)) room.items.push_back(std::move(*def));
    });
    return room;
}

// The document of `file`, or null with the parse error noted.
std::optional<Json> Document(ContentReader& r, const std::string& text) {
    auto parsed = platform::json::Parse(text);
    if (!parsed) {
        // A text that does not parse has no inner locations, so the problem is placed at the root.
        // The caller then skips this text and goes on with the others.
        r.Problem("$", ErrorText(parsed));
        return std::nullopt;
    }
    return std::move(*parsed);
}

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    // Nothing means that the file could not be opened; an empty file gives an empty string
    // instead.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        // The break goes in front of each line after the first, so the text does not end with one.
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}
}  // namespace

core::Result<GameContent> ParseGameContent(const std::string& catalogueJson, const std::string& roomsJson,
                                           const std::string& effectsJson, const std::string& viewsJson) {
    GameContent content;
    // Shared by the readers of all four texts, so a broken catalogue does not hide the problems of
    // the rooms.
    std::vector<std::string> problems;

    ContentReader r("catalogue.json", problems);
    if (auto cat = Document(r, catalogueJson)) {
        r.RequiredArray(*cat, "$", "formulas", [&](const Json& f, const std::string& at) {
            content.catalogue.formulas.push_back(Formula(r, f, at));
        });
        r.OptionalArray(*cat, "$", "formulaElementIcons", [&](const Json& i, const std::string& at) {
            content.catalogue.formulaElementIcons.push_back({r.Required<FormulaFeature>(i, at, "formulaFeature"),
                                                             r.Required<std::string>(i, at, "Icon"),
                                                             r.Required<core::Color>(i, at, "iconColor")});
        });
    }

    ContentReader rr("rooms.json", problems);
    if (auto rooms = Document(rr, roomsJson)) {
        // The fallback is the size GameContent starts with, so leaving the member out changes
        // nothing.
        content.cameraOrthographicSize =
            rr.Optional<float>(*rooms, "$", "cameraOrthographicSize", content.cameraOrthographicSize);
        rr.RequiredArray(*rooms, "$", "rooms",
                         [&](const Json& room, const std::string& at) { content.rooms.push_back(Room(rr, room, at)); });
    }

    // Effects and views may be passed as empty texts and are then skipped, which leaves their
    // lists empty. The catalogue and the rooms are parsed in any case.
    if (!effectsJson.empty()) {
        ContentReader er("effects.json", problems);
        if (auto effects = Document(er, effectsJson)) {
            er.RequiredArray(*effects, "$", "effects", [&](const Json& e, const std::string& at) {
                if (auto def = ObjectTree(er, e, at)) content.effects.push_back(std::move(*def));
            });
        }
    }

    if (!viewsJson.empty()) {
        ContentReader vr("views.json", problems);
        if (auto views = Document(vr, viewsJson)) {
            vr.RequiredArray(*views, "$", "views", [&](const Json& v, const std::string& at) {
                if (auto def = ObjectTree(vr, v, at)) content.views.push_back(std::move(*def));
            });
        }
    }

    // The content may hold placeholder values by now, so a single problem is enough to withhold
    // all of it.
    if (!problems.empty()) return core::Fail(core::ErrorCode::Corrupted, JoinLines(problems));
    return content;
}

core::Result<GameContent> LoadGameContent(const std::string& directory) {
    auto catalogue = ReadFile(directory + "/catalogue.json");
    auto rooms = ReadFile(directory + "/rooms.json");
    auto effects = ReadFile(directory + "/effects.json");
    auto views = ReadFile(directory + "/views.json");
    // Screens may keep their views in files of their own under views/.
    std::vector<std::pair<std::string, std::string>> moreViews;
    // With an error code passed in, a "views" folder that does not exist yields no entries instead
    // of an exception, which makes the folder optional.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(directory) / "views", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the views come in file name order
    // on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (auto text = ReadFile(file.string())) moreViews.emplace_back("views/" + file.filename().string(), *text);
    // The main files must all be there, even those whose text may be empty. One error covers the
    // four and names them all.
    if (!catalogue || !rooms || !effects || !views)
        return core::Fail(core::ErrorCode::NotFound, "cannot read the game content in " + directory +
                                                         " (catalogue.json, rooms.json, effects.json, views.json)");
    auto content = ParseGameContent(*catalogue, *rooms, *effects, *views);
    // The detail already has one line per problem; the directory is put above them as a heading.
    if (!content) return core::Fail(core::ErrorCode::Corrupted, directory + ":\n" + content.error().detail);
    // A list of its own: the one inside ParseGameContent was empty, or this point would not be
    // reached.
    std::vector<std::string> problems;
    for (const auto& [name, text] : moreViews) {
        // The reader keeps only the pointer. The name belongs to moreViews, which outlasts the
        // reader, and reads like "views/shop.json" in a problem.
        ContentReader vr(name.c_str(), problems);
        if (auto doc = Document(vr, text))
            vr.RequiredArray(*doc, "$", "views", [&](const Json& v, const std::string& at) {
                // Added behind the views from views.json, so those keep the first places in the
                // list.
                if (auto def = ObjectTree(vr, v, at)) content->views.push_back(std::move(*def));
            });
    }
    if (!problems.empty()) return core::Fail(core::ErrorCode::Corrupted, directory + ":\n" + JoinLines(problems));
    // ParseGameContent works on texts alone and knows no folder, so the directory is filled in
    // here, once everything has been accepted.
    content->directory = directory;
    return content;
}

}  // namespace game
