#include "app/screens_dump.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_daily_reward.h"
#include "game/world/game_camera.h"
#include "game/world/house.h"
#include "game/world/savable_object.h"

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

// The current room's offer, in the shop's order.
Json Shop(engine::Scene* scene) {
    Json offer = Json::array();
    const game::House* house = scene ? scene->Services().Get<game::House>().Get() : nullptr;
    const game::GameCamera* camera = scene ? scene->Services().Get<game::GameCamera>().Get() : nullptr;
    if (!house || !camera || !camera->CurrentRoomData) return offer;
    for (const auto& ref : house->savableObjects) {
        const game::SavableObject* item = ref.Get();
        if (!item || !item->SoldInTheShop || item->room != camera->CurrentRoomData->roomRarity) continue;
        offer.push_back({{"id", item->UniqueId}, {"price", item->ShopPrice}, {"unlocked", item->state.Unlocked}});
    }
    return offer;
}

}  // namespace

void DumpScreens(Json& dump, engine::Scene* scene) {
    dump["counters"] = Counters(scene);
    dump["dailyReward"] = DailyReward(scene);
    dump["shop"] = Shop(scene);
}

}  // namespace app
