/*
 * Turns a skeleton document into a SkeletonData, replacing references to bones and slots by
 * indexes and stopping at the first error. Bones, slots, skins and animations are read in that
 * order, because the later ones look up names the earlier ones stored. Each bone, slot, skin or
 * animation is built in a local and appended to the shared SkeletonData once it is complete.
 * Errors begin at "$" where they arise and gain a path segment from each Under on the way out.
 * DefFields takes the members of an object, and its Finish reports what was wrong with them.
 */
#include "engine/animation/skeleton_reader.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

core::Status Corrupt(std::string detail) { return core::Fail(core::ErrorCode::Corrupted, std::move(detail)); }

core::Status Expected(std::string_view what, const Json& json) {
    std::string detail = "$: expected ";
    detail += what;
    detail += ", got ";
    detail += platform::json::Write(json);
    return Corrupt(std::move(detail));
}

core::Status Unknown(std::string_view what, std::string_view name) {
    std::string detail = "$: unknown ";
    detail += what;
    detail += " \"";
    detail += name;
    detail += '"';
    return Corrupt(std::move(detail));
}

// Success passes through untouched. Nested calls build a path from the inside out: ".time" is
// added first, then "[1]", then ".rotate".
core::Status Under(std::string_view segment, core::Status status) {
    if (status) return status;
    return core::Fail(defs::AtPath(segment, status.error()));
}

using ElementReader = std::function<core::Status(const Json&)>;
using MemberReader = std::function<core::Status(const std::string&, const Json&)>;

// A null pointer means the member was left out and counts as an empty list. Elements ahead of a
// failing one have already been read, and what they stored stays stored.
core::Status EachElement(const Json* json, const ElementReader& read) {
    if (!json) return {};
    if (!json->is_array()) return Expected("an array", *json);
    for (std::size_t i = 0; i < json->size(); ++i)
        if (auto status = Under(defs::Element(i), read((*json)[i])); !status) return status;
    return {};
}

// Works like EachElement, but hands the member's name to `read` and uses it as the path segment.
core::Status EachMember(const Json* json, const MemberReader& read) {
    if (!json) return {};
    if (!json->is_object()) return Expected("an object", *json);
    for (const auto& [key, value] : json->items())
        if (auto status = Under(defs::Member(key), read(key, value)); !status) return status;
    return {};
}

// Runs `read` on the member `key` and puts the member's name in front of any error.
core::Status Nested(DefFields& fields, std::string_view key, const std::function<core::Status(const Json*)>& read) {
    // Allow makes the key known to `fields`, so that a later Finish accepts it although `read` is
    // what checks the value. `read` runs for an absent member too and has to cope with null.
    fields.Allow(key);
    return Under(defs::Member(key), read(fields.Find(key)));
}

// Turns the -1 of a failed lookup into an error under `key`. `out` is written only on success, so
// a default in it survives a failure.
core::Status ResolveIndex(int index, std::string_view key, std::string_view what, std::string_view name, int& out) {
    if (index < 0) return Under(defs::Member(key), Unknown(what, name));
    out = index;
    return {};
}

core::Status ReadBone(const Json& json, SkeletonData& data) {
    BoneData bone;
    std::string parent;
    DefFields fields(json);
    fields.Read("name", bone.name)
        .Read("parent", parent)
        .Read("position", bone.setup.position)
        .Read("rotation", bone.setup.rotation)
        .Read("scale", bone.setup.scale);
    if (auto status = fields.Finish(); !status) return status;
    if (bone.name.empty()) return Under(".name", Corrupt("$: a bone needs a name"));
    // Lookups by name stop at the first match, so a second bone of the same name could not be
    // referred to.
    if (data.FindBone(bone.name) >= 0) return Under(".name", Unknown("duplicate bone", bone.name));
    // A parent must come first, so one pass from the front poses the whole tree.
    if (!parent.empty())
        if (auto status =
                ResolveIndex(data.FindBone(parent), "parent", "bone (parents come first)", parent, bone.parent);
            !status)
            return status;
    // Appending comes last, so a bone cannot be its own parent: it is not in the list while its
    // parent is looked up. For "root" followed by "body" with parent "root", "root" gets index 0
    // and parent -1, and "body" gets index 1 and parent 0.
    data.bones.push_back(std::move(bone));
    return {};
}

