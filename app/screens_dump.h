#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace app {

// The dump's view of the game screens: what the counters show now, the daily reward's calendar
// the current room's shop, and the pet book while it is open.
void DumpScreens(nlohmann::ordered_json& dump, engine::Scene* scene);

}  // namespace app
