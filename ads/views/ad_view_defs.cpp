/*
 * Builds a named view from the JSON document of definitions; a missing name or an unreadable
 * definition comes back as an error.
 */
#include "ads/views/ad_view_defs.h"

#include "engine/loop/engine.h"
#include "engine/scene/object_def.h"
#include "engine/scene/scene.h"

namespace ads {

core::Result<engine::SceneObject*> InstantiateAdView(engine::Scene& scene, const platform::json::Json& views,
                                                     const std::string& name) {
    if (!views.is_object() || !views.contains(name))
        return core::Fail(core::ErrorCode::NotFound, "no view named " + name);
    auto def = engine::ReadObjectDef(views[name], scene.GetEngine().Components());
    // The view's name replaces the detail's first character: "$.x" for PanelAd reads "PanelAd.x".
    if (!def) return core::Fail(def.error().code, name + def.error().detail.substr(1));
    return engine::Instantiate(scene, *def);
}

}  // namespace ads
