#include "native/appkit/NSWindow.h"

#include "native/appkit/NSApplication.h"
#include "native/appkit/NSDrawer.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindowController.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSWindow;

constexpr std::uint32_t kTitledClosableResizable = 1 | 2 | 8;

unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }

// Red, green, blue and alpha of an RGB colour.
std::array<double, 4> components(::id color) {
  return {objc::send<double, "redComponent">(color), objc::send<double, "greenComponent">(color),
          objc::send<double, "blueComponent">(color), objc::send<double, "alphaComponent">(color)};
}

bool sameRect(NSRect a, NSRect b) {
  return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

class NSWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    window = std::make_shared<NSWindow>(NSRect{{50, 60}, {320, 200}}, kTitledClosableResizable,
                                        NSWindow::NSBackingStoreType::Buffered, false);
    // The wrapper owns the window: closing must not release it as well.
    window->IsReleasedWhenClosed(false);
  }

  objc::AutoreleasePool pool;
  std::shared_ptr<NSWindow> window;
};

TEST_F(NSWindowTest, FrameworkWindowsConvertBackToThemselves) {
  auto first = std::make_shared<::Window>();
  auto second = std::make_shared<::Window>();
  first->Show();
  second->Show();
  const unsigned long retains = retainCount(second->Handle());
  {
    auto wrapper = NSWindow::Operator_Convert(second);
    EXPECT_EQ(wrapper->Id(), second->Handle());
    EXPECT_EQ(retainCount(second->Handle()), retains + 1);
    EXPECT_EQ(wrapper->Operator_Convert(), second);
    EXPECT_EQ(NSWindow(first).Operator_Convert(), first);
  }
  EXPECT_EQ(retainCount(second->Handle()), retains);
  // A window made here belongs to no framework window; neither does a wrapper of nil.
  EXPECT_EQ(window->Operator_Convert(), nullptr);
  EXPECT_EQ(NSWindow(nullptr, false).Operator_Convert(), nullptr);
  EXPECT_THROW(NSWindow(std::shared_ptr<::Window>()), NilObjectException);
  first->Close();
  second->Close();
}

TEST_F(NSWindowTest, ContentAndFrameRectanglesOfAWindowWithAToolbar) {
  const NSRect frame = window->Frame();
  const NSRect plainContent = window->ContentRect(frame);
  EXPECT_TRUE(sameRect(window->FrameRect(plainContent), frame));
  EXPECT_TRUE(sameRect(plainContent, NSWindow::ContentRect(frame, window->StyleMask())));

  {
    objc::AutoreleasePool inner;
    ::id toolbar = objc::send<::id, "initWithIdentifier:">(objc::send<::id, "alloc">(objc::cls<"NSToolbar">()),
                                                          objc::string("NSWindowTest"));
    window->WindowToolbar(std::make_shared<CocoaToolbar::NSToolbar>(toolbar, true));
    const auto shown = window->WindowToolbar();
    EXPECT_EQ(Cocoa::idOf(shown), toolbar);
    window->OrderFront();

    // The toolbar sits inside the frame: the content under it is shorter than the style mask alone gives.
    const NSRect content = window->ContentRect(window->Frame());
    const NSRect byStyle = NSWindow::ContentRect(window->Frame(), window->StyleMask());
    const double toolbarHeight = byStyle.size.height - content.size.height;
    EXPECT_GT(toolbarHeight, 0);
    EXPECT_EQ(content.size.width, byStyle.size.width);
    EXPECT_TRUE(sameRect(window->FrameRect(content), window->Frame()));
    // The content view fills exactly that rectangle.
    const NSRect view = objc::send<NSRect, "frame">(window->ContentView()->Id());
    EXPECT_EQ(view.size.height, content.size.height);
    EXPECT_EQ(view.size.width, content.size.width);
    window->OrderOut();
  }
  // GNUstep's toolbar leaves autoreleased references to a window released before them.
  window->WindowToolbar(nullptr);
}

