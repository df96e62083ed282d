/*
 * Builds the paths of a simulated device's folders and sockets, and checks the package names that
 * go into them. The path functions only join strings, so names from elsewhere must pass the check
 * first.
 */
#include "platform/android_files/simulated_device.h"

#include <algorithm>

namespace platform::android {

bool IsValidPackageName(const std::string& packageName) {
    if (packageName.empty() || packageName.size() > 80 || packageName == "." || packageName == "..") return false;
    // The ranges are spelled out so that the locale has no say; a slash fails, which keeps a name
    // to a single path part.
    return std::all_of(packageName.begin(), packageName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

core::Status CheckPackageName(const std::string& packageName) {
    if (!IsValidPackageName(packageName))
        return core::Fail(core::ErrorCode::InvalidArgument, "not a package name: \"" + packageName + "\"");
    return core::Ok();
}

std::string StorageFolder(const std::string& deviceFolder, const std::string& packageName) {
    return deviceFolder + "/storage/" + packageName;
}

std::string ServicesFolder(const std::string& deviceFolder) { return deviceFolder + "/services"; }

std::string ServiceSocket(const std::string& deviceFolder, const std::string& packageName) {
    return ServicesFolder(deviceFolder) + "/" + packageName + ".sock";
}

}  // namespace platform::android
