/*
 * Writes the list of cache entries as one compact JSON document and reads such a document back.
 * Writing appends text directly, with AppendString keeping keys and hashes valid JSON. Reading
 * lets the nlohmann parser push events into IndexReader, whose current state decides what each
 * event means. The reader sorts errors into two kinds: documentError stops the parse and fails the
 * whole call, while _elementError is held until its element ends and then takes that element's
 * place in the result.
 */
#include "files/cache/cache_index.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace files {

namespace {

// JSON string text: quotes, backslashes and control characters escaped; a byte sequence that is
// not UTF-8 becomes U+FFFD, so one odd key can never make the whole index unreadable.
void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out.push_back('\\');
                out.push_back(static_cast<char>(c));
            } else if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out.push_back(static_cast<char>(c));
            }
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. 0x80 to 0xC1 give 0, being continuation bytes
        // or leads that could only start overlong forms; 0xF5 and above get 4 here and are refused
        // by the next line.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        bool valid = length > 0 && c <= 0xF4 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length >= 3) {
            auto second = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xE0 && second < 0xA0) valid = false;   // overlong
            if (c == 0xED && second >= 0xA0) valid = false;  // surrogate
            if (c == 0xF0 && second < 0x90) valid = false;   // overlong
            if (c == 0xF4 && second >= 0x90) valid = false;  // beyond U+10FFFF
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped after a bad sequence, so a good character right behind it
            // survives: C3 41 becomes U+FFFD and then A.
            ++i;
        }
    }
    out.push_back('"');
}

using Json = nlohmann::json;