// How many times the autorelease pools of this thread hold `object`; the object itself is not read.
unsigned inPools(::id object) {
  return objc::send<unsigned, "autoreleaseCountForObject:">(objc::cls<"NSAutoreleasePool">(), object);
}

// GNUstep detaches a deallocating window's toolbar and autoreleases the window as it does: a toolbar
// set on a window through its wrappers must leave no pool holding the window after it has gone,
// whoever releases the window last and whenever the pools drain.
TEST_F(NSWindowTest, AnOwnToolbarSetOnAWindowOutlivesBothWrappers) {
  enum class Ending { WrapperLast, PendingAutorelease, ReleasedWhenClosed, AnotherWrapperLast };
  const std::pair<Ending, const char*> endings[] = {
      {Ending::WrapperLast, "its wrapper releases it last"},
      {Ending::PendingAutorelease, "an autorelease is pending as its wrapper goes"},
      {Ending::ReleasedWhenClosed, "GNUstep releases it as it closes"},
      {Ending::AnotherWrapperLast, "a wrapper of another class releases it last"},
  };
  for (const auto& [ending, how] : endings) {
    for (const bool toolbarFirst : {false, true}) {
      for (const bool shown : {false, true}) {
        SCOPED_TRACE(std::string(how) + ", " + (toolbarFirst ? "toolbar" : "window") + " wrapper first, " +
                     (shown ? "shown" : "never shown"));
        std::optional<objc::AutoreleasePool> inner(std::in_place);
        auto other = std::make_shared<NSWindow>(NSRect{{80, 90}, {240, 160}}, kTitledClosableResizable,
                                                NSWindow::NSBackingStoreType::Buffered, false);
        other->IsReleasedWhenClosed(ending == Ending::ReleasedWhenClosed);
        auto toolbar = std::make_shared<CocoaToolbar::NSToolbar>("NSWindowTestOwn", nullptr);
        other->WindowToolbar(toolbar);
        const auto answered = other->WindowToolbar();
        EXPECT_EQ(Cocoa::idOf(answered), toolbar->Id());
        if (shown) other->OrderFront();
        ::id const window = other->Id();
        ASSERT_EQ(inPools(window), 0u);
        std::shared_ptr<Cocoa::NSObject> last;
        if (ending == Ending::PendingAutorelease) objc::send<::id, "autorelease">(objc::send<::id, "retain">(window));
        if (ending == Ending::ReleasedWhenClosed) objc::send<::id, "retain">(window);
        if (ending == Ending::AnotherWrapperLast) last = std::make_shared<Cocoa::NSObject>(window, false);
        if (toolbarFirst) toolbar.reset();
        other.reset();
        toolbar.reset();
        if (ending == Ending::ReleasedWhenClosed) objc::send<void, "close">(window);
        last.reset();
        if (ending == Ending::PendingAutorelease) inner.reset();
        EXPECT_EQ(inPools(window), 0u) << "the window has gone and a pool still holds it";
      }
    }
  }
}

TEST_F(NSWindowTest, StyleBitsOfNewerSystemsAndOfFullScreen) {
  const std::uint32_t style = window->StyleMask();
  EXPECT_EQ(style, kTitledClosableResizable);
  // The compatibility system predates the full-size content view: nothing is read or written.
  window->FullSizeContentView(true);
  EXPECT_FALSE(window->FullSizeContentView());
  EXPECT_EQ(window->StyleMask(), style);
  EXPECT_FALSE(window->IsFullscreen());
  EXPECT_FALSE(window->TitlebarAppearsTransparent());
  EXPECT_EQ(window->WindowTitleVisibility(), NSWindow::NSWindowTitleVisibility::Visible);
  EXPECT_EQ(window->BackingScaleFactor(), 1.0);
}

// A window class that answers the content-border and style-mask setters GNUstep lacks, and
// records what it is sent.
std::vector<std::string>& sent() {
  static std::vector<std::string> messages;
  return messages;
}

