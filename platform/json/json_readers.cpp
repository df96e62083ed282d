#include "platform/json/json_readers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::json {

namespace detail {

std::string Describe(const Json& value) {
    constexpr std::size_t kLimit = 40;
    std::string text = Write(value);
    if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
    return text;
}

core::Error ExpectedError(std::string_view what, const Json& value) {
    return {core::ErrorCode::Corrupted, "$: expected " + std::string(what) + ", got " + Describe(value)};
}

// These are built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + std::string.
core::Error AtLocation(std::string_view segment, const core::Error& inner) {
    std::string out = "$";
    out.append(segment);
    if (inner.detail.starts_with('$')) {
        out.append(inner.detail, 1);
    } else {
        out += ": ";
        out += inner.Text();
    }
    return {inner.code, std::move(out)};
}

std::string MemberSegment(std::string_view key) {
    std::string out = ".";
    out.append(key);
    return out;
}

std::string ElementSegment(std::size_t index) {
    std::string out = "[";
    out += std::to_string(index);
    out += ']';
    return out;
}

}  // namespace detail

core::Result<std::int32_t> ReadInt32(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
    } else if (value.is_number_float()) {
        double v = value.get<double>();
        if (std::isfinite(v) && std::trunc(v) == v && v >= kMin && v <= kMax) {
            return static_cast<std::int32_t>(v);
        }
    }
    return core::Fail(detail::ExpectedError("a 32-bit integer", value));
}

core::Result<std::int64_t> ReadInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(v);
        }
    } else if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return core::Fail(detail::ExpectedError("a 64-bit integer", value));
}

core::Result<float> ReadFloat(const Json& value) {
    if (value.is_number_integer()) {
        // Integers convert directly; through a double, large ones could round twice.
        float f = value.is_number_unsigned() ? static_cast<float>(value.get<std::uint64_t>())
                                             : static_cast<float>(value.get<std::int64_t>());
        return f;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (std::isfinite(d)) {
            // Narrowing the double could round twice (text to double, double to float) and miss the
            // float the text names; the double's shortest digits are the text, so read those as a
            // float instead.
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
            float f = 0;
            auto parsed = std::from_chars(buffer, end, f);
            if (parsed.ec == std::errc() && std::isfinite(f)) return f;
            // Too small for a float is a zero; too large stays an error.
            if (parsed.ec == std::errc::result_out_of_range && std::fabs(d) < 1) {
                return std::copysign(0.0f, static_cast<float>(d));
            }
        }
    }
    return core::Fail(detail::ExpectedError("a 32-bit float", value));
}

core::Result<double> ReadDouble(const Json& value) {
    if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
    if (value.is_number_float() && std::isfinite(value.get<double>())) return value.get<double>();
    return core::Fail(detail::ExpectedError("a number", value));
}

core::Result<bool> ReadBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return core::Fail(detail::ExpectedError("true or false", value));
}

core::Result<std::string> ReadString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return core::Fail(detail::ExpectedError("a string", value));
}

}  // namespace platform::json
