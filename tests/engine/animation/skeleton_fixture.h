/*
 * Loads the test creature's skeleton from the source tree, through the same cache type that takes
 * a replaceable content reader.
 */
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "core/result.h"
#include "engine/animation/skeleton_cache.h"

namespace engine::testing {

inline const char* kCreaturePath = "tests/engine/animation/creature.skeleton.json";

// Content as the app reads it: paths under the source tree.
inline core::Result<std::string> ReadSourceFile(const std::string& path) {
    // The prefix makes the path independent of the directory the tests run in.
    std::ifstream in(std::string(NESTLING_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) return core::Fail(core::ErrorCode::NotFound, "no such file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline SharedSkeletonData Creature() {
    // The cache ends with this call; the shared data it returned lives on.
    SkeletonCache cache;
    cache.SetContentReader(ReadSourceFile);
    return cache.Get(kCreaturePath).value();
}

}  // namespace engine::testing
