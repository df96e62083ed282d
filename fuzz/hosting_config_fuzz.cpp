// Arbitrary bytes as a downloaded hosting configuration: refused or read, never anything else,
// and a base address that is read is always an http or https one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/client/data_hosting_config.h"
#include "platform/http/http_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto config = files::ParseDataHostingConfig(std::string_view(reinterpret_cast<const char*>(data), size));
    if (config && !platform::http::IsHttpUrl(config->BaseUrl)) __builtin_trap();
    return 0;
}
