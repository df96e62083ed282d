/*
 * Teaches the component factory how to build the house items from their JSON definitions. Register
 * pairs two steps for a kind: ReadItem turns the JSON into one shared ItemDef, guided by a Kind
 * that names the members allowed, and an apply function fills the new component with the plain
 * values. References to child parts and to other items wait in a resolveParts function stored on
 * the item, because they can be found only once the scene's objects exist. A bad value gives a
 * failed result that names the member.
 */
#include "game/world/items/item_components.h"

#include <map>
#include <string>
#include <vector>

#include "engine/scene/def_fields.h"
#include "engine/scene/scene_object.h"
#include "game/world/items/house_bar.h"
#include "game/world/items/house_bathtub.h"
#include "game/world/items/house_cactus.h"
#include "game/world/items/house_chair.h"
#include "game/world/items/house_couch.h"
#include "game/world/items/house_dancing_floor.h"
#include "game/world/items/house_disco_ball.h"
#include "game/world/items/house_dj_booth.h"
#include "game/world/items/house_fridge.h"
#include "game/world/items/house_fruit.h"
#include "game/world/items/house_glowing_light.h"
#include "game/world/items/house_oven.h"
#include "game/world/items/house_small_ledscreen.h"
#include "game/world/items/house_toilet.h"
#include "game/world/items/house_tv.h"
#include "game/world/items/item_looks.h"
#include "game/world/items/movable_interaction_object.h"

