#pragma once
#include <filesystem>
#include <memory>

#include "core/result.h"

namespace engine {
class Engine;
}

namespace app {

// Turns what the engine shows now into a picture file: the scenario runner's screenshots.
class IFrameWriter {
public:
    virtual ~IFrameWriter() = default;
    virtual core::Status Write(engine::Engine& engine, const std::filesystem::path& path) = 0;
};

// The PNG frame writer of this build, drawing with the art under `contentDir`. Null in a build
// without a desktop: drawing needs the desktop backend.
std::unique_ptr<IFrameWriter> MakePngFrameWriter(const std::filesystem::path& contentDir);

}  // namespace app
