// NSFileWrapper's URL forms over its path forms, and the guards GNUstep lacks: no child name
// with "/" or ".." is added or written, a name already taken gets a unique key instead of
// replacing the child, and the children of a non-folder are nil instead of an exception.
#include "platform/system/Installers.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/FileOperations.h"
#include "platform/system/ShimSupport.h"

#include <filesystem>
#include <string>
#include <utility>

namespace systemshims {

namespace {

// Puts checks in front of three NSFileWrapper methods and builds the URL-based reading and
// comparing on the path initializer. These pointers hold the platform's own implementations, which
// the replacements call once their checks pass, so they must be filled before any method is
// replaced. Added children pass a name check and get a free key before the platform stores them,
// and a write first walks the whole tree of names. Reading again and comparing both load a second
// wrapper from disk and work against that.
IMP platformFileWrappers = nullptr;
IMP platformAddFileWrapper = nullptr;
IMP platformWrite = nullptr;

id fileWrappers(id self, SEL selector) {
  if (!objc::send<BOOL, "isDirectory">(self)) return nullptr;
  return callImplementation<id>(platformFileWrappers, self, selector);
}

// A wrapper read afresh from the URL's path; nil (and the error) when there is nothing there.
id readAt(id url, id* error) {
  // The returned wrapper is owned by the caller: readFromURL releases it and matchesContents
  // autoreleases it. The link itself is examined, not its target, so a dangling symbolic link
  // counts as present.
  const std::string path = pathOfFileURL(url);
  std::error_code failure;
  if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, failure))) {
    reportError(error, kFileReadNoSuchFile, "The file \"" + path + "\" does not exist.");
    return nullptr;
  }
  id made = objc::send<id, "initWithPath:">(objc::send<id, "alloc">(objc::cls<"NSFileWrapper">()), objc::string(path));
  if (made == nullptr) reportError(error, kFileReadNoSuchFile, "The file \"" + path + "\" could not be read.");
  return made;
}

id initWithURL(id self, SEL, id url, unsigned long, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    const std::string path = pathOfFileURL(url);
    std::error_code failure;
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, failure))) {
      reportError(error, kFileReadNoSuchFile, "The file \"" + path + "\" does not exist.");
      // An initializer owns its receiver, so when it answers nil before reaching initWithPath: it
      // must release the allocated object itself.
      objc::send<void, "release">(self);
      return nullptr;
    }
    return objc::send<id, "initWithPath:">(self, objc::string(path));
  });
}

// The kind and contents of the wrapper become those read from the URL; its names stay.
BOOL readFromURL(id self, SEL, id url, unsigned long, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    Ivar type = class_getInstanceVariable(objc::cls<"NSFileWrapper">(), "_wrapperType");
    Ivar data = class_getInstanceVariable(objc::cls<"NSFileWrapper">(), "_wrapperData");
    // The two instance variables are looked up by name, because they are internals of the library.
    // If either is absent the call fails with an error and the wrapper stays unchanged.
    if (type == nullptr || data == nullptr) {
      reportError(error, kFeatureUnsupported, "File wrappers cannot be read again on this platform.");
      return NO;
    }
    id fresh = readAt(url, error);
    if (fresh == nullptr) return NO;
    auto* selfBytes = reinterpret_cast<char*>(self);
    auto* freshBytes = reinterpret_cast<char*>(fresh);
    // Type and data are exchanged as a pair, since the type says how the data is to be understood.
    // Swapping, where assigning would lose the old data pointer, hands the previous contents to
    // the fresh wrapper, and they leave with it at the release below.
    std::swap(*reinterpret_cast<unsigned*>(selfBytes + ivar_getOffset(type)),
              *reinterpret_cast<unsigned*>(freshBytes + ivar_getOffset(type)));
    std::swap(*reinterpret_cast<id*>(selfBytes + ivar_getOffset(data)), *reinterpret_cast<id*>(freshBytes + ivar_getOffset(data)));
    objc::send<void, "release">(fresh);
    return YES;
  });
}

BOOL matchesContents(id self, SEL, id url) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    id fresh = objc::send<id, "autorelease">(readAt(url, nullptr));
    if (fresh == nullptr) return NO;
    // The kinds must agree before any contents are compared: a regular file never matches a link
    // or a folder.
    if (objc::send<BOOL, "isRegularFile">(self))
      return objc::send<BOOL, "isRegularFile">(fresh) &&
             objc::send<BOOL, "isEqual:">(objc::send<id, "regularFileContents">(self), objc::send<id, "regularFileContents">(fresh));
    if (objc::send<BOOL, "isSymbolicLink">(self))
      return objc::send<BOOL, "isSymbolicLink">(fresh) &&
             objc::send<BOOL, "isEqual:">(objc::send<id, "symbolicLinkDestination">(self), objc::send<id, "symbolicLinkDestination">(fresh));
    if (!objc::send<BOOL, "isDirectory">(fresh)) return NO;
    id mine = objc::send<id, "allKeys">(fileWrappers(self, objc::selector("fileWrappers")));
    id theirs = objc::send<id, "allKeys">(objc::send<id, "fileWrappers">(fresh));
    // Folders are compared by the set of their child keys, so order does not matter and the
    // contents of the children are not looked at.
    return objc::send<BOOL, "isEqual:">(objc::send<id, "setWithArray:">(objc::cls<"NSSet">(), mine),
                                        objc::send<id, "setWithArray:">(objc::cls<"NSSet">(), theirs));
  });
}

