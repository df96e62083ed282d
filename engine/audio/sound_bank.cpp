/*
 * Builds a bank of sounds from JSON text and renders their samples on demand. Parse takes each
 * member of "sounds" through ReadEntry, which reads a base recipe and lays each variant over a
 * copy of it. ReadRecipe, ReadLayer and the smaller readers fill the structures and check ranges,
 * and the first error ends the parse. The results are `_entries` and, in the same shape,
 * `_rendered`, which starts out empty. Samples fills a place in it on first request and hands out
 * the shared buffer from then on; RenderAll does so for all of them ahead of time.
 */
#include "engine/audio/sound_bank.h"

#include <cmath>

#include "engine/audio/note_pitch.h"
#include "engine/audio/synthesizer.h"
#include "engine/scene/def_fields.h"
#include "platform/file_io.h"
#include "platform/json/json.h"

namespace engine::audio {
namespace {

using Json = platform::json::Json;

core::Error At(std::string_view path, const core::Error& inner) { return defs::AtPath(path, inner); }
// Returns an Unexpected, which converts to a Status as well as to a Result, so both kinds of
// reader can use it.
core::Unexpected Bad(std::string text) { return core::Fail(core::ErrorCode::Corrupted, "$: " + std::move(text)); }

// The count has to match exactly, so callers can index the result without checking its size.
core::Result<std::vector<float>> ReadNumbers(const Json& json, std::size_t count) {
    if (!json.is_array() || json.size() != count)
        return Bad("expected an array of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (std::size_t i = 0; i < count; ++i) {
        float v = 0;
        if (auto s = defs::ReadValue(json[i], v); !s) return core::Fail(At(defs::Element(i), s.error()));
        out.push_back(v);
    }
    return out;
}

core::Status ReadFilter(const Json& json, Filter& filter) {
    DefFields f(json);
    f.Choice("type", filter.type,
             {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}})
        .Read("freq", filter.freq)
        .Read("to", filter.to)
        .Read("q", filter.q);
    return f.Finish();
}

core::Status ReadRepeat(const Json& json, Repeat& r) {
    DefFields f(json);
    f.Read("count", r.count).Read("every", r.every).Read("pitch", r.pitch).Read("gain", r.gain);
    if (auto s = f.Finish(); !s) return s;
    // Finish goes first, so a count that did not read is reported as such and not as out of range.
    if (r.count < 1 || r.count > 64) return Bad("count must be 1 to 64");
    return {};
}

core::Status ReadScatter(const Json& json, Scatter& s) {
    DefFields f(json);
    f.Read("count", s.count).Read("over", s.over).Read("pitch", s.pitch).Read("gain", s.gain);
    if (auto status = f.Finish(); !status) return status;
    if (s.count < 1 || s.count > 256) return Bad("count must be 1 to 256");
    return {};
}

// Members read by the caller: a pair of numbers, an envelope, a tune.
template <class Fn>
core::Status Custom(DefFields& f, std::string_view key, Fn&& read) {
    const Json* member = f.Find(key);
    // The key is made known even when the member is absent or fails, so Finish does not depend on
    // what the document holds. An absent member leaves the caller's defaults alone.
    f.Allow(key);
    if (!member) return {};
    if (auto s = read(*member); !s) return core::Fail(At(defs::Member(key), s.error()));
    return {};
}

core::Status ReadLayer(const Json& json, Layer& layer) {
    DefFields f(json);
    f.Choice("wave", layer.wave,
             {{"sine", Wave::Sine},
              {"triangle", Wave::Triangle},
              {"saw", Wave::Saw},
              {"square", Wave::Square},
              {"noise", Wave::Noise},
              {"brown", Wave::Brown}})
        .Read("freq", layer.freq)
        .Read("to", layer.to)
        .Read("linear", layer.linearGlide)
        .Read("start", layer.start)
        .Read("length", layer.length)
        .Read("gain", layer.gain)
        .Read("beat", layer.beat)
        .Read("gate", layer.gate)
        .Read("sustain", layer.sustain);
    // From here on each step runs only while `status` is good, so the first error is the one
    // returned. Trouble with the plain members above surfaces at Finish, which has to come after
    // the Custom calls because they add their keys.
    core::Status status = Custom(f, "env", [&](const Json& j) -> core::Status {
        auto v = ReadNumbers(j, 4);
        if (!v) return core::Fail(v.error());
        layer.env = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        return {};
    });
    if (status)
        status = Custom(f, "vibrato", [&](const Json& j) -> core::Status {
            auto v = ReadNumbers(j, 2);
            if (!v) return core::Fail(v.error());
            layer.vibratoRate = (*v)[0];
            layer.vibratoDepth = (*v)[1];
            return {};
        });
    if (status)
        status = Custom(f, "tremolo", [&](const Json& j) -> core::Status {
            auto v = ReadNumbers(j, 2);
            if (!v) return core::Fail(v.error());
            layer.tremoloRate = (*v)[0];
            layer.tremoloDepth = (*v)[1];
            return {};
        });
    if (status)
        status = Custom(f, "partials", [&](const Json& j) -> core::Status {
            // [[1, 1], [2, 0.5]] gives two pairs. A pair with a third number fails in ReadNumbers
            // and is reported under its own index.
            if (!j.is_array() || j.empty()) return Bad("expected an array of [ratio, gain] pairs");
            for (std::size_t i = 0; i < j.size(); ++i) {
                auto v = ReadNumbers(j[i], 2);
                if (!v) return core::Fail(At(defs::Element(i), v.error()));
                layer.partials.emplace_back((*v)[0], (*v)[1]);
            }
            return {};
        });
    if (status)
        status = Custom(f, "notes", [&](const Json& j) -> core::Status {
            std::string text;
            if (auto s = defs::ReadValue(j, text); !s) return s;
            std::string_view bad;
            auto notes = ParseNotes(text, bad);
            // `bad` is a view into `text`, so it is copied into the message while `text` is still
            // alive.
            if (!notes) return Bad("cannot read the note \"" + std::string(bad) + "\"");
            layer.notes = std::move(*notes);
            return {};
        });
    if (status) status = Custom(f, "filter", [&](const Json& j) { return ReadFilter(j, layer.filter); });
    if (status) status = Custom(f, "repeat", [&](const Json& j) { return ReadRepeat(j, layer.repeat); });
    if (status) status = Custom(f, "scatter", [&](const Json& j) { return ReadScatter(j, layer.scatter); });
    if (!status) return status;
    if (auto s = f.Finish(); !s) return s;
    // These checks look at the finished layer, whether a value came from the document or is a
    // default. The !(x > 0) form refuses NaN along with zero and negative numbers.
    if (!(layer.freq > 0) || layer.freq > 20000) return Bad("freq must be above 0 and at most 20000");
    if (layer.start < 0 || layer.length < 0 || !(layer.beat > 0) || !(layer.gate > 0) || layer.gate > 1)
        return Bad("start and length must not be negative; beat above 0; gate above 0 and at most 1");
    return {};
}

// Reads the members of a recipe present in `json` over `recipe`; `allowed` are the entry's own.
core::Status ReadRecipe(const Json& json, SoundRecipe& recipe, std::initializer_list<std::string_view> allowed) {
    DefFields f(json);
    // Starting from the recipe's own seed lets a variant without "seed" keep the one of its base.
    int seed = static_cast<int>(recipe.seed);
    f.Read("duration", recipe.duration)
        .Read("level", recipe.level)
        .Read("loop", recipe.loop)
        .Read("pitch", recipe.pitch)
        .Read("seed", seed);
    // The caller reads these through a DefFields of its own; they are named here so that this
    // one's Finish knows them as well.
    for (std::string_view key : allowed) f.Allow(key);
    core::Status status = Custom(f, "layers", [&](const Json& j) -> core::Status {
        if (!j.is_array() || j.empty()) return Bad("expected an array of layers");
        // Layers are replaced as a whole, not merged: a variant with "layers" drops those of the
        // base, and one without keeps them.
        recipe.layers.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            Layer layer;
            if (auto s = ReadLayer(j[i], layer); !s) return core::Fail(At(defs::Element(i), s.error()));
            recipe.layers.push_back(std::move(layer));
        }
        return {};
    });
    if (!status) return status;
    if (auto s = f.Finish(); !s) return s;
    // The conversion to unsigned wraps, so a seed of -1 becomes 4294967295.
    recipe.seed = static_cast<std::uint32_t>(seed);
    // For a variant these limits apply to the merged recipe, inherited values included.
    if (!(recipe.duration > 0) || recipe.duration > 60) return Bad("duration must be above 0 and at most 60");
    if (!(recipe.level > 0) || recipe.level > 1) return Bad("level must be above 0 and at most 1");
    if (!(recipe.pitch > 0) || recipe.pitch > 8) return Bad("pitch must be above 0 and at most 8");
    return {};
}

