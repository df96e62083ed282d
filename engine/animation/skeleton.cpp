/*
 * Holds the local bone poses, slots and draw order of one instance, and combines the bone poses
 * into skeleton-space transforms. The definition data is shared and only read. Whoever edits the
 * poses must call UpdateWorldTransforms before reading World.
 */
#include "engine/animation/skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

float BoneWorld::Rotation() const { return std::atan2(c, a) * kDegrees; }

core::Vec2 BoneWorld::Scale() const {
    float sx = std::sqrt(a * a + c * c);
    float sy = std::sqrt(b * b + d * d);
    // A negative determinant means one axis is mirrored, and y always carries the sign: a scale of
    // (-1, 1) reads back as (1, -1) with a rotation of 180.
    return {sx, a * d - b * c < 0 ? -sy : sy};
}

Skeleton::Skeleton(SharedSkeletonData data) : _data(std::move(data)) {
    _bones.resize(_data->bones.size());
    _slots.resize(_data->slots.size());
    _world.resize(_data->bones.size());
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    for (std::size_t i = 0; i < _bones.size(); ++i) _bones[i] = _data->bones[i].setup;
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i] = {_data->slots[i].color, _data->slots[i].attachment};
    // Resized each time because an animation may have assigned an order of another length.
    _drawOrder.resize(_slots.size());
    for (std::size_t i = 0; i < _drawOrder.size(); ++i) _drawOrder[i] = static_cast<int>(i);
}

bool Skeleton::SetSkin(std::string_view name) {
    // Without skins only the empty name succeeds.
    if (_data->skins.empty()) return name.empty();
    if (name.empty() || name == _data->skins.front().name) {
        _skin = nullptr;
        return true;
    }
    const Skin* skin = _data->FindSkin(name);
    if (!skin) return false;
    _skin = skin;
    return true;
}

const std::string& Skeleton::SkinName() const {
    static const std::string none;
    if (_skin) return _skin->name;
    return _data->skins.empty() ? none : _data->skins.front().name;
}

void Skeleton::UpdateWorldTransforms() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BonePose& pose = _bones[i];
        float radians = pose.rotation / kDegrees;
        float cos = std::cos(radians), sin = std::sin(radians);
        BoneWorld local{cos * pose.scale.x, -sin * pose.scale.y, sin * pose.scale.x, cos * pose.scale.y, pose.position};
        int parent = _data->bones[i].parent;
        if (parent < 0) {
            _world[i] = local;
            continue;
        }
        // Read from this same pass, so a parent must come before its children in the data;
        // otherwise the child would use the previous pass's transform.
        const BoneWorld& p = _world[static_cast<std::size_t>(parent)];
        _world[i] = {p.a * local.a + p.b * local.c, p.a * local.b + p.b * local.d, p.c * local.a + p.d * local.c,
                     p.c * local.b + p.d * local.d, p.Apply(local.position)};
    }
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
    std::string_view name = _slots[static_cast<std::size_t>(slot)].attachment;
    if (name.empty()) return nullptr;
    // A skin may cover just some slots; the rest fall back to the first skin, the default.
    if (_skin)
        if (const Attachment* found = _skin->Find(slot, name)) return found;
    return _data->skins.empty() ? nullptr : _data->skins.front().Find(slot, name);
}

}  // namespace engine
