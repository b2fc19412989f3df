/*
 * Makes the argument values and sample objects that a sweep table draws on, and runs such a table
 * with its daemons up. Samples of AppKit classes go through onDisplay, which builds a real object
 * in a child process and returns a wrapper of nil in the test's own process; file, URL, data and
 * stream samples are built in either. Samples build on one another: a stream needs a URL, which
 * needs a file, and an event or a view needs a window. A helper object that must outlive the
 * function creating it is handed to keep. A table for display classes goes through
 * useChildrenOnTheDisplay before runAndRecord, since only the first may change it.
 */
#include "tests/native/sweep/WindowInputs.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/InstanceVariable.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"
#include "tests/native/sweep/Sweep.h"
#include "tests/support/Daemons.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace sweep {

namespace {

// The application object first: GNUstep makes windows and views only once it exists.
void application() { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }

// An object on the display, made in a child process. The test's own process only asks whether the
// class has an ordinary object: it gets a wrapper of nil, and opens no connection to the display that
// its children would share.
template <class W, class Make>
std::shared_ptr<W> onDisplay(Make make) {
  // In the test's own process make is never called, so the code inside it may count on a child
  // process with an application object. W must be constructible from an id and a flag; false means
  // the wrapper does not own what it is given.
  if (!inChildProcess()) return std::make_shared<W>(static_cast<::id>(nullptr), false);
  application();
  return make();
}

// A new native object of the class, adopted by a wrapper of type W.
template <class W>
std::shared_ptr<W> made(const char* className) {
  // The class is looked up by name inside the callback, so only a child does it. alloc and init
  // return an object the caller owns, and true hands that ownership to the wrapper; with false it
  // would leak.
  return onDisplay<W>([className] {
    return std::make_shared<W>(objc::send<::id, "init">(objc::send<::id, "alloc">(objc::lookUpClass(className))), true);
  });
}

// The stream is a temporary, destroyed at the end of its statement, so all 14 bytes are flushed
// and the file is closed before anyone gets the path.
std::filesystem::path textFile() {
  const auto file = testing_support::Sandbox::current().makeFolder("sweep-url") / "lines.txt";
  std::ofstream(file) << "one\ntwo\nthree\n";
  return file;
}

// Runs as an Objective-C method, so its parameters are the receiver, the selector and the timer.
// They must stay in step with the type string "v@:@" given at registration.
void abortRunningModalLoop(::id, SEL, ::id) {
  constexpr long kAborted = -1001;
  ::id app = objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
  // A modal loop may run for no window: the session tells. The loop sees the stop only as it wakes.
  if (*objc::instanceVariable<void*>(app, "_session") == nullptr) return;
  // The stop is recorded before the wake-up event is posted, so the loop finds it when it wakes.
  // The code becomes the result of the call that ran the modal loop.
  objc::send<void, "stopModalWithCode:">(app, kAborted);
  appkit::wakeEventLoop();
}

// A timer in every mode a modal loop runs in ends the loop it finds running, each time it fires.
void abortModalLoops() {
  application();
  // A class name can be registered only once in a process, so this function must run no more than
  // once per child.
  Class ender = objc::ClassBuilder("SweepModalEnder", "NSObject")
                    .method("abort:", objc::implementation(abortRunningModalLoop), "v@:@")
                    .registerClass();
  ::id timer = objc::send<::id, "timerWithTimeInterval:target:selector:userInfo:repeats:">(
      objc::cls<"NSTimer">(), 0.1, objc::send<::id, "new">(ender), objc::sel<"abort:">(), static_cast<::id>(nullptr),
      static_cast<BOOL>(YES));
  ::id loop = objc::send<::id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  // A timer fires only in the modes it was added to: with the default mode alone it would stay
  // silent while a modal panel runs. The run loop retains the timer and the timer retains its
  // target, so nothing here has to hold them. At an interval of 0.1 seconds, a modal loop entered
  // 0.03 seconds after one firing is stopped about 0.07 seconds later.
  for (const char* mode : {"NSDefaultRunLoopMode", "NSModalPanelRunLoopMode", "NSEventTrackingRunLoopMode"})
    objc::send<void, "addTimer:forMode:">(loop, timer, objc::string(mode));
}

}  // namespace

void useChildrenOnTheDisplay(Table& table) {
  table.rowsPerChild(12);
  table.inEachChild(abortModalLoops);
}

void runAndRecord(const Table& table) {
  // The children find GNUstep's daemons running. A child that asks for one would otherwise start it
  // and wait for it to come up before its first call, under load for longer than a call's limit;
  // and a pasteboard server a child started ends with it, so the next child waited again.
  const testing_support::Daemons daemons{testing_support::Daemon::NotificationCenter,
                                         testing_support::Daemon::Pasteboard};
  // The daemons object lives until this function returns, so it covers the whole run.
  const auto size = table.run();
  // RecordProperty takes an int or a string, hence the casts. A repeated key replaces the earlier
  // value, so a test that runs two tables keeps only the sizes of the second.
  testing::Test::RecordProperty("classes", static_cast<int>(size.classes));
  testing::Test::RecordProperty("members", static_cast<int>(size.members));
  testing::Test::RecordProperty("calls", static_cast<int>(size.calls));
}

