#include "platform/audio/null_audio_output.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

std::int64_t FramesAt(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * IAudioOutput::kSampleRate));
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Seconds(std::int64_t frames) { return Number(static_cast<double>(frames) / IAudioOutput::kSampleRate); }

const char* BusName(AudioBus bus) { return bus == AudioBus::House ? "house" : "main"; }

std::string Describe(const MixerCommand& c) {
    const std::string v = " " + std::to_string(c.voice);
    switch (c.kind) {
        case MixerCommand::Kind::Clip:
            return "clip " + Seconds(c.frames) + "s";
        case MixerCommand::Kind::Create:
            return "voice" + v + " " + BusName(c.bus);
        case MixerCommand::Kind::Destroy:
            return "destroy" + v;
        case MixerCommand::Kind::Play: {
            std::string text = "play" + v;
            if (c.delayFrames > 0) text += " after " + Seconds(c.delayFrames);
            if (c.fromFrame > 0) text += " from " + Seconds(c.fromFrame);
            return text;
        }
        case MixerCommand::Kind::Loop:
            return "loop" + v + (c.flag ? " 1" : " 0");
        case MixerCommand::Kind::Stop:
            return "stop" + v;
        case MixerCommand::Kind::Pause:
            return "pause" + v;
        case MixerCommand::Kind::Resume:
            return "resume" + v;
        case MixerCommand::Kind::Volume:
            return "volume" + v + " " + Number(c.value);
        case MixerCommand::Kind::Mute:
            return "mute" + v + (c.flag ? " 1" : " 0");
        case MixerCommand::Kind::Pan:
            return "pan" + v + " " + Number(c.value);
        case MixerCommand::Kind::Master:
            return "master " + Number(c.value);
        case MixerCommand::Kind::Bus:
            return std::string("bus ") + BusName(c.bus) + " " + Number(c.value);
    }
    return "?";
}

}  // namespace

NullAudioOutput::NullAudioOutput(const core::Clock& clock)
    : _clock(clock), _framesDone(FramesAt(clock.UnscaledTime())) {}

void NullAudioOutput::Submit(const MixerCommand& command) {
    calls.push_back(Describe(command));
    _mixer.Apply(command);
}

void NullAudioOutput::CatchUp() const {
    const std::int64_t now = FramesAt(_clock.UnscaledTime());
    if (now <= _framesDone) return;
    _mixer.Render(nullptr, now - _framesDone);
    _framesDone = now;
}

}  // namespace platform
