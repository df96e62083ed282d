#pragma once
#include <string>
#include <string_view>

#include "core/result.h"
#include "game/world/saved_house.h"

namespace game {

// The saved game as JSON text. Keys are written in the document's fixed order; tick counts are
// exact 64-bit integers and floats use their shortest round-trip digits.
std::string WriteSaveDocument(const SavedHouse& house);

// Keys the text lacks keep their empty values and unknown keys are ignored, but a value of the
// wrong type or an integer out of its range fails the whole document as Corrupted, with the
// location of the first bad value: a game half read from a damaged file is worse than none.
core::Result<SavedHouse> ReadSaveDocument(std::string_view text);

}  // namespace game
