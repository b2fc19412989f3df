// The sweep's inputs and ordinary objects for the menu, toolbar, menu-item, image and drawing rows:
// geometry with NaN, infinite and negative parts, and live menus, status items, toolbars, images,
// bitmaps, colours and contexts, each made in the call's own process on its application.
#pragma once

#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSSearchField.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSToolbarButtonItem.h"
#include "native/appkit/NSToolbarCustomItem.h"
#include "native/appkit/NSView.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/CGImage.h"
#include "native/graphics/NSBezierPath.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSFont.h"
#include "platform/framework/gui/Control.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/Picture.h"
#include "tests/native/sweep/Inputs.h"

#include <concepts>

class Graphics;

namespace sweep {

// As the program starts: the methods GNUstep lacks, the wrapper classes, the status bar (one that
// records instead of showing in a tray) and the application. Once per call's process.
void startAsTheProgram();

// A picture's drawing, and the null pointer.
template <>
std::vector<Input<Graphics*>> inputs<Graphics*>();

// Puts the item into a menu of the application's menu bar.
void putInMenuBar(const std::shared_ptr<::MenuItem>& item);
// A menu item of the program's classes, in the menu bar.
template <std::derived_from<::MenuItem> X>
std::shared_ptr<X> sampleOf(Of<X>) {
  auto item = std::make_shared<X>();
  putInMenuBar(item);
  return item;
}

template <std::derived_from<::MenuItem> X>
inline constexpr bool sampleMadeInCall<X> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSMenu> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSMenuItem> = true;
template <>
inline constexpr bool sampleMadeInCall<::MenuItem> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSStatusBar> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSStatusItem> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSSearchField> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSEvent> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSFont> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSView> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSAttributedString> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSPasteboard> = true;
template <>
inline constexpr bool sampleMadeInCall<CocoaToolbar::NSToolbar> = true;
template <>
inline constexpr bool sampleMadeInCall<CocoaToolbar::NSToolbarItem> = true;
template <>
inline constexpr bool sampleMadeInCall<CocoaToolbar::NSToolbarButtonItem> = true;
template <>
inline constexpr bool sampleMadeInCall<CocoaToolbar::NSToolbarCustomItem> = true;
template <>
inline constexpr bool sampleMadeInCall<CocoaToolbar::NSToolbarItemInterface> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSImage> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSBitmapImageRep> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSImageRep> = true;
template <>
inline constexpr bool sampleMadeInCall<CoreGraphics::CGImage> = true;
template <>
inline constexpr bool sampleMadeInCall<::Picture> = true;
template <>
inline constexpr bool sampleMadeInCall<::FolderItem> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSColor> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSColorspace> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSBezierPath> = true;
template <>
inline constexpr bool sampleMadeInCall<Cocoa::NSGraphicsContext> = true;

// A menu "abc" holding the items "a", "b" and "c".
std::shared_ptr<Cocoa::NSMenu> sampleOf(Of<Cocoa::NSMenu>);
std::shared_ptr<Cocoa::NSMenuItem> sampleOf(Of<Cocoa::NSMenuItem>);
// A framework item "abc" with the children "a", "-" and "c".
std::shared_ptr<::MenuItem> sampleOf(Of<::MenuItem>);
std::shared_ptr<Cocoa::NSStatusBar> sampleOf(Of<Cocoa::NSStatusBar>);
std::shared_ptr<Cocoa::NSStatusItem> sampleOf(Of<Cocoa::NSStatusItem>);
// Open in a shown window.
std::shared_ptr<Cocoa::NSSearchField> sampleOf(Of<Cocoa::NSSearchField>);
// A key-down event of "a".
std::shared_ptr<Cocoa::NSEvent> sampleOf(Of<Cocoa::NSEvent>);
std::shared_ptr<Cocoa::NSFont> sampleOf(Of<Cocoa::NSFont>);
std::shared_ptr<Cocoa::NSView> sampleOf(Of<Cocoa::NSView>);
std::shared_ptr<Cocoa::NSAttributedString> sampleOf(Of<Cocoa::NSAttributedString>);
// A pasteboard of a name of its own.
std::shared_ptr<Cocoa::NSPasteboard> sampleOf(Of<Cocoa::NSPasteboard>);
std::shared_ptr<CocoaToolbar::NSToolbar> sampleOf(Of<CocoaToolbar::NSToolbar>);
std::shared_ptr<CocoaToolbar::NSToolbarItem> sampleOf(Of<CocoaToolbar::NSToolbarItem>);
std::shared_ptr<CocoaToolbar::NSToolbarButtonItem> sampleOf(Of<CocoaToolbar::NSToolbarButtonItem>);
std::shared_ptr<CocoaToolbar::NSToolbarCustomItem> sampleOf(Of<CocoaToolbar::NSToolbarCustomItem>);
std::shared_ptr<CocoaToolbar::NSToolbarItemInterface> sampleOf(Of<CocoaToolbar::NSToolbarItemInterface>);
// A push button.
std::shared_ptr<::Control> sampleOf(Of<::Control>);
// A 4 x 4 image holding a bitmap of that size.
std::shared_ptr<Cocoa::NSImage> sampleOf(Of<Cocoa::NSImage>);
// A 4 x 4 bitmap of 8-bit RGBA, red.
std::shared_ptr<Cocoa::NSBitmapImageRep> sampleOf(Of<Cocoa::NSBitmapImageRep>);
std::shared_ptr<Cocoa::NSImageRep> sampleOf(Of<Cocoa::NSImageRep>);
std::shared_ptr<CoreGraphics::CGImage> sampleOf(Of<CoreGraphics::CGImage>);
std::shared_ptr<::Picture> sampleOf(Of<::Picture>);
// A PNG file of the bitmap.
std::shared_ptr<::FolderItem> sampleOf(Of<::FolderItem>);
std::shared_ptr<Cocoa::NSColor> sampleOf(Of<Cocoa::NSColor>);
std::shared_ptr<Cocoa::NSColorspace> sampleOf(Of<Cocoa::NSColorspace>);
// A rectangle of 10 x 10.
std::shared_ptr<Cocoa::NSBezierPath> sampleOf(Of<Cocoa::NSBezierPath>);
// Over the bitmap.
std::shared_ptr<Cocoa::NSGraphicsContext> sampleOf(Of<Cocoa::NSGraphicsContext>);

}  // namespace sweep
