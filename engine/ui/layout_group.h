#pragma once
#include <optional>
#include <vector>

#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace engine {

class SceneObject;

struct LayoutPadding {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

enum class LayoutDirection : std::uint8_t { Horizontal = 0, Vertical = 1 };

// Where the row or column of children sits inside the group's rectangle when it does not fill it.
enum class ChildAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct LayoutGroupDef {
    LayoutDirection direction = LayoutDirection::Horizontal;
    LayoutPadding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool fitContent = false;  // the group's own size along its direction follows its children
};

// Places its active children in a row or a column, each keeping its own size (or stretched to
// fill, with force expand). The children's anchors are not used, their pivots are kept.
class LayoutGroup : public Behaviour {
public:
    LayoutGroup() = default;
    explicit LayoutGroup(const LayoutGroupDef& def)
        : direction(def.direction),
          padding(def.padding),
          spacing(def.spacing),
          childAlignment(def.childAlignment),
          childForceExpandWidth(def.childForceExpandWidth),
          childForceExpandHeight(def.childForceExpandHeight),
          fitContent(def.fitContent) {}

    LayoutDirection direction = LayoutDirection::Horizontal;
    LayoutPadding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool fitContent = false;

    // The rectangle of each of the object's children (in order) laid out in `own`; nothing for a
    // child that is hidden, destroyed or has no RectTransform.
    std::vector<std::optional<Rect>> Arrange(const Rect& own) const;
    // `own` resized along the direction to hold the children, about `pivot`, when `fitContent`.
    Rect Fit(const Rect& own, core::Vec2 pivot) const;

private:
    // The children that take part, with their own sizes inside `inner`.
    struct Member {
        std::size_t index;
        core::Vec2 size;
    };
    std::vector<Member> Members(const Rect& inner) const;
    Rect Inner(const Rect& own) const;
};

}  // namespace engine
