/*
 * Shared helpers for the SDL tests: they force SDL onto its dummy video driver, compare colours
 * within a tolerance and hand out a scratch folder per test. A test makes a TempFolder, writes PNG
 * pictures into it with WriteArt, and checks drawn pixels with EXPECT_COLOR_NEAR, whose failure
 * text is printed through PrintTo.
 */
#pragma once
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "backends/sdl/offscreen_renderer.h"

namespace sdl {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in Rgba8's own namespace.
// int{} makes the channels print as numbers, not characters.
inline void PrintTo(const Rgba8& p, std::ostream* os) {
    *os << "rgba(" << int{p.r} << ", " << int{p.g} << ", " << int{p.b} << ", " << int{p.a} << ")";
}

}  // namespace sdl

namespace sdl_test {

// Nothing here may need a display, whatever the machine running the tests has.
inline void UseDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

// Channels must be within 0..1. Adding 0.5 before the cast rounds to nearest: 0.86 gives 219.3, so
// 219. Alpha is always 255.
inline sdl::Rgba8 Bytes(float r, float g, float b) {
    auto to = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    return {to(r), to(g), to(b), 255};
}

// Has the shape EXPECT_PRED_FORMAT3 calls: three expression texts, then three values. The
// tolerance applies to each channel separately, and alpha is not compared.
inline ::testing::AssertionResult ColorNear(const char* actualText, const char* expectedText, const char*,
                                            sdl::Rgba8 actual, sdl::Rgba8 expected, int tolerance) {
    auto off = [](int a, int b) { return a > b ? a - b : b - a; };
    if (off(actual.r, expected.r) <= tolerance && off(actual.g, expected.g) <= tolerance &&
        off(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " is " << ::testing::PrintToString(actual) << ", expected "
                                         << expectedText << " = " << ::testing::PrintToString(expected) << " (±"
                                         << tolerance << ")";
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // Null when no test is running; the name then has only the process id.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "nestling-sdl-" + std::to_string(getpid());
        if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
        // Parameterised tests have slashes in their names, which would otherwise make nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        _path = std::filesystem::temp_directory_path() / name;
        // Clears leftovers of an earlier run that had the same process id. A second TempFolder in
        // the same test would get the same path and empty the first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The overload taking an error code reports failure without throwing, as a destructor
        // must.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A picture in content's art folder, rows top first, RGBA.
inline void WriteArt(const std::filesystem::path& contentDir, const std::string& key, int width, int height,
                     const std::vector<unsigned char>& rgba) {
    const auto path = contentDir / "art" / (key + ".png");
    // A key such as "a/b" needs its own subfolder below art.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) << path;
}

}  // namespace sdl_test

#define EXPECT_COLOR_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::sdl_test::ColorNear, actual, expected, tolerance)
