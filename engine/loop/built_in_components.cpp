#include "engine/loop/built_in_components.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_factory.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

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

core::Result<ShapeRendererDef> ReadShape(const Json& json) {
    ShapeRendererDef def;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Choice("shape", def.shape, {{"RoundedRect", DrawKind::RoundedRect}, {"Ellipse", DrawKind::Ellipse}})
        .Read("size", def.size)
        .Read("cornerRadius", def.cornerRadius);
    return fields.Done(def);
}

core::Result<CameraDef> ReadCamera(const Json& json) {
    CameraDef def;
    DefFields fields(json);
    fields.Read("orthographicSize", def.orthographicSize).Read("background", def.background);
    return fields.Done(def);
}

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
    def.space = space;
    DefFields fields(json);
    ReadRenderer(fields, def)
        .Read("skin", def.skin)
        .Read("animation", def.animation)
        .Read("loop", def.loop)
        .Read("timeScale", def.timeScale)
        .Read("pixelsPerUnit", def.pixelsPerUnit)
        .Allow("skeleton");
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    const Json* skeleton = fields.Find("skeleton");
    if (!skeleton) return def;
    if (skeleton->is_string()) {
        def.skeleton = skeleton->get<std::string>();
        return def;
    }
    if (!skeleton->is_object())
        return core::Fail(core::ErrorCode::Corrupted,
                          defs::AtPath(".skeleton", "expected a content path or a skeleton document"));
    auto data = ReadSkeletonData(*skeleton);
    if (!data) return core::Fail(defs::AtPath(".skeleton", data.error()));
    def.data = std::make_shared<const SkeletonData>(std::move(data).value());
    return def;
}

}  // namespace

void RegisterBuiltInComponents(ComponentFactory& components) {
    components.Register<SpriteRendererDef>(
        "SpriteRenderer", ReadSprite,
        [](SceneObject& o, const SpriteRendererDef& d) -> Behaviour& { return o.AddComponent<SpriteRenderer>(d); });
    components.Register<ShapeRendererDef>(
        "ShapeRenderer", ReadShape,
        [](SceneObject& o, const ShapeRendererDef& d) -> Behaviour& { return o.AddComponent<ShapeRenderer>(d); });
    components.Register<CameraDef>("Camera", ReadCamera, [](SceneObject& o, const CameraDef& d) -> Behaviour& {
        return o.AddComponent<Camera>(o.GetScene().GetEngine().GetScreen(), d);
    });
    components.Register<Collider2DDef>(
        "Collider2D", ReadCollider,
        [](SceneObject& o, const Collider2DDef& d) -> Behaviour& { return o.AddComponent<Collider2D>(d); });
    auto buildSkeleton = [](SceneObject& o, const SkeletonAnimationDef& d) -> Behaviour& {
        return o.AddComponent<SkeletonAnimation>(d);
    };
    components.Register<SkeletonAnimationDef>(
        "SkeletonAnimation", [](const Json& j) { return ReadSkeletonAnimation(j, DrawSpace::World); }, buildSkeleton);
    // The same in the screen interface: a creature's picture in a panel.
    components.Register<SkeletonAnimationDef>(
        "SkeletonGraphic", [](const Json& j) { return ReadSkeletonAnimation(j, DrawSpace::Screen); }, buildSkeleton);
}

}  // namespace engine
