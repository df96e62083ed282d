/*
 * Runs the merging game of the growing screen: cells fall inside a walled area, the player drags
 * one onto another of the same stage, and the two become one cell of the next stage.
 * StartGrowingProcess sets the formula, gravity and walls; SpawnCell then adds cells of stage 0.
 * Update handles picking, releasing and bounds, while FixedUpdate moves the dragged cell. Contacts
 * and FixedUpdate both lead to TryMerge, which calls SpawnAnimalAtStage until two cells of the
 * last stage meet and OnGrowingComplete ends the process. A null _formula means that no process is
 * running.
 */
#include "game/lab/grow.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/lab/panel_grow.h"
#include "game/services/ad_policy.h"
#include "game/services/sound_player.h"
#include "game/world/house.h"

namespace game {
namespace {
constexpr int kCellOrder = 500;
constexpr float kWallThickness = 2;

// The last stage is the egg and takes its picture from the formula; lower stages share numbered
// images.
std::string CellImage(const GrowFormula& formula, int stage) {
    if (stage >= Grow::kCellStages - 1) return formula.Template.egg.image;
    return "lab_cell_" + std::to_string(stage);
}
}  // namespace

// Grows by 0.12 a stage, so stage 2 has 0.45 + 0.24 = 0.69, while the last stage has a fixed
// radius. Sprite, collider and bounds all use this value and must agree.
float Grow::CellRadius(int stage) {
    return stage >= kCellStages - 1 ? 0.95f : 0.45f + 0.12f * static_cast<float>(stage);
}

void Grow::Awake() {
    GetScene().Services().Set<Grow>(engine::MakeRef(this));
    engine::SceneObject& container = GetScene().CreateObject("GrowContainer", &Object());
    // Walls and cells are children of the container, so switching it off hides the whole play area
    // between processes.
    container.SetActive(false);
    _container = container.Handle();
}

void Grow::OnDestroy() { GetScene().Services().Clear<Grow>(this); }

void Grow::LayWalls() {
    // The old walls go first, so starting again with another area doesn't leave two sets behind.
    for (auto& w : _walls)
        if (engine::SceneObject* o = w.Get()) GetScene().Destroy(*o);
    _walls.clear();
    engine::SceneObject* container = _container.Get();
    if (!container) return;
    const float width = area.right - area.left, height = area.top - area.bottom;
    const core::Vec2 centre{(area.left + area.right) / 2, (area.bottom + area.top) / 2};
    engine::SceneObject& back = GetScene().CreateObject("PlayArea", container);
    back.SetWorldPosition({centre.x, centre.y, 0});
    engine::ShapeRendererDef shape;
    shape.size = {width, height};
    shape.cornerRadius = 0.8f;
    shape.color = {0.91f, 0.87f, 1, 1};  // soft lilac: the pale yellow yolks stand out on it
    shape.sortingOrder = kCellOrder - 1;
    back.AddComponent<engine::ShapeRenderer>(shape);
    _walls.push_back(back.Handle());
    // The walls lie wholly outside the area, with their inner faces on its edges: for a left edge
    // at -3 the wall is centred at -4 and spans -5 to -3. The extra two thicknesses in length make
    // them overlap at the corners, leaving no gap.
    struct Wall {
        const char* name;
        core::Vec2 at, size;
    } walls[] = {
        {"WallLeft", {area.left - kWallThickness / 2, centre.y}, {kWallThickness, height + 2 * kWallThickness}},
        {"WallRight", {area.right + kWallThickness / 2, centre.y}, {kWallThickness, height + 2 * kWallThickness}},
        {"Floor", {centre.x, area.bottom - kWallThickness / 2}, {width + 2 * kWallThickness, kWallThickness}},
        {"Ceiling", {centre.x, area.top + kWallThickness / 2}, {width + 2 * kWallThickness, kWallThickness}},
    };
    for (const Wall& w : walls) {
        engine::SceneObject& o = GetScene().CreateObject(w.name, container);
        o.SetWorldPosition({w.at.x, w.at.y, 0});
        engine::Collider2D::Box(o, w.size);
        _walls.push_back(o.Handle());
    }
}

void Grow::StartGrowingProcess(const GrowFormula* formula) {
    _formula = formula;
    if (panelGrow) panelGrow->ShowGrowingUI();
    engine::PhysicsWorld::Of(GetScene()).SetGravity({0, kGravity});
    if (engine::SceneObject* container = _container.Get()) container->SetActive(true);
    LayWalls();
    // Merges are counted per process, so the interstitial's threshold starts afresh each time.
    _mergeCounter = 0;
}

// Needs a formula, which the callers check, because the image is chosen from it.
MergeStage& Grow::MakeCell(int stage, core::Vec3 position) {
    engine::SceneObject& o = GetScene().CreateObject("Cell", _container.Get());
    o.SetWorldPosition({position.x, position.y, 0});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(engine::ImageKey(CellImage(*_formula, stage)),
                                                            core::Vec2{CellRadius(stage) * 2, CellRadius(stage) * 2});
    renderer.sortingOrder = kCellOrder + stage;
    engine::Collider2DDef def;
    def.shape = engine::ColliderShape::Circle;
    def.size = {CellRadius(stage) * 2, CellRadius(stage) * 2};
    def.bodyType = engine::BodyType::Dynamic;
    def.restitution = 0.3f;
    def.friction = 0.4f;
    auto& collider = o.AddComponent<engine::Collider2D>(def);
    auto& cell = o.AddComponent<MergeStage>();
    cell.StageIndex = stage;
    engine::Ref<MergeStage> self = engine::MakeRef(&cell);
    collider.ContactBegan.Add([this, self](engine::Collider2D& other) {
        // Only the cell being dragged merges on contact. Loose cells of the same stage may touch
        // and rest together.
        if (MergeStage* c = self.Get(); c && c == _selected.Get()) TryMerge(*c, other);
    });
    _cells.push_back(o.Handle());
    return cell;
}

void Grow::SpawnCell(core::Vec3 position) {
    if (!_formula) return;
    MakeCell(0, position);
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::CreateYolk);
}

