/*
 * Works out where the objects of a canvas land on the screen by handing a placement down from
 * parent to child: rectangle, screen map, clip, opacity, touch flags and turn. WalkCanvas does
 * this for the whole shown tree and calls the visitor on the way, while PlacementOf follows the
 * one chain from the canvas to an object. Both build on PlaceRoot, Arranged, Inherited and
 * PlaceChild, so a change to those steps reaches both.
 */
#include "engine/ui/ui_tree.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_panel.h"
#include "engine/ui/ui_button.h"

namespace engine {

Rect UIMap::Apply(const Rect& r) const {
    const core::Vec2 a = Apply(core::Vec2{r.x, r.y});
    const core::Vec2 b = Apply(core::Vec2{r.Right(), r.Bottom()});
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x, b.x) - left, std::max(a.y, b.y) - top};
}

namespace {

// Turned counter-clockwise as seen, on a screen whose y runs down.
core::Vec2 Turn(core::Vec2 p, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // With y running down, a turn of 90 takes (1, 0) to (0, -1), which is upwards on the screen.
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

}  // namespace

core::Vec2 UIPlacement::Turned(core::Vec2 screenPoint) const {
    return turnDegrees == 0 ? screenPoint : turnOffset + Turn(screenPoint, turnDegrees);
}

namespace {

bool Enabled(const Behaviour* b) { return b && b->Enabled(); }

void ApplyGroup(UIPlacement& p, const UIParts& parts) {
    // A button that cannot be pressed looks it, everything on it included.
    if (Enabled(parts.button) && !parts.button->interactable) p.alpha *= parts.button->disabledAlpha;
    if (!Enabled(parts.group)) return;
    // Opacity multiplies down the tree, 0.5 inside 0.5 giving 0.25, and the two flags can only
    // turn off: a group cannot switch back on what one above it switched off.
    p.alpha *= parts.group->alpha;
    p.interactable = p.interactable && parts.group->interactable;
    p.blocksRaycasts = p.blocksRaycasts && parts.group->blocksRaycasts;
}

UIPlacement PlaceRoot(const Canvas& canvas, const UIParts& parts) {
    UIPlacement p;
    const core::Vec2 size = canvas.Size();
    p.rect = {0, 0, size.x, size.y};
    const float scale = canvas.ScaleFactor();
    p.toScreen = {{0, 0}, {scale, scale}};
    ApplyGroup(p, parts);
    return p;
}

// What a parent passes down: its own placement, with its mask applied to the clip.
UIPlacement Inherited(const UIPlacement& parent, const UIParts& parentParts) {
    UIPlacement p = parent;
    // The mask narrows what the children get, not the object that carries it. Nested masks
    // intersect, so an inner one cannot widen an outer one.
    if (Enabled(parentParts.mask)) {
        const Rect own = parent.ScreenRect();
        p.clip = parent.clip ? parent.clip->Intersect(own) : own;
    }
    return p;
}

UIPlacement PlaceChild(const UIPlacement& inherited, const SceneObject& child, const UIParts& parts,
                       const std::optional<Rect>& arranged, const Canvas& canvas) {
    UIPlacement p = inherited;
    const core::Vec2 pivot = parts.rect ? parts.rect->pivot : core::Vec2{0.5f, 0.5f};
    // The safe area wins over a slot from the parent's layout, and a slot wins over the object's
    // own anchoring. With none of the three the parent's rectangle stays.
    if (Enabled(parts.safeArea))
        p.rect = canvas.SafeArea();
    else if (arranged)
        p.rect = *arranged;
    else if (parts.rect)
        p.rect = parts.rect->ComputeRect(inherited.rect);
    UIMap up = inherited.toScreen;
    if (parts.rect && !arranged && !Enabled(parts.safeArea)) {
        // Too little room: laid out in the parent grown by 1/fit about its centre, q -> C + (q - C) * fit
        // brings it back inside.
        const Rect& parent = inherited.rect;
        if (const float fit = parts.rect->FitScale(parent.Size()); fit < 1) {
            const core::Vec2 c = parent.Center();
            const core::Vec2 grown = parent.Size() * (1 / fit);
            p.rect = parts.rect->ComputeRect({c.x - grown.x / 2, c.y - grown.y / 2, grown.x, grown.y});
            // The offset uses the old scale, so it is set before the scale shrinks. For a parent
            // from 0 to 100 and a fit of 0.5, the grown one runs from -50 to 150; the offset
            // becomes 25 and the scale 0.5, which brings the ends back to 0 and 100.
            up.offset = up.Apply(c * (1 - fit));
            up.scale = up.scale * fit;
        }
    }
    // Must come before the pivot point is taken below, so that scale and turn go about the pivot
    // of the fitted rectangle.
    if (Enabled(parts.layout) && parts.layout->fitContent) p.rect = parts.layout->Fit(p.rect, pivot);
    // Its own scale turns about its pivot: p -> P + (p - P) * s, then the parent's map.
    const core::Vec3 s3 = child.LocalScale();
    const core::Vec2 s{s3.x, s3.y};
    const core::Vec2 at = p.rect.PointAt(pivot);
    p.toScreen.scale = {up.scale.x * s.x, up.scale.y * s.y};
    const core::Vec2 image = up.Apply(at);
    // Solved so that the pivot keeps its image under the parent's map: with a parent scale of 2,
    // an own scale of 0.5 and the pivot at 100, the image is 200 and the offset 200 - 1 * 100 =
    // 100.
    p.toScreen.offset = {image.x - p.toScreen.scale.x * at.x, image.y - p.toScreen.scale.y * at.y};
    // Its own turn about its pivot's image P, then the turns above: q -> T(P + R(q - P)).
    if (const float own = child.Local().rotation; own != 0) {
        const float degrees = inherited.turnDegrees + own;
        // Multiplied out, the nested turns become one turn by the summed degrees plus this offset.
        // With no turn above, P = (10, 0) and 90 degrees, the offset is (10, 0) - (0, -10) = (10,
        // 10), and P is still drawn at (10, 0).
        p.turnOffset = inherited.turnOffset + Turn(image, inherited.turnDegrees) - Turn(image, degrees);
        p.turnDegrees = degrees;
    }
    ApplyGroup(p, parts);
    return p;
}

std::vector<std::optional<Rect>> Arranged(const UIParts& parts, const UIPlacement& placement) {
    if (!Enabled(parts.layout)) return {};
    return parts.layout->Arrange(placement.rect);
}

// The object's own flag is enough here, since Walk leaves out the whole subtree under a hidden
// object.
bool Shown(const SceneObject* o) { return o && !o->IsDestroyed() && o->ActiveSelf(); }

void Walk(const Canvas& canvas, const SceneObject& object, const UIParts& parts, const UIPlacement& placement,
          const UIVisitor& visit) {
    visit(object, parts, placement);
    const auto& children = object.Children();
    if (children.empty()) return;
    const UIPlacement inherited = Inherited(placement, parts);
    const auto arranged = Arranged(parts, placement);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const SceneObject* child = children[i];
        if (!Shown(child)) continue;
        // One per child and per level: `childParts` may refer to it until the child's whole
        // subtree has been walked.
        UIParts scratch;
        const UIParts& childParts = PartsOf(*child, scratch);
        // Slots match children by index with hidden ones counted, so skipping a child does not
        // shift the others.
        const std::optional<Rect> slot = i < arranged.size() ? arranged[i] : std::nullopt;
        Walk(canvas, *child, childParts, PlaceChild(inherited, *child, childParts, slot, canvas), visit);
    }
}

}  // namespace

Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    // Goes on to the top after finding a canvas, so the last one found, the outermost, wins.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

