/*
 * Reads note names and whole tunes from text. ParseNotes cuts the text into tokens, splits off the
 * beats and hands each pitch to NoteFrequency, which goes from name to semitone number to hertz.
 * The first token that does not read ends the parse, and `badToken` then views it inside the
 * caller's text.
 */
#include "engine/audio/note_pitch.h"

#include <charconv>
#include <cmath>

namespace engine::audio {

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + i, end, octave);
    if (ec != std::errc() || ptr != end || i == name.size() || octave < 0 || octave > 9) return std::nullopt;
    // Semitones are numbered so that A4 is 69: 12 * 5 + 9. An accidental may cross the octave: Cb4
    // gives 60 - 1 = 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string_view& badToken) {
    std::vector<Note> notes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t') {
            ++pos;
            continue;
        }
        std::size_t end = text.find_first_of(" \n\t", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        if (token == "|") continue;
        badToken = token;
        Note note;
        std::string_view pitches = token;
        if (auto colon = token.find(':'); colon != std::string_view::npos) {
            pitches = token.substr(0, colon);
            const std::string_view beats = token.substr(colon + 1);
            auto [ptr, ec] = std::from_chars(beats.data(), beats.data() + beats.size(), note.beats);
            // The test is written as !(beats > 0) so that a NaN, which compares false, is refused
            // too.
            if (ec != std::errc() || ptr != beats.data() + beats.size() || !(note.beats > 0) || note.beats > 64)
                return std::nullopt;
        }
        if (pitches != "r") {
            std::size_t p = 0;
            // With <= the loop runs once more after a trailing "+", so "C5+" fails on an empty
            // name instead of passing as "C5".
            while (p <= pitches.size()) {
                std::size_t plus = pitches.find('+', p);
                if (plus == std::string_view::npos) plus = pitches.size();
                auto freq = NoteFrequency(pitches.substr(p, plus - p));
                if (!freq) return std::nullopt;
                note.freqs.push_back(*freq);
                p = plus + 1;
            }
        }
        notes.push_back(std::move(note));
    }
    badToken = {};
    return notes;
}

}  // namespace engine::audio