void recordBorder(::id, SEL, double thickness, unsigned long edge) {
  sent().push_back("setContentBorderThickness:" + std::to_string(thickness) + " forEdge:" + std::to_string(edge));
}
void recordRecalculates(::id, SEL, BOOL flag, unsigned long edge) {
  sent().push_back("setAutorecalculatesContentBorderThickness:" + std::to_string(flag) +
                   " forEdge:" + std::to_string(edge));
}
void recordStyle(::id, SEL, unsigned long style) { sent().push_back("setStyleMask:" + std::to_string(style)); }
void recordBacking(::id self, SEL s, unsigned long backing) {
  sent().push_back("setBackingType:" + std::to_string(backing));
  auto inherited = reinterpret_cast<void (*)(::id, SEL, unsigned long)>(
      reinterpret_cast<void (*)()>(class_getMethodImplementation(objc::cls<"NSWindow">(), s)));
  inherited(self, s, backing);
}

Class recordingWindowClass() {
  static Class made = [] {
    objc::ClassBuilder builder("NSWindowTestRecordingWindow", "NSWindow");
    const std::string backing = method_getTypeEncoding(
        class_getInstanceMethod(objc::cls<"NSWindow">(), objc::sel<"setBackingType:">()));
    return builder.method("setContentBorderThickness:forEdge:", objc::implementation(recordBorder), "v@:dQ")
        .method("setAutorecalculatesContentBorderThickness:forEdge:", objc::implementation(recordRecalculates),
                "v@:CQ")
        .method("setStyleMask:", objc::implementation(recordStyle), "v@:Q")
        .method("setBackingType:", objc::implementation(recordBacking), backing)
        .registerClass();
  }();
  return made;
}

struct Bit {
  const char* name;
  bool (NSWindow::*read)() const;
  void (NSWindow::*write)(bool);
  std::int64_t mask;
};

TEST_F(NSWindowTest, CollectionBehaviourBitsChangeOnlyTheirOwnBit) {
  const std::vector<Bit> bits = {
      {"CanJoinAllSpaces", &NSWindow::CanJoinAllSpaces, &NSWindow::CanJoinAllSpaces, 0x1},
      {"MoveToActiveSpace", &NSWindow::MoveToActiveSpace, &NSWindow::MoveToActiveSpace, 0x2},
      {"Managed", &NSWindow::Managed, &NSWindow::Managed, 0x4},
      {"Transient", &NSWindow::Transient, &NSWindow::Transient, 0x8},
      {"Stationary", &NSWindow::Stationary, &NSWindow::Stationary, 0x10},
      {"ParticipatesInCycle", &NSWindow::ParticipatesInCycle, &NSWindow::ParticipatesInCycle, 0x20},
      {"IgnoresCycle", &NSWindow::IgnoresCycle, &NSWindow::IgnoresCycle, 0x40},
      {"FullscreenAllowed", &NSWindow::FullscreenAllowed, &NSWindow::FullscreenAllowed, 0x80},
      {"FullscreenAllowedAuxiliary", &NSWindow::FullscreenAllowedAuxiliary, &NSWindow::FullscreenAllowedAuxiliary,
       0x100},
  };
  for (const Bit& bit : bits) {
    SCOPED_TRACE(bit.name);
    const std::int64_t others = 0x80 == bit.mask ? 0x1 : 0x80;
    window->CollectionBehavior(others);
    EXPECT_FALSE((*window.*bit.read)());
    (*window.*bit.write)(true);
    EXPECT_EQ(window->CollectionBehavior(), others | bit.mask);
    EXPECT_TRUE((*window.*bit.read)());
    (*window.*bit.write)(true);
    EXPECT_EQ(window->CollectionBehavior(), others | bit.mask);
    (*window.*bit.write)(false);
    EXPECT_EQ(window->CollectionBehavior(), others);
  }
}

