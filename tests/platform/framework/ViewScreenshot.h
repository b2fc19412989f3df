// What a view draws, as a PNG in the test's sandbox, copied to GULLRAKE_SCREENSHOT_DIR when that is set.
#pragma once

#include "platform/framework/gui/Picture.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gui_testing {

// The path of the PNG written.
inline std::filesystem::path saveScreenshot(id view, const std::string& name) {
  Capture shot(view);
  Picture picture(shot.width(), shot.height(), 32);
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) picture.Pixel(x, y, shot.at(x, y));
  const auto path = testing_support::Sandbox::current().root() / name;
  picture.Save(path);
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  return path;
}

}  // namespace gui_testing
