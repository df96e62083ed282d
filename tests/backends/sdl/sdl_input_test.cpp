/*
 * Feeds hand-made SDL events to the input and compares the callbacks it makes, written down as
 * short texts in order. Most tests call Handle directly through Feed and need no window. The
 * background tests push events through SDL's own queue instead, because there the moment of
 * delivery matters: a watch is called while the event is being pushed, before polling. The input
 * keeps its state between calls, such as held touches, focus and a requested quit, so the order of
 * the events is part of each test.
 */
#include "backends/sdl/sdl_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/backends/sdl/sdl_test_support.h"

namespace {

using engine::PointerEvent;
using Type = engine::PointerEvent::Type;

// The defaults describe a real left button; passing SDL_TOUCH_MOUSEID as the source makes it an
// event that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window points. The
// default device is just an id different from SDL_MOUSE_TOUCHID.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Everything the input reports, in order, as text: "down 0 (200,400)", "focus lost", "quit".
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdl_test::UseDummyVideo();
        // Positions are rounded to whole logical pixels so that they can be compared as text: a
        // finger at 0.1 of the width is 41.4 and is noted as 41.
        _input.onPointer = [this](const PointerEvent& e) {
            const char* type = e.type == Type::Down ? "down" : e.type == Type::Move ? "move" : "up";
            _seen.push_back(std::string(type) + " " + std::to_string(e.touchId) + " (" +
                            std::to_string(static_cast<int>(std::lround(e.position.x))) + "," +
                            std::to_string(static_cast<int>(std::lround(e.position.y))) + ")");
        };
        _input.onFocus = [this](bool focus) { _seen.push_back(focus ? "focus gained" : "focus lost"); };
        _input.onQuit = [this] { _seen.push_back("quit"); };
        _input.onKey = [this](const std::string& key) { _seen.push_back("key " + key); };
        _input.onExposed = [this] { _seen.push_back("exposed"); };
        // A half-size window without high density: window points are half logical pixels.
        _input.SetMapping({{207, 448}, {207, 448}, engine::Screen{}});
    }

    std::vector<std::string> Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) _input.Handle(e);
        // Hands over the notes and leaves the list empty, so each call returns just what its own
        // events caused. The input itself is not reset: a button held in one call is still held in
        // the next.
        return std::exchange(_seen, {});
    }

    sdl::SdlInput _input;
    std::vector<std::string> _seen;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZeroWhileHeld) {
    // Window points are doubled, so (100, 200) becomes (200, 400). The motions before the press
    // and after the release report nothing, because no touch is down.
    EXPECT_THAT(Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseMotion(110, 210),
                      MouseButton(SDL_MOUSEBUTTONUP, 120, 220), MouseMotion(130, 230)}),
                ElementsAre("down 0 (200,400)", "move 0 (220,420)", "up 0 (240,440)"));
    EXPECT_THAT(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), MouseMotion(5, 5),
                      MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)}),
                IsEmpty());
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    EXPECT_THAT(Feed({FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.25f),
                      MouseButton(SDL_MOUSEBUTTONDOWN, 103, 112, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      MouseMotion(110, 120, SDL_TOUCH_MOUSEID), FingerEvent(SDL_FINGERUP, 1, 0.5f, 0.25f),
                      MouseButton(SDL_MOUSEBUTTONUP, 110, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
                ElementsAre("down 0 (207,224)", "up 0 (207,224)"));
    // Likewise touches made up from the mouse.
    EXPECT_THAT(Feed({FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}), IsEmpty());
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeTouch) {
    // Finger 42 keeps touch 1 when finger 41 lifts, and finger 43 then takes the freed 0. Finger
    // 99 was not put down, so its motion is dropped.
    EXPECT_THAT(Feed({FingerEvent(SDL_FINGERDOWN, 41, 0.1f, 0.1f), FingerEvent(SDL_FINGERDOWN, 42, 0.9f, 0.9f),
                      FingerEvent(SDL_FINGERMOTION, 41, 0.2f, 0.1f), FingerEvent(SDL_FINGERUP, 41, 0.2f, 0.1f),
                      FingerEvent(SDL_FINGERDOWN, 43, 0.5f, 0.5f), FingerEvent(SDL_FINGERUP, 42, 0.9f, 0.9f),
                      FingerEvent(SDL_FINGERMOTION, 99, 0.5f, 0.5f)}),
                ElementsAre("down 0 (41,90)", "down 1 (373,806)", "move 0 (83,90)", "up 0 (83,90)", "down 0 (207,448)",
                            "up 1 (373,806)"));
}

TEST_F(SdlInputTest, PositionsFollowTheOutputsDensityAndBars) {
    // High density: the window is the logical size in points, twice that in pixels.
    _input.SetMapping({{414, 896}, {828, 1792}, engine::Screen{}});
    EXPECT_THAT(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)}), ElementsAre("down 0 (100,200)"));
    // A wide window: the screen sits in the middle with bars on both sides.
    _input.SetMapping({{828, 896}, {828, 896}, engine::Screen{}});
    // The button from the previous call is still held, which is why a motion alone reports a move.
    // The screen starts at x 207 in this window, so 307 maps to 100.
    EXPECT_THAT(Feed({MouseMotion(207 + 100, 200)}), ElementsAre("move 0 (100,200)"));
}