core::Result<SoundEntry> ReadEntry(const std::string& name, const Json& json) {
    SoundEntry entry;
    entry.name = name;
    DefFields f(json);
    f.Read("house", entry.house).Read("positional", entry.positional).Read("music", entry.music);
    SoundRecipe base;
    if (auto s = ReadRecipe(json, base, {"house", "positional", "music", "variants"}); !s) return core::Fail(s.error());
    // The base needs layers even when each variant brings its own, because it is checked before
    // the variants are looked at.
    if (base.layers.empty()) return core::Fail(At(defs::Member("layers"), {core::ErrorCode::Corrupted, "$: missing"}));
    const Json* variants = f.Find("variants");
    if (!variants) {
        // Without "variants" the base is the only variant, so an entry that was read has at least
        // one. With them, the base serves just as a starting point and is not in the list itself.
        entry.variants.push_back(base);
    } else if (!variants->is_array() || variants->empty()) {
        return core::Fail(
            At(defs::Member("variants"), {core::ErrorCode::Corrupted, "$: expected an array of variants"}));
    } else {
        for (std::size_t i = 0; i < variants->size(); ++i) {
            // Each variant starts from a fresh copy, so none inherits from the one before. With
            // pitch 1 in the base, 1.2 in the first variant and none in the second, the second has
            // 1.
            SoundRecipe variant = base;
            if (auto s = ReadRecipe((*variants)[i], variant, {}); !s)
                return core::Fail(At(defs::Member("variants") + defs::Element(i), s.error()));
            entry.variants.push_back(std::move(variant));
        }
    }
    return entry;
}

}  // namespace

