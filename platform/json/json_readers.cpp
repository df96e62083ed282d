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

std::string ExpectedError(std::string_view what, const Json& value) {
    return "$: expected " + std::string(what) + ", got " + Describe(value);
}

// These are built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + std::string.
std::string AtLocation(std::string_view segment, const std::string& innerError) {
    std::string out = "$";
    out.append(segment);
    if (innerError.starts_with('$')) {
        out.append(innerError, 1);
    } else {
        out += ": ";
        out += innerError;
    }
    return out;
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

Result<std::int32_t> ReadInt32(const Json& value) {
    using Out = Result<std::int32_t>;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) return Out::Ok(static_cast<std::int32_t>(v));
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= kMin && v <= kMax) return Out::Ok(static_cast<std::int32_t>(v));
    } else if (value.is_number_float()) {
        double v = value.get<double>();
        if (std::isfinite(v) && std::trunc(v) == v && v >= kMin && v <= kMax) {
            return Out::Ok(static_cast<std::int32_t>(v));
        }
    }
    return Out::Fail(detail::ExpectedError("a 32-bit integer", value));
}

Result<std::int64_t> ReadInt64(const Json& value) {
    using Out = Result<std::int64_t>;
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Out::Ok(static_cast<std::int64_t>(v));
        }
    } else if (value.is_number_integer()) {
        return Out::Ok(value.get<std::int64_t>());
    }
    return Out::Fail(detail::ExpectedError("a 64-bit integer", value));
}

Result<float> ReadFloat(const Json& value) {
    using Out = Result<float>;
    if (value.is_number_integer()) {
        // Integers convert directly; through a double, large ones could round twice.
        float f = value.is_number_unsigned() ? static_cast<float>(value.get<std::uint64_t>())
                                             : static_cast<float>(value.get<std::int64_t>());
        return Out::Ok(f);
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
            if (parsed.ec == std::errc() && std::isfinite(f)) return Out::Ok(f);
            // Too small for a float is a zero; too large stays an error.
            if (parsed.ec == std::errc::result_out_of_range && std::fabs(d) < 1) {
                return Out::Ok(std::copysign(0.0f, static_cast<float>(d)));
            }
        }
    }
    return Out::Fail(detail::ExpectedError("a 32-bit float", value));
}

Result<bool> ReadBool(const Json& value) {
    if (value.is_boolean()) return Result<bool>::Ok(value.get<bool>());
    return Result<bool>::Fail(detail::ExpectedError("true or false", value));
}

Result<std::string> ReadString(const Json& value) {
    if (value.is_string()) return Result<std::string>::Ok(value.get<std::string>());
    return Result<std::string>::Fail(detail::ExpectedError("a string", value));
}

}  // namespace platform::json