TEST_F(NSWindowTest, ContentBordersSwitchTheBackingStoreThenSetTheEdge) {
  // GNUstep has no content borders: nothing is sent and the backing store stays as it is.
  window->BackingType(NSWindow::NSBackingStoreType::Retained);
  window->ContentBorderTopThickness(12);
  EXPECT_EQ(window->BackingType(), NSWindow::NSBackingStoreType::Retained);
  EXPECT_EQ(window->ContentBorderTopThickness(), 0.0);
  EXPECT_FALSE(window->AutorecalculatesContentBorderThickness(NSWindow::NSRectEdge::MinY));

  object_setClass(window->Id(), recordingWindowClass());
  sent().clear();
  window->ContentBorderBottomThickness(5);
  window->ContentBorderTopThickness(7.5);
  object_setClass(window->Id(), objc::cls<"NSWindow">());
  const std::vector<std::string> expected = {
      "setBackingType:2", "setAutorecalculatesContentBorderThickness:0 forEdge:1",
      "setContentBorderThickness:5.000000 forEdge:1", "setBackingType:2",
      "setAutorecalculatesContentBorderThickness:0 forEdge:3", "setContentBorderThickness:7.500000 forEdge:3"};
  EXPECT_EQ(sent(), expected);
}

TEST_F(NSWindowTest, HUDStyleFollowsTheFrameworkWindowsButtons) {
  struct Case {
    bool resizeable, closeButton;
    std::uint32_t style;
  };
  for (const Case& c : {Case{true, true, 8219}, Case{false, false, 8209}, Case{true, false, 8217},
                        Case{false, true, 8211}}) {
    SCOPED_TRACE(c.style);
    auto framework = std::make_shared<::Window>();
    framework->Resizeable(c.resizeable);
    framework->CloseButton(c.closeButton);
    framework->Show();
    NSWindow wrapper(framework);
    EXPECT_NO_THROW(wrapper.MakeHUDWindow());
    EXPECT_EQ(wrapper.StyleMask(), c.style);
    object_setClass(wrapper.Id(), recordingWindowClass());
    sent().clear();
    wrapper.MakeHUDWindow();
    object_setClass(wrapper.Id(), objc::cls<"NSWindow">());
    EXPECT_EQ(sent(), std::vector<std::string>{"setStyleMask:" + std::to_string(c.style)});
    framework->Close();
  }
  EXPECT_THROW(window->MakeHUDWindow(), NilObjectException);
}

TEST_F(NSWindowTest, AStyleMaskSetIsTheStyleReadAndKeepsTheContentRectangle) {
  const NSRect content = window->ContentRect(window->Frame());
  for (std::uint32_t style : {1u, 1u | 2u, 0u, 1u | 4u | 8u, kTitledClosableResizable}) {
    SCOPED_TRACE(style);
    window->StyleMask(style);
    EXPECT_EQ(window->StyleMask(), style);
    EXPECT_TRUE(sameRect(window->ContentRect(window->Frame()), content));
  }
}

TEST_F(NSWindowTest, TransparencyMovesTheAlphaIntoTheBackground) {
  // GNUstep's named window-background colour keeps its alpha: start from a plain colour.
  window->BackgroundColor(std::make_shared<Cocoa::NSColor>(
      objc::send<::id, "colorWithCalibratedRed:green:blue:alpha:">(objc::cls<"NSColor">(), 0.2, 0.4, 0.6, 1.0), false));
  window->AlphaValue(0.7);
  window->Transparency(0.5);
  EXPECT_EQ(window->AlphaValue(), 1.0);
  EXPECT_FALSE(window->IsOpaque());
  ASSERT_NE(window->BackgroundColor(), nullptr);
  const double alpha = objc::send<double, "alphaComponent">(window->BackgroundColor()->Id());
  EXPECT_DOUBLE_EQ(alpha, 0.5);
}

