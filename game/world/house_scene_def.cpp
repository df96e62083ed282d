/*
 * Describes the scene's objects as plain data: names, positions, components and nested children,
 * with nothing created yet. Small helpers make the recurring pieces, and the public functions nest
 * them into the camera, the canvases, the rooms and the animals. Components are named by the
 * strings they are registered under. A child is moved into its parent, so it has to be complete
 * before it is added, or be changed through the parent's list afterwards.
 */
#include "game/world/house_scene_def.h"

#include <cmath>
#include <span>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/world/animal_animations.h"
#include "game/world/house_components.h"
#include "game/world/picture_skeleton.h"

namespace game {
namespace {
// Nest parts get orders near -100 times their y, so this stays behind them only up to a height: at
// y 9.98 the nest's back has -999, and from 9.99 on it no longer lies in front.
constexpr int kBackgroundOrder = -1000;
constexpr int kAnimalLookOrder = 10;

engine::ObjectDef Named(std::string name, core::Vec3 position = {}) {
    engine::ObjectDef def;
    def.name = std::move(name);
    def.position = position;
    return def;
}

engine::ComponentDef Sprite(const SpriteArt& art, int order) {
    engine::SpriteRendererDef def;
    def.image = art.image;
    def.size = art.size;
    def.offset = art.offset;
    def.sortingOrder = order;
    return engine::ComponentDef::Of("SpriteRenderer", def);
}

// One look of a creature: its skeleton document when the content names one, else its picture on a
// one-bone skeleton that knows the look's animation names.
engine::ObjectDef Look(std::string name, const std::string& skeleton, const SpriteArt& art,
                       std::span<const std::string_view> animations) {
    engine::ObjectDef def = Named(std::move(name));
    engine::SkeletonAnimationDef look;
    // A picture skeleton is built here and carried inside the definition, while a skeleton
    // document is passed on by name only.
    if (skeleton.empty())
        look.data = PictureSkeleton(art, animations);
    else
        look.skeleton = skeleton;
    look.sortingOrder = kAnimalLookOrder;
    def.components.push_back(engine::ComponentDef::Of("SkeletonAnimation", look));
    return def;
}

engine::ObjectDef WithSprite(std::string name, const SpriteArt& art, int order, core::Vec3 position = {}) {
    engine::ObjectDef def = Named(std::move(name), position);
    def.components.push_back(Sprite(art, order));
    return def;
}
}  // namespace

engine::ObjectDef CameraObjectDef(const GameContent& content) {
    // The camera stands at z -10, away from the rooms, whose centres are at z 0.
    engine::ObjectDef camera = Named("Main Camera", {0, 0, -10});
    engine::CameraDef view;
    view.orthographicSize = content.cameraOrthographicSize;
    camera.components.push_back(engine::ComponentDef::Of("Camera", view));

    return camera;
}

namespace {
// Both canvases come from here with the same default scaler, so they differ only in name and
// sorting order.
engine::ObjectDef CanvasDef(std::string name, int order) {
    engine::ObjectDef canvas = Named(std::move(name));
    engine::CanvasDef c;
    c.sortingOrder = order;
    canvas.components.push_back(engine::ComponentDef::Of("Canvas", c));
    canvas.components.push_back(engine::ComponentDef::Of("CanvasScaler", engine::CanvasScalerDef{}));
    canvas.components.push_back(engine::ComponentDef::Of("RectTransform", engine::RectTransformDef{}));
    return canvas;
}

// With the anchors in opposite corners and no extra size, the rectangle takes the size of its
// parent and follows it when that changes.
engine::ComponentDef Stretched() {
    engine::RectTransformDef r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {};
    return engine::ComponentDef::Of("RectTransform", r);
}
}  // namespace

engine::ObjectDef CanvasObjectDef() {
    engine::ObjectDef canvas = CanvasDef("Canvas", 0);
    // BuildHouseScene looks these layers up by name. Later children lie over earlier ones, so the
    // house screen's panels cover the timers, need bubbles, buttons and particles.
    for (const char* layer : {"EggTimers", "Emoticons", "UpgradeButtons", "UiParticles", "PanelHouse"}) {
        engine::ObjectDef def = Named(layer);
        def.components.push_back(Stretched());
        canvas.children.push_back(std::move(def));
    }
    return canvas;
}

engine::ObjectDef FadeCanvasObjectDef() {
    engine::ObjectDef canvas = CanvasDef("FadeCanvas", kFadeCanvasOrder);
    engine::ObjectDef fade = Named("ScreenFade");
    // Hidden in two ways: the object is inactive and its colour fully transparent. Activating it
    // therefore shows nothing until the alpha is raised, and as it is no raycast target it does
    // not catch the pointer.
    fade.active = false;
    fade.components.push_back(Stretched());
    engine::UIImageDef black;
    black.color = {0, 0, 0, 0};
    black.raycastTarget = false;
    fade.components.push_back(engine::ComponentDef::Of("UIImage", black));
    canvas.children.push_back(std::move(fade));
    return canvas;
}

engine::ObjectDef RoomObjectDef(const RoomContent& room) {
    // Content places everything in world units; children of the room are placed relative to it.
    const core::Vec3 center{room.data.roomCenter.x, room.data.roomCenter.y, 0};
    engine::ObjectDef def = Named("Room " + room.name, center);
    def.children.push_back(WithSprite("Background", room.background, kBackgroundOrder));
    // With the room's centre at (20, 0), a decoration authored at (23, 1) becomes a child at (3,
    // 1) and appears at (23, 1) again once the room is placed. Subtracting the centre leaves z
    // alone, since its z is 0.
    for (const PlacedArt& dec : room.decorations)
        def.children.push_back(WithSprite(dec.art.image, dec.art, dec.sortingOrder, dec.position - center));

    // Each item is taken by value, so its position can be rewritten without touching the content.
    for (engine::ObjectDef item : room.items) {
        item.position = item.position - center;
        def.children.push_back(std::move(item));
    }

    int index = 1;
    for (const NestContent& n : room.nests) {
        // Nests are numbered from 1 in content order, so inserting one renames those after it.
        // Saved games refer to the UniqueId and are not affected.
        engine::ObjectDef nest = Named("Nest " + std::to_string(index++), n.position - center);
        // The definition is filled by position, so these values must follow the order of the
        // fields in HouseNestDef.
        nest.components.push_back(engine::ComponentDef::Of(
            "HouseNest", HouseNestDef{n.UniqueId, room.data.roomRarity, n.emoticonsPanelDirection}));
        // The egg in the nest is drawn at -round(y * 100): the nest's back just behind it, its rim
        // just in front.
        const int eggOrder = -static_cast<int>(std::nearbyint(n.position.y * 100.0f));
        // A nest at y 1.5 has its egg at -150, its back at -151 and its rim at -149; one lower
        // down gets higher orders and is drawn in front. The y is the world one, not the one
        // relative to the room, and art without an image is left out.
        if (!room.nestBack.image.empty()) nest.children.push_back(WithSprite("Back", room.nestBack, eggOrder - 1));
        if (!room.nestFront.image.empty()) nest.children.push_back(WithSprite("Front", room.nestFront, eggOrder + 1));
        def.children.push_back(std::move(nest));
    }
    return def;
}

engine::ObjectDef AnimalObjectDef(const GrowFormula& formula) {
    const AnimalTemplate& t = formula.Template;
    engine::ObjectDef animal = Named(t.Name);
    animal.components.push_back(engine::ComponentDef::Of("GrowingAnimal", GrowingAnimalDef{}));

    // The hit box sits on this child and not on the animal's root, so a search that starts from
    // the collider, as in HouseInput, has to look through the parents too. InstantiateAnimal finds
    // the stage and its three looks by the names given here.
    engine::ObjectDef stage = Named("DevelopedStage");
    stage.components.push_back(engine::ComponentDef::Of("DevelopedStage", DevelopedStageDef{}));
    engine::Collider2DDef hitBox;
    hitBox.size = t.hitBox;
    // The hit box has its own size but takes the offset of the egg picture.
    hitBox.offset = t.egg.offset;
    stage.components.push_back(engine::ComponentDef::Of("Collider2D", hitBox));
    stage.children.push_back(Look("Egg", t.eggSkeleton, t.egg, animal_animations::Egg));
    // A new animal is an egg; the looks of later stages are shown (and their rigs read) when reached.
    stage.children.push_back(Look("Baby", t.babySkeleton, t.baby, animal_animations::Baby));
    stage.children.back().active = false;
    stage.children.push_back(Look("Adult", t.adultSkeleton, t.adult, animal_animations::Adult));
    stage.children.back().active = false;
    animal.children.push_back(std::move(stage));
    return animal;
}

}  // namespace game