core::Status ReadSlot(const Json& json, SkeletonData& data) {
    SlotData slot;
    std::string bone;
    DefFields fields(json);
    fields.Read("name", slot.name).Read("bone", bone).Read("color", slot.color).Read("attachment", slot.attachment);
    if (auto status = fields.Finish(); !status) return status;
    if (slot.name.empty()) return Under(".name", Corrupt("$: a slot needs a name"));
    if (data.FindSlot(slot.name) >= 0) return Under(".name", Unknown("duplicate slot", slot.name));
    // Unlike a bone's parent, the bone of a slot is required: a name left out is looked up as an
    // empty one and fails, since no stored bone has an empty name.
    if (auto status = ResolveIndex(data.FindBone(bone), "bone", "bone", bone, slot.bone); !status) return status;
    data.slots.push_back(std::move(slot));
    return {};
}

core::Status ReadAttachment(const Json& json, Attachment& out) {
    std::string image;
    DefFields fields(json);
    fields.Read("image", image).Read("offset", out.offset).Read("size", out.size).Read("rotation", out.rotation);
    if (auto status = fields.Finish(); !status) return status;
    // The key is made once the fields have passed. Offset, size and rotation keep the defaults of
    // Attachment where the document leaves them out.
    out.image = ImageKey(image);
    return {};
}

core::Status ReadSkin(const std::string& name, const Json& json, SkeletonData& data) {
    Skin skin;
    skin.name = name;
    // Every slot gets a map, also those the skin does not mention, so a slot index can be used on
    // `slots` directly.
    skin.slots.resize(data.slots.size());
    auto status = EachMember(&json, [&](const std::string& slotName, const Json& attachments) -> core::Status {
        int slot = data.FindSlot(slotName);
        if (slot < 0) return Unknown("slot", slotName);
        return EachMember(&attachments, [&](const std::string& attachmentName, const Json& a) {
            // The subscript creates the attachment with its defaults and ReadAttachment fills it
            // in place. If that fails, the whole local skin is dropped, so a half-read attachment
            // does not reach `data`.
            return ReadAttachment(a, skin.slots[static_cast<std::size_t>(slot)][attachmentName]);
        });
    });
    if (!status) return status;
    data.skins.push_back(std::move(skin));
    return {};
}

// Keys in time order, each read by `value` from its fields.
template <class T>
core::Status ReadKeys(const Json* json, std::vector<Key<T>>& keys, const std::function<void(DefFields&, T&)>& value,
                      bool curves, float& lastTime) {
    // `lastTime` is only ever raised here, never reset, so one variable can be passed through all
    // the timelines of an animation to find its latest key.
    return EachElement(json, [&](const Json& k) -> core::Status {
        Key<T> key;
        DefFields fields(k);
        fields.Read("time", key.time);
        value(fields, key.value);
        // Callers pass false for values that cannot be blended, such as attachment names and draw
        // orders; "curve" is then not among the known members and the key keeps its default.
        if (curves) fields.Choice("curve", key.curve, {{"Linear", KeyCurve::Linear}, {"Stepped", KeyCurve::Stepped}});
        if (auto status = fields.Finish(); !status) return status;
        // Equal times are accepted: 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 fails. Comparing
        // with the last stored key is enough, because the keys before it passed the same test.
        if (key.time < 0 || (!keys.empty() && key.time < keys.back().time))
            return Under(".time", Corrupt("$: keys must be in time order from 0"));
        lastTime = std::max(lastTime, key.time);
        keys.push_back(std::move(key));
        return {};
    });
}

