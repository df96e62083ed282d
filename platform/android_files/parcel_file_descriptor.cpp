/*
 * Closes the descriptor at most once, since -1 marks it closed.
 */
#include <unistd.h>

#include "platform/android_files/file_service_library.h"

namespace platform::android {

void ParcelFileDescriptor::Close() {
    if (_descriptor >= 0) ::close(_descriptor);
    _descriptor = -1;
}

}  // namespace platform::android
