#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/result.h"
#include "engine/scene/def_fields.h"

namespace engine {

class Behaviour;
class SceneObject;

// One component of an object definition: its type name and its definition struct.
struct ComponentDef {
    std::string type;
    std::any def;

    template <class Def>
    static ComponentDef Of(std::string type, Def def) {
        return {std::move(type), std::any(std::move(def))};
    }
};

// Makes components from their definitions, by stable type name ("SpriteRenderer", "Camera"), so
// that content can name them. A type is registered with one call: its name, a reader from JSON
// (see DefFields) and a builder that adds the component to an object.
class ComponentFactory {
public:
    template <class Def>
    using Reader = std::function<core::Result<Def>(const Json&)>;
    template <class Def>
    using Builder = std::function<Behaviour&(SceneObject&, const Def&)>;

    // Registering a name again replaces the earlier registration.
    template <class Def>
    void Register(std::string type, Reader<Def> read, Builder<Def> build) {
        Entry entry;
        entry.defType = std::type_index(typeid(Def));
        entry.read = [read = std::move(read)](const Json& json) -> core::Result<std::any> {
            auto def = read(json);
            if (!def) return core::Fail(def.error());
            return std::any(std::move(def).value());
        };
        entry.build = [build = std::move(build)](SceneObject& object, const std::any& def) -> Behaviour& {
            return build(object, *std::any_cast<Def>(&def));
        };
        _types.insert_or_assign(std::move(type), std::move(entry));
    }

    bool Has(std::string_view type) const { return _types.find(type) != _types.end(); }

    // `{"type": "SpriteRenderer", ...the definition's fields}`; the reader is given the fields.
    core::Result<ComponentDef> Read(const Json& json) const;
    // Whether `component` names a registered type and holds that type's definition struct.
    core::Status Check(const ComponentDef& component) const;
    // Adds the component to `object`; Check first.
    core::Result<Behaviour*> Build(SceneObject& object, const ComponentDef& component) const;

private:
    struct Entry {
        std::type_index defType = std::type_index(typeid(void));
        std::function<core::Result<std::any>(const Json&)> read;
        std::function<Behaviour&(SceneObject&, const std::any&)> build;
    };
    std::map<std::string, Entry, std::less<>> _types;
};

}  // namespace engine
