/*
 * Defines the settings interface's virtual destructor once, outside the header.
 */
#include "platform/stored_settings.h"

namespace platform {

IStoredSettings::~IStoredSettings() = default;

}  // namespace platform
