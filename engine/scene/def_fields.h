#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/math.h"
#include "core/result.h"
#include "platform/json/json.h"
#include "platform/json/json_readers.h"

namespace engine {

using Json = platform::json::Json;

namespace defs {

// `inner` located under `segment` (".size", "[2]"): "$.size: expected ...". Errors that do not
// start with a location describe the value itself.
std::string AtPath(std::string_view segment, std::string_view inner);
core::Error AtPath(std::string_view segment, core::Error inner);
std::string Member(std::string_view key);
std::string Element(std::size_t index);

core::Status ReadValue(const Json& json, float& out);
core::Status ReadValue(const Json& json, int& out);
core::Status ReadValue(const Json& json, bool& out);
core::Status ReadValue(const Json& json, std::string& out);
core::Status ReadValue(const Json& json, core::Vec2& out);   // [x, y]
core::Status ReadValue(const Json& json, core::Vec3& out);   // [x, y] or [x, y, z]
core::Status ReadValue(const Json& json, core::Color& out);  // [r, g, b] or [r, g, b, a]

}  // namespace defs

// Reads the members of one definition object into the fields of its struct: absent members keep
// the struct's defaults, a member of the wrong kind or one nobody reads is an error naming its
// path. The first error wins; later reads do nothing.
//
//     DefFields f(json);
//     f.Read("size", def.size).Read("color", def.color).Choice("shape", def.shape, {{"Box", Box}});
//     if (auto status = f.Finish(); !status) return core::Fail(status.error());
class DefFields {
public:
    explicit DefFields(const Json& object);

    template <class T>
    DefFields& Read(std::string_view key, T& field) {
        if (const Json* member = Take(key)) Note(key, defs::ReadValue(*member, field));
        return *this;
    }
    // A member written as one of the names in `choices`.
    template <class E>
    DefFields& Choice(std::string_view key, E& field, std::initializer_list<std::pair<std::string_view, E>> choices) {
        const Json* member = Take(key);
        if (!member) return *this;
        std::string name;
        if (!Note(key, defs::ReadValue(*member, name))) return *this;
        for (const auto& [text, value] : choices)
            if (text == name) {
                field = value;
                return *this;
            }
        std::string expected;
        for (const auto& choice : choices) expected += (expected.empty() ? "" : ", ") + std::string(choice.first);
        Note(key, core::Fail(core::ErrorCode::Corrupted, "$: expected one of " + expected + ", got \"" + name + "\""));
        return *this;
    }
    // A member read by the caller (or deliberately ignored): not reported as unknown.
    DefFields& Allow(std::string_view key);
    const Json* Find(std::string_view key) const;

    // The first error, or the first member that no read asked for.
    core::Status Finish() const;
    // `def` as read, or what Finish() found wrong.
    template <class Def>
    core::Result<Def> Done(Def def) const {
        if (auto status = Finish(); !status) return core::Fail(status.error());
        return def;
    }

private:
    const Json* Take(std::string_view key);
    bool Note(std::string_view key, core::Status status);

    const Json& _object;
    std::vector<std::string> _seen;
    core::Status _status;
};

}  // namespace engine
