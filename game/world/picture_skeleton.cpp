/*
 * Wraps a single still picture as skeleton data, with one bone, one slot and a default skin, and
 * gives each requested name an animation of the same duration with no movement in it.
 */
#include "game/world/picture_skeleton.h"

#include <memory>
#include <string>

namespace game {

engine::SharedSkeletonData PictureSkeleton(const SpriteArt& art, std::span<const std::string_view> animations,
                                           float duration) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->bones.push_back({"root", -1, {}});
    data->slots.push_back({"picture", 0, {}, "picture"});
    engine::Skin skin;
    skin.name = "default";
    skin.slots.resize(1);
    // The key must equal the attachment name given to the slot above, or the slot would not find
    // its picture.
    skin.slots[0]["picture"] = engine::Attachment{engine::ImageKey(art.image), art.offset, art.size, 0};
    data->skins.push_back(std::move(skin));
    for (std::string_view name : animations) {
        engine::AnimationData a;
        a.name = std::string(name);
        a.duration = duration;
        data->animations.push_back(std::move(a));
    }
    return data;
}

}  // namespace game
