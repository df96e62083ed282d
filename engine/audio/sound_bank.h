#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "engine/audio/sound_recipe.h"
#include "platform/audio/audio_output.h"

namespace engine::audio {

// One named sound as authored: its variants, and how the game treats it.
struct SoundEntry {
    std::string name;
    std::vector<SoundRecipe> variants;
    bool house = false;       // plays on the house's bus
    bool positional = false;  // placed left or right by where in the world it plays
    bool music = false;       // follows the player's music switch
};

// The authored sounds (content/sounds.json), rendered at IAudioOutput::kSampleRate on first use
// and kept, so a sound costs nothing until it is played and nothing the second time.
//
//   { "sounds": { "NAME": { "house": true, "duration": 0.3, "level": 0.5, "layers": [ ... ],
//                           "variants": [ {}, { "pitch": 1.12 } ] } } }
//
// An entry is one recipe (duration, level, loop, seed, layers) and its variants: each variant is
// that recipe with its own members put over it (none: one variant, the recipe itself). Every
// member a recipe or layer does not know is an error naming its $.path.
class SoundBank {
public:
    static core::Result<SoundBank> Parse(std::string_view json);
    static core::Result<SoundBank> Load(const std::filesystem::path& file);

    const std::vector<SoundEntry>& Entries() const { return _entries; }
    const SoundEntry* Find(std::string_view name) const;

    // Main thread only.
    platform::AudioSamples Samples(const SoundEntry& entry, std::size_t variant);
    // Renders every variant not rendered yet.
    void RenderAll();

private:
    std::vector<SoundEntry> _entries;
    std::vector<std::vector<platform::AudioSamples>> _rendered;  // by entry, then variant
};

}  // namespace engine::audio
