/*
 * Decides whether an address may be handed to the system, by its form alone and without looking
 * anything up. Size, characters and escapes are checked first, then the scheme, and for http and
 * https the host. The first rule found broken gives the reason.
 */
#include "platform/system/url_check.h"

#include <cctype>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kMaxLength = 2048;

// The prefix must be lower case, as only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool AddressCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // The view leaves out the literal's terminator, so NUL is refused.
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool Hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

core::Unexpected Refuse(std::string_view why) {
    return core::Fail(core::ErrorCode::InvalidArgument, "url: " + std::string(why));
}

}  // namespace

core::Status CheckOpenableUrl(std::string_view url) {
    if (url.empty()) return Refuse("empty");
    if (url.size() > kMaxLength) return Refuse("longer than 2048 characters");
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!AddressCharacter(url[i])) return Refuse("holds a character an address may not");
        // In "%4", i + 2 is 2 and so is the size, so it is refused before reading past the end.
        if (url[i] == '%' && (i + 2 >= url.size() || !Hex(url[i + 1]) || !Hex(url[i + 2])))
            return Refuse("holds a % that escapes nothing");
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "market:")) {
        if (url.size() == 7) return Refuse("a market address with nothing after the scheme");
        return {};
    } else {
        return Refuse("not an http, https or market address");
    }
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host.front() == ':') return Refuse("an address without a host");
    return {};
}

}  // namespace platform
