#include "backends/sdl/sdl_input.h"

#include "backends/sdl/output_fit.h"
#include "backends/sdl/sdl_window.h"

namespace sdl {

using Type = engine::PointerEvent::Type;

PointerMapping PointerMapping::Of(const SdlWindow& window) {
    return {window.WindowSize(), window.OutputSize(), window.Logical()};
}

core::Vec2 PointerMapping::WindowToLogical(float x, float y) const {
    const float toOutputX =
        WindowSize.x > 0 ? static_cast<float>(OutputSize.x) / static_cast<float>(WindowSize.x) : 1;
    const float toOutputY =
        WindowSize.y > 0 ? static_cast<float>(OutputSize.y) / static_cast<float>(WindowSize.y) : 1;
    return OutputFit::Fit(OutputSize.x, OutputSize.y, Logical).ToLogical({x * toOutputX, y * toOutputY});
}

void SdlInput::Poll(const SdlWindow& window) {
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
            if (down == _mouseHeld) break;
            _mouseHeld = down;
            _mousePosition = _mapping.WindowToLogical(static_cast<float>(b.x), static_cast<float>(b.y));
            Pointer(down ? Type::Down : Type::Up, 0, _mousePosition);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) break;
            _mousePosition = _mapping.WindowToLogical(static_cast<float>(event.motion.x),
                                                      static_cast<float>(event.motion.y));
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
                case SDL_WINDOWEVENT_CLOSE:
                    Quit();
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
            Quit();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                Quit();
                break;
            }
            if (OnKey) OnKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

void SdlInput::Finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // Touches SDL makes up from the mouse: the mouse itself is already touch 0.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    const core::Vec2 position = _mapping.WindowToLogical(f.x * static_cast<float>(_mapping.WindowSize.x),
                                                           f.y * static_cast<float>(_mapping.WindowSize.y));
    int slot = -1;
    for (int i = 0; i < static_cast<int>(_fingers.size()); ++i) {
        const auto& s = _fingers[static_cast<std::size_t>(i)];
        if (s && s->Device == f.touchId && s->Finger == f.fingerId) slot = i;
    }
    if (type == SDL_FINGERDOWN) {
        if (slot >= 0) type = SDL_FINGERMOTION;  // a repeated press: keep the touch it has
        // While the mouse holds touch 0, fingers start from 1.
        for (int i = _mouseHeld ? 1 : 0; slot < 0 && i < static_cast<int>(_fingers.size()); ++i)
            if (!_fingers[static_cast<std::size_t>(i)]) slot = i;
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
            s->Position = position;
            Pointer(Type::Move, slot, position);
            break;
        default:
            s.reset();
            Pointer(Type::Up, slot, position);
            break;
    }
}

void SdlInput::Pointer(Type type, int touchId, core::Vec2 position) {
    if (OnPointer) OnPointer(engine::PointerEvent{type, touchId, position});
}

void SdlInput::ReleaseAll() {
    if (_mouseHeld) {
        _mouseHeld = false;
        Pointer(Type::Up, 0, _mousePosition);
    }
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingers[i]) continue;
        const core::Vec2 position = _fingers[i]->Position;
        _fingers[i].reset();
        Pointer(Type::Up, static_cast<int>(i), position);
    }
}

void SdlInput::Focus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    if (!hasFocus) ReleaseAll();
    _hasFocus = hasFocus;
    if (OnFocus) OnFocus(hasFocus);
}

void SdlInput::Quit() {
    if (_quitRequested) return;
    Focus(false);
    _quitRequested = true;
    if (OnQuit) OnQuit();
}

}  // namespace sdl
