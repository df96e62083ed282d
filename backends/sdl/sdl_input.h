#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/input/pointer_input.h"
#include "engine/render/screen.h"

namespace sdl {

class SdlWindow;

// How window positions (points) become logical pixels: through the real output size and the
// same fitted placement the drawer uses.
struct PointerMapping {
    SDL_Point windowSize{414, 896};
    SDL_Point outputSize{414, 896};
    engine::Screen logical;

    static PointerMapping Of(const SdlWindow& window);
    core::Vec2 WindowToLogical(float x, float y) const;
};

// Turns SDL events into the engine's input. The left mouse button is touch 0; fingers take the
// lowest free touch ids, so the first finger is touch 0 too. The mouse events SDL makes up from
// touches are dropped, so a touch is never reported twice. Losing focus releases whatever is held;
// each loss is reported once, however many events announce it. Closing the window reports focus
// lost first, then quit, each once. No key quits: small children press keys.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    std::function<void(const engine::PointerEvent&)> onPointer;
    std::function<void(bool hasFocus)> onFocus;
    std::function<void()> onQuit;
    // SDL's key name ("F1", "D", "Space") of each key press; repeats are not reported.
    std::function<void(const std::string& key)> onKey;
    // The window's picture may have been lost or resized (shown, exposed, restored, resized).
    std::function<void()> onExposed;

    // Handles every pending event, mapped for the window as it is now.
    void Poll(const SdlWindow& window);
    // One event; what Poll does for each.
    void Handle(const SDL_Event& event);
    // Focus lost (once), then quit (once): what closing the window does.
    void RequestQuit();

    // From now on the move to the background is handled the moment SDL announces it, from an event
    // watch, not when the queue is next polled: on Android the process may be suspended right after
    // the announcement. The watch may run on another thread and holds Guard() while it handles the
    // event, so whoever runs the game holds Guard() too. Stops when this object is destroyed.
    void WatchBackground();
    std::recursive_mutex& Guard() { return _guard; }

    void SetMapping(const PointerMapping& mapping) { _mapping = mapping; }
    const PointerMapping& Mapping() const { return _mapping; }
    bool HasFocus() const { return _hasFocus; }
    bool QuitRequested() const { return _quitRequested; }

private:
    void Pointer(engine::PointerEvent::Type type, int touchId, core::Vec2 position);
    void Focus(bool hasFocus);
    static int SDLCALL Watch(void* self, SDL_Event* event);
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type);
    // A touch that is held when focus goes would otherwise stay down: its release never comes.
    void ReleaseAll();

    struct FingerSlot {
        SDL_TouchID device;
        SDL_FingerID finger;
        core::Vec2 position;
    };
    PointerMapping _mapping;
    bool _mouseHeld = false;
    core::Vec2 _mousePosition;
    std::array<std::optional<FingerSlot>, engine::PointerInput::kMaxTouches> _fingers{};
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _watching = false;
    std::recursive_mutex _guard;
};

}  // namespace sdl
