/*
 * Reads the JSON of the built-in components into defs and registers, for each, a name, its reader
 * and a function that adds the component to a scene object. The readers share one path: a def with
 * its defaults, a DefFields over the JSON, a chain of reads, and then Done or Finish, where a
 * failure in the chain comes out. Members that are lists or nested documents are read by hand, and
 * their errors get the path to the failing place put in front. Building happens later and works
 * from the def alone, without the JSON.
 */
#include "engine/loop/built_in_components.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/effects/particle_effect.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_factory.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"

namespace engine {
namespace {

// The members shared by everything that draws. It returns the same fields, so a caller goes on
// chaining its own reads and one Done covers both.
DefFields& ReadRenderer(DefFields& fields, RendererDef& def) {
    return fields.Choice("space", def.space, {{"World", DrawSpace::World}, {"Screen", DrawSpace::Screen}})
        .Read("color", def.color)
        .Read("sortingLayer", def.sortingLayer)
        .Read("sortingOrder", def.sortingOrder);
}

core::Result<SpriteRendererDef> ReadSprite(const Json& json) {
    SpriteRendererDef def;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Read("image", def.image)
        .Read("size", def.size)
        .Read("offset", def.offset)
        .Read("flipX", def.flipX);
    return fields.Done(def);
}

// Only two draw kinds can be named here; DrawKind has others, such as Image, which a shape cannot
// ask for.
core::Result<ShapeRendererDef> ReadShape(const Json& json) {
    ShapeRendererDef def;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Choice("shape", def.shape, {{"RoundedRect", DrawKind::RoundedRect}, {"Ellipse", DrawKind::Ellipse}})
        .Read("size", def.size)
        .Read("cornerRadius", def.cornerRadius);
    return fields.Done(def);
}

// The def holds no screen: the Camera gets that from the engine when it is built.
core::Result<CameraDef> ReadCamera(const Json& json) {
    CameraDef def;
    DefFields fields(json);
    fields.Read("orthographicSize", def.orthographicSize).Read("background", def.background);
    return fields.Done(def);
}

// One reader for all shapes and bodies: nothing here ties a member to a choice, so a density is
// read for a Static body as well.
core::Result<Collider2DDef> ReadCollider(const Json& json) {
    Collider2DDef def;
    DefFields fields(json);
    fields.Choice("shape", def.shape, {{"Box", ColliderShape::Box}, {"Circle", ColliderShape::Circle}})
        .Read("size", def.size)
        .Read("offset", def.offset)
        .Choice("bodyType", def.bodyType,
                {{"Static", BodyType::Static}, {"Kinematic", BodyType::Kinematic}, {"Dynamic", BodyType::Dynamic}})
        .Read("density", def.density)
        .Read("friction", def.friction)
        .Read("restitution", def.restitution)
        .Read("isSensor", def.isSensor);
    return fields.Done(def);
}

// "skeleton" is a content path, or the skeleton document itself.
core::Result<SkeletonAnimationDef> ReadSkeletonAnimation(const Json& json, DrawSpace space) {
    SkeletonAnimationDef def;
    // Set before ReadRenderer, so it is a default that a "space" in the JSON can still replace.
    def.space = space;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Read("skin", def.skin)
        .Read("animation", def.animation)
        .Read("loop", def.loop)
        .Read("timeScale", def.timeScale)
        .Read("pixelsPerUnit", def.pixelsPerUnit)
        .Allow("skeleton");
    // Finish instead of Done, because the def is not complete yet: "skeleton" can hold two kinds
    // of value and is looked at by hand below. Allow in the chain above declares it as a known
    // member.
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    const Json* skeleton = fields.Find("skeleton");
    // A missing skeleton is no error; the def then carries neither a path nor data.
    if (!skeleton) return def;
    if (skeleton->is_string()) {
        // The path is only stored. Nothing is loaded here, so a wrong path does not fail in this
        // reader.
        def.skeleton = skeleton->get<std::string>();
        return def;
    }
    if (!skeleton->is_object())
        return core::Fail(core::ErrorCode::Corrupted,
                          defs::AtPath(".skeleton", "expected a content path or a skeleton document"));
    auto data = ReadSkeletonData(*skeleton);
    // The nested reader knows only its own document, so its error gets the member's path put in
    // front.
    if (!data) return core::Fail(defs::AtPath(".skeleton", data.error()));
    // Shared and const, so copies of the def point at one parsed skeleton instead of duplicating
    // it.
    def.data = std::make_shared<const SkeletonData>(std::move(data).value());
    return def;
}

// Each element of the array member `key`, read by `read`, with its path on failure.
template <class T, class ReadOne>
core::Status ReadEach(DefFields& fields, std::string_view key, std::vector<T>& out, ReadOne&& read) {
    // The member has to be allowed before the caller's Finish, which is why ReadAnimator calls
    // Finish only after both lists.
    fields.Allow(key);
    const Json* list = fields.Find(key);
    // A missing list leaves `out` as it was and succeeds.
    if (!list) return {};
    if (!list->is_array())
        return core::Fail(core::ErrorCode::Corrupted,
                          defs::AtPath(defs::Member(key), "expected an array, got " + platform::json::Write(*list)));
    for (std::size_t i = 0; i < list->size(); ++i) {
        T item;
        // The first bad element ends the read. Those before it are already in `out`, but the
        // caller fails and drops them with its def.
        if (auto status = read((*list)[i], item); !status) {
            std::string segment = defs::Member(key);
            segment += defs::Element(i);
            return core::Fail(defs::AtPath(segment, status.error()));
        }
        out.push_back(std::move(item));
    }
    return {};
}

// Gives a Status, while ReadAnimator returns a Result of another type, so its callers take the
// error() out and wrap it again.
core::Status UnknownState(std::string_view where, const std::string& name) {
    std::string detail = "$: unknown state \"";
    detail += name;
    detail += '"';
    return core::Fail(core::ErrorCode::Corrupted, defs::AtPath(where, detail));
}

//   {"initial": "idle", "states": [{"name": "idle", "animation": "Idle", "loop": true, "track": 0}],
//    "transitions": [{"from": "idle", "to": "walk", "when": {"walking": true}, "trigger": "jump", "atEnd": false}]}
core::Result<AnimatorDef> ReadAnimator(const Json& json) {
    // Works in two passes: first everything is read, then the state names are checked against each
    // other. Because the check waits for the full list, the order of states and transitions in the
    // JSON does not matter.
    AnimatorDef def;
    DefFields fields(json);
    fields.Read("initial", def.initial);
    auto readState = [](const Json& j, AnimatorStateDef& state) {
        DefFields f(j);
        f.Read("name", state.name)
            .Read("animation", state.animation)
            .Read("loop", state.loop)
            .Read("track", state.track);
        return f.Finish();
    };
    auto readTransition = [](const Json& j, AnimatorTransitionDef& t) -> core::Status {
        DefFields f(j);
        // "when" is an object with free flag names, which Read cannot map to a fixed member, so it
        // is only allowed here and walked below.
        f.Read("from", t.from).Read("to", t.to).Read("trigger", t.trigger).Read("atEnd", t.atEnd).Allow("when");
        if (auto status = f.Finish(); !status) return status;
        const Json* when = f.Find("when");
        // Without "when" the transition simply has no flag conditions.
        if (!when) return {};
        if (!when->is_object())
            return core::Fail(core::ErrorCode::Corrupted, defs::AtPath(".when", "expected an object of flags, got " +
                                                                                    platform::json::Write(*when)));
        for (const auto& [flag, value] : when->items()) {
            bool wanted = false;
            // Each flag must hold a bool. The error path includes the flag's name, so in
            // {"walking": true, "tired": 3} it points at "tired".
            if (auto status = defs::ReadValue(value, wanted); !status) {
                std::string at = ".when";
                at += defs::Member(flag);
                return core::Fail(defs::AtPath(at, status.error()));
            }
            // The wanted value is stored with the name, so a flag required to be false is a
            // condition too and is not dropped.
            t.when.emplace_back(flag, wanted);
        }
        return {};
    };
    if (auto status = ReadEach(fields, "states", def.states, readState); !status) return core::Fail(status.error());
    if (auto status = ReadEach(fields, "transitions", def.transitions, readTransition); !status)
        return core::Fail(status.error());
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    auto known = [&](const std::string& name) {
        return std::any_of(def.states.begin(), def.states.end(), [&](const auto& s) { return s.name == name; });
    };
    // An empty initial state passes unchecked; a name that is given must be one of the states.
    if (!def.initial.empty() && !known(def.initial)) return core::Fail(UnknownState(".initial", def.initial).error());
    for (std::size_t i = 0; i < def.transitions.size(); ++i) {
        const AnimatorTransitionDef& t = def.transitions[i];
        std::string at = ".transitions";
        at += defs::Element(i);
        // "*" is accepted as a source without being a state, but not as a target unless a state
        // has that name. With states idle and walk, a transition from "*" to "run" passes this
        // line and fails at the next.
        if (t.from != "*" && !known(t.from)) return core::Fail(UnknownState(at + ".from", t.from).error());
        if (!known(t.to)) return core::Fail(UnknownState(at + ".to", t.to).error());
    }
    return def;
}

// No range is checked here. ParticleEffect copes with odd values itself, treating a negative
// maxParticles as 0 and raising a lifetime that is too short.
core::Result<ParticleEffectDef> ReadParticles(const Json& json) {
    ParticleEffectDef def;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Read("image", def.image)
        .Read("rate", def.rate)
        .Read("burst", def.burst)
        .Read("duration", def.duration)
        .Read("looping", def.looping)
        .Read("lifetime", def.lifetime)
        .Read("speed", def.speed)
        .Read("direction", def.direction)
        .Read("spread", def.spread)
        .Read("gravity", def.gravity)
        .Read("size", def.size)
        .Read("alpha", def.alpha)
        .Read("maxParticles", def.maxParticles)
        .Read("playOnAwake", def.playOnAwake)
        .Read("destroyWhenDone", def.destroyWhenDone)
        .Read("seed", def.seed);
    return fields.Done(def);
}

}  // namespace

// The def type given to Register ties the two functions together: it is what the reader returns
// and what the builder takes. Each builder returns the new component as a Behaviour.
void RegisterBuiltInComponents(ComponentFactory& components) {
    components.Register<SpriteRendererDef>(
        "SpriteRenderer", ReadSprite,
        [](SceneObject& o, const SpriteRendererDef& d) -> Behaviour& { return o.AddComponent<SpriteRenderer>(d); });
    components.Register<ShapeRendererDef>(
        "ShapeRenderer", ReadShape,
        [](SceneObject& o, const ShapeRendererDef& d) -> Behaviour& { return o.AddComponent<ShapeRenderer>(d); });
    components.Register<CameraDef>("Camera", ReadCamera, [](SceneObject& o, const CameraDef& d) -> Behaviour& {
        // The one builder here that needs more than the def: the screen is reached through the
        // object's scene and engine, so the object must already belong to a scene.
        return o.AddComponent<Camera>(o.GetScene().GetEngine().GetScreen(), d);
    });
    components.Register<Collider2DDef>(
        "Collider2D", ReadCollider,
        [](SceneObject& o, const Collider2DDef& d) -> Behaviour& { return o.AddComponent<Collider2D>(d); });
    // Shared by the two names below, which differ only in the space they pass to the reader; the
    // component class is the same.
    auto buildSkeleton = [](SceneObject& o, const SkeletonAnimationDef& d) -> Behaviour& {
        return o.AddComponent<SkeletonAnimation>(d);
    };
    components.Register<SkeletonAnimationDef>(
        "SkeletonAnimation", [](const Json& j) { return ReadSkeletonAnimation(j, DrawSpace::World); }, buildSkeleton);
    // The same in the screen interface: a creature's picture in a panel.
    components.Register<SkeletonAnimationDef>(
        "SkeletonGraphic", [](const Json& j) { return ReadSkeletonAnimation(j, DrawSpace::Screen); }, buildSkeleton);
    components.Register<AnimatorDef>("Animator", ReadAnimator, [](SceneObject& o, const AnimatorDef& d) -> Behaviour& {
        return o.AddComponent<Animator>(d);
    });
    components.Register<ParticleEffectDef>(
        "ParticleEffect", ReadParticles,
        [](SceneObject& o, const ParticleEffectDef& d) -> Behaviour& { return o.AddComponent<ParticleEffect>(d); });
    // The interface components go into the same factory, so one call to this function registers
    // both groups.
    RegisterUIComponents(components);
}

}  // namespace engine
