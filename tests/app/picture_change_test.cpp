/*
 * Checks the comparison that decides whether a frame has to be drawn again: an update is given a
 * draw list and a view and tells whether they differ from those of the update before. List and
 * View build the same baseline on each call, so a difference comes only from what a case changes
 * in it.
 */
#include "app/picture_change.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

engine::DrawList List(std::function<void(engine::DrawItem&)> change = {}) {
    engine::DrawList list;
    engine::DrawItem egg;
    egg.image = "egg_bunny";
    egg.position = {-2, -2, 0};
    list.Add(egg);
    engine::DrawItem label;
    label.kind = engine::DrawKind::Text;
    label.text = "20";
    // The change goes to the second item, so a comparison that stopped after the first one would
    // let it through.
    if (change) change(label);
    list.Add(label);
    return list;
}

PictureView View() {
    PictureView v;
    v.orthographicSize = 5;
    v.logicalWidth = 414;
    v.logicalHeight = 896;
    v.outputWidth = 828;
    v.outputHeight = 1792;
    return v;
}

TEST(PictureChange, AStillPictureIsDrawnOnce) {
    PictureChange change;
    EXPECT_TRUE(change.Update(List(), View()));
    EXPECT_FALSE(change.Update(List(), View()));
    EXPECT_FALSE(change.Update(List(), View()));
}

TEST(PictureChange, AnyDifferenceInTheItemsOrTheViewIsANewPicture) {
    struct Case {
        const char* name;
        engine::DrawList list;
        PictureView view;
    };
    PictureView moved = View();
    moved.center.x = 0.5f;
    PictureView resized = View();
    resized.outputWidth = 900;
    PictureView dusk = View();
    dusk.background.r = 0.4f;
    engine::DrawList fewer;
    // The item that is left equals the baseline's first, so only the count tells the two lists
    // apart.
    fewer.Add(List().Items().front());
    const Case cases[] = {
        {"text", List([](auto& i) { i.text = "21"; }), View()},
        {"colour", List([](auto& i) { i.color.a = 0.5f; }), View()},
        {"position", List([](auto& i) { i.position.y = 1; }), View()},
        {"rotation", List([](auto& i) { i.rotation = 3; }), View()},
        {"order", List([](auto& i) { i.sortingOrder = 2; }), View()},
        {"flip", List([](auto& i) { i.flipX = true; }), View()},
        {"fewer items", fewer, View()},
        {"camera", List(), moved},
        {"window", List(), resized},
        {"background", List(), dusk},
    };
    for (const auto& c : cases) {
        PictureChange change;
        // The first update is true whatever it is given, so the baseline has to go in before the
        // case's own picture.
        change.Update(List(), View());
        EXPECT_TRUE(change.Update(c.list, c.view)) << c.name;
        EXPECT_FALSE(change.Update(c.list, c.view)) << c.name;
    }
}

TEST(PictureChange, AForgottenPictureIsDrawnAgain) {
    PictureChange change;
    change.Update(List(), View());
    change.Forget();
    EXPECT_TRUE(change.Update(List(), View()));
    EXPECT_FALSE(change.Update(List(), View()));
}

}  // namespace
}  // namespace app