template <>
std::vector<Input<const char*>> inputs<const char*>() {
  // Each input pairs a label with a function that makes the value on demand. The literal has
  // static storage, so its pointer stays valid after the function returns.
  return {{"text", [] { return "abc"; }}, {"a null text", [] { return static_cast<const char*>(nullptr); }}};
}

template <>
std::vector<Input<const CoreFoundation::CFURL*>> inputs<const CoreFoundation::CFURL*>() {
  return {{"a URL", [] {
             const auto url = sampleOf(Of<CoreFoundation::CFURL>{});
             // The caller gets a bare pointer, while the local shared_ptr ends with this function;
             // without keep the URL would be destroyed before it is used.
             keep(url);
             return static_cast<const CoreFoundation::CFURL*>(url.get());
           }},
          {"a null URL", [] { return static_cast<const CoreFoundation::CFURL*>(nullptr); }}};
}

template <>
std::vector<Input<const CoreFoundation::CFRunLoopSource*>> inputs<const CoreFoundation::CFRunLoopSource*>() {
  return {{"a null source", [] { return static_cast<const CoreFoundation::CFRunLoopSource*>(nullptr); }}};
}

// No display is involved, so the test's own process also gets an item on a real file.
std::shared_ptr<FolderItem> sampleOf(Of<FolderItem>) { return std::make_shared<FolderItem>(textFile()); }
// The framework's window has no empty stand-in for the test's own process: it is given as Nil only.
std::shared_ptr<Window> sampleOf(Of<Window>) { return nullptr; }
std::shared_ptr<CoreFoundation::CFURL> sampleOf(Of<CoreFoundation::CFURL>) {
  return std::make_shared<CoreFoundation::CFURL>(sampleOf(Of<FolderItem>{}), false);
}
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>) {
  return std::make_shared<CoreFoundation::CFData>(MemoryBlock(std::string("abc")));
}
// A base class is sampled through a derived one: data stands for CFType, a read stream for
// CFStream, and a view for NSResponder.
std::shared_ptr<CoreFoundation::CFType> sampleOf(Of<CoreFoundation::CFType>) { return sampleOf(Of<CoreFoundation::CFData>{}); }
std::shared_ptr<CoreFoundation::CFStream> sampleOf(Of<CoreFoundation::CFStream>) {
  return sampleOf(Of<CoreFoundation::CFReadStream>{});
}
std::shared_ptr<CoreFoundation::CFReadStream> sampleOf(Of<CoreFoundation::CFReadStream>) {
  const auto url = sampleOf(Of<CoreFoundation::CFURL>{});
  return std::make_shared<CoreFoundation::CFReadStream>(url.get());
}
std::shared_ptr<CoreFoundation::CFWriteStream> sampleOf(Of<CoreFoundation::CFWriteStream>) {
  return std::make_shared<CoreFoundation::CFWriteStream>(std::make_shared<MemoryBlock>(16));
}
std::shared_ptr<Cocoa::NSApplication> sampleOf(Of<Cocoa::NSApplication>) {
  return onDisplay<Cocoa::NSApplication>([] { return Cocoa::NSApplication::App(); });
}
std::shared_ptr<Cocoa::NSBitmapImageRep> sampleOf(Of<Cocoa::NSBitmapImageRep>) {
  return onDisplay<Cocoa::NSBitmapImageRep>(
      [] { return std::make_shared<Cocoa::NSBitmapImageRep>(Cocoa::NSRect{{0, 0}, {8, 8}}); });
}
std::shared_ptr<Cocoa::NSButtonCell> sampleOf(Of<Cocoa::NSButtonCell>) { return made<Cocoa::NSButtonCell>("NSButtonCell"); }
// The wrapper is of the base class, but the native object is a text field cell.
std::shared_ptr<Cocoa::NSCell> sampleOf(Of<Cocoa::NSCell>) { return made<Cocoa::NSCell>("NSTextFieldCell"); }
std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>) {
  return onDisplay<Cocoa::NSColor>([] { return Cocoa::NSColor::Red(); });
}
std::shared_ptr<Cocoa::NSColorspace> sampleOf(Of<Cocoa::NSColorspace>) {
  return onDisplay<Cocoa::NSColorspace>([] { return Cocoa::NSColorspace::GenericRGBColorSpace(); });
}
std::shared_ptr<Cocoa::NSControl> sampleOf(Of<Cocoa::NSControl>) {
  return onDisplay<Cocoa::NSControl>([] { return std::make_shared<Cocoa::NSControl>(10, 10, 80, 24); });
}
std::shared_ptr<Cocoa::NSDockTile> sampleOf(Of<Cocoa::NSDockTile>) {
  return onDisplay<Cocoa::NSDockTile>([] { return std::make_shared<Cocoa::NSDockTile>(); });
}
std::shared_ptr<Cocoa::NSDocument> sampleOf(Of<Cocoa::NSDocument>) { return made<Cocoa::NSDocument>("NSDocument"); }
std::shared_ptr<Cocoa::NSDrawer> sampleOf(Of<Cocoa::NSDrawer>) { return made<Cocoa::NSDrawer>("NSDrawer"); }
std::shared_ptr<Cocoa::NSEvent> sampleOf(Of<Cocoa::NSEvent>) {
  return onDisplay<Cocoa::NSEvent>([] {
    const auto window = sampleOf(Of<Cocoa::NSWindow>{});
    // The event refers to its window by number only, so the window has to be kept alive
    // separately.
    keep(window);
    // The location is in window coordinates: 100, 75 is half of the 200 by 150 content that the
    // window sample has, so a change of that size calls for a new point. The literals' suffixes
    // and the cast of the null context match the selector's parameter types, such as a float for
    // the pressure.
    constexpr unsigned long kLeftMouseDown = 1;
    ::id event = objc::send<::id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:"
                                  "eventNumber:clickCount:pressure:">(
        objc::cls<"NSEvent">(), kLeftMouseDown, Cocoa::NSPoint{100, 75}, 0UL, 0.0, window->WindowNumber(),
        static_cast<::id>(nullptr), 0L, 1L, 1.0f);
    // The class method returns an event the caller does not own, so the wrapper gets false, unlike
    // the objects from made.
    return std::make_shared<Cocoa::NSEvent>(event, false);
  });
}
std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>) {
  return onDisplay<Cocoa::NSImage>([] { return std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{8, 8}); });
}
std::shared_ptr<Cocoa::NSMenu> sampleOf(Of<Cocoa::NSMenu>) { return made<Cocoa::NSMenu>("NSMenu"); }
// The general pasteboard is shared between processes, so what one child writes another may read.
// It is reached through the pasteboard server that runAndRecord keeps up.
std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>) {
  return onDisplay<Cocoa::NSPasteboard>([] { return Cocoa::NSPasteboard::GeneralPasteboard(); });
}
std::shared_ptr<Cocoa::NSResponder> sampleOf(Of<Cocoa::NSResponder>) { return sampleOf(Of<Cocoa::NSView>{}); }
std::shared_ptr<Cocoa::NSScreen> sampleOf(Of<Cocoa::NSScreen>) {
  return onDisplay<Cocoa::NSScreen>([] { return Cocoa::NSScreen::MainScreen(); });
}
std::shared_ptr<Cocoa::NSTableColumn> sampleOf(Of<Cocoa::NSTableColumn>) {
  return onDisplay<Cocoa::NSTableColumn>([] { return std::make_shared<Cocoa::NSTableColumn>("column"); });
}
std::shared_ptr<Cocoa::NSTableHeaderView> sampleOf(Of<Cocoa::NSTableHeaderView>) {
  return onDisplay<Cocoa::NSTableHeaderView>([] { return std::make_shared<Cocoa::NSTableHeaderView>(); });
}
std::shared_ptr<CocoaToolbar::NSToolbar> sampleOf(Of<CocoaToolbar::NSToolbar>) {
  return onDisplay<CocoaToolbar::NSToolbar>([] { return std::make_shared<CocoaToolbar::NSToolbar>("sweep", nullptr); });
}
std::shared_ptr<Cocoa::NSView> sampleOf(Of<Cocoa::NSView>) {
  return onDisplay<Cocoa::NSView>([] {
    const auto window = sampleOf(Of<Cocoa::NSWindow>{});
    // A view does not retain its window, so the window is kept here; otherwise it could go while
    // the view is still in use. The view spans 10 to 110 across and 10 to 70 up, inside the 200 by
    // 150 content.
    keep(window);
    auto view = std::make_shared<Cocoa::NSView>(Cocoa::NSRect{{10, 10}, {100, 60}});
    objc::send<void, "addSubview:">(objc::send<::id, "contentView">(window->Id()), view->Id());
    return view;
  });
}
// Each call makes a new window, so the event, view and controller samples do not share one.
std::shared_ptr<Cocoa::NSWindow> sampleOf(Of<Cocoa::NSWindow>) {
  return onDisplay<Cocoa::NSWindow>([] {
    // The AppKit style bits for titled, closable and resizable; 4, the miniaturize button, is left
    // out.
    constexpr std::uint32_t kTitledClosableResizable = 1 | 2 | 8;
    auto window = std::make_shared<Cocoa::NSWindow>(Cocoa::NSRect{{100, 100}, {200, 150}}, kTitledClosableResizable,
                                                    Cocoa::NSWindow::NSBackingStoreType::Buffered, false);
    // A window made in code releases itself on close by default. The wrapper still refers to it,
    // so a swept member that closes the window would leave the wrapper with a dangling object.
    window->IsReleasedWhenClosed(false);
    return window;
  });
}
std::shared_ptr<Cocoa::NSWindowController> sampleOf(Of<Cocoa::NSWindowController>) {
  return onDisplay<Cocoa::NSWindowController>(
      [] { return std::make_shared<Cocoa::NSWindowController>(sampleOf(Of<Cocoa::NSWindow>{})); });
}

}  // namespace sweep
