/*
 * Wraps the platform's NSURL object: nearly every member sends it one message, with text going in
 * through objc::string and coming out through objc::text. Constructors keep whatever the platform
 * answers, so a refused text leaves an object around nil, while the static factories and the
 * members that derive a URL go through wrapOrNil and give nullptr instead. Deriving never changes
 * the receiver; it yields a new wrapper. The only state kept beside the native reference is
 * mLastError, which IsReachable writes here.
 */
#include "native/services/NSURL.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/SystemVersion.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

#include <filesystem>

namespace Cocoa {

namespace {

::id urlWithString(const std::string& text) {
  // The answer is not owned by the caller, which is why both constructors built on this helper
  // pass false to NSObject.
  return objc::send<::id, "URLWithString:">(NSClassFromString("NSURL"), objc::string(text));
}

// The nullptr check sits in a helper because the constructor needs the path inside its initializer
// list, before any body could test the item.
std::string urlPathOf(const std::shared_ptr<FolderItem>& item) {
  if (!item) throw NilObjectException();
  return item->URLPath();
}

}  // namespace

Class NSURL::ClassRef() { return objc::cls<"NSURL">(); }

NSURL::NSURL(const std::string& text) : NSObject(urlWithString(text), false) {}

// The init message consumes the allocated object and may answer nil, so the base receives init's
// answer, not the allocation, and true marks it as already owned. With the base path "/a/" and the
// text "b.html", Path() is "/a/b.html" while RelativeString() stays "b.html".
NSURL::NSURL(const std::string& text, const std::shared_ptr<NSURL>& base)
    : NSObject(objc::send<::id, "initWithString:relativeToURL:">(Allocate("NSURL"), objc::string(text),
                                                                   idOf(base)),
               true) {}

NSURL::NSURL(const std::string& scheme, const std::string& host, const std::string& path)
    : NSObject(objc::send<::id, "initWithScheme:host:path:">(Allocate("NSURL"), objc::string(scheme),
                                                               objc::string(host), objc::string(path)),
               true) {}

NSURL::NSURL(const std::shared_ptr<FolderItem>& item) : NSObject(urlWithString(urlPathOf(item)), false) {}

// requiredIdOf refuses a nullptr pasteboard, unlike the plain idOf in WriteToPasteboard, which
// lets it through as nil.
std::shared_ptr<NSURL> NSURL::CreateFromPasteboard(const std::shared_ptr<NSObject>& pasteboard) {
  return wrapOrNil<NSURL>(objc::send<::id, "URLFromPasteboard:">(
      ClassRef(), requiredIdOf(pasteboard, "NSURL.CreateFromPasteboard")));
}

void NSURL::WriteToPasteboard(const std::shared_ptr<NSObject>& pasteboard) const {
  objc::send<void, "writeToPasteboard:">(Id(), idOf(pasteboard));
}

// Differs from the constructor with the same arguments in its failure result: nullptr here, a
// wrapper of nil there.
std::shared_ptr<NSURL> NSURL::Create(const std::string& text, const std::shared_ptr<NSURL>& base) {
  return wrapOrNil<NSURL>(
      objc::send<::id, "URLWithString:relativeToURL:">(ClassRef(), objc::string(text), idOf(base)));
}

std::shared_ptr<NSURL> NSURL::CreateWithString(const std::string& text) {
  return wrapOrNil<NSURL>(objc::send<::id, "URLWithString:">(ClassRef(), objc::string(text)));
}

// Uses the item's native path and tells the platform whether it is a folder, so a folder "/tmp/a"
// becomes a URL path ending in "/". That slash matters later, when relative texts are resolved
// against the URL.
std::shared_ptr<NSURL> NSURL::CreateWithFile(const std::shared_ptr<FolderItem>& item) {
  if (!item) return nullptr;
  return wrapOrNil<NSURL>(objc::send<::id, "fileURLWithPath:isDirectory:">(
      ClassRef(), objc::string(item->NativePath()), static_cast<BOOL>(item->Directory())));
}

std::string NSURL::absoluteString() const { return objc::text(objc::send<::id, "absoluteString">(Id())); }
std::string NSURL::Fragment() const { return objc::text(objc::send<::id, "fragment">(Id())); }
std::string NSURL::Host() const { return objc::text(objc::send<::id, "host">(Id())); }
std::string NSURL::LastPathComponent() const { return objc::text(objc::send<::id, "lastPathComponent">(Id())); }
std::string NSURL::ParameterString() const { return objc::text(objc::send<::id, "parameterString">(Id())); }
std::string NSURL::Password() const { return objc::text(objc::send<::id, "password">(Id())); }
// The platform drops a trailing slash here, so "/a/b/" reads as "/a/b"; use absoluteString() when
// the slash has to survive.
std::string NSURL::Path() const { return objc::text(objc::send<::id, "path">(Id())); }
std::string NSURL::PathExtension() const { return objc::text(objc::send<::id, "pathExtension">(Id())); }
std::string NSURL::Query() const { return objc::text(objc::send<::id, "query">(Id())); }
std::string NSURL::RelativePath() const { return objc::text(objc::send<::id, "relativePath">(Id())); }
std::string NSURL::RelativeString() const { return objc::text(objc::send<::id, "relativeString">(Id())); }
std::string NSURL::ResourceSpecifier() const { return objc::text(objc::send<::id, "resourceSpecifier">(Id())); }
std::string NSURL::Scheme() const { return objc::text(objc::send<::id, "scheme">(Id())); }
std::string NSURL::User() const { return objc::text(objc::send<::id, "user">(Id())); }

// The platform answers a number object, or nil when no port is given. integerValue sent to nil
// yields 0, so an explicit port 0 and a missing port look the same.
std::int64_t NSURL::Port() const {
  return objc::send<long, "integerValue">(objc::send<::id, "port">(Id()));
}

// For an absolute path the platform lists the root as its own first entry: "/a/b" gives "/", "a",
// "b".
std::vector<std::string> NSURL::PathComponents() const {
  ::id components = objc::send<::id, "pathComponents">(Id());
  if (components == nullptr) return {};
  return NSArray(components, false).StringValues();
}

std::shared_ptr<NSString> NSURL::pathExtension() const { return std::make_shared<NSString>(PathExtension()); }

// Joins the relative part with the base; a URL that is already absolute comes back unchanged, in a
// new wrapper.
std::shared_ptr<NSURL> NSURL::absoluteURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "absoluteURL">(Id()));
}
std::shared_ptr<NSURL> NSURL::BaseURL() const { return wrapOrNil<NSURL>(objc::send<::id, "baseURL">(Id())); }
// Works on the text of the path alone, without looking at the disk: "/a/../b" becomes "/b".
std::shared_ptr<NSURL> NSURL::StandardizedURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "standardizedURL">(Id()));
}

