// The sweep's inputs of geometry and text pointers and its ordinary objects of the URL, stream, application, event,
// control, view and window wrappers. The objects on the screen are real ones: each child process
// opens its own connection to the display as it makes the first.
#pragma once

#include "native/appkit/NSApplication.h"
#include "native/appkit/NSButtonCell.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSControl.h"
#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSDocument.h"
#include "native/appkit/NSDrawer.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSTableColumn.h"
#include "native/appkit/NSTableHeaderView.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/NSWindowController.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFReadStream.h"
#include "native/corefoundation/CFRunLoopSource.h"
#include "native/corefoundation/CFStream.h"
#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CFWriteStream.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSFormatter.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSFont.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/framework/gui/Window.h"
#include "tests/native/sweep/Inputs.h"

namespace sweep {

class Table;

// Rows of the display's classes: twelve share a child process, which opens its own connection to
// the display and aborts every modal loop (a modal window, a sheet, a print or alert panel) a moment
// after it starts, so a member that runs one answers instead of waiting for a person.
void useChildrenOnTheDisplay(Table& table);
// Runs the table with GNUstep's daemons up (the notification centre and the pasteboard server), and
// records its size as the test's properties.
void runAndRecord(const Table& table);

template <>
std::vector<Input<const char*>> inputs<const char*>();
// The members that take a URL or a run-loop source by pointer get a real one, and nullptr.
template <>
std::vector<Input<const CoreFoundation::CFURL*>> inputs<const CoreFoundation::CFURL*>();
template <>
std::vector<Input<const CoreFoundation::CFRunLoopSource*>> inputs<const CoreFoundation::CFRunLoopSource*>();

std::shared_ptr<FolderItem> sampleOf(Of<FolderItem>);
std::shared_ptr<Window> sampleOf(Of<Window>);
// The file URL of a file holding three lines.
std::shared_ptr<CoreFoundation::CFURL> sampleOf(Of<CoreFoundation::CFURL>);
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>);
std::shared_ptr<CoreFoundation::CFType> sampleOf(Of<CoreFoundation::CFType>);
// A read stream on the file of the URL.
std::shared_ptr<CoreFoundation::CFStream> sampleOf(Of<CoreFoundation::CFStream>);
std::shared_ptr<CoreFoundation::CFReadStream> sampleOf(Of<CoreFoundation::CFReadStream>);
std::shared_ptr<CoreFoundation::CFWriteStream> sampleOf(Of<CoreFoundation::CFWriteStream>);
std::shared_ptr<Cocoa::NSApplication> sampleOf(Of<Cocoa::NSApplication>);
std::shared_ptr<Cocoa::NSBitmapImageRep> sampleOf(Of<Cocoa::NSBitmapImageRep>);
std::shared_ptr<Cocoa::NSButtonCell> sampleOf(Of<Cocoa::NSButtonCell>);
std::shared_ptr<Cocoa::NSCell> sampleOf(Of<Cocoa::NSCell>);
std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>);
std::shared_ptr<Cocoa::NSColorspace> sampleOf(Of<Cocoa::NSColorspace>);
// A push button on a window's content.
std::shared_ptr<Cocoa::NSControl> sampleOf(Of<Cocoa::NSControl>);
std::shared_ptr<Cocoa::NSDockTile> sampleOf(Of<Cocoa::NSDockTile>);
std::shared_ptr<Cocoa::NSDocument> sampleOf(Of<Cocoa::NSDocument>);
std::shared_ptr<Cocoa::NSDrawer> sampleOf(Of<Cocoa::NSDrawer>);
// A left mouse-down in the middle of a window's content, the button not held.
std::shared_ptr<Cocoa::NSEvent> sampleOf(Of<Cocoa::NSEvent>);
std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>);
std::shared_ptr<Cocoa::NSMenu> sampleOf(Of<Cocoa::NSMenu>);
std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>);
std::shared_ptr<Cocoa::NSResponder> sampleOf(Of<Cocoa::NSResponder>);
std::shared_ptr<Cocoa::NSScreen> sampleOf(Of<Cocoa::NSScreen>);
std::shared_ptr<Cocoa::NSTableColumn> sampleOf(Of<Cocoa::NSTableColumn>);
std::shared_ptr<Cocoa::NSTableHeaderView> sampleOf(Of<Cocoa::NSTableHeaderView>);
std::shared_ptr<CocoaToolbar::NSToolbar> sampleOf(Of<CocoaToolbar::NSToolbar>);
// A view on a window's content.
std::shared_ptr<Cocoa::NSView> sampleOf(Of<Cocoa::NSView>);
// A titled, closable, resizable window, off the screen.
std::shared_ptr<Cocoa::NSWindow> sampleOf(Of<Cocoa::NSWindow>);
std::shared_ptr<Cocoa::NSWindowController> sampleOf(Of<Cocoa::NSWindowController>);

}  // namespace sweep
