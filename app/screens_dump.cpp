/*
 * Adds the state of the game screens to a JSON dump, read from the live scene. DumpScreens calls
 * one helper per section, and each finds its panel, house or camera anew through the scene. Where
 * these are absent, a scene pointer of null included, the section gets an empty or zero value,
 * except for the pet book, which is left out. The JSON type keeps its keys in the order they were
 * added, so the order of the calls is the order in the output.
 */
#include "app/screens_dump.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/screens/panel_currency.h"
#include "game/screens/panel_daily_reward.h"
#include "game/screens/panel_pet_book.h"
#include "game/screens/panel_pet_book_element.h"
#include "game/world/developed_stage.h"
#include "game/world/game_camera.h"
#include "game/world/grow_formula.h"
#include "game/world/growing_animal.h"
#include "game/world/house.h"
#include "game/world/savable_object.h"

namespace app {
namespace {
using Json = nlohmann::ordered_json;

Json Counters(const engine::Scene* scene) {
    // Both keys are set beforehand, so they are present even when no counter is found.
    Json counters = {{"coins", 0}, {"energy", 0}};
    bool coinsSeen = false, energySeen = false;
    for (const game::PanelCurrency* counter : game::PanelCurrency::Instances()) {
        // The list of counters is not tied to one scene, so those of other scenes are skipped.
        // With a null scene none can match.
        if (&counter->Object().GetScene() != scene) continue;
        // A reference to the flag of this counter's currency: the first counter of each kind is
        // the one reported. Whatever is not coins goes under energy.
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
    // A negative value is written as null; others are rounded to whole seconds, so 83.6 becomes
    // 84.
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
    // Without a current room there is nothing to compare the items with, so the offer stays an
    // empty array.
    if (!house || !camera || !camera->CurrentRoomData) return offer;
    for (const auto& ref : house->savableObjects) {
        const game::SavableObject* item = ref.Get();
        if (!item || !item->SoldInTheShop || item->room != camera->CurrentRoomData->roomRarity) continue;
        offer.push_back({{"id", item->UniqueId}, {"price", item->ShopPrice}, {"unlocked", item->state.Unlocked}});
    }
    return offer;
}

// The kinds the open book lists, in its order: how many animals of each the house has, and the
// stage of the most grown one (none while there is no animal of the kind).
Json PetBook(engine::Scene* scene) {
    const game::PanelPetBook* book = scene ? scene->Services().Get<game::PanelPetBook>().Get() : nullptr;
    const game::House* house = scene ? scene->Services().Get<game::House>().Get() : nullptr;
    // Null tells DumpScreens to omit the section; an open book with no usable rows still gives an
    // object with an empty list.
    if (!book || !house || !book->IsShown()) return nullptr;
    Json kinds = Json::array();
    for (const auto& ref : book->Elements()) {
        const game::PanelPetBookElement* row = ref.Get();
        if (!row || !row->Formula()) continue;
        // Null until an animal with a developed stage turns up, then the highest stage: 1, 3, 2
        // gives 3.
        Json best = nullptr;
        for (const game::GrowingAnimal* a : house->GetAnimalByFormula(row->Formula()))
            if (const game::DevelopedStage* d = a->DevelopedStage()) {
                const int stage = game::ToInt(d->state.CurrentStage);
                if (best.is_null() || stage > best.get<int>()) best = stage;
            }
        // The count comes from the game's own tally, not from the loop above, which passes over
        // animals without a developed stage.
        const game::KindProgress progress = game::CountKind(*house, *row->Formula());
        kinds.push_back({{"formula", row->Formula()->UniqueId}, {"owned", progress.owned}, {"stage", best}});
    }
    return {{"tab", game::ToInt(book->SelectedRarity())}, {"kinds", kinds}};
}

}  // namespace

void DumpScreens(Json& dump, engine::Scene* scene) {
    dump["counters"] = Counters(scene);
    dump["dailyReward"] = DailyReward(scene);
    dump["shop"] = Shop(scene);
    if (Json book = PetBook(scene); !book.is_null()) dump["petBook"] = std::move(book);
}

}  // namespace app
