/*
 * Builds the live house: definitions become scene objects, and code then connects what definitions
 * cannot hold, such as services, the save store and handles between objects. BuildHouseScene
 * registers the component types first, then makes the camera, the saver, the canvas, the house
 * with its panels, the rooms and lastly the lab screens. The house also receives a function for
 * making animals, which goes through InstantiateAnimal. Objects are found by path, so the names
 * here must match those in the definitions.
 */
#include "game/world/house_scene.h"

#include "core/log.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/lab/lab_screens.h"
#include "game/screens/build_screens.h"
#include "game/screens/panel_settings.h"
#include "game/services/analytics_manager.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/house_components.h"
#include "game/world/house_input.h"
#include "game/world/house_nest.h"
#include "game/world/house_scene_def.h"
#include "game/world/overlays/panel_food.h"
#include "game/world/savable_object.h"

namespace game {
namespace {

// The house's own definitions name only registered types, so this fails only on a programmer's
// error; the object is still made (empty) so that the game plays on and the log says why.
engine::SceneObject& Make(engine::Scene& scene, const engine::ObjectDef& def, engine::SceneObject* parent = nullptr) {
    auto made = engine::Instantiate(scene, def, parent);
    if (made) return **made;
    core::Log::Error("cannot build " + def.name + ": " + made.error().Text());
    return scene.CreateObject(def.name, parent);
}

// An empty path means the parent itself. A path that leads nowhere gives an empty reference and no
// error, so a renamed object shows up only as a missing link.
template <class T>
engine::Ref<T> RefIn(const engine::SceneObject& parent, std::string_view path) {
    const engine::SceneObject* o = path.empty() ? &parent : parent.Find(path);
    return o ? o->GetRef<T>() : engine::Ref<T>();
}

}  // namespace

// The one name "DevelopedStage" stands for the whole set, since RegisterHouseComponents registers
// the nest, the animal parts and the items together.
GrowingAnimal& InstantiateAnimal(engine::Scene& scene, const GrowFormula& formula, engine::SceneObject* parent) {
    // Registered once per factory: a relaunch instantiates every saved animal through here.
    if (engine::ComponentFactory& components = scene.GetEngine().Components(); !components.Has("DevelopedStage"))
        RegisterHouseComponents(components);
    engine::SceneObject& root = Make(scene, AnimalObjectDef(formula), parent);
    GrowingAnimal* animal = root.GetComponent<GrowingAnimal>();
    // When Make had to fall back to an empty object the component is missing. Adding it keeps the
    // returned reference valid, though such an animal has no grow stage.
    if (!animal) animal = &root.AddComponent<GrowingAnimal>();
    if (auto stage = RefIn<DevelopedStage>(root, "DevelopedStage")) {
        stage->eggSkeletonAnimation = RefIn<engine::SkeletonAnimation>(root, "DevelopedStage/Egg");
        stage->earlyHatchedAnimation = RefIn<engine::SkeletonAnimation>(root, "DevelopedStage/Baby");
        stage->adultSkeletonAnimation = RefIn<engine::SkeletonAnimation>(root, "DevelopedStage/Adult");
        animal->growStages.push_back(stage);
    }
    return *animal;
}

void BuildHouseScene(engine::Scene& scene, const GameContent& content, const HouseServices& services,
                     ISaveStore& saveStore, platform::IStoredSettings& settings) {
    // Has to come before the first Make, because definitions refer to their components by name.
    RegisterHouseComponents(scene.GetEngine().Components());

    engine::SceneObject& camObject = Make(scene, CameraObjectDef(content));
    auto& gameCamera = camObject.AddComponent<GameCamera>();
    gameCamera.camera = RefIn<engine::Camera>(camObject, "");
    engine::SceneObject& fadeCanvas = Make(scene, FadeCanvasObjectDef());
    gameCamera.screenFade = RefIn<engine::UIImage>(fadeCanvas, "ScreenFade");

    scene.CreateObject("HouseSaver").AddComponent<HouseSaver>(saveStore, settings);
    // Analytics is optional: without a service no manager is made, and HouseInput checks for that
    // before it logs.
    if (services.analytics) scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(*services.analytics);

    engine::SceneObject& canvas = Make(scene, CanvasObjectDef());
    engine::SceneObject& animals = scene.CreateObject("Animals");

    engine::SceneObject& houseObject = scene.CreateObject("House");
    auto& house = houseObject.AddComponent<House>();
    houseObject.AddComponent<HouseInput>();
    // The house keeps pointers into the content, not copies, so the content must outlive the
    // house.
    house.allFormulasContainer = &content.catalogue;
    house.effectTemplates = &content.effects;
    house.viewTemplates = &content.views;
    house.services = services;
    // If the canvas could not be built, its layers are not found and the house gets empty handles.
    auto layer = [&](const char* name) {
        engine::SceneObject* o = canvas.Find(name);
        return o ? o->Handle() : engine::ObjectRef();
    };
    house.eggTimerParent = layer("EggTimers");
    house.emoticonsParent = layer("Emoticons");
    house.upgradeButtonParent = layer("UpgradeButtons");
    house.uiParticlesParent = layer("UiParticles");
    // The function stored in the house can be called after this one has returned, so it holds
    // copies of plain pointers. The scene and the "Animals" object must live for as long as it is
    // used.
    engine::Scene* scenePtr = &scene;
    engine::SceneObject* animalsParent = &animals;
    house.instantiateAnimal = [scenePtr, animalsParent](const GrowFormula& f) -> GrowingAnimal& {
        return InstantiateAnimal(*scenePtr, f, animalsParent);
    };

    // Without "PanelHouse" the food panel, the game screens and the settings are all skipped,
    // while the rooms below are still built.
    if (engine::SceneObject* panelHouse = canvas.Find("PanelHouse")) {
        engine::SceneObject& foodView = house.CreateView("PanelFood", panelHouse->Handle());
        auto& food = foodView.AddComponent<PanelFood>();
        for (const RoomContent& room : content.rooms) food.AddFoods(house, room.data.roomRarity, room.foods);
        // The gear is made before the game screens, and its button is linked further down, once
        // the settings panel exists.
        engine::SceneObject& gear = house.CreateView("ButtonSettings", panelHouse->Handle());
        BuildGameScreens(house, *panelHouse);
        // Last, so that it lies over the rest of the house screen.
        auto& settingsPanel = house.CreateView("PanelSettings", panelHouse->Handle()).AddComponent<PanelSettings>();
        if (auto* button = gear.GetComponent<engine::UIButton>())
            settingsPanel.SettingsButtons.push_back(engine::MakeRef(button));
    }

    for (const RoomContent& room : content.rooms) {
        engine::SceneObject& roomObject = Make(scene, RoomObjectDef(room), &houseObject);
        // Works on a copy: the content is read-only, and the nest references added below belong to
        // this scene alone.
        RoomData data = room.data;
        for (HouseNest* nest : roomObject.GetComponentsInChildren<HouseNest>(true))
            data.nests.push_back(engine::MakeRef(nest));
        // In the order of the content: the saved states are applied, and the items start, in it.
        for (SavableObject* item : roomObject.GetComponentsInChildren<SavableObject>(true)) {
            // An item learns its room from the room object it is found under.
            item->room = room.data.roomRarity;
            house.savableObjects.push_back(engine::MakeRef(item));
        }
        house.roomDatas.push_back(std::move(data));
    }
    // Comes after the loop, so the house it receives already has its rooms, nests and savable
    // objects.
    BuildLabScreens(scene, content, house);
}

}  // namespace game
