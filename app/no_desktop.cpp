// What a build without the desktop backend offers in its place: the headless game only.
#include <cstdio>

#include "app/desktop_driver.h"
#include "app/frame_writer.h"
#include "platform/audio/audio_output.h"

namespace app {

bool DesktopAvailable() { return false; }

std::unique_ptr<platform::IAudioOutput> OpenDesktopAudio() { return nullptr; }

int RunDesktop(GameSession&, const Options&, const std::filesystem::path&, StartupTiming&) {
    std::fputs(kNoDesktopMessage, stderr);
    return 1;
}

std::unique_ptr<IFrameWriter> MakePngFrameWriter(const std::filesystem::path&) { return nullptr; }

}  // namespace app
