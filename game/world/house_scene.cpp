#include "game/world/house_scene.h"

#include <cmath>

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/house_input.h"
#include "game/world/house_nest.h"

namespace game {
namespace {
constexpr int kBackgroundOrder = -1000;
constexpr int kFadeLayer = 100;

engine::SpriteRenderer& AddSprite(engine::SceneObject& o, const SpriteArt& art, int order) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(art.image, art.size);
    r.offset = art.offset;
    r.sortingOrder = order;
    return r;
}

engine::Ref<engine::SpriteRenderer> AddLook(engine::Scene& scene, engine::SceneObject& parent,
                                            const char* name, const SpriteArt& art) {
    engine::SceneObject& o = scene.CreateObject(name, &parent);
    return engine::MakeRef(&AddSprite(o, art, 10));
}
}  // namespace

GrowingAnimal& InstantiateAnimal(engine::Scene& scene, const GrowFormula& formula,
                                 engine::SceneObject* parent) {
    const AnimalTemplate& t = formula.Template;
    engine::SceneObject& root = scene.CreateObject(t.Name, parent);
    auto& animal = root.AddComponent<GrowingAnimal>();
    engine::SceneObject& stageObject = scene.CreateObject("DevelopedStage", &root);
    auto& stage = stageObject.AddComponent<DevelopedStage>();
    engine::Collider2D::Box(stageObject, t.hitBox, t.egg.offset);
    stage.eggSkeletonAnimation = AddLook(scene, stageObject, "Egg", t.egg);
    stage.earlyHatchedAnimation = AddLook(scene, stageObject, "Baby", t.baby);
    stage.adultSkeletonAnimation = AddLook(scene, stageObject, "Adult", t.adult);
    animal.growStages.push_back(engine::MakeRef<GrowStage>(&stage));
    return animal;
}

void BuildHouseScene(engine::Scene& scene, const GameContent& content, const HouseServices& services,
                     ISaveStore& saveStore) {
    // The camera, with the black fade of room changes in front of everything.
    engine::SceneObject& camObject = scene.CreateObject("Main Camera");
    camObject.SetLocalPosition({0, 0, -10});
    auto& camera =
        camObject.AddComponent<engine::Camera>(scene.GetEngine().GetScreen(), content.cameraOrthographicSize);
    engine::SceneObject& fadeObject = scene.CreateObject("ScreenFade", &camObject);
    fadeObject.SetLocalPosition({0, 0, 10});
    auto& fade = fadeObject.AddComponent<engine::ShapeRenderer>();
    fade.size = {200, 200};
    fade.color = {0, 0, 0, 0};
    fade.sortingLayer = kFadeLayer;
    auto& gameCamera = camObject.AddComponent<GameCamera>();
    gameCamera.camera = engine::MakeRef(&camera);
    gameCamera.screenFade = engine::MakeRef(&fade);

    engine::SceneObject& saverObject = scene.CreateObject("HouseSaver");
    saverObject.AddComponent<HouseSaver>(saveStore);

    // Screen layers the overlays are created under.
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    engine::SceneObject& eggTimers = scene.CreateObject("EggTimers", &canvas);
    engine::SceneObject& emoticons = scene.CreateObject("Emoticons", &canvas);
    engine::SceneObject& upgradeButtons = scene.CreateObject("UpgradeButtons", &canvas);
    engine::SceneObject& uiParticles = scene.CreateObject("UiParticles", &canvas);

    engine::SceneObject& animals = scene.CreateObject("Animals");

    engine::SceneObject& houseObject = scene.CreateObject("House");
    auto& house = houseObject.AddComponent<House>();
    houseObject.AddComponent<HouseInput>().analytics = services.analytics;
    house.allFormulasContainer = &content.catalogue;
    house.services = services;
    house.eggTimerParent = eggTimers.Handle();
    house.emoticonsParent = emoticons.Handle();
    house.upgradeButtonParent = upgradeButtons.Handle();
    house.uiParticlesParent = uiParticles.Handle();
    engine::Scene* scenePtr = &scene;
    engine::SceneObject* animalsParent = &animals;
    house.instantiateAnimal = [scenePtr, animalsParent](const GrowFormula& f) -> GrowingAnimal& {
        return InstantiateAnimal(*scenePtr, f, animalsParent);
    };

    for (const RoomContent& room : content.rooms) {
        engine::SceneObject& roomObject = scene.CreateObject("Room " + room.name, &houseObject);
        roomObject.SetLocalPosition({room.data.roomCenter.x, room.data.roomCenter.y, 0});
        engine::SceneObject& bg = scene.CreateObject("Background", &roomObject);
        AddSprite(bg, room.background, kBackgroundOrder);
        for (const PlacedArt& dec : room.decorations) {
            engine::SceneObject& o = scene.CreateObject(dec.art.image, &roomObject);
            o.SetWorldPosition(dec.position);
            AddSprite(o, dec.art, dec.sortingOrder);
        }
        RoomData data = room.data;
        int index = 1;
        for (const NestContent& n : room.nests) {
            engine::SceneObject& nestObject =
                scene.CreateObject("Nest " + std::to_string(index++), &roomObject);
            nestObject.SetWorldPosition(n.position);
            auto& nest = nestObject.AddComponent<HouseNest>();
            nest.UniqueId = n.UniqueId;
            nest.room = room.data.roomRarity;
            nest.emoticonsPanelDirection = n.emoticonsPanelDirection;
            // The egg in the nest is drawn at -round(y * 100): the nest's back just behind it,
            // its rim just in front.
            int eggOrder = -static_cast<int>(std::nearbyint(n.position.y * 100.0f));
            if (!room.nestBack.image.empty()) {
                engine::SceneObject& back = scene.CreateObject("Back", &nestObject);
                AddSprite(back, room.nestBack, eggOrder - 1);
            }
            if (!room.nestFront.image.empty()) {
                engine::SceneObject& front = scene.CreateObject("Front", &nestObject);
                AddSprite(front, room.nestFront, eggOrder + 1);
            }
            data.nests.push_back(engine::MakeRef(&nest));
        }
        house.roomDatas.push_back(std::move(data));
    }
}

}  // namespace game
