#pragma once
#include <string>

#include "core/result.h"

namespace platform::android {

// A simulated device is one folder shared by the simulated apps on it:
//   storage/<package>/       each app's private storage area, what its file service serves
//   services/<package>.sock  the socket of each app's running file service
// Package names become folder names, so only [A-Za-z0-9_.] is accepted, and never "." or "..".
bool IsValidPackageName(const std::string& packageName);
core::Status CheckPackageName(const std::string& packageName);

std::string StorageFolder(const std::string& deviceFolder, const std::string& packageName);
std::string ServicesFolder(const std::string& deviceFolder);
std::string ServiceSocket(const std::string& deviceFolder, const std::string& packageName);

}  // namespace platform::android
