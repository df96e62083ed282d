#pragma once
#include <string>

#include "core/result.h"

namespace platform {

// Opens an address with the system: a web page in the browser, a store page in the store.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // InvalidArgument for an address that is not one we open (see CheckOpenableUrl); Unavailable
    // when the system has no way to open it.
    virtual core::Status Open(const std::string& url) = 0;
};

}  // namespace platform
