/*
 * Ties the component names used in object definitions to code. Each registration pairs a reader,
 * which turns JSON into a definition struct, with a maker, which adds the behaviour to an object
 * and hands it the definition's values. The nest has authored fields; the two animal parts share
 * one reader for definitions without fields.
 */
#include "game/world/house_components.h"

#include "engine/scene/def_fields.h"
#include "engine/scene/scene_object.h"
#include "game/world/developed_stage.h"
#include "game/world/growing_animal.h"
#include "game/world/house_nest.h"
#include "game/world/items/item_components.h"

namespace game {
namespace {

core::Result<HouseNestDef> ReadNest(const engine::Json& json) {
    HouseNestDef def;
    engine::DefFields fields(json);
    // The room is authored as a word and mapped here: "Rare" becomes FormulaRarity::Rare. Changing
    // a spelling changes the content format.
    fields.Read("UniqueId", def.UniqueId)
        .Choice(
            "room", def.room,
            {{"Common", FormulaRarity::Common}, {"Rare", FormulaRarity::Rare}, {"Legendary", FormulaRarity::Legendary}})
        .Read("emoticonsPanelDirection", def.emoticonsPanelDirection);
    return fields.Done(def);
}

// Nothing is read, but the result still comes from Done, as it does for definitions with fields.
template <class Def>
core::Result<Def> ReadEmpty(const engine::Json& json) {
    engine::DefFields fields(json);
    return fields.Done(Def{});
}

}  // namespace

void RegisterHouseComponents(engine::ComponentFactory& components) {
    RegisterItemComponents(components);
    components.Register<HouseNestDef>("HouseNest", ReadNest,
                                      [](engine::SceneObject& o, const HouseNestDef& d) -> engine::Behaviour& {
                                          auto& nest = o.AddComponent<HouseNest>();
                                          // The values are copied in after AddComponent returns,
                                          // so code that runs inside that call cannot rely on
                                          // them.
                                          nest.UniqueId = d.UniqueId;
                                          nest.room = d.room;
                                          nest.emoticonsPanelDirection = d.emoticonsPanelDirection;
                                          return nest;
                                      });
    components.Register<GrowingAnimalDef>("GrowingAnimal", ReadEmpty<GrowingAnimalDef>,
                                          [](engine::SceneObject& o, const GrowingAnimalDef&) -> engine::Behaviour& {
                                              return o.AddComponent<GrowingAnimal>();
                                          });
    components.Register<DevelopedStageDef>("DevelopedStage", ReadEmpty<DevelopedStageDef>,
                                           [](engine::SceneObject& o, const DevelopedStageDef&) -> engine::Behaviour& {
                                               return o.AddComponent<DevelopedStage>();
                                           });
}

}  // namespace game
