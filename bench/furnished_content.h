#pragma once
// The shipped content with its rooms furnished up to a given number of items: each room's items
// are copied in turn (ids made unique, the copy's own references following it, placed a little
// to the side) until the house holds `items`. The benchmarks' houses are busier than the
// shipped one so that their figures hold for the rooms a shop can fill.
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/world/game_content.h"

namespace bench {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) std::abort();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void RenameIds(nlohmann::ordered_json& node, const std::string& suffix) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (value.is_string() && (key == "UniqueId" || key == "DependentObject" || key == "dancingFloor"))
                value = value.get<std::string>() + suffix;
            else
                RenameIds(value, suffix);
        }
    } else if (node.is_array()) {
        for (auto& child : node) RenameIds(child, suffix);
    }
}

inline game::GameContent FurnishedContent(const std::string& directory, int items) {
    auto rooms = nlohmann::ordered_json::parse(ReadText(directory + "/rooms.json"));
    int count = 0;
    for (auto& room : rooms["rooms"])
        count += static_cast<int>(room.value("items", nlohmann::ordered_json::array()).size());
    for (int copy = 1; count < items; ++copy) {
        bool added = false;
        for (auto& room : rooms["rooms"]) {
            auto& list = room["items"];
            const std::size_t shipped = list.size();
            for (std::size_t i = 0; i < shipped && count < items; ++i) {
                if (list[i]["name"].get<std::string>().find(" copy ") != std::string::npos) continue;
                auto item = list[i];
                RenameIds(item, ".copy" + std::to_string(copy));
                item["name"] = item["name"].get<std::string>() + " copy " + std::to_string(copy);
                if (item.contains("position")) item["position"][0] = item["position"][0].get<float>() + 0.5f * copy;
                list.push_back(std::move(item));
                ++count;
                added = true;
            }
        }
        if (!added) std::abort();
    }
    auto content = game::ParseGameContent(ReadText(directory + "/catalogue.json"), rooms.dump(),
                                          ReadText(directory + "/effects.json"), ReadText(directory + "/views.json"));
    if (!content) std::abort();
    content->directory = directory;
    return std::move(*content);
}

}  // namespace bench
