/*
 * Resolves a script's lab targets to points on the screen and writes the state of the lab's
 * screens into a JSON dump. Both take cells from ListedCells, so an index read in a dump names the
 * same cell when used as a target, provided the cells have not changed in between. No state is
 * kept between calls: each one searches the scene again. A target that cannot be resolved gives no
 * point and a message in error.
 */
#include "app/lab_scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_tree.h"
#include "game/lab/grow.h"
#include "game/lab/panel_formula.h"
#include "game/lab/panel_laboratory.h"
#include "game/lab/panel_new_formula.h"
#include "game/world/grow_formula.h"

namespace app {
namespace {
using Json = nlohmann::ordered_json;

// Returns the first match in root order, or null. Being found does not mean that a screen is open,
// so AddLabDump also tests IsOpen or IsGrowing.
template <class T>
T* FindComponent(const engine::Scene& scene) {
    for (engine::SceneObject* root : scene.Roots())
        for (T* t : root->GetComponentsInChildren<T>(true)) return t;
    return nullptr;
}

// The whole text must be one number of zero or more: "3" gives 3, while "", "3a", "-1" and a
// number too big for an int give nothing.
std::optional<int> Index(const std::string& s) {
    int v = -1;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

double Round3(double v) { return std::round(v * 1000) / 1000; }

// By stage, then in the order they were made: `cell:0` and `cell:1` are then always the two
// smallest cells, and while cells come in pairs they are of one stage.
std::vector<game::MergeStage*> ListedCells(const game::Grow* grow) {
    auto cells = grow ? grow->Cells() : std::vector<game::MergeStage*>{};
    // The sort must be stable: cells of equal stage keep the order of Cells(), so cell:N does not
    // move between two calls. Stages 2, 1, 1 are listed as 1, 1, 2, with the two 1s in their old
    // order.
    std::stable_sort(cells.begin(), cells.end(), [](const game::MergeStage* a, const game::MergeStage* b) {
        return a->StageIndex < b->StageIndex;
    });
    return cells;
}

// Adds paths depth first, a parent before its children. An inactive object ends the walk for
// everything below it.
void CollectButtons(const engine::SceneObject& o, Json& out) {
    if (!o.ActiveSelf()) return;
    if (auto* b = o.GetComponent<engine::UIButton>(); b && b->IsActiveAndEnabled() && b->interactable)
        out.push_back(o.Path());
    for (const engine::SceneObject* child : o.Children()) CollectButtons(*child, out);
}
}  // namespace

bool IsLabTarget(const std::string& target) { return target.rfind("cell:", 0) == 0 || target.rfind("board:", 0) == 0; }

// Expects a target that IsLabTarget accepts: whatever does not start with cell: is read as a board
// target, and substr(6) throws on text shorter than six characters.
std::optional<core::Vec2> LabTargetScreenPoint(const engine::Scene& scene, const std::string& target,
                                               std::string& error) {
    if (target.rfind("cell:", 0) == 0) {
        auto* grow = FindComponent<game::Grow>(scene);
        auto cells = ListedCells(grow);
        auto index = Index(target.substr(5));
        const engine::Camera* cam = scene.MainCamera();
        // With four cells, cell:3 is the last one accepted. A missing main camera ends here too,
        // as the point cannot be projected without it.
        if (!index || *index >= static_cast<int>(cells.size()) || !cam) {
            error = "no such cell: " + target + " (the growing screen has " + std::to_string(cells.size()) + ")";
            return std::nullopt;
        }
        return cam->WorldToScreen(cells[static_cast<std::size_t>(*index)]->Object().WorldPosition());
    }
    auto* board = FindComponent<game::PanelNewFormula>(scene);
    auto index = Index(target.substr(6));
    // A closed board, a bad index and a null view all end as a null cell, so one check of
    // placement below handles them together.
    engine::SceneObject* cell = board && board->IsOpen() && index ? board->CellView(*index) : nullptr;
    auto placement = cell ? engine::PlacementOf(*cell) : std::nullopt;
    if (!placement) {
        error = "no such board cell: " + target;
        return std::nullopt;
    }
    const engine::Rect r = placement->ScreenRect();
    return core::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

void AddLabDump(const engine::Scene& scene, Json& j) {
    if (auto* lab = FindComponent<game::PanelLaboratory>(scene); lab && lab->IsOpen()) {
        Json layers = Json::array();
        for (auto f : lab->Fills()) layers.push_back(static_cast<int>(f));
        const auto result = lab->LastResult();
        j["laboratory"] = {{"formula", lab->selectedFormula ? lab->selectedFormula->UniqueId : ""},
                           {"layers", layers},
                           {"result", result == game::PanelLaboratory::Result::Success   ? "success"
                                      : result == game::PanelLaboratory::Result::Failure ? "failure"
                                                                                         : ""}};
    }
    if (auto* book = FindComponent<game::PanelFormula>(scene); book && book->IsOpen())
        j["formulaBook"] = {{"tab", static_cast<int>(book->selectedRarity)},
                            {"chosen", book->Chosen() ? book->Chosen()->UniqueId : ""}};
    if (auto* board = FindComponent<game::PanelNewFormula>(scene); board && board->IsOpen()) {
        Json pieces = Json::array();
        for (const auto& p : board->Board().Pieces())
            pieces.push_back({{"kind", static_cast<int>(p.type)}, {"cell", p.cell}});
        j["board"] = pieces;
    }
    if (auto* grow = FindComponent<game::Grow>(scene); grow && grow->IsGrowing()) {
        Json cells = Json::array();
        for (const game::MergeStage* c : ListedCells(grow)) {
            const core::Vec3 p = c->Object().WorldPosition();
            cells.push_back({{"stage", c->StageIndex}, {"pos", Json::array({Round3(p.x), Round3(p.y)})}});
        }
        j["cells"] = cells;
    }
    // Json::array() makes this [] when no button can be pressed; a default Json would be dumped as
    // null.
    Json buttons = Json::array();
    for (const engine::SceneObject* root : scene.Roots()) CollectButtons(*root, buttons);
    j["buttons"] = buttons;
}

}  // namespace app
