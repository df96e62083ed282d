/*
 * Reads typed members out of a JSON asset and gathers their faults into one status. Each reader
 * looks its member up through Find, writes the caller's variable when the value has the right
 * type, and returns the object so that calls chain. An absent member is no fault and leaves the
 * caller's default in place. The readers do not report a fault to their caller, so a chain has to
 * end with a look at Done.
 */
#include "ads/networks/config_asset.h"

namespace ads {

const platform::json::Json* AssetFields::Find(const char* name) const {
    // A value that is not an object simply has no members. A member that is present but null is
    // found, and then fails the reader's type check.
    if (!_json.is_object() || !_json.contains(name)) return nullptr;
    return &_json[name];
}

AssetFields& AssetFields::Bool(const char* name, bool& out) {
    if (const auto* v = Find(name)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(_path + "." + name + ": expected true or false");
    }
    return *this;
}

AssetFields& AssetFields::Int(const char* name, int& out) {
    if (const auto* v = Find(name)) {
        // The range is checked at 64 bits, before narrowing: 2147483648 is refused instead of
        // being cut to fit.
        if (v->is_number_integer() && v->get<std::int64_t>() >= INT32_MIN && v->get<std::int64_t>() <= INT32_MAX)
            out = static_cast<int>(v->get<std::int64_t>());
        else
            Fail(_path + "." + name + ": expected a 32-bit integer");
    }
    return *this;
}

AssetFields& AssetFields::Int64(const char* name, std::int64_t& out) {
    if (const auto* v = Find(name)) {
        if (v->is_number_integer())
            out = v->get<std::int64_t>();
        else
            Fail(_path + "." + name + ": expected an integer");
    }
    return *this;
}

AssetFields& AssetFields::String(const char* name, std::string& out) {
    if (const auto* v = Find(name)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(_path + "." + name + ": expected a string");
    }
    return *this;
}

core::Status AssetFields::Done() const {
    if (_error) return core::Fail(core::ErrorCode::Corrupted, *_error);
    return {};
}

}  // namespace ads
