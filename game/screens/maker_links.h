#pragma once
#include <string>

namespace game {

// The maker's own web pages, under one host the build may change.
struct MakerLinks {
    std::string webHost = "https://www.nestling-games.example";
    std::string contactPath = "/contact/";
    std::string privacyPolicyPath = "/privacy-policy/";

    std::string ContactUrl() const { return Join(contactPath); }
    std::string PrivacyPolicyUrl() const { return Join(privacyPolicyPath); }

private:
    std::string Join(const std::string& path) const {
        std::string host = webHost;
        while (!host.empty() && host.back() == '/') host.pop_back();
        return host + path;
    }
};

}  // namespace game
