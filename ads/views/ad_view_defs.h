#pragma once
#include <string>

#include "core/result.h"
#include "platform/json/json.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace ads {

// The module's views are object definitions in one content document ({"ViewName": definition});
// the names: "AdScreenCanvas" (the simulated full-screen ad and banner strip), "PanelAd" (the
// rewarded-video prompt), "AdsUseExamples" (the demonstration screen).
core::Result<engine::SceneObject*> InstantiateAdView(engine::Scene& scene, const platform::json::Json& views,
                                                     const std::string& name);

}  // namespace ads
