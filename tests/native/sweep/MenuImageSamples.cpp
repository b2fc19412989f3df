/*
 * Makes the ordinary objects that the sweep passes as receivers and arguments, building them on
 * demand in the process that runs the calls. Most makers first go through application(), which
 * sets the process up once, and several build on one another: a colour fills the bitmap, and the
 * bitmap in turn supplies the image, the CGImage, the graphics context and the PNG file. Apart
 * from the shared menu bar and system status bar, makers generally return a new object for each
 * request, so a call that changes its object does not spoil the next one's. Objects that are
 * reachable only through a bare pointer or a child control are handed to keep().
 */
#include "tests/native/sweep/MenuImageInputs.h"

#include "native/foundation/NSData.h"
#include "native/appkit/AppKitWrappers.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/graphics/GraphicsWrappers.h"
#include "native/text/TextWrappers.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/Window.h"
#include "platform/shims/Shims.h"
#include "platform/tray/StatusBar.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>

namespace sweep {

namespace {

void application() {
  // A function-local static is initialized once, on the first call, so every maker can call
  // application() without starting anything twice.
  static const bool started = [] {
    ::setenv("GULLRAKE_STATUS_BAR", "recorder", 1);
    // The environment variable is set before the status bar is installed, so that the recording
    // kind is already chosen when the installation runs.
    tray::installStatusBar();
    shims::install();
    Cocoa::RegisterFoundationWrappers();
    Cocoa::RegisterAppKitWrappers();
    Cocoa::RegisterGraphicsWrappers();
    Cocoa::RegisterTextWrappers();
    // The application comes last, after the shims and the wrapper classes are in place, so that
    // nothing it does at its start runs without them.
    gui_testing::app();
    return true;
  }();
  (void)started;
}

}  // namespace

void startAsTheProgram() { application(); }

template <>
std::vector<Input<Graphics*>> inputs<Graphics*>() {
  return {{"a picture's drawing",
           [] {
             // The result is a bare pointer to the drawing that the picture hands out by
             // reference. Without keep() the picture would lose its last owner when the lambda
             // returns, before the call could use the pointer.
             auto picture = sampleOf(Of<::Picture>{});
             keep(picture);
             return &picture->Graphics();
           }},
          {"a null pointer", [] { return static_cast<Graphics*>(nullptr); }}};
}

void putInMenuBar(const std::shared_ptr<::MenuItem>& item) {
  application();
  // The first call builds a menu bar with a single menu, "Sweep", and later calls reuse that menu.
  // The program object is static so that it outlives the lambda, and items from earlier calls in
  // the same process stay in the menu.
  static const auto head = [] {
    static ::Application program;
    auto bar = std::make_shared<::MenuItem>();
    auto menu = std::make_shared<::MenuItem>("Sweep");
    bar->Append(menu);
    program.MenuBar(bar);
    return menu;
  }();
  head->Append(item);
}

std::shared_ptr<Cocoa::NSMenu> sampleOf(Of<Cocoa::NSMenu>) {
  application();
  auto menu = Cocoa::NSMenu::Make("abc");
  // Three items give the indexes 0 to 2, which makes the numeric input 3, named "one past the
  // end", exactly the first index without an item.
  for (const char* title : {"a", "b", "c"}) menu->Append(title, "copy:", "");
  return menu;
}

std::shared_ptr<Cocoa::NSMenuItem> sampleOf(Of<Cocoa::NSMenuItem>) {
  application();
  return Cocoa::NSMenuItem::Make("a", "copy:", "c");
}

std::shared_ptr<::MenuItem> sampleOf(Of<::MenuItem>) {
  application();
  auto item = std::make_shared<::MenuItem>("abc");
  for (const char* text : {"a", "-", "c"}) item->Append(std::make_shared<::MenuItem>(text));
  return item;
}

std::shared_ptr<Cocoa::NSStatusBar> sampleOf(Of<Cocoa::NSStatusBar>) {
  application();
  return Cocoa::NSStatusBar::SystemStatusBar();
}

std::shared_ptr<Cocoa::NSStatusItem> sampleOf(Of<Cocoa::NSStatusItem>) {
  // Needs no application() of its own, since the status bar's maker has already called it. The
  // handler does nothing but is not empty, so it can be invoked.
  return sampleOf(Of<Cocoa::NSStatusBar>{})->CreateStatusItem(-1, [](const std::shared_ptr<Cocoa::NSMenuItem>&) {});
}

std::shared_ptr<Cocoa::NSSearchField> sampleOf(Of<Cocoa::NSSearchField>) {
  application();
  auto window = std::make_shared<::Window>();
  // Only the field is returned, so the window is kept separately; otherwise its last reference
  // here would go at the end of the function.
  keep(window);
  auto field = std::make_shared<Cocoa::NSSearchField>();
  window->AddControl(field);
  window->Show();
  return field;
}

std::shared_ptr<Cocoa::NSEvent> sampleOf(Of<Cocoa::NSEvent>) {
  application();
  return std::make_shared<Cocoa::NSEvent>(gui_testing::keyEvent(nullptr, "a"), false);
}

std::shared_ptr<Cocoa::NSFont> sampleOf(Of<Cocoa::NSFont>) {
  application();
  return Cocoa::NSFont::SystemFontOfSize(12);
}

std::shared_ptr<Cocoa::NSView> sampleOf(Of<Cocoa::NSView>) {
  application();
  return std::make_shared<Cocoa::NSView>(Cocoa::NSRect{{0, 0}, {10, 10}});
}

std::shared_ptr<Cocoa::NSAttributedString> sampleOf(Of<Cocoa::NSAttributedString>) {
  return std::make_shared<Cocoa::NSAttributedString>(std::string("abc"));
}

std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>) {
  application();
  return Cocoa::NSPasteboard::GetPasteboard();
}

