/*
 * Turns picture names into small ids and back through one process-wide table behind a mutex. An id
 * is the name's index in a deque, and a map of views into that deque finds names seen before.
 */
#include "engine/render/image_key.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

class InternTable {
public:
    // Slot 0 holds the empty name, so a default key resolves to "" and the first real name gets id
    // 1.
    InternTable() { _names.emplace_back(); }

    std::uint32_t Intern(std::string_view name) {
        if (name.empty()) return 0;
        std::lock_guard lock(_mutex);
        auto it = _ids.find(name);
        if (it != _ids.end()) return it->second;
        auto id = static_cast<std::uint32_t>(_names.size());
        // A deque never moves what it holds, so the map's views stay valid.
        const std::string& stored = _names.emplace_back(name);
        _ids.emplace(stored, id);
        return id;
    }

    const std::string& Name(std::uint32_t id) {
        std::lock_guard lock(_mutex);
        // The reference outlives the lock: stored names are neither moved nor erased.
        return _names[id];
    }

private:
    std::mutex _mutex;
    std::deque<std::string> _names;
    std::unordered_map<std::string_view, std::uint32_t> _ids;
};

InternTable& Table() {
    static InternTable table;
    return table;
}

}  // namespace

ImageKey::ImageKey(std::string_view name) : _id(Table().Intern(name)) {}

const std::string& ImageKey::Name() const { return Table().Name(_id); }

}  // namespace engine
