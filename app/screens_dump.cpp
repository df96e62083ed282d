#include "app/screens_dump.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_daily_reward.h"
#include "game/world/house.h"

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

Json DailyReward(engine::Scene* scene) {
    const game::PanelDailyReward* panel = scene ? scene->Services().Get<game::PanelDailyReward>().Get() : nullptr;
    const game::House* house = scene ? scene->Services().Get<game::House>().Get() : nullptr;
    if (!panel || !house) return Json::object();
    const double left = panel->SecondsLeft();
    return {{"day", house->rewardsCollected},
            {"available", panel->IsRewardAvailable()},
            {"secondsLeft", left < 0 ? Json(nullptr) : Json(std::round(left))}};
}

}  // namespace

void DumpScreens(Json& dump, engine::Scene* scene) {
    dump["counters"] = Counters(scene);
    dump["dailyReward"] = DailyReward(scene);
}

}  // namespace app
