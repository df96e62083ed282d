// The synthesized sounds: rendering the authored recipes, and one device callback of mixing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/audio/synthesizer.h"
#include "platform/audio/audio_mixer.h"

namespace {

engine::audio::SoundBank LoadBank() {
    auto bank = engine::audio::SoundBank::Load(NESTLING_SOURCE_DIR "/content/sounds.json");
    if (!bank) std::abort();
    return std::move(*bank);
}

// Every variant of every sound, as a start that rendered them all would pay.
void BM_RenderEverySound(benchmark::State& state) {
    const engine::audio::SoundBank bank = LoadBank();
    for (auto _ : state)
        for (const auto& entry : bank.Entries())
            for (const auto& recipe : entry.variants)
                benchmark::DoNotOptimize(engine::audio::Render(recipe, platform::IAudioOutput::kSampleRate));
}
BENCHMARK(BM_RenderEverySound)->Unit(benchmark::kMillisecond);

// The house music: what the first frame of the desktop game renders.
void BM_RenderHouseMusic(benchmark::State& state) {
    const engine::audio::SoundBank bank = LoadBank();
    const auto* music = bank.Find("HouseGameplayMusicLoop");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::audio::Render(music->variants[0], platform::IAudioOutput::kSampleRate));
}
BENCHMARK(BM_RenderHouseMusic)->Unit(benchmark::kMillisecond);

// One 512-frame callback with 32 voices playing.
void BM_MixCallback(benchmark::State& state) {
    std::vector<float> clip(44100, 0.1f);
    auto mixer = std::make_unique<platform::AudioMixer>();
    for (int slot = 0; slot < 32; ++slot) {
        platform::MixerCommand c;
        c.slot = slot;
        c.kind = platform::MixerCommand::Kind::Create;
        c.samples = clip.data();
        c.frames = static_cast<std::int64_t>(clip.size());
        mixer->Apply(c);
        c.kind = platform::MixerCommand::Kind::Loop;
        c.flag = true;
        mixer->Apply(c);
        c.kind = platform::MixerCommand::Kind::Play;
        c.serial = static_cast<std::uint32_t>(slot + 1);
        mixer->Apply(c);
    }
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        mixer->Render(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixCallback)->Unit(benchmark::kMicrosecond);

}  // namespace
