/*
 * Chooses the wrapper class for a native object from its run-time class. Registration fills a map
 * from class names to maker functions, limited to a fixed list of names. Lookup walks the object's
 * class names towards the root and calls the first maker it finds, so a wrapper class has to be
 * registered before objects of its class are looked up.
 */
#include "native/core/WrapperFactory.h"

#include "native/core/ClassNames.h"
#include "platform/framework/runtime/Exceptions.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace Cocoa {

namespace {

const std::string rootClassName = "NSObject";

// The native classes that have a wrapper of their own; no other class gets one, even where a
// wrapper class exists for it.
constexpr std::array<std::string_view, 60> wrappedClassNames = {
    "AVAsset", "AVAssetTrack", "AVMetadataItem", "NSApplication", "NSArray", "NSAttributedString", "NSBundle",
    "NSCell", "NSCharacterSet", "NSColor", "NSData", "NSDate", "NSDateFormatter", "NSDictionary", "NSEvent",
    "NSFileHandle", "NSFont", "NSFontManager", "NSGraphicsContext", "NSHost", "NSImage", "NSIndexSet", "NSMenu",
    "NSMenuItem", "NSMutableArray", "NSMutableAttributedString", "NSMutableCharacterSet", "NSMutableDictionary",
    "NSMutableIndexSet", "NSMutableParagraphStyle", "NSMutableString", "NSNetService", "NSNetServiceBrowser",
    "NSNotification", "NSNotificationCenter", "NSNull", "NSNumber", "NSParagraphStyle", "NSPasteboard",
    "NSPasteboardItem", "NSPipe", "NSPrinter", "NSProcessInfo", "NSResponder", "NSRunLoop",
    "NSRunningApplication", "NSSpeechSynthesizer", "NSString", "NSTableColumn", "NSTableHeaderView", "NSText",
    "NSTimeZone", "NSURL", "NSUserDefaults", "NSValue", "NSView", "NSWindow", "NSWorkspace", "ODNode",
    "ODSession"};

bool isWrapped(const std::string& name) {
  return std::find(wrappedClassNames.begin(), wrappedClassNames.end(), name) != wrappedClassNames.end();
}

// The one map that registration writes and lookup reads, created on the first call.
std::map<std::string, WrapperMaker>& makers() {
  static std::map<std::string, WrapperMaker> registered;
  return registered;
}

}  // namespace

void RegisterWrapper(const std::string& nativeClassName, WrapperMaker make) {
  if (nativeClassName.empty() || nativeClassName == rootClassName || !make)
    throw InvalidArgumentException("No wrapper can be registered for \"" + nativeClassName + "\"");
  // A later registration for the same name replaces the earlier one. A name outside the list is
  // dropped without an exception, unlike the invalid arguments above.
  if (isWrapped(nativeClassName)) makers()[nativeClassName] = std::move(make);
}

std::shared_ptr<NSObject> NSObjectFromNSPtr(::id reference, bool hasOwnership, bool specificWrapperOnly) {
  // For the names NSMutableString, NSString, NSObject with only NSString registered, the first
  // finds no maker and the second one's maker builds the wrapper.
  for (const std::string& name : ClassNameTreeForObjectPointer(reference)) {
    if (name == rootClassName) {
      if (specificWrapperOnly) return nullptr;
      return std::make_shared<NSObject>(reference, hasOwnership);
    }
    // Ownership is handed to the maker unchanged; when nullptr is returned instead, an owned
    // reference is still the caller's to release.
    if (auto maker = makers().find(name); maker != makers().end()) return maker->second(reference, hasOwnership);
  }
  return nullptr;
}

}  // namespace Cocoa