// A new window's own background (GNUstep's named window colour) takes the alpha too, in its colour.
TEST_F(NSWindowTest, TransparencyOfTheDefaultBackgroundKeepsItsColour) {
  ASSERT_NE(window->BackgroundColor(), nullptr);
  ::id before = objc::send<::id, "colorUsingColorSpaceName:">(window->BackgroundColor()->Id(),
                                                                objc::string("NSCalibratedRGBColorSpace"));
  ASSERT_NE(before, nullptr);
  window->Transparency(0.5);
  ::id after = window->BackgroundColor()->Id();
  ::id rgb = objc::send<::id, "colorUsingColorSpaceName:">(after, objc::string("NSCalibratedRGBColorSpace"));
  ASSERT_NE(rgb, nullptr);
  const std::array<double, 4> expected{components(before)[0], components(before)[1], components(before)[2], 0.5};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(components(rgb)[i], expected[i], 1e-6) << i;
}

// A pattern background has no RGB form to convert to: it is asked for the alpha itself (GNUstep's
// pattern colours stay opaque).
TEST_F(NSWindowTest, TransparencyOfAPatternBackgroundKeepsThePattern) {
  ::id image = objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), Cocoa::NSSize{4, 4});
  const auto pattern = std::make_shared<Cocoa::NSColor>(
      objc::send<::id, "colorWithPatternImage:">(objc::cls<"NSColor">(), image), false);
  objc::send<void, "release">(image);
  ASSERT_EQ(pattern->ColorSpaceName(), "NSPatternColorSpace");
  window->BackgroundColor(pattern);
  window->Transparency(0.25);
  EXPECT_FALSE(window->IsOpaque());
  ASSERT_NE(window->BackgroundColor(), nullptr);
  EXPECT_EQ(window->BackgroundColor()->PatternImage()->Id(), pattern->PatternImage()->Id());
}

// At a scale of 1 the backing store's pixels are the window's points.
TEST_F(NSWindowTest, BackingConversionsAtScaleOneAnswerTheRectangle) {
  ASSERT_EQ(window->BackingScaleFactor(), 1.0);
  for (const NSRect rect : {NSRect{{0, 0}, {0, 0}}, NSRect{{3, 4}, {50, 60}}, NSRect{{-7, 2}, {10, 1}}}) {
    EXPECT_TRUE(sameRect(window->ConvertRectToBacking(rect), rect));
    EXPECT_TRUE(sameRect(window->ConvertRectFromBacking(rect), rect));
  }
}

// Each edge or size moves to a whole pixel as its option bits say; a size aligned keeps the edge
// given with it, edges without options go outward.
TEST_F(NSWindowTest, BackingAlignmentFollowsEachEdgeAndSizeOption) {
  const struct {
    std::uint64_t options;
    NSRect rect, expected;
  } cases[] = {
      {0, {{1.25, 2.5}, {10.5, 3.75}}, {{1, 2}, {11, 5}}},
      {0xF, {{1.25, 2.5}, {10.5, 3.75}}, {{2, 3}, {9, 3}}},                   // every edge inward
      {0xF0000, {{1.25, 2.5}, {10.5, 3.75}}, {{1, 3}, {11, 3}}},              // every edge to the nearest
      {0x110, {{0, 0}, {100.75, 10}}, {{0, 0}, {100, 10}}},                   // minimum x out, width in
      {0x1100, {{0.5, 0}, {100.25, 10}}, {{0, 0}, {101, 10}}},                // minimum x and width out
      {0x100000 | 0x400, {{0.5, 0}, {10.25, 4}}, {{1, 0}, {10, 4}}},          // maximum x out, width nearest
      {0x220, {{0, 0.5}, {4, 20.75}}, {{0, 0}, {4, 20}}},                     // minimum y out, height in
  };
  for (const auto& c : cases) {
    const NSRect aligned = window->BackingAlignedRect(c.rect, c.options);
    EXPECT_TRUE(sameRect(aligned, c.expected)) << std::hex << c.options << std::dec << ": " << aligned.origin.x << " "
                                               << aligned.origin.y << " " << aligned.size.width << " "
                                               << aligned.size.height;
  }
}

