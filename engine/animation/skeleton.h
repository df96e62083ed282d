#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace engine {

// A bone's placement in the skeleton's space: x' = a·x + b·y + position.x, y' = c·x + d·y + position.y.
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1;
    core::Vec2 position;

    core::Vec2 Apply(core::Vec2 local) const {
        return {a * local.x + b * local.y + position.x, c * local.x + d * local.y + position.y};
    }
    float Rotation() const;    // degrees, of the bone's x axis
    core::Vec2 Scale() const;  // lengths of the axes; y negative when the bone is mirrored
};

struct SlotPose {
    core::Color color;
    std::string_view attachment;  // names live in the shared data; empty for none
};

// One instance's pose of shared skeleton data.
class Skeleton {
public:
    explicit Skeleton(SharedSkeletonData data);

    const SkeletonData& Data() const { return *_data; }
    const SharedSkeletonData& SharedData() const { return _data; }

    // Bones, slots and draw order back to the setup pose.
    void SetToSetupPose();
    // Attachments are looked up in this skin, then in the default one. An empty name or the
    // default skin's own name selects the default skin alone; an unknown name changes nothing.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const;

    std::vector<BonePose>& Bones() { return _bones; }
    const std::vector<BonePose>& Bones() const { return _bones; }
    std::vector<SlotPose>& Slots() { return _slots; }
    const std::vector<SlotPose>& Slots() const { return _slots; }
    // Slot indices, back to front.
    std::vector<int>& DrawOrder() { return _drawOrder; }
    const std::vector<int>& DrawOrder() const { return _drawOrder; }

    // After the local poses changed, before reading World().
    void UpdateWorldTransforms();
    const std::vector<BoneWorld>& World() const { return _world; }

    // What the slot shows now, or null.
    const Attachment* SlotAttachment(int slot) const;

private:
    SharedSkeletonData _data;
    const Skin* _skin = nullptr;  // null: the default skin alone
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
    std::vector<int> _drawOrder;
    std::vector<BoneWorld> _world;
};

}  // namespace engine