core::Status ReadBoneTimelines(const std::string& boneName, const Json& json, const SkeletonData& data,
                               AnimationData& animation, float& lastTime) {
    int bone = data.FindBone(boneName);
    if (bone < 0) return Unknown("bone", boneName);
    DefFields fields(json);
    struct Property {
        const char* key;
        const char* member;
        BoneProperty property;
    };
    // The three properties share one key type and differ in the name of the value's member and in
    // what a key without a value means.
    for (const Property& p :
         {Property{"rotate", "angle", BoneProperty::Rotate}, Property{"translate", "offset", BoneProperty::Translate},
          Property{"scale", "scale", BoneProperty::Scale}}) {
        BoneTimeline timeline{bone, p.property, {}};
        auto read = [&](const Json* keys) {
            // A rotation is a single number, so it is read into x alone.
            if (p.property == BoneProperty::Rotate)
                return ReadKeys<core::Vec2>(
                    keys, timeline.keys, [&](DefFields& f, core::Vec2& v) { f.Read(p.member, v.x); }, true, lastTime);
            if (p.property == BoneProperty::Scale) {
                return ReadKeys<core::Vec2>(
                    keys, timeline.keys,
                    [&](DefFields& f, core::Vec2& v) {
                        // Scale multiplies the setup scale, so a key without a value has to start
                        // from 1 to leave the bone's size as it is.
                        v = {1, 1};
                        f.Read(p.member, v);
                    },
                    true, lastTime);
            }
            return ReadKeys<core::Vec2>(
                keys, timeline.keys, [&](DefFields& f, core::Vec2& v) { f.Read(p.member, v); }, true, lastTime);
        };
        if (auto status = Nested(fields, p.key, read); !status) return status;
        // A property that is absent or has an empty list adds no timeline, so each stored bone
        // timeline has at least one key.
        if (!timeline.keys.empty()) animation.bones.push_back(std::move(timeline));
    }
    return fields.Finish();
}

core::Status ReadSlotTimelines(const std::string& slotName, const Json& json, const SkeletonData& data,
                               AnimationData& animation, float& lastTime) {
    int slot = data.FindSlot(slotName);
    if (slot < 0) return Unknown("slot", slotName);
    DefFields fields(json);
    // Both timelines are gathered in locals and stored after Finish has passed. As with bones, one
    // without keys is left out.
    AttachmentTimeline attachments{slot, {}};
    ColorTimeline colors{slot, {}};
    if (auto status = Nested(fields, "attachment",
                             [&](const Json* keys) {
                                 return ReadKeys<std::string>(
                                     keys, attachments.keys, [](DefFields& f, std::string& v) { f.Read("name", v); },
                                     false, lastTime);
                             });
        !status)
        return status;
    if (auto status = Nested(fields, "color",
                             [&](const Json* keys) {
                                 // Colours can be blended, so their keys accept a curve; the
                                 // attachment names above just switch.
                                 return ReadKeys<core::Color>(
                                     keys, colors.keys, [](DefFields& f, core::Color& v) { f.Read("color", v); }, true,
                                     lastTime);
                             });
        !status)
        return status;
    if (auto status = fields.Finish(); !status) return status;
    if (!attachments.keys.empty()) animation.attachments.push_back(std::move(attachments));
    if (!colors.keys.empty()) animation.colors.push_back(std::move(colors));
    return {};
}

