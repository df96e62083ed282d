#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/audio/mixer_output.h"

namespace platform {

// An output nobody hears: the voices move on with the game clock's real time, so a one-shot ends
// and a loop's playback time grows exactly as they would on a device, and every change is recorded.
class NullAudioOutput final : public MixerOutput {
public:
    explicit NullAudioOutput(const core::Clock& clock);

    bool IsHeard() const override { return false; }

    // Each change as a line: "clip 1 0.35s", "voice 1 house", "play 1 after 0.5 from 2",
    // "loop 1 1", "stop 1", "pause 1", "resume 1", "volume 1 0.5", "mute 1 1", "pan 1 -0.25",
    // "master 0", "bus house -80", "destroy 1".
    std::vector<std::string> calls;

private:
    void Submit(const MixerCommand& command) override;
    void CatchUp() const override;

    const core::Clock& _clock;
    mutable std::int64_t _framesDone;
};

}  // namespace platform