std::shared_ptr<NSURL> NSURL::FilePathURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "filePathURL">(Id()));
}
// A reference URL identifies the file itself rather than its path, so the file has to exist;
// otherwise the platform answers nil and this gives nullptr. FilePathURL converts back.
std::shared_ptr<NSURL> NSURL::FileReferenceURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "fileReferenceURL">(Id()));
}
// Reads the file system to follow links, unlike StandardizedURL.
std::shared_ptr<NSURL> NSURL::ResolveSymlinks() const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByResolvingSymlinksInPath">(Id()));
}
std::shared_ptr<NSURL> NSURL::StandardizedPathURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByStandardizingPath">(Id()));
}

// For a file URL the platform may look at the disk to decide whether the result ends in a slash,
// so the answer can depend on what exists. The overload with isDirectory avoids that: "/a" plus
// "b" gives "/a/b/" for true and "/a/b" for false.
std::shared_ptr<NSURL> NSURL::AppendComponent(const std::string& component) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByAppendingPathComponent:">(Id(), objc::string(component)));
}

std::shared_ptr<NSURL> NSURL::AppendComponent(const std::string& component, bool isDirectory) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByAppendingPathComponent:isDirectory:">(
      Id(), objc::string(component), static_cast<BOOL>(isDirectory)));
}

std::shared_ptr<NSURL> NSURL::AppendExtension(const std::string& extension) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByAppendingPathExtension:">(Id(), objc::string(extension)));
}

std::shared_ptr<NSURL> NSURL::DeleteExtension() const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByDeletingPathExtension">(Id()));
}

// The remaining folder keeps its trailing slash: "/a/b.txt" becomes "/a/".
std::shared_ptr<NSURL> NSURL::DeleteLastComponent() const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLByDeletingLastPathComponent">(Id()));
}

bool NSURL::IsFile() const { return objc::send<BOOL, "isFileURL">(Id()); }

bool NSURL::IsFileReference() const { return objc::send<BOOL, "isFileReferenceURL">(Id()); }

bool NSURL::IsDirectory() const {
  AssertionModule::AssertOSVersion(100600, 0, "");
  ::id value = nullptr;
  const ::id key = objc::string(StringConstant("NSURLIsDirectoryKey"));
  // The error argument is nil, so a failed read only leads on to the check below. A successful
  // read without a value leaves nil, whose boolValue is 0, and answers false without trying that
  // check.
  if (objc::send<BOOL, "getResourceValue:forKey:error:">(Id(), &value, key, static_cast<::id*>(nullptr)) != 0)
    return objc::send<BOOL, "boolValue">(value) != 0;
  // Taking an error_code keeps is_directory from throwing; a missing or unreadable path simply
  // counts as no folder.
  std::error_code failure;
  return IsFile() && std::filesystem::is_directory(Path(), failure);
}

// Not const because a reported error replaces mLastError. Judge the outcome by the returned value,
// since LastError may still hold an earlier failure.
bool NSURL::IsReachable() {
  ::id error = nullptr;
  const bool reachable = objc::send<BOOL, "checkResourceIsReachableAndReturnError:">(Id(), &error) != 0;
  if (error != nullptr) mLastError = std::make_shared<CoreFoundation::CFError>(error, false);
  return reachable;
}

// The platform compares base and relative parts, so a URL built from a base can differ from one
// with the same absolute string. A wrapper of nil equals nothing, not even nil, because a message
// to nil answers 0.
bool NSURL::IsEqual(::id other) const { return objc::send<BOOL, "isEqual:">(Id(), other); }

std::shared_ptr<FolderItem> NSURL::Item() const {
  // The scheme is checked first because Path() would also return text for a URL that names no
  // file.
  if (Id() == nullptr || !IsFile()) return nullptr;
  return std::make_shared<FolderItem>(Path());
}

Variant NSURL::VariantValue() const { return Variant(absoluteString()); }

}  // namespace Cocoa