// Works in two passes. ReadKeys first collects the slot names, because its `value` callback
// returns nothing and so cannot report a bad name; the loop below then turns them into indexes and
// returns any error with the key's path.
core::Status ReadDrawOrder(const Json* json, const SkeletonData& data, AnimationData& animation, float& lastTime) {
    std::vector<std::vector<std::string>> names;
    auto status = ReadKeys<std::vector<int>>(
        json, animation.drawOrder.keys,
        [&](DefFields& f, std::vector<int>&) {
            names.emplace_back();
            f.Allow("order");
            // A missing or malformed order is not reported here. It leaves an empty list, and an
            // entry that is not a string becomes an empty name; the second pass refuses the name
            // because no slot has it, and the list because it is too short, unless the rig has no
            // slots.
            if (const Json* order = f.Find("order"); order && order->is_array())
                for (const Json& n : *order)
                    names.back().push_back(n.is_string() ? n.get<std::string>() : std::string());
        },
        false, lastTime);
    if (!status) return status;
    // `names` and the keys have equal length here, since a key that failed to read has already
    // ended the function.
    for (std::size_t k = 0; k < names.size(); ++k) {
        auto& order = animation.drawOrder.keys[k].value;
        // No repeats and a full count together prove that each slot occurs exactly once. With
        // slots body, tail, head, the order tail, body, head becomes 1, 0, 2; tail, tail, head
        // fails at the second name, and tail, body fails on the count.
        std::vector<bool> seen(data.slots.size());
        for (const std::string& name : names[k]) {
            int slot = data.FindSlot(name);
            if (slot < 0 || seen[static_cast<std::size_t>(slot)])
                return Under(defs::Element(k) + ".order", Unknown("or repeated slot", name));
            seen[static_cast<std::size_t>(slot)] = true;
            order.push_back(slot);
        }
        if (order.size() != data.slots.size())
            return Under(defs::Element(k) + ".order", Corrupt("$: a draw order lists every slot once"));
    }
    return {};
}

core::Status ReadAnimation(const std::string& name, const Json& json, SkeletonData& data) {
    AnimationData animation;
    animation.name = name;
    // -1 marks a duration that was not given. `lastTime` is shared by the bone, slot and draw
    // order readers, so the duration can be settled only after all three have run.
    float duration = -1, lastTime = 0;
    DefFields fields(json);
    fields.Read("duration", duration);
    auto bones = [&](const Json* j) {
        return EachMember(j, [&](const std::string& bone, const Json& t) {
            return ReadBoneTimelines(bone, t, data, animation, lastTime);
        });
    };
    auto slots = [&](const Json* j) {
        return EachMember(j, [&](const std::string& slot, const Json& t) {
            return ReadSlotTimelines(slot, t, data, animation, lastTime);
        });
    };
    auto order = [&](const Json* j) { return ReadDrawOrder(j, data, animation, lastTime); };
    if (auto status = Nested(fields, "bones", bones); !status) return status;
    if (auto status = Nested(fields, "slots", slots); !status) return status;
    if (auto status = Nested(fields, "drawOrder", order); !status) return status;
    if (auto status = fields.Finish(); !status) return status;
    // With the latest key at 0.5 and no duration, the animation lasts 0.5. A given duration wins
    // even when it is 0 or ends before the last key; a negative one counts as not given.
    animation.duration = duration >= 0 ? duration : lastTime;
    data.animations.push_back(std::move(animation));
    return {};
}

}  // namespace

core::Result<SkeletonData> ReadSkeletonData(const Json& json) {
    SkeletonData data;
    DefFields fields(json);
    auto bones = [&](const Json* j) { return EachElement(j, [&](const Json& b) { return ReadBone(b, data); }); };
    auto slots = [&](const Json* j) { return EachElement(j, [&](const Json& s) { return ReadSlot(s, data); }); };
    auto skins = [&](const Json* j) -> core::Status {
        // The default skin first, the others by name.
        if (j && j->is_object() && j->contains("default"))
            if (auto status = Under(".default", ReadSkin("default", (*j)["default"], data)); !status) return status;
        // The default skin is already stored at this point, so its name is passed over to avoid
        // adding it twice.
        return EachMember(j, [&](const std::string& name, const Json& s) -> core::Status {
            return name == "default" ? core::Status{} : ReadSkin(name, s, data);
        });
    };
    auto animations = [&](const Json* j) {
        return EachMember(j, [&](const std::string& name, const Json& a) { return ReadAnimation(name, a, data); });
    };
    // Keep this order. Skins read before the slots, for example, would be given no slot maps and
    // would refuse each slot name as unknown.
    for (auto [key, read] : {std::pair<const char*, std::function<core::Status(const Json*)>>{"bones", bones},
                             {"slots", slots},
                             {"skins", skins},
                             {"animations", animations}})
        if (auto status = Nested(fields, key, read); !status) return core::Fail(status.error());
    // Finish has to follow the loop, because each Nested call adds its key to the ones `fields`
    // accepts.
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    return data;
}

}  // namespace engine