void WalkCanvas(const Canvas& canvas, const UIVisitor& visit) {
    const SceneObject& object = canvas.Object();
    if (object.IsDestroyed()) return;
    UIParts scratch;
    const UIParts& parts = PartsOf(object, scratch);
    Walk(canvas, object, parts, PlaceRoot(canvas, parts), visit);
}

// Unlike WalkCanvas, this does not ask whether objects are shown, so a hidden one gets a placement
// too. For the canvas's own object the chain is empty and the root placement is returned.
std::optional<UIPlacement> PlacementOf(const SceneObject& object) {
    const Canvas* canvas = RootCanvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o != &canvas->Object(); o = o->Parent()) chain.push_back(o);
    UIParts scratch;
    const UIParts* parts = &PartsOf(canvas->Object(), scratch);
    UIPlacement placement = PlaceRoot(*canvas, *parts);
    const SceneObject* parent = &canvas->Object();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject* child = *it;
        const auto arranged = Arranged(*parts, placement);
        std::optional<Rect> slot;
        const auto& siblings = parent->Children();
        for (std::size_t i = 0; i < siblings.size() && i < arranged.size(); ++i)
            if (siblings[i] == child) slot = arranged[i];
        const UIPlacement inherited = Inherited(placement, *parts);
        UIParts childScratch;
        const UIParts& childParts = PartsOf(*child, childScratch);
        placement = PlaceChild(inherited, *child, childParts, slot, *canvas);
        // Copied, because `childParts` may refer to `childScratch`, which ends with this turn of
        // the loop.
        scratch = childParts;
        parts = &scratch;
        parent = child;
    }
    return placement;
}

}  // namespace engine
