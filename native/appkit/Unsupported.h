// Messages of the original platform that GNUstep cannot carry out by any road: a member that would
// send one answers its type's zero (nil, false, 0) and sends nothing, unless the receiver is of a
// class of the program's own that answers it. Each entry gives the reason.
#pragma once

#include "platform/objc/Message.h"

#include <algorithm>
#include <string_view>

namespace Cocoa {

// One row of the table below: a class and selector pair that isUnsupported matches, with an
// explanation for the reader. The members are views, so a row owns no text; the table fills them
// from string literals, which live as long as the program. Text built at run time must not be put
// here.
struct UnsupportedMessage {
  // The class as the caller of sendSupported names it in C, not the receiver's class at run time.
  // A call that names a subclass does not match a row for its superclass: NSView with wantsLayer
  // is found, while NSControl with wantsLayer is not and would be sent unchecked.
  std::string_view className;
  // The full selector, with its colons, since the comparison is exact. A getter and its setter
  // therefore need a row each, as view and setView: have under NSMenuItem.
  std::string_view selector;
  // For people only: neither isUnsupported nor sendSupported reads it. Where it names a value, as
  // in "policy 0" or "options 0", that value is the zero which sendSupported answers, so the two
  // must stay in agreement.
  std::string_view reason;
};

// Being constexpr, the table can be searched while the program compiles, and being inline it is
// one object however many sources include this header. Order has no meaning, and rows for one
// class need not stand together. A selector must be repeated for each class it concerns, as
// dockTile is for NSApplication and NSWindow. Add a getter only if zero, nil or false is a fit
// answer, because a row has no place for another value. Adding or removing a row changes the code
// of the calls that name the pair, so their sources must be compiled again.
inline constexpr UnsupportedMessage kUnsupportedMessages[] = {
    {"NSMenu", "minimumWidth", "GNUstep's menu view takes the width of its widest item and keeps no minimum"},
    {"NSMenu", "setMinimumWidth:", "GNUstep's menu view takes the width of its widest item and keeps no minimum"},
    {"NSMenu", "setShowsStateColumn:", "GNUstep's menu view always keeps room for the state images"},
    {"NSMenuItem", "view", "GNUstep's menu view draws each item with a cell and hosts no views in items"},
    {"NSMenuItem", "setView:", "GNUstep's menu view draws each item with a cell and hosts no views in items"},
    {"NSApplication", "helpMenu", "GNUstep's application keeps no help menu of its own (Help is an item like any other)"},
    {"NSApplication", "setHelpMenu:", "GNUstep's application keeps no help menu of its own (Help is an item like any other)"},
    {"NSApplication", "activationPolicy", "GNUstep has no activation policies: every application is a regular one (policy 0)"},
    {"NSApplication", "completeStateRestoration", "GNUstep restores no application or window state between launches"},
    {"NSApplication", "currentSystemPresentationOptions", "GNUstep has no presentation options: nothing of the desktop is ever hidden (options 0)"},
    {"NSApplication", "disableRelaunchOnLogin", "GNUstep relaunches no application at login (the program's login item is an autostart entry)"},
    {"NSApplication", "dockTile", "GNUstep has no dock and no dock tile of the application"},
    {"NSApplication", "enableRelaunchOnLogin", "GNUstep relaunches no application at login (the program's login item is an autostart entry)"},
    {"NSApplication", "extendStateRestoration", "GNUstep restores no application or window state between launches"},
    {"NSApplication", "isFullKeyboardAccessEnabled", "GNUstep has no full-keyboard-access setting to read"},
    {"NSApplication", "registerForRemoteNotificationTypes:", "GNUstep has no remote (push) notification service"},
    {"NSApplication", "setActivationPolicy:", "GNUstep has no activation policies: every application is a regular one (policy 0)"},
    {"NSApplication", "unregisterForRemoteNotifications", "GNUstep has no remote (push) notification service"},
    {"NSApplication", "userInterfaceLayoutDirection", "GNUstep lays interfaces out left to right only (direction 0, left to right)"},
    {"NSBitmapImageRep", "bitmapImageRepByConvertingToColorSpace:renderingIntent:", "GNUstep's bitmaps cannot be converted to or retagged with a colour-space object"},
    {"NSBitmapImageRep", "bitmapImageRepByRetaggingWithColorSpace:", "GNUstep's bitmaps cannot be converted to or retagged with a colour-space object"},
    {"NSColor", "underPageBackgroundColor", "GNUstep has no system colour for the area under a page"},
    {"NSColorSpace", "CGColorSpace", "GNUstep's colour spaces hold no Core Graphics colour space"},
    {"NSColorSpace", "availableColorSpacesWithModel:", "GNUstep keeps no list of colour spaces by model"},
    {"NSGraphicsContext", "CIContext", "GNUstep has no Core Image"},
    {"NSGraphicsContext", "colorRenderingIntent", "GNUstep's graphics contexts keep no rendering intent (the default, 0)"},
    {"NSGraphicsContext", "setColorRenderingIntent:", "GNUstep's graphics contexts keep no rendering intent (the default, 0)"},
    {"NSImage", "accessibilityDescription", "GNUstep's images carry no accessibility description"},
    {"NSImage", "alignmentRect", "GNUstep's images have no alignment rectangle"},
    {"NSImage", "cancelIncrementalLoad", "GNUstep's images load whole, never incrementally"},
    {"NSImage", "hitTestRect:withImageDestinationRect:context:hints:flipped:", "GNUstep's images have no hit testing of their drawn pixels"},
    {"NSImage", "setAccessibilityDescription:", "GNUstep's images carry no accessibility description"},
    {"NSImage", "setAlignmentRect:", "GNUstep's images have no alignment rectangle"},
    {"NSMenu", "allowsContextMenuPlugIns", "GNUstep has no contextual-menu plug-ins"},
    {"NSMenu", "cancelTracking", "GNUstep's menu tracking loop cannot be ended from outside it"},
    {"NSMenu", "popUpMenuPositioningItem:atLocation:inView:", "GNUstep pops a menu up only under the pointer, for an event"},
    {"NSMenu", "setAllowsContextMenuPlugIns:", "GNUstep has no contextual-menu plug-ins"},
    {"NSView", "canDrawConcurrently", "GNUstep draws views on the main thread only"},
    {"NSView", "drawFocusRingMask", "GNUstep draws focus rings itself, from no masks"},
    {"NSView", "enclosingMenuItem", "GNUstep's menus host no views"},
    {"NSView", "enterFullScreenMode:withOptions:", "GNUstep has no full-screen mode"},
    {"NSView", "focusRingMaskBounds", "GNUstep draws focus rings itself, from no masks"},
    {"NSView", "isInFullScreenMode", "GNUstep has no full-screen mode"},
    {"NSView", "noteFocusRingMaskChanged", "GNUstep draws focus rings itself, from no masks"},
    {"NSView", "setCanDrawConcurrently:", "GNUstep draws views on the main thread only"},
    {"NSView", "setWantsLayer:", "GNUstep's views have no layers"},
    {"NSView", "translateRectsNeedingDisplayInRect:by:", "GNUstep keeps a view's dirty region as one rectangle it cannot move"},
    {"NSView", "viewDidChangeBackingProperties", "GNUstep never sends this hook, and it does nothing of itself"},
    {"NSView", "viewDidHide", "GNUstep never sends this hook, and it does nothing of itself"},
    {"NSView", "viewDidUnhide", "GNUstep never sends this hook, and it does nothing of itself"},
    {"NSView", "viewWillDraw", "GNUstep never sends this hook, and it does nothing of itself"},
    {"NSView", "wantsLayer", "GNUstep's views have no layers"},
    {"NSWindow", "anchorAttributeForOrientation:", "GNUstep has no layout constraints"},
    {"NSWindow", "autorecalculatesContentBorderThicknessForEdge:", "GNUstep's windows have no content borders"},
    {"NSWindow", "backingLocation", "GNUstep keeps every backing store in main memory (the default location, 0)"},
    {"NSWindow", "contentBorderThicknessForEdge:", "GNUstep's windows have no content borders"},
    {"NSWindow", "disableScreenUpdatesUntilFlush", "GNUstep has no bracketing of screen updates"},
    {"NSWindow", "disableSnapshotRestoration", "GNUstep restores no application or window state between launches"},
    {"NSWindow", "dockTile", "GNUstep has no dock and no dock tiles of windows"},
    {"NSWindow", "enableSnapshotRestoration", "GNUstep restores no application or window state between launches"},
    {"NSWindow", "layoutIfNeeded", "GNUstep has no layout constraints"},
    {"NSWindow", "preferredBackingLocation", "GNUstep keeps every backing store in main memory (the default location, 0)"},
    {"NSWindow", "restorationClass", "GNUstep restores no application or window state between launches"},
    {"NSWindow", "setAnchorAttribute:forOrientation:", "GNUstep has no layout constraints"},
    {"NSWindow", "setAutorecalculatesContentBorderThickness:forEdge:", "GNUstep's windows have no content borders"},
    {"NSWindow", "setColorSpace:", "GNUstep's windows draw in device RGB only"},
    {"NSWindow", "setContentBorderThickness:forEdge:", "GNUstep's windows have no content borders"},
    {"NSWindow", "setPreferredBackingLocation:", "GNUstep keeps every backing store in main memory (the default location, 0)"},
    {"NSWindow", "setRestorationClass:", "GNUstep restores no application or window state between launches"},
    {"NSWindow", "setSharingType:", "X has no sharing types of windows: every window can be read (the default, 0)"},
    {"NSWindow", "setTitleVisibility:", "the window manager draws the title and GNUstep cannot hide it (visible, 0)"},
    {"NSWindow", "sharingType", "X has no sharing types of windows: every window can be read (the default, 0)"},
    {"NSWindow", "titleVisibility", "the window manager draws the title and GNUstep cannot hide it (visible, 0)"},
    {"NSWindow", "toggleFullScreen:", "GNUstep has no full-screen windows"},
    {"NSWindow", "updateConstraintsIfNeeded", "GNUstep has no layout constraints"},
    {"NSWindow", "visualizeConstraints:", "GNUstep has no layout constraints"},
};

// Whether the table has a row for exactly this class and selector. Both names are template
// arguments, so the answer is a constant for each pair and can steer the if constexpr in
// sendSupported. The table is searched during compilation and costs nothing when a message is
// sent.
template <objc::Name C, objc::Name S>
constexpr bool isUnsupported() {
  // The search stops at the first match, so a repeated row would change nothing. The lambda needs
  // no capture, because C and S are template parameters and not local variables.
  return std::ranges::any_of(kUnsupportedMessages, [](const UnsupportedMessage& entry) {
    // Both parts must match, since one selector can be missing in one class and work in another.
    // Turning the names into string views makes this a comparison of characters; comparing bare
    // char pointers would compare addresses.
    return entry.className == std::string_view(C.text) && entry.selector == std::string_view(S.text);
  });
}

// Sends S to the receiver (an instance of C); for a message the table lists, only to a receiver that
// answers it (a subclass of the program's own), else R's zero.
template <class R, objc::Name C, objc::Name S, class... A>
R sendSupported(::id receiver, A... args) {
  // Decided for each instantiation: for a pair without a row the check below is not compiled in,
  // and the call is a plain send. For a pair with a row, such as NSWindow and toggleFullScreen:,
  // the receiver is asked on each call, because only the object itself can tell whether its class
  // adds the method.
  if constexpr (isUnsupported<C, S>()) {
    // R() is the value-initialised result: nullptr for an object, false for a bool, 0 for a
    // number, zeroed members for a plain structure such as a rectangle, and nothing at all for
    // void. The arguments are dropped in that case. For example, wantsLayer asked of a view that
    // does not respond gives false, with no message sent.
    if (!objc::responds(receiver, objc::sel<S>())) return R();
  }
  // Reached by pairs without a row, and by listed ones whose receiver responds. The first kind
  // arrives with no check of the receiver, unlike in sendIfAnswered, which asks before each send;
  // a selector that may be absent needs a row here or that function.
  return objc::send<R, S>(receiver, args...);
}

}  // namespace Cocoa
