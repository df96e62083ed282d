#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace ads {

// A node of a tree of per-frame steps: a leaf step, or a group with its list of children.
struct PlayerLoopSystem {
    std::string type;
    std::optional<std::vector<PlayerLoopSystem>> subSystemList;
};

struct PlayerLoopSystemUtils {
    // Depth first: a child is dropped when its list ends up empty, or when it is a leaf that
    // `shouldKeep` refuses. A loop with nothing left has no list at all.
    static void Cleanup(PlayerLoopSystem& loop, const std::function<bool(const std::string&)>& shouldKeep);
};

// Freezes the game while a full-screen view of the module's own is up: game time stops, while
// real time, frames and the tasks waiting on them go on. Dispose gives the game its time back,
// once.
class GamePauser {
public:
    static GamePauser Pause(core::Clock& clock);
    void Dispose();

private:
    GamePauser(core::Clock& clock, float savedScale) : _clock(&clock), _savedScale(savedScale) {}
    core::Clock* _clock;
    float _savedScale;
    bool _disposed = false;
};

}  // namespace ads
