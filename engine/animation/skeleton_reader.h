#pragma once
#include "core/result.h"
#include "engine/animation/skeleton_data.h"
#include "engine/scene/def_fields.h"

namespace engine {

// Reads a skeleton document. Every member may be left out except names and references; an error
// names the path of the fault ("$.animations.walk.bones.tail.rotate[1].time: ...").
//
//   {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.5],
//               "rotation": 0, "scale": [1, 1]}],
//    "slots": [{"name": "body", "bone": "body", "color": [1, 1, 1, 1], "attachment": "body"}],
//    "skins": {"default": {"body": {"body": {"image": "creatures/fox/body", "offset": [0, 0.1],
//                                            "size": [1, 0.8], "rotation": 0}}},
//              "snow": {...only what differs}},
//    "animations": {"idle": {"duration": 1,
//        "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5, "curve": "Stepped"}],
//                           "translate": [{"time": 0, "offset": [0, 0.1]}], "scale": [{"time": 0, "scale": [1, 1]}]}},
//        "slots": {"body": {"attachment": [{"time": 0, "name": "body"}], "color": [{"time": 0, "color": [1, 1, 1]}]}},
//        "drawOrder": [{"time": 0, "order": ["body", ...every slot, back to front]}]}}}
//
// Bones list their parent before themselves. A skin named "default" is the default skin; without
// one the first skin by name is. An animation without "duration" lasts until its last key.
core::Result<SkeletonData> ReadSkeletonData(const Json& json);

}  // namespace engine