// The shared list of window numbers holds the windows on screen, in front-to-back order, as the
// window manager reports them.
TEST_F(NSWindowTest, WindowNumbersListTheWindowsOnScreen) {
  window->OrderFront();
  NSWindow second(NSRect{{90, 90}, {100, 80}}, kTitledClosableResizable, NSWindow::NSBackingStoreType::Buffered, false);
  second.IsReleasedWhenClosed(false);
  second.OrderFront();
  auto place = [](std::int64_t number) {
    const auto numbers = NSWindow::WindowNumbers(0);
    return std::find(numbers.begin(), numbers.end(), number) - numbers.begin();
  };
  auto listed = [&](std::int64_t number) { return place(number) < static_cast<long>(NSWindow::WindowNumbers(0).size()); };
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return listed(window->WindowNumber()) && listed(second.WindowNumber()); }));
  EXPECT_LT(place(second.WindowNumber()), place(window->WindowNumber()));
  second.OrderOut();
  EXPECT_FALSE(listed(second.WindowNumber()));
  window->OrderOut();
  second.Close();
}

// GNUstep keeps the represented file by its path: a file URL round-trips through it, any other
// URL clears it.
TEST_F(NSWindowTest, TheRepresentedURLIsTheRepresentedFile) {
  EXPECT_EQ(window->RepresentedURL(), nullptr);
  auto file = std::make_shared<Cocoa::NSURL>(
      objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), objc::string("/tmp/some file.txt")), false);
  window->RepresentedURL(file);
  EXPECT_EQ(window->RepresentedFilename(), "/tmp/some file.txt");
  ASSERT_NE(window->RepresentedURL(), nullptr);
  EXPECT_EQ(objc::text(objc::send<::id, "path">(window->RepresentedURL()->Id())), "/tmp/some file.txt");
  window->RepresentedURL(std::make_shared<Cocoa::NSURL>(
      objc::send<::id, "URLWithString:">(objc::cls<"NSURL">(), objc::string("http://example.com/x")), false));
  EXPECT_EQ(window->RepresentedFilename(), "");
  EXPECT_EQ(window->RepresentedURL(), nullptr);
  window->RepresentedURL(file);
  window->RepresentedURL(nullptr);
  EXPECT_EQ(window->RepresentedURL(), nullptr);
  ASSERT_NE(window->ColorSpace(), nullptr);
  EXPECT_EQ(window->ColorSpace()->ColorSpaceModel(), Cocoa::NSColorspace::NSColorSpaceModel::RGB);
}

TEST_F(NSWindowTest, ChildWindowsAndDrawersAreListsNeverNil) {
  EXPECT_TRUE(window->ChildWindows().empty());
  EXPECT_TRUE(window->Drawers().empty());
  auto child = std::make_shared<NSWindow>(NSRect{{0, 0}, {50, 50}}, 0, NSWindow::NSBackingStoreType::Buffered, true);
  window->AddChildWindow(child, NSWindow::NSWindowOrderingMode::Above);
  const auto children = window->ChildWindows();
  ASSERT_EQ(children.size(), 1U);
  EXPECT_EQ(children[0]->Operator_Compare(child.get()), 0);
  ASSERT_NE(child->ParentWindow(), nullptr);
  EXPECT_EQ(child->ParentWindow()->Id(), window->Id());
  window->RemoveChildWindow(child);
  EXPECT_TRUE(window->ChildWindows().empty());
  // GNUstep refuses a nil child with an exception; it arrives as a framework exception.
  EXPECT_THROW(window->AddChildWindow(nullptr, NSWindow::NSWindowOrderingMode::Above), RuntimeException);

  // A drawer is listed by the window it is attached to, open or closed, and by no other window.
  ::id drawer = objc::send<::id, "new">(objc::cls<"NSDrawer">());
  objc::send<void, "setParentWindow:">(drawer, window->Id());
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    if (open) objc::send<void, "open">(drawer);
    const auto drawers = window->Drawers();
    ASSERT_EQ(drawers.size(), 1U);
    EXPECT_EQ(drawers[0]->Id(), drawer);
    EXPECT_TRUE(child->Drawers().empty());
  }
  objc::send<void, "close">(drawer);
  objc::send<void, "setParentWindow:">(drawer, static_cast<::id>(nullptr));
  EXPECT_TRUE(window->Drawers().empty());
  objc::send<void, "release">(drawer);
}

