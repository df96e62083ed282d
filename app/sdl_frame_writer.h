#pragma once
#include <filesystem>
#include <memory>

#include "app/frame_writer.h"

namespace sdl {
class OffscreenRenderer;
}

namespace app {

// Draws frames in memory with the desktop backend's software renderer and writes them as PNGs.
// The renderer is made on the first frame, so a script without screenshots never decodes a picture.
class SdlFrameWriter : public IFrameWriter {
public:
    explicit SdlFrameWriter(std::filesystem::path contentDir);
    ~SdlFrameWriter() override;

    core::Status Write(engine::Engine& engine, const std::filesystem::path& path) override;

private:
    std::filesystem::path _contentDir;
    std::unique_ptr<sdl::OffscreenRenderer> _frame;
};

}  // namespace app
