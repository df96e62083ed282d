#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_state.h"
#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"

namespace engine {

struct SkeletonAnimationDef : RendererDef {
    std::string skeleton;     // content path, loaded through the engine's SkeletonCache
    SharedSkeletonData data;  // or the skeleton itself, which wins over the path
    std::string skin;         // empty: the default skin
    std::string animation;    // played on track 0 from the start; empty for the setup pose
    bool loop = true;
    float timeScale = 1;
    // Screen space only: logical pixels per skeleton unit.
    float pixelsPerUnit = 100;
};

// A skeleton posed from its animation state every frame and drawn as one picture per slot, back to
// front, all at the renderer's layer and order. In world space it sits at its object like a sprite;
// in screen space (an interface preview) the object's position is in logical pixels and the
// skeleton is scaled by pixelsPerUnit, y up as in the world.
class SkeletonAnimation : public Renderer {
public:
    explicit SkeletonAnimation(const SkeletonAnimationDef& def);
    explicit SkeletonAnimation(SharedSkeletonData data);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Draw(DrawList& out) const override;

    // False when the skeleton could not be loaded: it then draws nothing and knows no animation.
    bool HasData() const {
        Ensure();
        return _loaded;
    }
    AnimationState& State() {
        Ensure();
        return *_state;
    }
    const AnimationState& State() const {
        Ensure();
        return *_state;
    }
    Skeleton& GetSkeleton() {
        Ensure();
        return *_skeleton;
    }
    const Skeleton& GetSkeleton() const {
        Ensure();
        return *_skeleton;
    }

    // Sets track 0 and shows the animation's first pose at once, not at the next frame.
    bool Play(std::string_view name, bool loop);
    // Unknown skins are warned about and change nothing.
    bool SetSkin(std::string_view name);
    // The pose of the current animation time, now (after a change made outside Update).
    void RefreshPose();

    float timeScale = 1;
    float pixelsPerUnit = 100;

private:
    // A rig named by path and hidden at creation is read when first shown or asked about: an
    // animal has three looks and shows one, and a relaunch of many animals need not read the rest.
    void Ensure() const {
        if (_deferred) Load();
    }
    void Load() const;
    void Use(SharedSkeletonData data) const;

    SkeletonAnimationDef _def;
    mutable bool _loaded = false;
    mutable bool _deferred = false;
    mutable std::unique_ptr<Skeleton> _skeleton;
    mutable std::unique_ptr<AnimationState> _state;
};

}  // namespace engine
