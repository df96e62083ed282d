#include "app/screens_dump.h"

#include "engine/scene/scene_object.h"
#include "game/screens/panel_currency.h"

namespace app {
namespace {
using Json = nlohmann::ordered_json;

Json Counters(const engine::Scene* scene) {
    Json counters = {{"coins", 0}, {"energy", 0}};
    bool coinsSeen = false, energySeen = false;
    for (const game::PanelCurrency* counter : game::PanelCurrency::Instances()) {
        if (&counter->Object().GetScene() != scene) continue;
        bool& seen = counter->currencyType == game::CurrencyType::Coins ? coinsSeen : energySeen;
        if (seen) continue;
        seen = true;
        counters[counter->currencyType == game::CurrencyType::Coins ? "coins" : "energy"] = counter->ShownAmount();
    }
    return counters;
}

}  // namespace

void DumpScreens(Json& dump, const engine::Scene* scene) { dump["counters"] = Counters(scene); }

}  // namespace app