namespace game {
namespace {

using engine::Json;

// Everything an item can be given; each kind reads only its own members, so a member of another
// kind is reported as unknown.
struct ItemDef {
    // Every item.
    std::string UniqueId;
    bool SoldInTheShop = true;
    std::int32_t ShopPrice = 250;
    std::string Icon;
    std::string DependentObject;  // its id
    // Items animals sit on.
    core::Vec3 animalPos;
    Need needType = Need::Unknown;
    std::vector<std::string> animalEarlyHatchAnimationName, animalAdultHatchAnimationName;
    int animalSortingOrder = 10;
    AnimalInteractionObject::MaskInteraction spriteMaskInteraction = AnimalInteractionObject::MaskInteraction::None;
    core::Vec2 maskOffset, maskSize;
    // Parts by path, and the rest.
    std::map<std::string, std::string, std::less<>> parts;
    // Paths of the pictures, in the order they are added to the cycle.
    std::vector<std::string> frames;
    // Keyed by member name and holding only the sounds a definition gives, so SoundOr can tell a
    // missing one from a chosen one.
    std::map<std::string, SoundType, std::less<>> sounds;
    bool playDroppedInWaterSound = true;
    bool LiveSorting = false;
    float FallSpeed = 40;
    float frameChangeInterval = 1;
    FoodType foodType = FoodType::Apple;
    HitBox closedHitBox, openHitBox;
    std::string dancingFloor;  // its id
};

// Builds the message from the member's name: key frames gives "$.frames: expected an array of
// texts".
core::Status Fail(std::string_view key, const std::string& what) {
    std::string text = "$.";
    text += key;
    text += ": ";
    text += what;
    return core::Fail(core::ErrorCode::Corrupted, text);
}

// A missing member is no error and leaves out as it was. Texts are appended in order, and an entry
// that is no text fails the whole list; the ones read before it stay in out, but ReadItem then
// drops the definition.
core::Status ReadStrings(const engine::DefFields& fields, std::string_view key, std::vector<std::string>& out) {
    const Json* list = fields.Find(key);
    if (!list) return {};
    if (!list->is_array()) return Fail(key, "expected an array of texts");
    for (const Json& item : *list) {
        std::string text;
        if (auto status = engine::defs::ReadValue(item, text); !status) return Fail(key, "expected an array of texts");
        out.push_back(std::move(text));
    }
    return {};
}

// Finds a sound by comparing the text with the name of each SoundType from 0 up to, but not
// including, kSoundTypeCount, so a sound numbered outside that range cannot be named. A missing
// member stores nothing, and an unknown name is an error rather than a silent fallback.
core::Status ReadSound(const engine::DefFields& fields, std::string_view key, ItemDef& def) {
    const Json* value = fields.Find(key);
    if (!value) return {};
    std::string name;
    if (!engine::defs::ReadValue(*value, name)) return Fail(key, "expected a sound name");
    for (int i = 0; i < kSoundTypeCount; ++i)
        if (name == SoundTypeName(static_cast<SoundType>(i))) {
            def.sounds.emplace(std::string(key), static_cast<SoundType>(i));
            return {};
        }
    return Fail(key, "no sound is called \"" + name + "\"");
}

core::Status ReadHitBox(const engine::DefFields& fields, std::string_view key, HitBox& box) {
    const Json* value = fields.Find(key);
    if (!value) return {};
    engine::DefFields inner(*value);
    inner.Read("size", box.size).Read("offset", box.offset);
    // Errors within the box are reported under the outer key, so the text begins with
    // "$.openHitBox: " or "$.closedHitBox: ".
    if (auto status = inner.Finish(); !status) return Fail(key, status.error().Text());
    return {};
}

// What a kind reads beyond every item's members.
struct Kind {
    // True adds the members for animals sitting on the item, and goes with ApplySeat on the
    // applying side.
    bool seat = false;
    // Each name is both the JSON member and the key under which Part later looks for the path.
    std::vector<std::string> parts;
    std::vector<std::string> sounds;
    std::vector<std::string> extra;  // read by name below
};

// Reads the common members first, then whatever the kind adds. The chained Read and Choice calls
// are not checked where they stand, so their errors can come out only through Done at the end; the
// helpers that return a status end the reading at once.
core::Result<ItemDef> ReadItem(const Json& json, const Kind& kind) {
    ItemDef def;
    engine::DefFields fields(json);
    fields.Read("UniqueId", def.UniqueId)
        .Read("SoldInTheShop", def.SoldInTheShop)
        .Read("ShopPrice", def.ShopPrice)
        .Read("Icon", def.Icon)
        .Read("DependentObject", def.DependentObject);
    if (kind.seat) {
        fields.Read("animalPos", def.animalPos)
            .Choice("needType", def.needType,
                    {{"Unknown", Need::Unknown},
                     {"Hungry", Need::Hungry},
                     {"Bored", Need::Bored},
                     {"Sleepy", Need::Sleepy},
                     {"Bathtub", Need::Bathtub},
                     {"Toilet", Need::Toilet}})
            .Read("animalSortingOrder", def.animalSortingOrder)
            .Choice("spriteMaskInteraction", def.spriteMaskInteraction,
                    {{"None", AnimalInteractionObject::MaskInteraction::None},
                     {"VisibleOutsideMask", AnimalInteractionObject::MaskInteraction::VisibleOutsideMask}})
            .Read("maskOffset", def.maskOffset)
            .Read("maskSize", def.maskSize)
            .Allow("animalEarlyHatchAnimationName")
            .Allow("animalAdultHatchAnimationName");
        // The lists are fetched by ReadStrings through Find, so Allow above is what declares their
        // names as expected.
        if (auto s = ReadStrings(fields, "animalEarlyHatchAnimationName", def.animalEarlyHatchAnimationName); !s)
            return core::Fail(s.error());
        if (auto s = ReadStrings(fields, "animalAdultHatchAnimationName", def.animalAdultHatchAnimationName); !s)
            return core::Fail(s.error());
    }
    for (const auto& part : kind.parts) {
        std::string path;
        fields.Read(part, path);
        // An empty path counts as not given, which makes Part leave the component's own reference
        // untouched.
        if (!path.empty()) def.parts[part] = path;
    }
    for (const auto& sound : kind.sounds) {
        // Declares the name, since ReadSound only looks it up.
        fields.Allow(sound);
        if (auto s = ReadSound(fields, sound, def); !s) return core::Fail(s.error());
    }
    // A name in Kind::extra needs a branch here; one without a branch is passed over and its value
    // never reaches the ItemDef.
    for (const auto& key : kind.extra) {
        if (key == "playDroppedInWaterSound") {
            fields.Read(key, def.playDroppedInWaterSound);
        } else if (key == "LiveSorting") {
            fields.Read(key, def.LiveSorting);
        } else if (key == "FallSpeed") {
            fields.Read(key, def.FallSpeed);
        } else if (key == "frameChangeInterval") {
            fields.Read(key, def.frameChangeInterval);
        } else if (key == "frames") {
            fields.Allow(key);
            if (auto s = ReadStrings(fields, key, def.frames); !s) return core::Fail(s.error());
        } else if (key == "dancingFloor") {
            fields.Read(key, def.dancingFloor);
        } else if (key == "foodType") {
            fields.Choice(key, def.foodType,
                          {{"Apple", FoodType::Apple},
                           {"Cookie", FoodType::Cookie},
                           {"Burger", FoodType::Burger},
                           {"Doughnut", FoodType::Doughnut},
                           {"FrenchFries", FoodType::FrenchFries},
                           {"Sushi", FoodType::Sushi},
                           {"Tomato", FoodType::Tomato},
                           {"Strawberry", FoodType::Strawberry}});
        } else if (key == "closedHitBox" || key == "openHitBox") {
            fields.Allow(key);
            // Both boxes share a reader; the key picks which one is filled.
            if (auto s = ReadHitBox(fields, key, key == "openHitBox" ? def.openHitBox : def.closedHitBox); !s)
                return core::Fail(s.error());
        }
    }
    return fields.Done(def);
}

// Another item of the scene by its id, or null.
template <class T>
engine::Ref<T> ItemById(const engine::SceneObject& from, const std::string& id) {
    // An empty id would otherwise match items that have none.
    if (id.empty()) return {};
    // Climbs to the topmost parent, so the search covers the whole tree and not just the item's
    // own children.
    const engine::SceneObject* top = &from;
    while (top->Parent()) top = top->Parent();
    // The first match wins if an id occurs twice, and an item of another type than T is not found
    // even when its id fits.
    for (T* item : top->GetComponentsInChildren<T>(true))
        if (item->UniqueId == id) return engine::MakeRef(item);
    return {};
}

// Copies what needs no other object; DependentObject is left to ResolveCommon.
void ApplyCommon(SavableObject& item, const ItemDef& d) {
    item.UniqueId = d.UniqueId;
    item.SoldInTheShop = d.SoldInTheShop;
    item.ShopPrice = d.ShopPrice;
    item.Icon = d.Icon;
}

// Items named by id: they are all there once the scene is.
void ResolveCommon(SavableObject& item, const ItemDef& d) {
    // No id, or an unknown one, makes this null.
    item.DependentObject = ItemById<SavableObject>(item.Object(), d.DependentObject);
}

// Includes ApplyCommon, so a seat calls this alone. The name lists replace whatever the component
// held.
void ApplySeat(AnimalInteractionObject& item, const ItemDef& d) {
    ApplyCommon(item, d);
    item.animalPos = d.animalPos;
    item.needType = d.needType;
    item.animalEarlyHatchAnimationName = d.animalEarlyHatchAnimationName;
    item.animalAdultHatchAnimationName = d.animalAdultHatchAnimationName;
    item.animalSortingOrder = d.animalSortingOrder;
    item.spriteMaskInteraction = d.spriteMaskInteraction;
    item.maskOffset = d.maskOffset;
    item.maskSize = d.maskSize;
}

// Callers pass the component's present sound as fallback, so a definition that names none keeps
// the class's default.
SoundType SoundOr(const ItemDef& d, std::string_view key, SoundType fallback) {
    auto it = d.sounds.find(key);
    return it == d.sounds.end() ? fallback : it->second;
}

// Fills `ref` from the part the definition names, when it names one.
template <class T>
void Part(const engine::SceneObject& item, const ItemDef& d, std::string_view key, engine::Ref<T>& ref) {
    // With a path the reference is replaced by whatever FindPart returns; without one it is left
    // alone.
    if (auto it = d.parts.find(key); it != d.parts.end()) ref = FindPart<T>(item, it->second);
}

// A plain function pointer: the lambdas passed to Register must capture nothing themselves, though
// the resolveParts lambdas inside them may.
template <class T>
using Apply = void (*)(T&, const ItemDef&);

// Joins the reading and the applying of one kind. Both kind and apply are captured by value,
// because they are parameters of this call and the lambdas are kept for later use.
template <class T>
void Register(engine::ComponentFactory& components, const char* type, Kind kind, Apply<T> apply) {
    components.Register<ItemDef>(
        type, [kind](const Json& json) { return ReadItem(json, kind); },
        [apply](engine::SceneObject& o, const ItemDef& d) -> engine::Behaviour& {
            // The component exists before its values are set, so the defaults from its class are
            // already in place when apply hands them to SoundOr.
            T& item = o.AddComponent<T>();
            apply(item, d);
            return item;
        });
}

}  // namespace

// One call per kind; the braces give, in order, seat, parts, sounds and extra. For the bathtub
// that reads: a seat, one part particles, one sound showerSoundType and one extra
// playDroppedInWaterSound. To let a kind accept a new member, name it there and apply it in the
// lambda.
void RegisterItemComponents(engine::ComponentFactory& c) {
    Register<HouseBar>(c, "HouseBar", {true, {"spriteRenderer"}, {}, {}}, [](HouseBar& i, const ItemDef& d) {
        ApplySeat(i, d);
        // The definition is copied into the lambda because d is only borrowed for the apply call.
        // The item is held by reference, which works as long as the item stays where it is, since
        // the function is stored in it.
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "spriteRenderer", i.spriteRenderer);
        };
    });
    Register<HouseChair>(c, "HouseChair", {true, {"spriteRenderer"}, {}, {}}, [](HouseChair& i, const ItemDef& d) {
        ApplySeat(i, d);
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "spriteRenderer", i.spriteRenderer);
        };
    });
    Register<HouseBathtub>(c, "HouseBathtub", {true, {"particles"}, {"showerSoundType"}, {"playDroppedInWaterSound"}},
                           [](HouseBathtub& i, const ItemDef& d) {
                               ApplySeat(i, d);
                               // Set at once, as a sound is a plain value; only object references
                               // wait for resolveParts.
                               i.showerSoundType = SoundOr(d, "showerSoundType", i.showerSoundType);
                               i.playDroppedInWaterSound = d.playDroppedInWaterSound;
                               i.resolveParts = [&i, d] {
                                   ResolveCommon(i, d);
                                   Part(i.Object(), d, "particles", i.particles);
                               };
                           });
    Register<HouseCouch>(c, "HouseCouch", {true, {"skeleton"}, {"soundType"}, {}}, [](HouseCouch& i, const ItemDef& d) {
        ApplySeat(i, d);
        i.soundType = SoundOr(d, "soundType", i.soundType);
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "skeleton", i.skeleton);
        };
    });
    Register<HouseToilet>(c, "HouseToilet", {true, {"skeleton"}, {"soundType"}, {}},
                          [](HouseToilet& i, const ItemDef& d) {
                              ApplySeat(i, d);
                              i.soundType = SoundOr(d, "soundType", i.soundType);
                              i.resolveParts = [&i, d] {
                                  ResolveCommon(i, d);
                                  Part(i.Object(), d, "skeleton", i.skeleton);
                              };
                          });
    // The booth's floor is another item, found by its id when the house is built.
    Register<HouseDjBooth>(c, "HouseDjBooth", {true, {"spriteRenderer"}, {}, {"dancingFloor"}},
                           [](HouseDjBooth& i, const ItemDef& d) {
                               ApplySeat(i, d);
                               i.resolveParts = [&i, d] {
                                   ResolveCommon(i, d);
                                   Part(i.Object(), d, "spriteRenderer", i.spriteRenderer);
                                   // An unknown id leaves the booth with no floor, and the booth
                                   // tests for that before each use.
                                   i.dancingFloor = ItemById<HouseDancingFloor>(i.Object(), d.dancingFloor);
                               };
                           });
    // Not a seat, so ApplyCommon is used and animalPos is not among the members it reads.
    Register<HouseCactus>(c, "HouseCactus", {false, {"skeleton"}, {}, {}}, [](HouseCactus& i, const ItemDef& d) {
        ApplyCommon(i, d);
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "skeleton", i.skeleton);
        };
    });
    Register<HouseDiscoBall>(c, "HouseDiscoBall", {false, {"skeleton"}, {}, {}},
                             [](HouseDiscoBall& i, const ItemDef& d) {
                                 ApplyCommon(i, d);
                                 i.resolveParts = [&i, d] {
                                     ResolveCommon(i, d);
                                     Part(i.Object(), d, "skeleton", i.skeleton);
                                 };
                             });
    Register<HouseOven>(c, "HouseOven", {false, {"skeleton"}, {}, {}}, [](HouseOven& i, const ItemDef& d) {
        ApplyCommon(i, d);
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "skeleton", i.skeleton);
        };
    });
    Register<HouseFridge>(c, "HouseFridge", {false, {"skeleton", "door"}, {}, {"closedHitBox", "openHitBox"}},
                          [](HouseFridge& i, const ItemDef& d) {
                              ApplyCommon(i, d);
                              i.closedHitBox = d.closedHitBox;
                              i.openHitBox = d.openHitBox;
                              i.resolveParts = [&i, d] {
                                  ResolveCommon(i, d);
                                  Part(i.Object(), d, "skeleton", i.skeleton);
                                  Part(i.Object(), d, "door", i.door);
                              };
                          });
    Register<HouseTv>(c, "HouseTv", {false, {"skeleton", "screen"}, {}, {}}, [](HouseTv& i, const ItemDef& d) {
        ApplyCommon(i, d);
        i.resolveParts = [&i, d] {
            ResolveCommon(i, d);
            Part(i.Object(), d, "skeleton", i.skeleton);
            // Without a named screen the set has none, as HouseTv::Awake looks up only the
            // skeleton.
            Part(i.Object(), d, "screen", i.screen);
        };
    });
    Register<HouseGlowingLight>(c, "HouseGlowingLight", {false, {"unlit", "lit"}, {"onSoundType", "offSoundType"}, {}},
                                [](HouseGlowingLight& i, const ItemDef& d) {
                                    ApplyCommon(i, d);
                                    i.onSoundType = SoundOr(d, "onSoundType", i.onSoundType);
                                    i.offSoundType = SoundOr(d, "offSoundType", i.offSoundType);
                                    i.resolveParts = [&i, d] {
                                        ResolveCommon(i, d);
                                        // The definition says unlit and lit where the component
                                        // has offSprite and onSprite.
                                        Part(i.Object(), d, "unlit", i.offSprite);
                                        Part(i.Object(), d, "lit", i.onSprite);
                                    };
                                });
    // The hit area cannot be named in a definition; HouseFruit::Awake looks it up.
    Register<HouseFruit>(c, "HouseFruit", {false, {"spriteRenderer"}, {}, {"foodType"}},
                         [](HouseFruit& i, const ItemDef& d) {
                             ApplyCommon(i, d);
                             i.foodType = d.foodType;
                             i.resolveParts = [&i, d] {
                                 ResolveCommon(i, d);
                                 Part(i.Object(), d, "spriteRenderer", i.spriteRenderer);
                             };
                         });
    Register<HouseDancingFloor>(c, "HouseDancingFloor",
                                {false, {"offState", "glow"}, {}, {"frames", "frameChangeInterval"}},
                                [](HouseDancingFloor& i, const ItemDef& d) {
                                    ApplyCommon(i, d);
                                    // Stored on the item first; SetState hands it to the frame
                                    // cycle at each switch-on.
                                    i.frameChangeInterval = d.frameChangeInterval;
                                    i.resolveParts = [&i, d] {
                                        ResolveCommon(i, d);
                                        Part(i.Object(), d, "offState", i.offState);
                                        Part(i.Object(), d, "glow", i.glow);
                                        // Appends, so resolveParts has to run once per item: a
                                        // second run would turn three frames into six.
                                        for (const auto& f : d.frames)
                                            i.frames.frames.push_back(FindPart<engine::Renderer>(i.Object(), f));
                                    };
                                });
    Register<HouseSmallLedscreen>(c, "HouseSmallLedscreen", {false, {}, {}, {"frames", "frameChangeInterval"}},
                                  [](HouseSmallLedscreen& i, const ItemDef& d) {
                                      ApplyCommon(i, d);
                                      // Reaches the cycle in OnEnable, so a later change takes
                                      // effect at the next enable.
                                      i.frameChangeInterval = d.frameChangeInterval;
                                      i.resolveParts = [&i, d] {
                                          ResolveCommon(i, d);
                                          // This kind has no named parts; its pictures come from
                                          // this list alone.
                                          for (const auto& f : d.frames)
                                              i.frames.frames.push_back(FindPart<engine::Renderer>(i.Object(), f));
                                      };
                                  });
    Register<MovableInteractionObject>(
        c, "MovableInteractionObject",
        {false, {"spriteRenderer", "offsetTransform", "Shadow"}, {"LandingSound"}, {"LiveSorting", "FallSpeed"}},
        [](MovableInteractionObject& i, const ItemDef& d) {
            ApplyCommon(i, d);
            i.LandingSound = SoundOr(d, "LandingSound", i.LandingSound);
            i.LiveSorting = d.LiveSorting;
            i.FallSpeed = d.FallSpeed;
            i.resolveParts = [&i, d] {
                ResolveCommon(i, d);
                Part(i.Object(), d, "spriteRenderer", i.spriteRenderer);
                Part(i.Object(), d, "Shadow", i.Shadow);
                // This one is an object, not a component, so it is found by path and kept as a
                // handle; an unknown path leaves offsetTransform unchanged.
                if (auto it = d.parts.find("offsetTransform"); it != d.parts.end())
                    if (engine::SceneObject* o = i.Object().Find(it->second)) i.offsetTransform = o->Handle();
            };
        });
}

}  // namespace game
