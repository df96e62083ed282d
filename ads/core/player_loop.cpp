/*
 * Prunes trees of per-frame steps and freezes game time. A pause saves the clock's scale before
 * setting it to 0, and disposing of it writes the saved value back: a game paused at 0.5 resumes
 * at 0.5, not at 1.
 */
#include "ads/core/player_loop.h"

#include "core/clock.h"

namespace ads {

void PlayerLoopSystemUtils::Cleanup(PlayerLoopSystem& loop, const std::function<bool(const std::string&)>& shouldKeep) {
    if (!loop.subSystemList) return;
    // Survivors move to a new list, so nothing is erased from the list being walked.
    std::vector<PlayerLoopSystem> kept;
    for (PlayerLoopSystem& child : *loop.subSystemList) {
        Cleanup(child, shouldKeep);
        const bool drop = child.subSystemList ? child.subSystemList->empty() : !shouldKeep(child.type);
        if (!drop) kept.push_back(std::move(child));
    }
    if (kept.empty())
        loop.subSystemList.reset();
    else
        loop.subSystemList = std::move(kept);
}

GamePauser GamePauser::Pause(core::Clock& clock) {
    GamePauser pauser(clock, clock.TimeScale());
    clock.SetTimeScale(0);
    return pauser;
}

void GamePauser::Dispose() {
    // A second call must not overwrite a scale that was set after the first.
    if (_disposed) return;
    _disposed = true;
    _clock->SetTimeScale(_savedScale);
}

}  // namespace ads
