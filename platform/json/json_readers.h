#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json.h"
#include "platform/result.h"

namespace platform::json {

// Typed readers that refuse a value of the wrong kind instead of converting it: a save file that
// says "3" where a number belongs is damaged, and guessing would hide that.
//
// Errors start with the location of the bad value, "$" being the value handed to the outermost
// reader: "$.animals[2].age: expected a 32-bit integer, got 1.5". A reader of your own used with
// ReadMember/ReadArray gets the location added the same way if its error starts with "$" (as
// errors from these readers do); other errors are taken as describing the value itself.

// Integers, and floating-point numbers without a fraction, within the int32 range.
Result<std::int32_t> ReadInt32(const Json& value);
// Integers only (floating-point input is refused even when whole: it may already have lost digits).
Result<std::int64_t> ReadInt64(const Json& value);
// Any number that is finite as a float. Reads back exactly what FloatValue() wrote.
Result<float> ReadFloat(const Json& value);
Result<bool> ReadBool(const Json& value);
Result<std::string> ReadString(const Json& value);

template <typename Reader>
using ReadType = typename std::invoke_result_t<Reader&, const Json&>::ValueType;

namespace detail {
std::string Describe(const Json& value);
// Puts `segment` (".key" or "[3]") in front of the location an inner error carries.
std::string AtLocation(std::string_view segment, const std::string& innerError);
std::string MemberSegment(std::string_view key);
std::string ElementSegment(std::size_t index);
std::string ExpectedError(std::string_view what, const Json& value);
}  // namespace detail

// Every element through `read`; the first bad element fails the whole array.
template <typename Reader>
Result<std::vector<ReadType<Reader>>> ReadArray(const Json& value, Reader&& read) {
    using Out = std::vector<ReadType<Reader>>;
    if (!value.is_array()) return Result<Out>::Fail(detail::ExpectedError("an array", value));
    Out out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto element = read(value[i]);
        if (!element) {
            return Result<Out>::Fail(detail::AtLocation(detail::ElementSegment(i), element.Error()));
        }
        out.push_back(std::move(element).Value());
    }
    return Result<Out>::Ok(std::move(out));
}

// Every member through `read`, in the order written.
template <typename Reader>
Result<std::vector<std::pair<std::string, ReadType<Reader>>>> ReadObject(const Json& value, Reader&& read) {
    using Out = std::vector<std::pair<std::string, ReadType<Reader>>>;
    if (!value.is_object()) return Result<Out>::Fail(detail::ExpectedError("an object", value));
    Out out;
    out.reserve(value.size());
    for (const auto& [key, member] : value.items()) {
        auto element = read(member);
        if (!element) {
            return Result<Out>::Fail(detail::AtLocation(detail::MemberSegment(key), element.Error()));
        }
        out.emplace_back(key, std::move(element).Value());
    }
    return Result<Out>::Ok(std::move(out));
}

// A member that must be present.
template <typename Reader>
Result<ReadType<Reader>> ReadMember(const Json& object, std::string_view key, Reader&& read) {
    using Out = Result<ReadType<Reader>>;
    if (!object.is_object()) return Out::Fail(detail::ExpectedError("an object", object));
    auto it = object.find(key);
    if (it == object.end()) return Out::Fail(detail::AtLocation(detail::MemberSegment(key), "$: missing"));
    auto member = read(*it);
    if (!member) return Out::Fail(detail::AtLocation(detail::MemberSegment(key), member.Error()));
    return member;
}

// A member that may be absent: absent gives `defaultValue`; present with the wrong type (null
// included) is an error, as for ReadMember.
template <typename Reader, typename Default>
Result<ReadType<Reader>> ReadOptionalMember(const Json& object, std::string_view key, Reader&& read,
                                            Default&& defaultValue) {
    using Out = Result<ReadType<Reader>>;
    if (!object.is_object()) return Out::Fail(detail::ExpectedError("an object", object));
    if (object.find(key) == object.end()) {
        return Out::Ok(ReadType<Reader>(std::forward<Default>(defaultValue)));
    }
    return ReadMember(object, key, std::forward<Reader>(read));
}

}  // namespace platform::json