core::Result<SoundBank> SoundBank::Parse(std::string_view text) {
    auto json = platform::json::Parse(text);
    if (!json) return core::Fail(json.error());
    const Json* sounds = json->is_object() && json->contains("sounds") ? &(*json)["sounds"] : nullptr;
    if (!sounds || !sounds->is_object()) return Bad("expected an object with the object \"sounds\"");
    SoundBank bank;
    for (const auto& [name, value] : sounds->items()) {
        auto entry = ReadEntry(name, value);
        if (!entry) return core::Fail(At(".sounds" + defs::Member(name), entry.error()));
        bank._entries.push_back(std::move(*entry));
    }
    // Samples uses an entry's place in `_entries` and the variant number as indexes into
    // `_rendered`, so the two must keep the same shape; sizing waits until the last entry is in.
    bank._rendered.resize(bank._entries.size());
    for (std::size_t i = 0; i < bank._entries.size(); ++i) bank._rendered[i].resize(bank._entries[i].variants.size());
    return bank;
}

core::Result<SoundBank> SoundBank::Load(const std::filesystem::path& file) {
    auto text = platform::ReadFile(file);
    if (!text) return core::Fail(text.error());
    auto bank = Parse(*text);
    // The error code is kept, and the file's name without its directories goes in front of the
    // detail.
    if (!bank) return core::Fail(bank.error().code, file.filename().string() + ": " + bank.error().detail);
    return bank;
}

const SoundEntry* SoundBank::Find(std::string_view name) const {
    // The pointer returned leads into `_entries`, which is what Samples needs to work out the
    // entry's index.
    for (const SoundEntry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

platform::AudioSamples SoundBank::Samples(const SoundEntry& entry, std::size_t variant) {
    // Membership is decided by address, so a copy of an entry does not qualify, however equal it
    // is.
    NESTLING_ASSERT(&entry >= _entries.data() && &entry < _entries.data() + _entries.size(),
                    "the entry belongs to this bank");
    const auto index = static_cast<std::size_t>(&entry - _entries.data());
    if (variant >= entry.variants.size()) return nullptr;
    platform::AudioSamples& samples = _rendered[index][variant];
    // Null means not rendered yet: make_shared gives a non-null pointer even for a sound without
    // samples, so that one is not rendered again.
    if (!samples)
        samples = std::make_shared<const std::vector<float>>(
            Render(entry.variants[variant], platform::IAudioOutput::kSampleRate));
    return samples;
}

void SoundBank::RenderAll() {
    // The returned buffers can be dropped here, since the bank keeps its own share of each.
    for (const SoundEntry& entry : _entries)
        for (std::size_t v = 0; v < entry.variants.size(); ++v) Samples(entry, v);
}

}  // namespace engine::audio
