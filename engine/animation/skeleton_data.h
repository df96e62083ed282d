#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "engine/render/image_key.h"

namespace engine {

// A bone's placement relative to its parent: the setup pose, and what timelines change.
struct BonePose {
    core::Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    core::Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones, always before this bone; -1 for a root
    BonePose setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    core::Color color;
    std::string attachment;  // shown in the setup pose; empty for none
};

// A picture hung on a slot's bone, placed in the bone's space.
struct Attachment {
    ImageKey image;
    core::Vec2 offset;
    core::Vec2 size{1, 1};
    float rotation = 0;
};

// Per slot, attachments by name. A named skin only needs the attachments that differ from the
// default skin's.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;  // indexed like SkeletonData::slots

    const Attachment* Find(int slot, std::string_view attachment) const;
};

enum class KeyCurve : std::uint8_t { Linear = 0, Stepped = 1 };

// A key holds its value until the next key; Linear blends towards the next one, Stepped jumps.
template <class T>
struct Key {
    float time = 0;
    T value{};
    KeyCurve curve = KeyCurve::Linear;
};

enum class BoneProperty : std::uint8_t { Rotate = 0, Translate = 1, Scale = 2 };

// Rotate adds degrees (value.x) to the setup rotation, Translate adds to the setup position and
// Scale multiplies the setup scale.
struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<Key<core::Vec2>> keys;  // by time
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<Key<std::string>> keys;  // empty name: nothing shown
};

struct ColorTimeline {
    int slot = 0;
    std::vector<Key<core::Color>> keys;
};

// Each key lists every slot index, back to front.
struct DrawOrderTimeline {
    std::vector<Key<std::vector<int>>> keys;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    DrawOrderTimeline drawOrder;
};

// One creature's rig, shared by every instance that shows it; never changed once built.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // setup draw order, back to front
    std::vector<Skin> skins;      // the first is the default skin
    std::vector<AnimationData> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
};

using SharedSkeletonData = std::shared_ptr<const SkeletonData>;

}  // namespace engine
