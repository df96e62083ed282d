#pragma once
#include "storage/stream.h"

namespace storage {

// Copies what is left of `source` to `destination`, both at their current positions.
core::Status CopyStream(Stream& source, Stream& destination);

}  // namespace storage
