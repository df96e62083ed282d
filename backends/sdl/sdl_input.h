#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/input/pointer_input.h"
#include "engine/render/screen.h"

namespace sdl {

class SdlWindow;

// How window positions (points) become logical pixels: through the real output size and the
// same fitted placement the drawer uses.
struct PointerMapping {
    SDL_Point WindowSize{414, 896};
    SDL_Point OutputSize{414, 896};
    engine::Screen Logical;

    static PointerMapping Of(const SdlWindow& window);
    core::Vec2 WindowToLogical(float x, float y) const;
};

// Turns SDL events into the engine's input. The left mouse button is touch 0; fingers take the
// lowest free touch ids, so the first finger is touch 0 too. The mouse events SDL makes up from
// touches are dropped, so a touch is never reported twice. Losing focus releases whatever is held.
// Closing the window or pressing Escape reports focus lost first, then quit, each once.
class SdlInput {
public:
    std::function<void(const engine::PointerEvent&)> OnPointer;
    std::function<void(bool hasFocus)> OnFocus;
    std::function<void()> OnQuit;
    // SDL's key name ("F1", "D", "Space") of each key press; repeats are not reported.
    std::function<void(const std::string& key)> OnKey;

    // Handles every pending event, mapped for the window as it is now.
    void Poll(const SdlWindow& window);
    // One event; what Poll does for each.
    void Handle(const SDL_Event& event);

    void SetMapping(const PointerMapping& mapping) { _mapping = mapping; }
    const PointerMapping& Mapping() const { return _mapping; }
    bool HasFocus() const { return _hasFocus; }
    bool QuitRequested() const { return _quitRequested; }

private:
    void Pointer(engine::PointerEvent::Type type, int touchId, core::Vec2 position);
    void Focus(bool hasFocus);
    void Quit();
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type);
    // A touch that is held when focus goes would otherwise stay down: its release never comes.
    void ReleaseAll();

    struct FingerSlot {
        SDL_TouchID Device;
        SDL_FingerID Finger;
        core::Vec2 Position;
    };
    PointerMapping _mapping;
    bool _mouseHeld = false;
    core::Vec2 _mousePosition;
    std::array<std::optional<FingerSlot>, engine::PointerInput::kMaxTouches> _fingers{};
    bool _hasFocus = true;
    bool _quitRequested = false;
};

}  // namespace sdl
