#include "platform/json/json.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform::json {

core::Result<Json> Parse(std::string_view text) {
    bool tooDeep = false;
    Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
            if (depth >= kMaxDepth) tooDeep = true;
        }
        return !tooDeep;
    };
    auto tooDeepError = [] {
        return core::Fail(core::ErrorCode::Corrupted, "JSON nested deeper than " + std::to_string(kMaxDepth));
    };
    try {
        Json parsed = Json::parse(text.begin(), text.end(), limitDepth);
        if (tooDeep) return tooDeepError();
        return parsed;
    } catch (const Json::exception& e) {
        if (tooDeep) return tooDeepError();
        return core::Fail(core::ErrorCode::Corrupted, e.what());
    }
}

namespace {

// nlohmann's dump() writes some doubles with more digits than they need and large ones without an
// exponent, which would lose the float's shortest form; so numbers with a fraction are written
// here, and everything else takes dump()'s own text.
void WriteDouble(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    out += digits;
    // Keep the value a floating-point number when read back: "3" would parse as an integer.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void WriteString(const std::string& text, std::string& out) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteValue(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                WriteString(key, out);
                out += ':';
                WriteValue(member, out);
            }
            out += '}';
            return;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                WriteValue(element, out);
            }
            out += ']';
            return;
        }
        case Json::value_t::string:
            WriteString(value.get_ref<const std::string&>(), out);
            return;
        case Json::value_t::number_float:
            WriteDouble(value.get<double>(), out);
            return;
        case Json::value_t::null:
        case Json::value_t::boolean:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::binary:
        case Json::value_t::discarded:
            out += value.dump();
            return;
    }
}

}  // namespace

std::string Write(const Json& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

Json FloatValue(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    // The double nearest the float's shortest decimal form has that same form as its own
    // shortest, so Write() reproduces it digit for digit.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double asDouble = 0;
    std::from_chars(buffer, end, asDouble);
    return Json(asDouble);
}

}  // namespace platform::json
