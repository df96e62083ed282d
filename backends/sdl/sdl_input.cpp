/*
 * Turns SDL events into pointer, focus, key, exposure and quit callbacks. Poll takes a fresh
 * mapping from the window and hands each queued event to Handle, which converts positions to
 * logical pixels and tracks the held mouse button and the finger slots. Losses of focus go through
 * Focus, which lifts held touches before reporting, and quitting goes through Focus first. The
 * background watch enters the same Handle ahead of the queue, so these paths tolerate meeting one
 * event twice.
 */
#include "backends/sdl/sdl_input.h"

#include "backends/sdl/output_fit.h"
#include "backends/sdl/sdl_window.h"

namespace sdl {

using Type = engine::PointerEvent::Type;

PointerMapping PointerMapping::Of(const SdlWindow& window) {
    return {window.WindowSize(), window.OutputSize(), window.Logical()};
}

// Scales points to output pixels, then lets the fitted placement undo its own scale and bars. With
// a 414-point-wide window on an 828-pixel output, x = 100 becomes output pixel 200 before the fit.
// A window side of zero gives a factor of 1 instead of a division by zero.
core::Vec2 PointerMapping::WindowToLogical(float x, float y) const {
    const float toOutputX = windowSize.x > 0 ? static_cast<float>(outputSize.x) / static_cast<float>(windowSize.x) : 1;
    const float toOutputY = windowSize.y > 0 ? static_cast<float>(outputSize.y) / static_cast<float>(windowSize.y) : 1;
    return OutputFit::Fit(outputSize.x, outputSize.y, logical).ToLogical({x * toOutputX, y * toOutputY});
}

// SDL holds a raw pointer to this object, so the watch has to go before the object does; the same
// function and pointer identify it.
SdlInput::~SdlInput() {
    if (_watching) SDL_DelEventWatch(&SdlInput::Watch, this);
}

void SdlInput::WatchBackground() {
    // The destructor removes one registration; a duplicate would outlive it and be called with a
    // dead pointer.
    if (_watching) return;
    _watching = true;
    SDL_AddEventWatch(&SdlInput::Watch, this);
}

int SDLCALL SdlInput::Watch(void* self, SDL_Event* event) {
    if (event->type == SDL_APP_WILLENTERBACKGROUND) {
        auto* input = static_cast<SdlInput*>(self);
        // The mutex is recursive because SDL may call the watch on the thread that is polling,
        // which may already hold the guard.
        std::lock_guard held(input->_guard);
        input->Handle(*event);
    }
    // SDL ignores a watch's result. The event still reaches the queue, and when Poll meets it,
    // Focus sees no change and reports nothing.
    return 0;
}

void SdlInput::Poll(const SdlWindow& window) {
    // Read once, before the loop: the events of one call share this mapping.
    _mapping = PointerMapping::Of(window);
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a press while held and a release while not held. After focus loss has lifted
            // the button, its late SDL_MOUSEBUTTONUP ends here and gives no second Up.
            if (down == _mouseHeld) break;
            _mouseHeld = down;
            _mousePosition = _mapping.WindowToLogical(static_cast<float>(b.x), static_cast<float>(b.y));
            Pointer(down ? Type::Down : Type::Up, 0, _mousePosition);
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering, which a touch has no counterpart for.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) break;
            _mousePosition =
                _mapping.WindowToLogical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Pointer(Type::Move, 0, _mousePosition);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger, event.type);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Focus(false);
                    break;
                // SDL usually follows the close of the last window with SDL_QUIT; RequestQuit lets
                // just the first of them through.
                case SDL_WINDOWEVENT_CLOSE:
                    RequestQuit();
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (onExposed) onExposed();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Focus(true);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (onKey) onKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

void SdlInput::Finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // Touches SDL makes up from the mouse: the mouse itself is already touch 0.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, so they become points first: 0.5
    // across a 414-point window is 207.
    const core::Vec2 position = _mapping.WindowToLogical(f.x * static_cast<float>(_mapping.windowSize.x),
                                                         f.y * static_cast<float>(_mapping.windowSize.y));
    // A finger is known by device and finger id together, as two devices may use the same finger
    // id.
    int slot = -1;
    for (int i = 0; i < static_cast<int>(_fingers.size()); ++i) {
        const auto& s = _fingers[static_cast<std::size_t>(i)];
        if (s && s->device == f.touchId && s->finger == f.fingerId) slot = i;
    }
    if (type == SDL_FINGERDOWN) {
        if (slot >= 0) type = SDL_FINGERMOTION;  // a repeated press: keep the touch it has
        // While the mouse holds touch 0, fingers start from 1.
        for (int i = _mouseHeld ? 1 : 0; slot < 0 && i < static_cast<int>(_fingers.size()); ++i)
            if (!_fingers[static_cast<std::size_t>(i)]) slot = i;
        // A finger without a slot stays unknown: its later motion and release find no slot either
        // and are dropped below.
        if (slot < 0) return;  // more fingers than touches
    }
    if (slot < 0) return;
    auto& s = _fingers[static_cast<std::size_t>(slot)];
    switch (type) {
        case SDL_FINGERDOWN:
            s = FingerSlot{f.touchId, f.fingerId, position};
            Pointer(Type::Down, slot, position);
            break;
        case SDL_FINGERMOTION:
            s->position = position;
            Pointer(Type::Move, slot, position);
            break;
        // Handle passes three event types, so what is left here is SDL_FINGERUP. The slot is
        // emptied before the callback, so a callback that ends in ReleaseAll does not lift this
        // touch again.
        default:
            s.reset();
            Pointer(Type::Up, slot, position);
            break;
    }
}

void SdlInput::Pointer(Type type, int touchId, core::Vec2 position) {
    if (onPointer) onPointer(engine::PointerEvent{type, touchId, position});
}

// Sends an Up for the mouse and for each occupied slot at its last known position. State is
// cleared before each callback, so a nested call finds nothing left of that touch to release.
void SdlInput::ReleaseAll() {
    if (_mouseHeld) {
        _mouseHeld = false;
        Pointer(Type::Up, 0, _mousePosition);
    }
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingers[i]) continue;
        // Copied out because reset destroys the slot's contents.
        const core::Vec2 position = _fingers[i]->position;
        _fingers[i].reset();
        Pointer(Type::Up, static_cast<int>(i), position);
    }
}

void SdlInput::Focus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    // The Ups go out before onFocus(false), so a listener that pauses on focus loss has already
    // seen its touches end.
    if (!hasFocus) ReleaseAll();
    _hasFocus = hasFocus;
    if (onFocus) onFocus(hasFocus);
}

void SdlInput::RequestQuit() {
    if (_quitRequested) return;
    Focus(false);
    // Set before onQuit runs, so a quit requested from inside the callback returns at once.
    _quitRequested = true;
    if (onQuit) onQuit();
}

}  // namespace sdl
