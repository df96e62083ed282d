/*
 * Builds the lab's canvas and its four panels, adds the growing area as a separate scene object,
 * and links them through references. The order matters: the components are made first, then their
 * references are filled in, and only then is Bind called on the panels. At the end the service
 * through which other screens reach the lab is offered to the house, and a house screen without
 * its own grow button gets one that opens the book.
 */
#include "game/lab/lab_screens.h"

#include "core/log.h"
#include "engine/scene/object_def.h"
#include "game/lab/grow.h"
#include "game/lab/lab_content_checks.h"
#include "game/lab/lab_parts.h"
#include "game/lab/lab_screens_service.h"
#include "game/lab/panel_formula.h"
#include "game/lab/panel_grow.h"
#include "game/lab/panel_laboratory.h"
#include "game/lab/panel_new_formula.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"

namespace game {
namespace {

// The first definition with the name is used. When there is none, or making it fails, an empty
// object of that name stands in, so callers get an object either way.
engine::SceneObject& MakeView(engine::Scene& scene, const GameContent& content, std::string_view name,
                              engine::SceneObject* parent) {
    for (const engine::ObjectDef& def : content.views)
        if (def.name == name) {
            if (auto made = engine::Instantiate(scene, def, parent)) return **made;
            core::Log::Warning("The view \"" + std::string(name) + "\" could not be made");
            break;
        }
    return scene.CreateObject(std::string(name), parent);
}

// A part made here starts inactive; one found in the canvas keeps the state it already has.
engine::SceneObject& Part(engine::Scene& scene, engine::SceneObject& canvas, const char* name) {
    if (engine::SceneObject* o = canvas.Find(name)) return *o;
    engine::SceneObject& o = scene.CreateObject(name, &canvas);
    o.SetActive(false);
    return o;
}

}  // namespace

void BuildLabScreens(engine::Scene& scene, const GameContent& content, House& house) {
    // The returned list is dropped since each problem is already logged; a faulty catalogue does
    // not stop the building.
    CheckLabContent(content.catalogue);
    engine::SceneObject& canvas = MakeView(scene, content, "LabCanvas", nullptr);
    auto houseRef = engine::MakeRef(&house);

    auto& formula = Part(scene, canvas, "PanelFormula").AddComponent<PanelFormula>();
    auto& board = Part(scene, canvas, "PanelNewFormula").AddComponent<PanelNewFormula>();
    auto& laboratory = Part(scene, canvas, "PanelLaboratory").AddComponent<PanelLaboratory>();
    auto& panelGrow = Part(scene, canvas, "PanelGrow").AddComponent<PanelGrow>();
    auto& grow = scene.CreateObject("Grow").AddComponent<Grow>();

    formula.house = board.house = laboratory.house = panelGrow.house = grow.house = houseRef;
    formula.panelLaboratory = board.panelLaboratory = engine::MakeRef(&laboratory);
    formula.panelNewFormula = engine::MakeRef(&board);
    board.panelFormula = laboratory.panelFormula = engine::MakeRef(&formula);
    laboratory.panelGrow = grow.panelGrow = engine::MakeRef(&panelGrow);
    laboratory.grow = panelGrow.grow = engine::MakeRef(&grow);
    formula.Bind();
    board.Bind();
    laboratory.Bind();
    panelGrow.Bind();
    auto& service = canvas.AddComponent<LabScreensService>();
    service.formula = engine::MakeRef(&formula);
    service.laboratory = engine::MakeRef(&laboratory);
    service.house = houseRef;
    // Unless the house was given other screens (a test's recording ones).
    if (!house.services.lab) house.services.lab = &service;

    // The house screen's way into the lab: the book of the room in view, or the very first mix.
    // The house screen's own grow button serves when there is one (it reaches the book through the
    // house's lab seam); only a house screen without it gets this button.
    engine::SceneObject* panelHouse = scene.Find("Canvas/PanelHouse");
    if (panelHouse && !panelHouse->Find("ButtonGrow")) {
        engine::SceneObject& button = MakeView(scene, content, "ButtonFormulaBook", panelHouse);
        // The click comes after this function has returned, so the handler keeps references and
        // checks both before use.
        engine::Ref<PanelFormula> book = engine::MakeRef(&formula);
        // Without a "ButtonFormulaBook" view the button is an empty object with no button
        // component, and this binds nothing.
        OnButtonClick(button, "", [houseRef, book] {
            House* h = houseRef.Get();
            PanelFormula* f = book.Get();
            if (!h || !f) return;
            if (h->AnimalCount() == 0) {
                f->ShowLaboratoryTutorial();
                return;
            }
            // Without a camera or a current room the book opens on Common.
            const GameCamera* cam = h->GetScene().Services().Get<GameCamera>().Get();
            f->Show(cam && cam->CurrentRoomData ? cam->CurrentRoomData->roomRarity : FormulaRarity::Common);
        });
    }
}

}  // namespace game