// Reads the index as it streams past, without building a document: the index of a large cache
// is read at every start and the tree would cost many times the parse.
class IndexReader final : public nlohmann::json_sax<Json> {
public:
    // One result per finished element, good or bad, so its size is also the index of the element
    // being read, which Where() prints.
    std::vector<core::Result<CacheEntry>> entries;
    std::optional<std::string> documentError;
    bool sawEntries = false;

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a boolean"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Clamping keeps the cast to the signed type in range for huge numbers. 1000 is still no
        // byte, so 70000 in FileBytes is refused with "got 1000".
        return Integer(value > 1000 ? 1000 : static_cast<number_integer_t>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a fraction"); }
    bool binary(binary_t&) override { return Scalar("binary"); }
    bool string(string_t& value) override {
        // Key and Hash are the only string values kept. When one is repeated within an element,
        // the later string replaces the earlier one.
        if (_state == State::Entry && (_member == "Key" || _member == "Hash")) {
            (_member == "Key" ? _key : _hash) = std::move(value);
            return true;
        }
        return Scalar("a string");
    }
    bool key(string_t& value) override {
        _member = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        documentError = e.what();
        return false;
    }

private:
    // Top is outside the root object, Root inside it, Entries inside the array, Entry inside one
    // element and FileBytes inside its number array; Skip passes over an unwanted container,
    // however deep.
    enum class State { Top, Root, Entries, Entry, FileBytes, Skip };

    std::string Where() const {
        std::string at = "$.Entries[" + std::to_string(entries.size()) + "]";
        if (_state == State::Entry) at += "." + _member;
        if (_state == State::FileBytes) at += ".FileBytes";
        return at;
    }
    void ElementError(const std::string& text) {
        // The first error of an element stands, so a member of the wrong type is not later
        // reported as missing.
        if (!_elementError) _elementError = Where() + ": " + text;
    }
    bool Fatal(std::string text) {
        documentError = std::move(text);
        return false;
    }

    bool Scalar(const char* what) {
        switch (_state) {
            case State::Top:
                return Fatal("$: expected an object, got " + std::string(what));
            case State::Root:
                if (_member == "Entries") return Fatal("$.Entries: expected an array, got " + std::string(what));
                return true;
            case State::Entries:
                // A bare value in the array is a complete element with no closing event to wait
                // for, so it is finished here.
                _elementError = Where() + ": expected an object, got " + what;
                FinishElement();
                return true;
            case State::Entry:
                // Only the three known members are checked, so an index with extra members still
                // reads. {"Key":5} as the first element gives "$.Entries[0].Key: expected a
                // string, got a number".
                if (_member == "Key" || _member == "Hash" || _member == "FileBytes")
                    ElementError(std::string(_member == "FileBytes" ? "expected an array" : "expected a string") +
                                 ", got " + what);
                return true;
            case State::FileBytes:
                ElementError(std::string("expected a byte, got ") + what);
                return true;
            case State::Skip:
                return true;
        }
        return true;
    }

    bool Integer(number_integer_t value) {
        if (_state != State::FileBytes) return Scalar("a number");
        if (value < 0 || value > 255) ElementError("expected a byte, got " + std::to_string(value));
        // Counting goes on past 16 while storing stops, so a longer array cannot overrun _bytes
        // and Close() can still report how many integers came.
        if (_byteCount < 16) _bytes[_byteCount] = static_cast<std::uint8_t>(value);
        ++_byteCount;
        return true;
    }

    bool Open(bool object) {
        switch (_state) {
            case State::Top:
                if (!object) return Fatal("$: expected an object, got an array");
                _state = State::Root;
                return true;
            case State::Root:
                if (_member != "Entries") return Skip();
                if (object) return Fatal("$.Entries: expected an array, got an object");
                // An empty array counts as well, so {"Entries":[]} is a valid index with no
                // entries.
                sawEntries = true;
                _state = State::Entries;
                return true;
            case State::Entries:
                if (!object) {
                    _elementError = Where() + ": expected an object, got an array";
                    _afterSkip = State::Entries;
                    // The wrong container is one bad element, but its result may be added only
                    // when it closes; this flag makes Close() call FinishElement() at that point.
                    _finishAfterSkip = true;
                    return Skip();
                }
                _state = State::Entry;
                _member.clear();
                _key.reset();
                _hash.reset();
                // _bytes is left as it was: it is used only when no error was recorded, and then
                // exactly 16 numbers have overwritten it.
                _byteCount = 0;
                _hasBytes = false;
                _elementError.reset();
                return true;
            case State::Entry:
                if (_member == "FileBytes" && !object) {
                    _state = State::FileBytes;
                    _hasBytes = true;
                    _byteCount = 0;
                    return true;
                }
                // The error is recorded before Skip() changes _state, because Where() builds the
                // path from _state and _member.
                if (_member == "Key" || _member == "Hash" || _member == "FileBytes")
                    ElementError(std::string("expected ") + (_member == "FileBytes" ? "an array" : "a string") +
                                 ", got " + (object ? "an object" : "an array"));
                return Skip();
            case State::FileBytes:
                ElementError("expected a byte, got a container");
                return Skip();
            case State::Skip:
                ++_skipDepth;
                return true;
        }
        return true;
    }

    bool Skip() {
        if (_state != State::Skip) {
            if (!_finishAfterSkip) _afterSkip = _state;
            _state = State::Skip;
            // The depth counts the container just opened. For {"a":[1]} as the value of an unknown
            // member it goes 1, 2, 1, 0, and at 0 Close() restores the saved state.
            _skipDepth = 1;
        } else {
            ++_skipDepth;
        }
        return true;
    }

    bool Close() {
        switch (_state) {
            case State::Skip:
                if (--_skipDepth == 0) {
                    _state = _afterSkip;
                    if (_finishAfterSkip) {
                        _finishAfterSkip = false;
                        FinishElement();
                    }
                }
                return true;
            case State::FileBytes:
                if (_byteCount != 16) ElementError("expected 16 bytes, got " + std::to_string(_byteCount));
                _state = State::Entry;
                return true;
            case State::Entry:
                // Where() takes the name from _member, so each check sets it to the absent member
                // first.
                if (!_key) _member = "Key", ElementError("missing");
                if (!_hash) _member = "Hash", ElementError("missing");
                if (!_hasBytes) _member = "FileBytes", ElementError("missing");
                _state = State::Entries;
                FinishElement();
                return true;
            case State::Entries:
                _state = State::Root;
                _member.clear();
                return true;
            case State::Root:
                _state = State::Top;
                return true;
            case State::Top:
                return true;
        }
        return true;
    }

    void FinishElement() {
        if (_elementError) {
            entries.push_back(core::Fail(core::ErrorCode::Corrupted, *_elementError));
        } else {
            // Both optionals hold a value here, since a missing Key or Hash has already become an
            // element error.
            CacheEntry entry{std::move(*_key), std::move(*_hash), _bytes};
            entries.push_back(std::move(entry));
        }
        _elementError.reset();
    }

    State _state = State::Top;
    State _afterSkip = State::Top;
    bool _finishAfterSkip = false;
    int _skipDepth = 0;
    std::string _member;
    std::optional<std::string> _key, _hash;
    std::array<std::uint8_t, 16> _bytes{};
    std::size_t _byteCount = 0;
    bool _hasBytes = false;
    std::optional<std::string> _elementError;
};

}  // namespace

std::string WriteCacheIndex(const std::vector<CacheEntry>& entries) {
    std::string out;
    out.reserve(32 + entries.size() * 120);
    out += R"({"Entries":[)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CacheEntry& entry = entries[i];
        if (i) out.push_back(',');
        out += R"({"Key":)";
        AppendString(out, entry.Key);
        out += R"(,"Hash":)";
        AppendString(out, entry.Hash);
        out += R"(,"FileBytes":[)";
        for (std::size_t b = 0; b < entry.FileBytes.size(); ++b) {
            if (b) out.push_back(',');
            out += std::to_string(entry.FileBytes[b]);
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

core::Result<std::vector<core::Result<CacheEntry>>> ParseCacheIndex(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    IndexReader reader;
    // The last argument makes the parser refuse anything but whitespace after the root object.
    bool parsed = Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
    // Tested before the parser's own verdict, because Fatal() and parse_error() both end the parse
    // by returning false and their message says why.
    if (reader.documentError) return core::Fail(core::ErrorCode::Corrupted, *reader.documentError);
    if (!parsed) return core::Fail(core::ErrorCode::Corrupted, "not an index");
    if (!reader.sawEntries) return core::Fail(core::ErrorCode::Corrupted, "$.Entries: missing");
    return std::move(reader.entries);
}

}  // namespace files
