// The NSBundle locations and URL lookups GNUstep lacks, derived from its path forms, and the
// development localization from the information file. Shared
// frameworks and shared support lie next to the private frameworks, in the bundle folder; no
// bundle here has a store receipt.
#include "platform/system/Installers.h"

#include "platform/objc/Strings.h"
#include "platform/system/ShimSupport.h"

#include <string>

namespace systemshims {

namespace {

// Gives NSBundle its extra path, URL and resource-list methods by asking the bundle for a path
// through a selector it already answers and converting the result. Folder locations are built as
// text from the bundle path, and arrays of paths become arrays of URLs in one shared loop. An
// empty bundle path gives an empty result, not a path such as "/SharedFrameworks" at the root, and
// nothing checks that the folder exists. The development localization is the one method replaced
// outright, so installBundle must keep the earlier implementation before it installs the new one.
std::string inBundle(id self, const char* folder) {
  const std::string bundle = objc::text(objc::send<id, "bundlePath">(self));
  return bundle.empty() ? std::string() : bundle + "/" + folder;
}

// Empty text stands for "no path" here and becomes nil, so callers do not receive an empty
// NSString.
id textOrNil(const std::string& text) { return text.empty() ? nullptr : objc::string(text); }

id sharedFrameworksPath(id self, SEL) { return textOrNil(inBundle(self, "SharedFrameworks")); }
id sharedSupportPath(id self, SEL) { return textOrNil(inBundle(self, "SharedSupport")); }
id sharedFrameworksURL(id self, SEL) { return fileURL(inBundle(self, "SharedFrameworks")); }
id sharedSupportURL(id self, SEL) { return fileURL(inBundle(self, "SharedSupport")); }
id appStoreReceiptURL(id, SEL) { return nullptr; }

id urlForImageResource(id self, SEL, id name) {
  return fileURL(objc::text(objc::send<id, "pathForImageResource:">(self, name)));
}

// A nil list stays nil, while an empty list gives an empty array. The URLs keep the order of the
// paths.
id urlsOfPaths(id paths) {
  if (paths == nullptr) return nullptr;
  id urls = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  const unsigned long count = objc::send<unsigned long, "count">(paths);
  for (unsigned long index = 0; index < count; ++index)
    objc::send<void, "addObject:">(urls, fileURL(objc::text(objc::send<id, "objectAtIndex:">(paths, index))));
  return urls;
}

// GNUstep takes a nil extension as "any", as the URL forms do.
id urlsForExtension(id self, SEL, id extension, id subdirectory) {
  return urlsOfPaths(objc::send<id, "pathsForResourcesOfType:inDirectory:">(self, extension, subdirectory));
}

id urlsForExtensionLocalization(id self, SEL, id extension, id subdirectory, id localization) {
  return urlsOfPaths(
      objc::send<id, "pathsForResourcesOfType:inDirectory:forLocalization:">(self, extension, subdirectory, localization));
}

// Installed on the metaclass, so the receiver is the class and is ignored. The bundle made from
// the URL takes its place, and the null selector does no harm because urlsForExtension does not
// use that argument.
id urlsForExtensionInBundle(id, SEL, id extension, id subdirectory, id bundleURL) {
  id bundle = objc::send<id, "bundleWithURL:">(objc::cls<"NSBundle">(), bundleURL);
  return bundle == nullptr ? nullptr : urlsForExtension(bundle, nullptr, extension, subdirectory);
}

// GNUstep does not read the development region of the information file.
IMP platformDevelopmentLocalization = nullptr;

id developmentLocalization(id self, SEL selector) {
  id region = objc::send<id, "objectForKey:">(objc::send<id, "infoDictionary">(self), objc::string("CFBundleDevelopmentRegion"));
  // The type check is needed because a property list may hold a number or an array under this key;
  // such a value falls through to the kept implementation.
  if (region != nullptr && objc::send<BOOL, "isKindOfClass:">(region, objc::cls<"NSString">())) return region;
  return platformDevelopmentLocalization == nullptr ? nullptr : callImplementation<id>(platformDevelopmentLocalization, self, selector);
}

}  // namespace

void installBundle() {
  Class bundle = objc::lookUpClass("NSBundle");
  // Once an implementation has been kept, a repeated call skips this block. Without the test it
  // would capture the replacement itself, and the fallback in developmentLocalization would call
  // itself without end.
  if (platformDevelopmentLocalization == nullptr) {
    if (Method method = class_getInstanceMethod(bundle, objc::selector("developmentLocalization")); method != nullptr)
      platformDevelopmentLocalization = method_getImplementation(method);
    replaceMethod(bundle, "developmentLocalization", developmentLocalization, "@@:");
  }
  // The encodings list the result, the receiver and the selector, then the arguments: "@@:@@"
  // returns an object and takes two objects. They must agree with the C++ signatures.
  addMethod(bundle, "sharedFrameworksPath", sharedFrameworksPath, "@@:");
  addMethod(bundle, "sharedFrameworksURL", sharedFrameworksURL, "@@:");
  addMethod(bundle, "sharedSupportPath", sharedSupportPath, "@@:");
  addMethod(bundle, "sharedSupportURL", sharedSupportURL, "@@:");
  addMethod(bundle, "appStoreReceiptURL", appStoreReceiptURL, "@@:");
  addMethod(bundle, "URLForImageResource:", urlForImageResource, "@@:@");
  addMethod(bundle, "URLsForResourcesWithExtension:subdirectory:", urlsForExtension, "@@:@@");
  addMethod(bundle, "URLsForResourcesWithExtension:subdirectory:localization:", urlsForExtensionLocalization, "@@:@@@");
  addMethod(metaclassOf(bundle), "URLsForResourcesWithExtension:subdirectory:inBundleWithURL:", urlsForExtensionInBundle,
            "@@:@@@");
}

}  // namespace systemshims
