/*
 * Writes each mixer command as a line of text and moves the mixer on by the clock instead of a
 * sound device. Submit adds the command's line to `calls` and then applies it to the mixer.
 * CatchUp renders the frames that have gone by on the unscaled clock since the last render, and as
 * the base class runs it before its calls, a change takes effect at the frame the clock has
 * reached.
 */
#include "platform/audio/null_audio_output.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace platform {
namespace {

std::int64_t FramesAt(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * IAudioOutput::kSampleRate));
}

// "%g" keeps six significant digits and drops trailing zeros, so 0.50 gives "0.5" and -80 gives
// "-80". Text this short fits the buffer with room to spare.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Seconds(std::int64_t frames) { return Number(static_cast<double>(frames) / IAudioOutput::kSampleRate); }

const char* BusName(AudioBus bus) { return bus == AudioBus::House ? "house" : "main"; }

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal plus a temporary string
// in optimised builds.
std::string Describe(const MixerCommand& c) {
    std::string text;
    auto add = [&](std::string_view word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    auto voice = [&] { add(std::to_string(c.voice)); };
    switch (c.kind) {
        case MixerCommand::Kind::Clip:
            add("clip");
            add(Seconds(c.frames));
            // Appended directly, since add would put a space before the unit: "0.35s", not "0.35
            // s".
            text += 's';
            break;
        case MixerCommand::Kind::Create:
            add("voice");
            voice();
            add(BusName(c.bus));
            break;
        case MixerCommand::Kind::Destroy:
            add("destroy");
            voice();
            break;
        case MixerCommand::Kind::Play:
            add("play");
            voice();
            // Delay and offset show up only when positive, so a plain start reads "play 1".
            if (c.delayFrames > 0) {
                add("after");
                add(Seconds(c.delayFrames));
            }
            if (c.fromFrame > 0) {
                add("from");
                add(Seconds(c.fromFrame));
            }
            break;
        case MixerCommand::Kind::Loop:
            add("loop");
            voice();
            add(c.flag ? "1" : "0");
            break;
        case MixerCommand::Kind::Stop:
            add("stop");
            voice();
            break;
        case MixerCommand::Kind::Pause:
            add("pause");
            voice();
            break;
        case MixerCommand::Kind::Resume:
            add("resume");
            voice();
            break;
        case MixerCommand::Kind::Volume:
            add("volume");
            voice();
            add(Number(c.value));
            break;
        case MixerCommand::Kind::Mute:
            add("mute");
            voice();
            add(c.flag ? "1" : "0");
            break;
        case MixerCommand::Kind::Pan:
            add("pan");
            voice();
            add(Number(c.value));
            break;
        case MixerCommand::Kind::Master:
            add("master");
            add(Number(c.value));
            break;
        case MixerCommand::Kind::Bus:
            add("bus");
            add(BusName(c.bus));
            add(Number(c.value));
            break;
    }
    return text;
}

}  // namespace

// Counts from the clock's present time, so what passed before construction is not rendered.
NullAudioOutput::NullAudioOutput(const core::Clock& clock)
    : _clock(clock), _framesDone(FramesAt(clock.UnscaledTime())) {}

void NullAudioOutput::Submit(const MixerCommand& command) {
    calls.push_back(Describe(command));
    _mixer.Apply(command);
}

void NullAudioOutput::CatchUp() const {
    // Converts the total time, not the step since the last call, so rounding errors do not add up
    // over many small steps.
    const std::int64_t now = FramesAt(_clock.UnscaledTime());
    // Several calls at one clock time render once, and _framesDone never goes back.
    if (now <= _framesDone) return;
    _mixer.Render(nullptr, now - _framesDone);
    _framesDone = now;
}

}  // namespace platform
