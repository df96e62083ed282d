/*
 * Renders the engine's current draw list off the screen and saves it as a PNG, reusing one
 * renderer for all calls.
 */
#include "app/sdl_frame_writer.h"

#include "backends/sdl/offscreen_renderer.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace app {

SdlFrameWriter::SdlFrameWriter(std::filesystem::path contentDir) : _contentDir(std::move(contentDir)) {}

// Defined here because the unique_ptr needs the renderer's full type to delete it, and the header
// only declares it.
SdlFrameWriter::~SdlFrameWriter() = default;

core::Status SdlFrameWriter::Write(engine::Engine& engine, const std::filesystem::path& path) {
    if (!_frame) {
        // The picture's size is that of the screen at the first successful call.
        const engine::Screen& s = engine.GetScreen();
        auto made = sdl::OffscreenRenderer::Create(s.width, s.height, _contentDir);
        if (!made) return core::Fail(made.error().code, "cannot render: " + made.error().Text());
        _frame = std::move(*made);
    }
    // Without a scene or camera the default transform is used.
    const engine::Camera* cam = engine.CurrentScene() ? engine.CurrentScene()->MainCamera() : nullptr;
    _frame->Draw(engine.BuildDrawList(), cam ? sdl::ViewTransform::FromCamera(*cam) : sdl::ViewTransform{});
    return _frame->WritePng(path);
}

std::unique_ptr<IFrameWriter> MakePngFrameWriter(const std::filesystem::path& contentDir) {
    return std::make_unique<SdlFrameWriter>(contentDir);
}

}  // namespace app