struct QuitCase {
    const char* name;
    SDL_Event event;
};
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

// Runs the one test below for each event that can end the program.
class QuitTriggers : public SdlInputTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTriggers, FocusIsLostBeforeQuitAndEachComesOnce) {
    // The event under test is followed by two more requests to quit, which must add nothing. When
    // the case is itself SDL_QUIT, this also covers the same event sent twice.
    EXPECT_THAT(Feed({GetParam().event, Plain(SDL_QUIT), WindowEvent(SDL_WINDOWEVENT_CLOSE)}),
                ElementsAre("focus lost", "quit"));
    EXPECT_TRUE(_input.QuitRequested());
    EXPECT_FALSE(_input.HasFocus());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitTriggers,
                         ::testing::Values(QuitCase{"quit_event", Plain(SDL_QUIT)},
                                           QuitCase{"window_closed", WindowEvent(SDL_WINDOWEVENT_CLOSE)},
                                           QuitCase{"app_terminating", Plain(SDL_APP_TERMINATING)}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdlInputTest, QuitWhileUnfocusedDoesNotRepeatTheFocusLoss) {
    EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_QUIT)}), ElementsAre("focus lost", "quit"));
}

TEST_F(SdlInputTest, FocusChangesAreReportedOncePerChange) {
    // The input starts out focused, so the first gain is no change. Window events and app events
    // feed the same state, so whichever comes first is reported and the other is ignored.
    EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                      WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
                      WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Plain(SDL_APP_DIDENTERFOREGROUND)}),
                ElementsAre("focus lost", "focus gained"));
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatIsHeld) {
    // Both touches are released at their last positions, in touch order and before the focus loss,
    // so a listener does not keep a press that has no end. The real button release arrives
    // afterwards and finds nothing held.
    EXPECT_THAT(Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                      WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), MouseButton(SDL_MOUSEBUTTONUP, 100, 200)}),
                ElementsAre("down 0 (200,400)", "down 1 (207,448)", "up 0 (200,400)", "up 1 (207,448)", "focus lost"));
}

TEST_F(SdlInputTest, KeyPressesAreNamedOnceAndNoneQuits) {
    // A repeat and a key release are ignored. Letters come out in SDL's key naming, so SDLK_d
    // reads "D".
    EXPECT_THAT(Feed({Key(SDLK_F1), Key(SDLK_F1, SDL_KEYDOWN, 1), Key(SDLK_F1, SDL_KEYUP), Key(SDLK_d), Key(SDLK_SPACE),
                      Key(SDLK_ESCAPE)}),
                ElementsAre("key F1", "key D", "key Space", "key Escape"));
    EXPECT_FALSE(_input.QuitRequested());
    EXPECT_TRUE(_input.HasFocus());
}

