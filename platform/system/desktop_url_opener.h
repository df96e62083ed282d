#pragma once
#include <string>

#include "platform/system/url_opener.h"

namespace platform {

// Opens addresses with the desktop's own opener (xdg-open), started as a process of its own with
// the address as its one argument: no shell reads the address. Returns once the opener has
// started, without waiting for it to finish; logs each address it opens.
class DesktopUrlOpener final : public IUrlOpener {
public:
    // `program`: a path, or a name looked up in PATH.
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    core::Status Open(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace platform
