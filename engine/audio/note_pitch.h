#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine::audio {

// The frequency of a note name in equal temperament, A4 = 440 Hz: "C4", "F#5", "Bb3".
std::optional<float> NoteFrequency(std::string_view name);

// A tune written as notes separated by blanks: "C5 E5 G5:2 r C5+E5+G5:4 |". A note lasts one
// beat unless ":beats" follows; "+" joins the notes of a chord; "r" is a rest; "|" marks a bar
// and is ignored. Nothing when a token does not read.
std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string_view& badToken);

}  // namespace engine::audio
