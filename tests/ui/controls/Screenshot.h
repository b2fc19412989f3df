// Screenshots of the controls' tests: a window's frame as it draws now, or an offscreen picture, as a
// PNG in the sandbox, copied to GULLRAKE_SCREENSHOT_DIR when that is set.
#pragma once

#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ui_testing {

inline void keep(const std::filesystem::path& path) {
  if (const char* dir = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(dir) / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

inline void screenshot(const Picture& picture, const std::string& name) {
  const auto path = testing_support::Sandbox::current().root() / name;
  picture.Save(path);
  keep(path);
}

// The window's frame view (title bar aside: none is drawn without a window manager).
inline void screenshot(const Window& window, const std::string& name) {
  id frameView = objc::send<id, "superview">(objc::send<id, "contentView">(window.Handle()));
  objc::send<void, "display">(window.Handle());
  gui_testing::pump(0.1);
  gui_testing::Capture shot(frameView);
  Picture picture(shot.width(), shot.height(), 32);
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) picture.Pixel(x, y, shot.at(x, y));
  screenshot(picture, name);
}

}  // namespace ui_testing
