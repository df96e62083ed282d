#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/json/json.h"

namespace platform::json {

// Typed readers that refuse a value of the wrong kind instead of converting it: a save file that
// says "3" where a number belongs is damaged, and guessing would hide that.
//
// A refused value is ErrorCode::Corrupted, and the detail starts with its location, "$" being the
// value handed to the outermost reader: "$.animals[2].age: expected a 32-bit integer, got 1.5". A
// reader of your own used with ReadMember/ReadArray keeps its error's code and gets the location
// added the same way if its detail starts with "$" (as those of these readers do); other details
// are taken as describing the value itself.

// Integers, and floating-point numbers without a fraction, within the int32 range.
core::Result<std::int32_t> ReadInt32(const Json& value);
// Integers only (floating-point input is refused even when whole: it may already have lost digits).
core::Result<std::int64_t> ReadInt64(const Json& value);
// Any number that is finite as a float (1e300 is refused, not made infinite). Reads back exactly
// what FloatValue() wrote.
core::Result<float> ReadFloat(const Json& value);
// Any number; integers beyond 2^53 round to the nearest double.
core::Result<double> ReadDouble(const Json& value);
core::Result<bool> ReadBool(const Json& value);
core::Result<std::string> ReadString(const Json& value);

template <typename Reader>
using ReadType = typename std::invoke_result_t<Reader&, const Json&>::value_type;

namespace detail {
std::string Describe(const Json& value);
// Puts `segment` (".key" or "[3]") in front of the location an inner error carries.
core::Error AtLocation(std::string_view segment, const core::Error& inner);
std::string MemberSegment(std::string_view key);
std::string ElementSegment(std::size_t index);
core::Error ExpectedError(std::string_view what, const Json& value);
}  // namespace detail

// Every element through `read`; the first bad element fails the whole array.
template <typename Reader>
core::Result<std::vector<ReadType<Reader>>> ReadArray(const Json& value, Reader&& read) {
    using Out = std::vector<ReadType<Reader>>;
    if (!value.is_array()) return core::Fail(detail::ExpectedError("an array", value));
    Out out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto element = read(value[i]);
        if (!element) return core::Fail(detail::AtLocation(detail::ElementSegment(i), element.error()));
        out.push_back(std::move(element).value());
    }
    return out;
}

// Every member through `read`, in the order written.
template <typename Reader>
core::Result<std::vector<std::pair<std::string, ReadType<Reader>>>> ReadObject(const Json& value, Reader&& read) {
    using Out = std::vector<std::pair<std::string, ReadType<Reader>>>;
    if (!value.is_object()) return core::Fail(detail::ExpectedError("an object", value));
    Out out;
    out.reserve(value.size());
    for (const auto& [key, member] : value.items()) {
        auto element = read(member);
        if (!element) return core::Fail(detail::AtLocation(detail::MemberSegment(key), element.error()));
        out.emplace_back(key, std::move(element).value());
    }
    return out;
}

// A member that must be present.
template <typename Reader>
core::Result<ReadType<Reader>> ReadMember(const Json& object, std::string_view key, Reader&& read) {
    if (!object.is_object()) return core::Fail(detail::ExpectedError("an object", object));
    auto it = object.find(key);
    if (it == object.end()) {
        return core::Fail(detail::AtLocation(detail::MemberSegment(key), {core::ErrorCode::Corrupted, "$: missing"}));
    }
    auto member = read(*it);
    if (!member) return core::Fail(detail::AtLocation(detail::MemberSegment(key), member.error()));
    return member;
}

// A member that may be absent: absent gives `defaultValue`; present with the wrong type (null
// included) is an error, as for ReadMember.
template <typename Reader, typename Default>
core::Result<ReadType<Reader>> ReadOptionalMember(const Json& object, std::string_view key, Reader&& read,
                                                  Default&& defaultValue) {
    if (!object.is_object()) return core::Fail(detail::ExpectedError("an object", object));
    if (object.find(key) == object.end()) return ReadType<Reader>(std::forward<Default>(defaultValue));
    return ReadMember(object, key, std::forward<Reader>(read));
}

// A member that may be absent, for when absent means something else than any value: nullopt then.
template <typename Reader>
core::Result<std::optional<ReadType<Reader>>> ReadOptionalMember(const Json& object, std::string_view key,
                                                                 Reader&& read) {
    using Out = std::optional<ReadType<Reader>>;
    if (!object.is_object()) return core::Fail(detail::ExpectedError("an object", object));
    if (object.find(key) == object.end()) return Out();
    return ReadMember(object, key, std::forward<Reader>(read)).transform([](auto v) { return Out(std::move(v)); });
}

}  // namespace platform::json