void Grow::SpawnAnimalAtStage(int stage, core::Vec3 position) {
    if (!_formula) return;
    if (stage < kCellStages) {
        MakeCell(stage, position);
        ++_mergeCounter;
        // The test is for equality, so the ad is asked for only at that one merge. If the house
        // has no animal then, later merges don't make up for it.
        if (_mergeCounter == _interstitialOnMerge && house && house->AnimalCount() >= 1 && house->services.ads)
            house->services.ads->ShowInterstitial(AdSource::CellsMerge);
        if (house && house->services.sounds)
            house->services.sounds->PlaySound(stage == kCellStages - 1 ? SoundType::EggCreated
                                                                       : SoundType::CombineYolkAndCreatures);
        return;
    }
    // A stage of kCellStages comes from merging two eggs, for which there is no further cell.
    OnGrowingComplete();
    if (house && house->services.sounds) house->services.sounds->PlaySound(SoundType::TwoEggsCombined);
}

void Grow::OnGrowingComplete() {
    const GrowFormula* formula = _formula;
    if (panelGrow && formula) panelGrow->ShowCollectAnimal(formula);
    // Cleared after the panel has been given the formula. From here Update, FixedUpdate and the
    // spawning methods do nothing until the next start.
    _formula = nullptr;
    Deselect();
    DestroyCells();
    if (engine::SceneObject* container = _container.Get()) container->SetActive(false);
    engine::PhysicsWorld::Of(GetScene()).SetGravity({0, 0});
}

void Grow::DestroyCells() {
    for (auto& c : _cells)
        if (engine::SceneObject* o = c.Get()) GetScene().Destroy(*o);
    _cells.clear();
}

std::vector<MergeStage*> Grow::Cells() const {
    std::vector<MergeStage*> out;
    for (const auto& c : _cells)
        if (engine::SceneObject* o = c.Get(); o && !o->IsDestroyed())
            if (auto* m = o->GetComponent<MergeStage>()) out.push_back(m);
    return out;
}