// "<name>", then "<name> 2<.ext>", "<name> 3<.ext>", ... until no child has that key.
std::string uniqueKey(id directory, const std::string& name) {
  id children = fileWrappers(directory, objc::selector("fileWrappers"));
  const std::filesystem::path plain(name);
  std::string candidate = name;
  // Each candidate is built from the original name, not from the previous candidate: with "a.txt"
  // and "a 2.txt" taken the result is "a 3.txt", not "a 2 3.txt".
  for (int number = 2; objc::send<id, "objectForKey:">(children, objc::string(candidate)) != nullptr; ++number)
    candidate = plain.stem().string() + " " + std::to_string(number) + plain.extension().string();
  return candidate;
}

id addFileWrapper(id self, SEL selector, id child) {
  return objc::guard<id>(nullptr, [&]() -> id {
    const std::string name = objc::text(objc::send<id, "preferredFilename">(child));
    // A refusal answers nil before the child is touched, so its preferred name is still the
    // caller's.
    if (child == nullptr || !IsPlainName(name) || !objc::send<BOOL, "isDirectory">(self)) return nullptr;
    // The free key is written into the child as its preferred name, so the platform method meets
    // no clash. The caller can see the change: a second "a.txt" comes back as a child that prefers
    // "a 2.txt".
    objc::send<void, "setPreferredFilename:">(child, objc::string(uniqueKey(self, name)));
    return callImplementation<id>(platformAddFileWrapper, self, selector, child);
  });
}

id addRegularFile(id self, SEL, id contents, id name) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (contents == nullptr || !IsPlainName(objc::text(name))) return nullptr;
    id child = objc::send<id, "autorelease">(
        objc::send<id, "initRegularFileWithContents:">(objc::send<id, "alloc">(objc::cls<"NSFileWrapper">()), contents));
    objc::send<void, "setPreferredFilename:">(child, name);
    // Goes through the checked function above, so that files created from raw contents also get a
    // unique key.
    return addFileWrapper(self, objc::selector("addFileWrapper:"), child);
  });
}

// Every key of the folder and of the folders inside it is one plain name.
bool namesArePlain(id wrapper) {
  // Files and links have no children, which ends the recursion. The wrapper's own name is not
  // examined, only the keys below it.
  if (!objc::send<BOOL, "isDirectory">(wrapper)) return true;
  id children = fileWrappers(wrapper, objc::selector("fileWrappers"));
  id keys = objc::send<id, "allKeys">(children);
  const unsigned long count = objc::send<unsigned long, "count">(keys);
  for (unsigned long index = 0; index < count; ++index) {
    id key = objc::send<id, "objectAtIndex:">(keys, index);
    // One bad key at any depth, such as "../x" in a nested folder, makes the answer false for the
    // whole tree.
    if (!IsPlainName(objc::text(key)) || !namesArePlain(objc::send<id, "objectForKey:">(children, key))) return false;
  }
  return true;
}

BOOL writeToURL(id self, SEL selector, id url, unsigned long options, id original, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    // The tree is checked before the platform writes anything, so a refused name leaves no partly
    // written folder behind.
    if (!namesArePlain(self)) {
      reportError(error, kFileWriteUnknown, "A file name inside the folder leaves it.");
      return NO;
    }
    return callImplementation<BOOL>(platformWrite, self, selector, url, options, original, error);
  });
}

// Must run before the method is replaced, or it would return the replacement. The lookup includes
// superclasses, so an inherited implementation is found as well.
IMP keep(Class target, const char* name) {
  Method method = class_getInstanceMethod(target, objc::selector(name));
  return method == nullptr ? nullptr : method_getImplementation(method);
}

}  // namespace

void installFileWrapper() {
  Class wrapper = objc::lookUpClass("NSFileWrapper");
  // A kept pointer marks an earlier installation. A second pass would keep the replacements as if
  // they were the platform's, and fileWrappers would then call itself without end.
  if (wrapper == nullptr || platformFileWrappers != nullptr) return;
  platformFileWrappers = keep(wrapper, "fileWrappers");
  platformAddFileWrapper = keep(wrapper, "addFileWrapper:");
  platformWrite = keep(wrapper, "writeToURL:options:originalContentsURL:error:");
  // The replacements call these pointers without testing them, so if one of the three is absent no
  // method is replaced at all.
  if (platformFileWrappers == nullptr || platformAddFileWrapper == nullptr || platformWrite == nullptr) return;
  replaceMethod(wrapper, "fileWrappers", fileWrappers, "@@:");
  replaceMethod(wrapper, "addFileWrapper:", addFileWrapper, "@@:@");
  replaceMethod(wrapper, "addRegularFileWithContents:preferredFilename:", addRegularFile, "@@:@@");
  // In the encodings C is the BOOL result, Q the unsigned options and ^@ the pointer to the error
  // object; they must follow the order of the C++ parameters.
  replaceMethod(wrapper, "writeToURL:options:originalContentsURL:error:", writeToURL, "C@:@Q@^@");
  replaceMethod(wrapper, "initWithURL:options:error:", initWithURL, "@@:@Q^@");
  replaceMethod(wrapper, "readFromURL:options:error:", readFromURL, "C@:@Q^@");
  replaceMethod(wrapper, "matchesContentsOfURL:", matchesContents, "C@:@");
}

}  // namespace systemshims
