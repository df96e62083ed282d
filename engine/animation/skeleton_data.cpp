/*
 * Looks up the parts of a rig by name with linear scans, in which the first match wins. Bones and
 * slots come back as an index, or -1; skins and animations as a pointer, or null. The pointers
 * lead into the SkeletonData itself, so they last no longer than it does.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

// Null stands for a slot out of range as well as for a name this skin lacks; the default skin is
// not consulted here.
const Attachment* Skin::Find(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
    const auto& named = slots[static_cast<std::size_t>(slot)];
    auto it = named.find(attachment);
    return it == named.end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    int index = IndexByName(skins, name);
    return index < 0 ? nullptr : &skins[static_cast<std::size_t>(index)];
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    int index = IndexByName(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

}  // namespace engine
