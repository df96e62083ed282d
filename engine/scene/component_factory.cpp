/*
 * Reads, checks and builds components by looking their type name up in the registered entries.
 * Read pairs the name with a type-erased definition, and Build hands that definition to the
 * entry's builder once Check has accepted it.
 */
#include "engine/scene/component_factory.h"

namespace engine {

core::Result<ComponentDef> ComponentFactory::Read(const Json& json) const {
    if (!json.is_object())
        return core::Fail(core::ErrorCode::Corrupted, "$: expected an object, got " + platform::json::Write(json));
    auto typeMember = json.find("type");
    if (typeMember == json.end()) return core::Fail(core::ErrorCode::Corrupted, "$.type: missing");
    std::string type;
    // A reader's "$: ..." becomes "$.type: ..." here.
    if (auto status = defs::ReadValue(*typeMember, type); !status)
        return core::Fail(defs::AtPath(".type", status.error()));
    auto it = _types.find(type);
    if (it == _types.end())
        return core::Fail(core::ErrorCode::Corrupted, "$.type: unknown component type \"" + type + "\"");
    // The definition's reader sees only the definition's own fields.
    Json fields = json;
    // Left in, "type" would count as an unknown field for a reader that ends with
    // DefFields::Finish.
    fields.erase("type");
    auto def = it->second.read(fields);
    if (!def) return core::Fail(def.error());
    return ComponentDef{std::move(type), std::move(def).value()};
}

core::Status ComponentFactory::Check(const ComponentDef& component) const {
    auto it = _types.find(component.type);
    if (it == _types.end())
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "$.type: unknown component type \"" + component.type + "\"");
    // The registered builder dereferences the result of a pointer any_cast, which is null for any
    // other type, so this exact match is its precondition.
    if (std::type_index(component.def.type()) != it->second.defType)
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "$: the definition given is not the one \"" + component.type + "\" is made from");
    return {};
}

core::Result<Behaviour*> ComponentFactory::Build(SceneObject& object, const ComponentDef& component) const {
    if (auto status = Check(component); !status) return core::Fail(status.error());
    // Check has just found this type, so the lookup cannot give end().
    return &_types.find(component.type)->second.build(object, component.def);
}

}  // namespace engine
