#pragma once
#include <string>
#include <vector>

#include "platform/system/url_check.h"
#include "platform/system/url_opener.h"

namespace platform {

// Keeps every address it is asked to open, after the same check the real opener makes.
class RecordingUrlOpener final : public IUrlOpener {
public:
    core::Status Open(const std::string& url) override {
        if (auto checked = CheckOpenableUrl(url); !checked) return checked;
        opened.push_back(url);
        return {};
    }

    std::vector<std::string> opened;
};

}  // namespace platform
