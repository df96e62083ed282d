#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/math.h"
#include "engine/scene/scene.h"

namespace app {

// The lab's screens as a script sees them: targets `cell:N` (the Nth cell of the growing screen,
// as `dump` lists them) and `board:N` (cell N of the discovery board, with the piece in it), and
// the dump's `laboratory`, `formulaBook`, `board` and `cells` while their screens are open, and
// `buttons`, the paths of the buttons a tap can press now.
std::optional<core::Vec2> LabTargetScreenPoint(const engine::Scene& scene, const std::string& target,
                                               std::string& error);
bool IsLabTarget(const std::string& target);
void AddLabDump(const engine::Scene& scene, nlohmann::ordered_json& dump);

}  // namespace app
