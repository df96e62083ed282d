/*
 * Reads a tree of object definitions from JSON and creates such trees in a scene. Reading recurses
 * through the children and gives plain data without touching a scene. Instantiate walks the tree
 * twice, first to check every component against the engine's factory and then to create the
 * objects, parents before children.
 */
#include "engine/scene/object_def.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class T, class ReadOne>
core::Status ReadList(const Json* json, std::vector<T>& out, ReadOne&& readOne) {
    // An absent member is a valid empty list.
    if (!json) return {};
    if (!json->is_array())
        return core::Fail(core::ErrorCode::Corrupted, "$: expected an array, got " + platform::json::Write(*json));
    for (std::size_t i = 0; i < json->size(); ++i) {
        auto item = readOne((*json)[i]);
        // The first bad element ends the read. Its index is added here and the list's name by the
        // caller, so "$.size: ..." in element 2 of the children ends up as "$.children[2].size:
        // ...".
        if (!item) return core::Fail(defs::AtPath(defs::Element(i), item.error()));
        out.push_back(std::move(item).value());
    }
    return {};
}

// Covers the whole subtree, so a fault deep inside is found before Create makes the root. Each
// level adds its segment on the way back: "$.type: ..." becomes "$.components[0].type: ..." and
// then "$.children[2].components[0].type: ...".
core::Status Check(const ObjectDef& def, const ComponentFactory& components) {
    for (std::size_t i = 0; i < def.components.size(); ++i)
        if (auto status = components.Check(def.components[i]); !status)
            return core::Fail(defs::AtPath(".components" + defs::Element(i), status.error()));
    for (std::size_t i = 0; i < def.children.size(); ++i)
        if (auto status = Check(def.children[i], components); !status)
            return core::Fail(defs::AtPath(".children" + defs::Element(i), status.error()));
    return {};
}

SceneObject& Create(Scene& scene, const ObjectDef& def, SceneObject* parent, const ComponentFactory& components) {
    SceneObject& object = scene.CreateObject(def.name, parent);
    // Placed and shown or hidden before its components wake, which may read either.
    object.SetActive(def.active);
    object.Local() = {def.position, def.scale, def.rotation};
    // The result can be dropped because Build fails only when the factory's Check does, and
    // Instantiate has already run that on the whole tree with the same factory.
    for (const ComponentDef& component : def.components) (void)components.Build(object, component);
    // Children come after the components, so outside loading a parent's components wake before its
    // children exist.
    for (const ObjectDef& child : def.children) Create(scene, child, &object, components);
    return object;
}

}  // namespace

core::Result<ObjectDef> ReadObjectDef(const Json& json, const ComponentFactory& components) {
    ObjectDef def;
    DefFields fields(json);
    fields.Read("name", def.name)
        .Read("active", def.active)
        .Read("position", def.position)
        .Read("scale", def.scale)
        .Read("rotation", def.rotation)
        .Allow("components")
        .Allow("children");
    // The two lists are allowed above and read below, so Finish can run first: a bad or unknown
    // member of this object is reported ahead of any fault in its components or children.
    if (auto status = fields.Finish(); !status) return core::Fail(status.error());
    auto readComponent = [&](const Json& c) { return components.Read(c); };
    if (auto status = ReadList(fields.Find("components"), def.components, readComponent); !status)
        return core::Fail(defs::AtPath(".components", status.error()));
    auto readChild = [&](const Json& c) { return ReadObjectDef(c, components); };
    if (auto status = ReadList(fields.Find("children"), def.children, readChild); !status)
        return core::Fail(defs::AtPath(".children", status.error()));
    return def;
}

core::Result<SceneObject*> Instantiate(Scene& scene, const ObjectDef& def, SceneObject* parent) {
    const ComponentFactory& components = scene.GetEngine().Components();
    if (auto status = Check(def, components); !status) return core::Fail(status.error());
    return &Create(scene, def, parent, components);
}

}  // namespace engine
