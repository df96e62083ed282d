/*
 * Connects an AnimationState and a Skeleton to the scene: each frame it advances the state,
 * applies it to the skeleton and updates the world transforms, and Draw turns every slot with an
 * attachment into one image item. Loading by path can be put off, so the accessors and most
 * methods call Ensure first. Both parts exist from construction on, built over empty data until
 * real data arrives.
 */
#include "engine/animation/skeleton_animation.h"

#include <cmath>

#include "core/log.h"
#include "engine/animation/skeleton_cache.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Stands in for a skeleton that failed to load, so callers never meet a null state.
SharedSkeletonData Empty() {
    static const SharedSkeletonData empty = std::make_shared<const SkeletonData>();
    return empty;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimationDef& def)
    : Renderer(def), timeScale(def.timeScale), pixelsPerUnit(def.pixelsPerUnit), _def(def) {
    Use(def.data ? def.data : Empty());
    _loaded = def.data != nullptr;
}

SkeletonAnimation::SkeletonAnimation(SharedSkeletonData data) : SkeletonAnimation(SkeletonAnimationDef{}) {
    _loaded = data != nullptr;
    Use(data ? std::move(data) : Empty());
}

// Replaces both parts together so that they refer to the same data. The old state goes with its
// tracks, its timeScale and its event handlers, and the old skeleton with its skin.
void SkeletonAnimation::Use(SharedSkeletonData data) const {
    _skeleton = std::make_unique<Skeleton>(data);
    _state = std::make_unique<AnimationState>(std::move(data));
}

void SkeletonAnimation::Awake() {
    _deferred = !_loaded && !_def.skeleton.empty();
    // A hidden object stops here; OnEnable or the first call that needs the skeleton then loads
    // it.
    if (_deferred && !IsActiveAndEnabled()) return;
    Load();
}

void SkeletonAnimation::OnEnable() { Ensure(); }

void SkeletonAnimation::Load() const {
    // Must be cleared first: SetSkin, Play and RefreshPose call Ensure, which would otherwise
    // enter Load again without end.
    _deferred = false;
    auto& self = const_cast<SkeletonAnimation&>(*this);
    if (!_loaded && !_def.skeleton.empty()) {
        auto data = GetEngine().Skeletons().Get(_def.skeleton);
        if (data) {
            Use(*data);
            _loaded = true;
        } else {
            // The empty data stays in place and _deferred is already false, so Ensure does not try
            // the load again.
            core::Log::Error(data.error().detail);
        }
    }
    if (!_def.skin.empty()) self.SetSkin(_def.skin);
    if (!_def.animation.empty())
        self.Play(_def.animation, _def.loop);
    else
        self.RefreshPose();
}

void SkeletonAnimation::Update() {
    Ensure();
    // Multiplied again by the state's own timeScale: 2 here and 0.5 there run at normal speed.
    _state->Update(GetEngine().GetClock().DeltaTime() * timeScale);
    RefreshPose();
}

void SkeletonAnimation::RefreshPose() {
    Ensure();
    _state->Apply(*_skeleton);
    // Apply writes only local poses, and Draw reads the world transforms, so this must follow it.
    _skeleton->UpdateWorldTransforms();
}

bool SkeletonAnimation::Play(std::string_view name, bool loop) {
    Ensure();
    bool known = _state->SetAnimation(0, name, loop);
    RefreshPose();
    return known;
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    Ensure();
    if (_skeleton->SetSkin(name)) return true;
    std::string line = "unknown skin \"";
    line += name;
    line += "\" ignored";
    core::Log::Warning(line);
    return false;
}

void SkeletonAnimation::Draw(DrawList& out) const {
    Ensure();
    const SceneObject& o = Object();
    const core::Vec3 scale = o.WorldScale();
    // True when exactly one axis is negative; two negative axes do not mirror the picture.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    const float objectRotation = o.WorldRotation();
    const bool onScreen = space == DrawSpace::Screen;
    const core::Vec3 origin = o.WorldPosition();
    const auto& slots = _skeleton->Data().slots;
    const auto& world = _skeleton->World();
    for (int slot : _skeleton->DrawOrder()) {
        const Attachment* attachment = _skeleton->SlotAttachment(slot);
        if (!attachment) continue;
        const BoneWorld& bone = world[static_cast<std::size_t>(slots[static_cast<std::size_t>(slot)].bone)];
        const core::Vec2 centre = bone.Apply(attachment->offset);
        const core::Vec2 boneScale = bone.Scale();
        const float localRotation = bone.Rotation() + attachment->rotation;
        const core::Color& tint = _skeleton->Slots()[static_cast<std::size_t>(slot)].color;

        DrawItem item;
        item.kind = DrawKind::Image;
        item.space = space;
        item.image = attachment->image;
        // With 100 pixels per unit and a scale of 1, a centre of (1, 2) lands 100 pixels right of
        // the object and 200 above it.
        if (onScreen) {
            // Pixels grow downwards; the skeleton's y goes up.
            item.position =
                origin + core::Vec3{centre.x * pixelsPerUnit * scale.x, -centre.y * pixelsPerUnit * scale.y, 0};
            item.size = {attachment->size.x * pixelsPerUnit, attachment->size.y * pixelsPerUnit};
        } else {
            item.position = o.LocalToWorld({centre.x, centre.y, 0});
            item.size = attachment->size;
        }
        // Sizes stay positive; mirroring is carried by flipX.
        item.size = {item.size.x * std::fabs(boneScale.x * scale.x), item.size.y * std::fabs(boneScale.y * scale.y)};
        // Mirroring reverses the sense of turning: a local 30 on an object at 10 gives 40, or -20
        // when mirrored.
        item.rotation = objectRotation + (mirrored ? -localRotation : localRotation);
        // A mirrored bone on a mirrored object cancels out and is not flipped.
        item.flipX = (boneScale.y < 0) != mirrored;
        item.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.maskOutside = maskOutside;
        out.Add(std::move(item));
    }
}

}  // namespace engine