TEST_F(SdlInputTest, EventsThatMayLoseThePictureAskForARedraw) {
    // Five events and four reports: a moved window keeps its picture and asks for nothing.
    EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_EXPOSED), WindowEvent(SDL_WINDOWEVENT_MOVED),
                      WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                      WindowEvent(SDL_WINDOWEVENT_SHOWN)}),
                ElementsAre("exposed", "exposed", "exposed", "exposed"));
}

// The move to the background reaches the game while SDL announces it, before anything is polled.
class BackgroundWatch : public SdlInputTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as it selects the dummy video driver that the next line
        // starts.
        SdlInputTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Starting video may queue events of its own, and these would otherwise turn up in the
        // first poll.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // SDL_PushEvent calls event watches on the calling thread before it returns, and it returns 1
    // when the event was queued.
    void Push(Uint32 type) {
        SDL_Event e = Plain(type);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Plays the part of the game's event loop: whatever is still queued goes through Handle.
    std::vector<std::string> PollAll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) _input.Handle(e);
        return std::exchange(_seen, {});
    }
};

TEST_F(BackgroundWatch, FocusIsLostAsTheEventIsSentAndOnlyOnce) {
    _input.WatchBackground();
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_THAT(std::exchange(_seen, {}), ElementsAre("focus lost")) << "before any polling";
    // The same loss, announced again by the queue and by the window, is not a second save.
    Push(SDL_APP_DIDENTERBACKGROUND);
    // The poll meets both events, since the first one stayed in the queue after the watch had seen
    // it.
    EXPECT_THAT(PollAll(), IsEmpty());
    EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}), IsEmpty());
    Push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_THAT(PollAll(), ElementsAre("focus gained"));
}

TEST_F(BackgroundWatch, OtherEventsWaitForThePollAndNothingIsWatchedOnceTheInputIsGone) {
    _input.WatchBackground();
    Push(SDL_QUIT);
    EXPECT_THAT(std::exchange(_seen, {}), IsEmpty());
    // The watch leaves a quit alone, so it is reported here, by the poll, with the usual focus
    // loss before it.
    EXPECT_THAT(PollAll(), ElementsAre("focus lost", "quit"));
    {
        // Its callback writes into the fixture's list, so a watch that outlived the object would
        // show up below. The fixture's own input has already lost focus through the quit and stays
        // silent, which leaves this one as the possible source of a note.
        sdl::SdlInput gone;
        gone.onFocus = [this](bool) { _seen.push_back("gone heard it"); };
        gone.WatchBackground();
    }
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_THAT(std::exchange(_seen, {}), IsEmpty());
}

TEST_F(BackgroundWatch, AWatchOnAnotherThreadWaitsWhileTheGameHoldsTheGuard) {
    _input.WatchBackground();
    std::atomic<bool> pushed{false};
    std::thread announcer;
    {
        // Stands for a frame in progress. The scope ends before the join, because joining with the
        // guard held would wait for a thread that is itself waiting for the guard.
        std::lock_guard held(_input.Guard());
        announcer = std::thread([&] {
            Push(SDL_APP_WILLENTERBACKGROUND);
            pushed = true;
        });
        // Gives the other thread time to reach the guard. The flag is set after Push returns, so
        // it stays false as long as the watch is blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(pushed) << "the watch ran into a frame in progress";
        EXPECT_THAT(_seen, IsEmpty());
    }
    // After the join the other thread is finished, so the list can be read without the guard.
    announcer.join();
    EXPECT_THAT(_seen, ElementsAre("focus lost"));
}

}  // namespace
