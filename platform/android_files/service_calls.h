#pragma once
#include <string>

#include "platform/android_files/wire.h"

namespace platform::android {

// One call of the file service's table, served from an app's storage area. Service paths are
// "" or "/..." relative to that area, and never lead out of it: ".." and NUL are refused, and a
// path whose resolved form (symbolic links followed) leaves the area is refused too. The reply
// starts with 0 and the call's values, or 1 and the failure's text.
struct CallReply {
    std::string payload;
    int descriptor = -1;  // to be sent with the reply, then closed
};
CallReply ServeCall(const std::string& storageFolder, wire::Op op, wire::Reader& arguments);

std::string ErrorReply(const std::string& message);

}  // namespace platform::android