void Grow::Select(MergeStage* cell, core::Vec2 pointer) {
    _selected = engine::MakeRef(cell);
    const core::Vec3 p = cell->Object().WorldPosition();
    // Keeps the grip point: a cell at (2, 1) picked up at (1.5, 1) has the offset (0.5, 0) and
    // doesn't jump to the pointer.
    _offset = core::Vec2{p.x, p.y} - pointer;
    if (auto* c = cell->Object().GetComponent<engine::Collider2D>()) {
        // A kinematic body isn't pulled by gravity, so the cell stays with the pointer.
        c->SetBodyType(engine::BodyType::Kinematic);
        c->StopMotion();
    }
}

void Grow::Deselect() {
    if (MergeStage* cell = _selected.Get())
        if (auto* c = cell->Object().GetComponent<engine::Collider2D>()) {
            c->SetBodyType(engine::BodyType::Dynamic);
            // The cell drops from rest instead of keeping the speed of the drag.
            c->StopMotion();
        }
    _selected = {};
}

void Grow::Update() {
    if (!_formula) return;
    engine::PointerInput& input = GetEngine().Input();
    const engine::Camera* cam = GetScene().MainCamera();
    if (input.Released()) {
        Deselect();
    } else if (!_selected && input.Pressed() && cam) {
        const core::Vec3 w = cam->ScreenToWorld(input.Position());
        for (engine::Collider2D* hit : engine::PhysicsWorld::Of(GetScene()).OverlapPointAll({w.x, w.y}))
            if (auto* cell = hit->Object().GetComponent<MergeStage>()) {
                Select(cell, {w.x, w.y});
                // Where cells overlap under the pointer, the first hit is taken and only one is
                // selected.
                break;
            }
    }
    for (MergeStage* cell : Cells()) {
        engine::SceneObject& o = cell->Object();
        core::Vec3 p = o.WorldPosition();
        const float r = CellRadius(cell->StageIndex);
        // The banner lowers the ceiling: with area.top 5, bannerBottom 4 and a radius of 0.45, the
        // centre may rise to 3.55.
        const float top = std::min(area.top, bannerBottom) - r;
        // The inner max keeps the upper bound from falling below the lower one when the area is
        // too small for the cell, which std::clamp doesn't allow.
        p.x = std::clamp(p.x, area.left + r, std::max(area.left + r, area.right - r));
        p.y = std::clamp(p.y, area.bottom + r, std::max(area.bottom + r, top));
        if (p.x != o.WorldPosition().x || p.y != o.WorldPosition().y) o.SetWorldPosition(p);
    }
}

void Grow::FixedUpdate() {
    MergeStage* cell = _selected.Get();
    if (!cell || !_formula) return;
    const engine::Camera* cam = GetScene().MainCamera();
    auto* collider = cell->Object().GetComponent<engine::Collider2D>();
    if (!cam || !collider) return;
    // Resting against a cell of its kind when picked up, or still touching one: that merges too.
    for (engine::Collider2D* other : collider->TouchingColliders()) {
        TryMerge(*cell, *other);
        // An empty selection means that the merge destroyed this cell, so its collider must not be
        // moved.
        if (!_selected) return;
    }
    const core::Vec3 w = cam->ScreenToWorld(GetEngine().Input().Position());
    collider->MoveKinematic(core::Vec2{w.x, w.y} + _offset, static_cast<float>(GetEngine().FixedStep()));
}

void Grow::TryMerge(MergeStage& dragged, engine::Collider2D& other) {
    MergeStage* target = other.Object().GetComponent<MergeStage>();
    // The same pair can be reported by both a contact and FixedUpdate; the destroyed tests stop a
    // cell from merging twice.
    if (!target || target == &dragged || target->StageIndex != dragged.StageIndex || other.Object().IsDestroyed() ||
        dragged.Object().IsDestroyed())
        return;
    // Position and stage are read before the cells are destroyed. Two cells of stage 1 give one of
    // stage 2 where the target lay.
    const core::Vec3 at = target->Object().WorldPosition();
    const int stage = dragged.StageIndex + 1;
    // Cleared before the new cell is made, so the player has to pick that one up anew.
    _selected = {};
    GetScene().Destroy(dragged.Object());
    GetScene().Destroy(target->Object());
    if (house && house->services.sounds) house->services.sounds->VibratePop();
    if (panelGrow) panelGrow->ShowMergeEffect(at);
    SpawnAnimalAtStage(stage, at);
}

}  // namespace game
