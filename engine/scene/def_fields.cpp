/*
 * Reads JSON values into definition fields and reports faults with the path to them. DefFields
 * records each key it is asked for, converts the member with a ReadValue overload and keeps the
 * first error. Finish must come last: it returns that error or looks for members whose keys were
 * not recorded. Paths grow from the inside out, each level putting its own segment in front
 * through AtPath.
 */
#include "engine/scene/def_fields.h"

#include <algorithm>
#include <array>

namespace engine {
namespace defs {
namespace {

core::Status Expected(std::string_view what, const Json& json) {
    return core::Fail(core::ErrorCode::Corrupted,
                      "$: expected " + std::string(what) + ", got " + platform::json::Write(json));
}

// Between `least` and `most` numbers into `out`, in order.
core::Status ReadNumbers(const Json& json, std::size_t least, std::size_t most, float* out, std::string_view what) {
    if (!json.is_array() || json.size() < least || json.size() > most) return Expected(what, json);
    for (std::size_t i = 0; i < json.size(); ++i) {
        auto number = platform::json::ReadFloat(json[i]);
        if (!number) return core::Fail(AtPath(Element(i), number.error()));
        // Numbers before a bad one are already written when the read fails. Callers pass a
        // temporary array for this reason and copy it to the field only on success.
        out[i] = *number;
    }
    return {};
}

// Assigns only on success, so a failed read leaves the field's default in place.
template <class T, class R>
core::Status Store(R&& read, T& out) {
    auto value = std::forward<R>(read);
    if (!value) return core::Fail(value.error());
    out = std::move(value).value();
    return {};
}

}  // namespace

// Paths are built by appending: GCC 12 warns falsely (-Wrestrict) about a literal plus a temporary
// string in optimised builds.
std::string AtPath(std::string_view segment, std::string_view inner) {
    std::string path(1, '$');
    path += segment;
    // An inner path is joined without its "$": ".size" and "$[1]: bad" give "$.size[1]: bad". Text
    // with no path is set off by a colon: ".size" and "bad" give "$.size: bad".
    if (!inner.empty() && inner.front() == '$') {
        path += inner.substr(1);
    } else {
        path += ": ";
        path += inner;
    }
    return path;
}

core::Error AtPath(std::string_view segment, core::Error inner) {
    inner.detail = AtPath(segment, inner.detail);
    return inner;
}

std::string Member(std::string_view key) {
    std::string segment(1, '.');
    segment += key;
    return segment;
}
std::string Element(std::size_t index) {
    std::string segment(1, '[');
    segment += std::to_string(index);
    segment += ']';
    return segment;
}

core::Status ReadValue(const Json& json, float& out) { return Store(platform::json::ReadFloat(json), out); }
core::Status ReadValue(const Json& json, int& out) { return Store(platform::json::ReadInt32(json), out); }
core::Status ReadValue(const Json& json, bool& out) { return Store(platform::json::ReadBool(json), out); }
core::Status ReadValue(const Json& json, std::string& out) { return Store(platform::json::ReadString(json), out); }

core::Status ReadValue(const Json& json, core::Vec2& out) {
    std::array<float, 2> v{};
    if (auto status = ReadNumbers(json, 2, 2, v.data(), "an array of 2 numbers"); !status) return status;
    out = {v[0], v[1]};
    return {};
}

core::Status ReadValue(const Json& json, core::Vec3& out) {
    // The depth starts from the field's present value, so [1, 2] read over a z of 5 gives (1, 2,
    // 5).
    std::array<float, 3> v{0, 0, out.z};
    if (auto status = ReadNumbers(json, 2, 3, v.data(), "an array of 2 or 3 numbers"); !status) return status;
    out = {v[0], v[1], v[2]};
    return {};
}

core::Status ReadValue(const Json& json, core::Color& out) {
    // Unlike the depth of a Vec3, a missing alpha does not keep the field's value: [1, 0, 0]
    // always gives alpha 1.
    std::array<float, 4> v{0, 0, 0, 1};
    if (auto status = ReadNumbers(json, 3, 4, v.data(), "an array of 3 or 4 numbers"); !status) return status;
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

}  // namespace defs

// Only a reference to the JSON is kept, so it must outlive this reader.
DefFields::DefFields(const Json& object) : _object(object) {
    if (!object.is_object()) _status = defs::Expected("an object", object);
}

const Json* DefFields::Find(std::string_view key) const {
    // Find can be called whatever the status is, so it needs its own check for a non-object.
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

const Json* DefFields::Take(std::string_view key) {
    if (!_status) return nullptr;
    // The key is recorded even when the member is absent or turns out to be malformed; only
    // members nobody asked for count as unknown.
    Allow(key);
    return Find(key);
}

DefFields& DefFields::Allow(std::string_view key) {
    _seen.emplace_back(key);
    return *this;
}

bool DefFields::Note(std::string_view key, core::Status status) {
    // Returns whether this one read succeeded, which lets Choice stop after a bad name. An error
    // already held is not overwritten.
    if (status || !_status) return status.has_value();
    _status = core::Fail(defs::AtPath(defs::Member(key), status.error()));
    return false;
}

core::Status DefFields::Finish() const {
    // A failed read comes before any unknown field, since reads stop recording keys after the
    // first error.
    if (!_status) return _status;
    for (const auto& [key, value] : _object.items())
        if (std::find(_seen.begin(), _seen.end(), key) == _seen.end())
            return core::Fail(core::ErrorCode::Corrupted, defs::AtPath(defs::Member(key), "$: unknown field"));
    return {};
}

}  // namespace engine
