/*
 * Draws a window afresh, reads the pixels back from its frame view and saves them as a PNG in the
 * sandbox, with an optional second copy elsewhere.
 */
#include "tests/native/menuitems/Screenshot.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace menu_testing {

void screenshot(id window, const std::string& name) {
  // The content view's superview is the frame view, so the picture takes in the title bar and
  // border too.
  id frameView = objc::send<id, "superview">(objc::send<id, "contentView">(window));
  objc::send<void, "display">(window);
  gui_testing::pump(0.2);
  const auto bounds = objc::send<appkit::Rect, "bounds">(frameView);
  ASSERT_NE((objc::send<BOOL, "lockFocusIfCanDraw">(frameView)), 0) << name;
  // The bitmap is read from whichever view holds the focus, so this has to stay between locking
  // and unlocking it.
  id rep = objc::send<id, "initWithFocusedViewRect:">(appkit::alloc<"NSBitmapImageRep">(), bounds);
  objc::send<void, "unlockFocus">(frameView);
  constexpr objc::NativeEnum png = 4;
  id data = objc::send<id, "representationUsingType:properties:">(rep, png,
                                                                  objc::send<id, "dictionary">(objc::cls<"NSDictionary">()));
  const auto path = testing_support::Sandbox::current().root() / name;
  EXPECT_NE((objc::send<BOOL, "writeToFile:atomically:">(data, objc::string(path.string()), appkit::yes)), 0);
  objc::send<void, "release">(rep);
  EXPECT_GT(std::filesystem::file_size(path), 200u);
  // Overwriting lets a repeated run replace its earlier picture; without that option copy_file
  // throws when the name exists.
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace menu_testing
