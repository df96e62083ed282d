#pragma once
#include <SDL.h>

#include <memory>
#include <mutex>
#include <vector>

#include "core/result.h"
#include "platform/audio/mixer_output.h"

namespace sdl {

// The game's sound on the default SDL audio device: stereo float at IAudioOutput::kSampleRate
// (SDL converts if the device wants otherwise). The main thread queues each change; the device's
// callback takes the queue when the lock is free at once, never waiting and never allocating,
// then mixes.
class SdlAudioOutput final : public platform::MixerOutput {
public:
    // Unavailable when SDL has no audio device to open.
    static core::Result<std::unique_ptr<SdlAudioOutput>> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsHeard() const override { return true; }
    // Frames the callback has mixed so far (tests).
    std::int64_t MixedFrames() const;

private:
    SdlAudioOutput();
    void Submit(const platform::MixerCommand& command) override;
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID _device = 0;
    std::mutex _queueLock;
    std::vector<platform::MixerCommand> _queued;  // guarded by _queueLock
    std::vector<platform::MixerCommand> _taken;   // the callback's own
    std::atomic<std::int64_t> _mixedFrames{0};
};

}  // namespace sdl
