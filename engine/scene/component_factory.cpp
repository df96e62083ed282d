#include "engine/scene/component_factory.h"

namespace engine {

core::Result<ComponentSpec> ComponentFactory::Read(const Json& json) const {
    if (!json.is_object())
        return core::Fail(core::ErrorCode::Corrupted,
                          "$: expected an object, got " + platform::json::Write(json));
    auto typeMember = json.find("type");
    if (typeMember == json.end()) return core::Fail(core::ErrorCode::Corrupted, "$.type: missing");
    std::string type;
    if (auto status = defs::ReadValue(*typeMember, type); !status)
        return core::Fail(defs::AtPath(".type", status.error()));
    auto it = _types.find(type);
    if (it == _types.end())
        return core::Fail(core::ErrorCode::Corrupted, "$.type: unknown component type \"" + type + "\"");
    // The definition's reader sees only the definition's own fields.
    Json fields = json;
    fields.erase("type");
    auto def = it->second.read(fields);
    if (!def) return core::Fail(def.error());
    return ComponentSpec{std::move(type), std::move(def).value()};
}

core::Status ComponentFactory::Check(const ComponentSpec& spec) const {
    auto it = _types.find(spec.type);
    if (it == _types.end())
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "$.type: unknown component type \"" + spec.type + "\"");
    if (std::type_index(spec.def.type()) != it->second.defType)
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "$: the definition given is not the one \"" + spec.type + "\" is made from");
    return {};
}

core::Result<Behaviour*> ComponentFactory::Build(SceneObject& object, const ComponentSpec& spec) const {
    if (auto status = Check(spec); !status) return core::Fail(status.error());
    return &_types.find(spec.type)->second.build(object, spec.def);
}

}  // namespace engine
