#pragma once
// The SDL2 desktop backend: a window, a drawer for the engine's draw lists, input, and PNG frames.
//
//   auto window = sdl::SdlWindow::Open(sdl::WindowOptions::FromCommandLine(argc, argv));
//   if (!window) { core::Log::Error(window.error().Text()); return 1; }
//   sdl::SdlDrawer drawer((*window)->Renderer(), contentDir);    // destroy before the window
//   sdl::SdlInput input;
//   input.onPointer = [&](const engine::PointerEvent& e) { engine.Input().Queue(e); };
//   input.onFocus = [&](bool focus) { engine.SetFocus(focus); };
//   input.onQuit = [&] { running = false; };
//   input.onKey = [&](const std::string& key) { if (key == "F2") wantShot = true; };
//   while (running) {
//       input.Poll(**window);
//       engine.Frame(seconds, utcNow);
//       const engine::DrawList& list = engine.BuildDrawList();
//       drawer.Draw(list, camera ? sdl::ViewTransform::FromCamera(*camera) : sdl::ViewTransform{});
//       if (wantShot) (*window)->WritePng("screenshots/frame.png");   // before Present
//       (*window)->Present();
//   }
//
// Without a display (the scenario runner), draw into memory instead, no SDL_Init needed:
//   auto frame = sdl::OffscreenRenderer::Create(414, 896, contentDir);
//   (*frame)->Draw(list, view);
//   core::Status written = (*frame)->WritePng(path);
//
// The window's logical screen must be the engine's (WindowOptions::logical, or SetLogical after a
// change), so that pointer positions and drawing agree.
#include "backends/sdl/offscreen_renderer.h"
#include "backends/sdl/png_writer.h"
#include "backends/sdl/sdl_drawer.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/view_transform.h"
