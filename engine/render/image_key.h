#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A picture's content key, interned: the draw list carries a small number instead of a string,
// and two keys compare and hash as numbers. Names are interned once per process and kept for its
// lifetime (there are as many as the content has pictures); any thread may intern.
class ImageKey {
public:
    ImageKey() = default;  // the empty name: no picture
    ImageKey(std::string_view name);
    ImageKey(const std::string& name) : ImageKey(std::string_view(name)) {}
    ImageKey(const char* name) : ImageKey(std::string_view(name)) {}

    const std::string& Name() const;
    std::uint32_t Id() const { return _id; }
    bool Empty() const { return _id == 0; }
    bool operator==(const ImageKey&) const = default;

private:
    std::uint32_t _id = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::ImageKey> {
    std::size_t operator()(const engine::ImageKey& key) const noexcept { return key.Id(); }
};
