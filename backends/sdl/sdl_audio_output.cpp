#include "backends/sdl/sdl_audio_output.h"

#include <string>

namespace sdl {
namespace {
// About 12 ms a callback: short enough that a tap's sound follows the tap.
constexpr Uint16 kCallbackFrames = 512;
// Room for a burst of changes, so that the queue grows only when a frame makes very many.
constexpr std::size_t kQueueCapacity = 4096;
}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    _queued.reserve(kQueueCapacity);
    _taken.reserve(kQueueCapacity);
}

core::Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return core::Fail(core::ErrorCode::Unavailable, std::string("no audio: ") + SDL_GetError());
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = output.get();
    SDL_AudioSpec have{};
    output->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output->_device == 0) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return core::Fail(core::ErrorCode::Unavailable, "no audio device: " + reason);
    }
    SDL_PauseAudioDevice(output->_device, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a callback in progress, so the mixer and the clips it reads go after it.
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::int64_t SdlAudioOutput::MixedFrames() const { return _mixedFrames.load(std::memory_order_acquire); }

void SdlAudioOutput::Submit(const platform::MixerCommand& command) {
    std::lock_guard held(_queueLock);
    _queued.push_back(command);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::Mix(float* out, int frames) {
    // Swapping keeps both vectors' storage, so nothing here allocates; a busy lock only delays
    // the changes to the next callback.
    if (_queueLock.try_lock()) {
        _taken.swap(_queued);
        _queueLock.unlock();
        for (const platform::MixerCommand& command : _taken) _mixer.Apply(command);
        _taken.clear();
    }
    _mixer.Render(out, frames);
    _mixedFrames.fetch_add(frames, std::memory_order_release);
}

}  // namespace sdl
