#pragma once
#include <string>
#include <vector>

#include "core/math.h"
#include "core/result.h"
#include "engine/scene/component_factory.h"
#include "engine/scene/def_fields.h"

namespace engine {

class Scene;
class SceneObject;

// A tree of objects as data: filled by code or read from content, copied into a scene with one
// call. JSON members are named as the fields are; every one may be left out.
struct ObjectDef {
    std::string name;
    bool active = true;
    core::Vec3 position;
    core::Vec3 scale{1, 1, 1};
    float rotation = 0;  // degrees about the depth axis
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
};

// Reads a tree, with component types from `components`. An error names the path of the fault
// within `json`: "$.children[2].components[0].size: expected an array of 2 numbers, got 3".
core::Result<ObjectDef> ReadObjectDef(const Json& json, const ComponentFactory& components);

// Creates the tree under `parent` (a root when null) with the engine's component types. Every
// component is checked first, so a definition that fails creates nothing.
core::Result<SceneObject*> Instantiate(Scene& scene, const ObjectDef& def, SceneObject* parent = nullptr);

}  // namespace engine
