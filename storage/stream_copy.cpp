/*
 * Copies in chunks of up to 64 KiB until a read returns 0; a failure ends the copy and leaves what
 * was already written.
 */
#include "storage/stream_copy.h"

#include <vector>

namespace storage {

core::Status CopyStream(Stream& source, Stream& destination) {
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;) {
        auto got = source.Read(buffer);
        if (!got) return core::Fail(got.error());
        if (*got == 0) return core::Ok();
        // Writes only the bytes just read, since a short read leaves older data behind them in the
        // buffer.
        if (auto written = destination.Write(std::span<const std::uint8_t>(buffer.data(), *got)); !written)
            return written;
    }
}

}  // namespace storage