std::shared_ptr<CocoaToolbar::NSToolbar> sampleOf(Of<CocoaToolbar::NSToolbar>) {
  application();
  return std::make_shared<CocoaToolbar::NSToolbar>("sweep", CocoaToolbar::ActionDelegate{});
}

std::shared_ptr<CocoaToolbar::NSToolbarItem> sampleOf(Of<CocoaToolbar::NSToolbarItem>) {
  application();
  return std::make_shared<CocoaToolbar::NSToolbarItem>("item");
}

std::shared_ptr<CocoaToolbar::NSToolbarButtonItem> sampleOf(Of<CocoaToolbar::NSToolbarButtonItem>) {
  application();
  return std::make_shared<CocoaToolbar::NSToolbarButtonItem>("button", CocoaToolbar::ActionDelegate{});
}

std::shared_ptr<CocoaToolbar::NSToolbarCustomItem> sampleOf(Of<CocoaToolbar::NSToolbarCustomItem>) {
  return std::make_shared<CocoaToolbar::NSToolbarCustomItem>(sampleOf(Of<::Control>{}));
}

// The interface is represented by a button item, one of the classes that can be passed as it.
std::shared_ptr<CocoaToolbar::NSToolbarItemInterface> sampleOf(Of<CocoaToolbar::NSToolbarItemInterface>) {
  return sampleOf(Of<CocoaToolbar::NSToolbarButtonItem>{});
}

std::shared_ptr<::Control> sampleOf(Of<::Control>) {
  application();
  return std::make_shared<::PushButton>("Go");
}

std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>) {
  application();
  auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{4, 4});
  image->AddRepresentation(sampleOf(Of<Cocoa::NSBitmapImageRep>{}));
  return image;
}

std::shared_ptr<Cocoa::NSBitmapImageRep> sampleOf(Of<Cocoa::NSBitmapImageRep>) {
  application();
  // The last two numbers follow from the others: 4 samples of 8 bits make 32 bits per pixel, and 4
  // pixels of 4 bytes make 16 bytes per row. A change of width or sample count has to change them
  // as well.
  auto bitmap = std::make_shared<Cocoa::NSBitmapImageRep>(std::make_shared<MemoryBlock>(0), 4, 4, 8, 4, true, false,
                                                          "NSCalibratedRGBColorSpace", 16, 32);
  // Sets all 16 pixels, so that the image, context and PNG made from this bitmap have known
  // contents.
  for (std::int64_t y = 0; y < 4; ++y)
    for (std::int64_t x = 0; x < 4; ++x) bitmap->SetColor(sampleOf(Of<Cocoa::NSColor>{}), x, y);
  return bitmap;
}

std::shared_ptr<Cocoa::NSImageRep> sampleOf(Of<Cocoa::NSImageRep>) { return sampleOf(Of<Cocoa::NSBitmapImageRep>{}); }

std::shared_ptr<CoreGraphics::CGImage> sampleOf(Of<CoreGraphics::CGImage>) {
  return sampleOf(Of<Cocoa::NSBitmapImageRep>{})->CGImageValue();
}

std::shared_ptr<::Picture> sampleOf(Of<::Picture>) { return std::make_shared<::Picture>(4, 4); }

std::shared_ptr<::FolderItem> sampleOf(Of<::FolderItem>) {
  const auto file = testing_support::Sandbox::current().makeFolder("sweep-images") / "red.png";
  // The file holds real PNG data encoded from the sample bitmap, so members that load an image
  // from a file have something they can read.
  const auto png = sampleOf(Of<Cocoa::NSBitmapImageRep>{})->Representation(
      Cocoa::NSBitmapImageRep::NSBitmapImageFileType::PNG, nullptr);
  png->WriteToFile(file, true);
  return std::make_shared<::FolderItem>(file);
}

std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>) {
  application();
  return std::make_shared<Cocoa::NSColor>(Color{255, 0, 0, 0}, 1.0);
}

std::shared_ptr<Cocoa::NSColorspace> sampleOf(Of<Cocoa::NSColorspace>) {
  application();
  return Cocoa::NSColorspace::DeviceRGBColorSpace();
}

std::shared_ptr<Cocoa::NSBezierPath> sampleOf(Of<Cocoa::NSBezierPath>) {
  application();
  return Cocoa::NSBezierPath::CreateRect(Cocoa::NSRect{{0, 0}, {10, 10}});
}

std::shared_ptr<Cocoa::NSGraphicsContext> sampleOf(Of<Cocoa::NSGraphicsContext>) {
  return Cocoa::NSGraphicsContext::CreateWithBitmapImageRep(sampleOf(Of<Cocoa::NSBitmapImageRep>{}));
}

}  // namespace sweep
