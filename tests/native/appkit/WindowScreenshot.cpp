/*
 * Draws a test window, captures its frame view as PNG data and writes that under the current
 * sandbox, with an optional copy elsewhere. A failed focus lock ends the function early through
 * ASSERT_NE, but not the calling test.
 */
#include "tests/native/appkit/WindowScreenshot.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace appkit_test {

void screenshot(const std::shared_ptr<::Window>& window, const std::string& name) {
  ::id frameView = objc::send<::id, "superview">(objc::send<::id, "contentView">(window->Handle()));
  objc::send<void, "display">(window->Handle());
  gui_testing::pump(0.2);
  const auto bounds = objc::send<appkit::Rect, "bounds">(frameView);
  // initWithFocusedViewRect: reads the pixels of the view that holds the focus, so lock, capture
  // and unlock must stay in this order.
  ASSERT_NE((objc::send<BOOL, "lockFocusIfCanDraw">(frameView)), 0);
  ::id rep = objc::send<::id, "initWithFocusedViewRect:">(appkit::alloc<"NSBitmapImageRep">(), bounds);
  objc::send<void, "unlockFocus">(frameView);
  ::id png = objc::send<::id, "representationUsingType:properties:">(
      rep, objc::NativeEnum{4}, objc::send<::id, "dictionary">(objc::cls<"NSDictionary">()));
  const auto path = testing_support::Sandbox::current().root() / name;
  EXPECT_NE((objc::send<BOOL, "writeToFile:atomically:">(png, objc::string(path.string()), BOOL{1})), 0);
  objc::send<void, "release">(rep);
  // file_size throws if the file is missing, so a write that produced nothing fails here as well.
  EXPECT_GT(std::filesystem::file_size(path), 200u);
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace appkit_test