TEST_F(NSWindowTest, RepresentedFilesAndTheTitle) {
  window->Title("Untitled");
  window->SetTitleWithRepresentedFile(nullptr);
  EXPECT_EQ(window->Title(), "Untitled");
  window->SetTitleWithRepresentedFile(std::make_shared<FolderItem>("/srv/feeds/list.opml"));
  EXPECT_EQ(window->RepresentedFilename(), "/srv/feeds/list.opml");
  EXPECT_NE(window->Title().find("list.opml"), std::string::npos);
  window->RepresentedFile(std::make_shared<FolderItem>("/srv/other.xml"));
  ASSERT_NE(window->RepresentedFile(), nullptr);
  EXPECT_EQ(window->RepresentedFile()->NativePath(), "/srv/other.xml");
  window->RepresentedFile(nullptr);
  EXPECT_EQ(window->RepresentedFilename(), "");
  EXPECT_EQ(window->RepresentedFile(), nullptr);
}

TEST_F(NSWindowTest, DeviceDescriptionKeysAndController) {
  const std::string resolution = NSWindow::NSDeviceResolution();
  EXPECT_EQ(resolution, "NSDeviceResolution");
  EXPECT_EQ(NSWindow::NSDeviceResolution(), resolution);
  ASSERT_NE(window->DeviceDescription(), nullptr);
  for (const std::string& key : {NSWindow::NSDeviceResolution(), NSWindow::NSDeviceSize(),
                                 NSWindow::NSDeviceIsScreen(), NSWindow::NSDeviceColorSpaceName()}) {
    ::id value = objc::send<::id, "objectForKey:">(window->DeviceDescription()->Id(), objc::string(key));
    EXPECT_NE(value, nullptr) << key;
  }
  // No controller: a wrapper of nil; the setter refuses nullptr.
  ASSERT_NE(window->WindowController(), nullptr);
  EXPECT_EQ(window->WindowController()->Id(), nullptr);
  EXPECT_THROW(window->WindowController(nullptr), NilObjectException);
}

// After some orders of the other tests (the application's print and page-layout sessions among
// them) printing here never comes back, although the timer below keeps ending modal sessions; what
// they leave behind is not found yet. The body runs in a process of its own.
class NSWindowInAFreshProcess : public NSWindowTest {};

TEST_F(NSWindowInAFreshProcess, ModalAndTrackingMembersReturn) {
  if (!testing_support::inAFreshProcess()) return;
  // The print panel runs a modal session: a timer of the modal mode ends it.
  ::id timer = objc::send<::id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), 0.05, Cocoa::NSApplication::App()->Id(), objc::sel<"abortModal">(),
      static_cast<::id>(nullptr), static_cast<BOOL>(1));
  objc::send<void, "addTimer:forMode:">(objc::send<::id, "currentRunLoop">(objc::cls<"NSRunLoop">()), timer,
                                        objc::string(Cocoa::NSApplication::NSModalPanelRunLoopMode()));
  window->OrderFront();
  window->Print();
  objc::send<void, "invalidate">(timer);
  // Without a mouse event to start from, a drag would wait for a button release for ever.
  window->DragImage(nullptr, {1, 1}, {0, 0}, nullptr, nullptr, nullptr, false);
  window->DragImage(nullptr, {1, 1}, {0, 0}, std::make_shared<Cocoa::NSEvent>(nullptr, false), nullptr, nullptr, true);
  // The toolbar palette is a panel of its own, not modal.
  window->RunToolbarCustomizationPalette();
  window->OrderOut();
}

}  // namespace
