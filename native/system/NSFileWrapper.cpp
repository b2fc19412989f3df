/*
 * Builds file wrappers from data, child wrappers, a link target or a location on disk, and
 * forwards edits, reads, writes and attributes to the platform object behind Id(). Construction
 * runs through one helper that registers the system wrappers and allocates; the matching
 * initializer then supplies the reference that the base class takes over. The calls that read or
 * write the disk with an error argument collect a raw error in a local and wrap it for the caller
 * only if one was reported. Getters turn platform answers into strings, bools or wrappers.
 */
#include "native/system/NSFileWrapper.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSURL.h"
#include "native/system/SystemWrappers.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id newWrapper() {
  // Registration comes before the class is named for allocation; NSHost and NSPasteboardItem keep
  // the same order. The result is allocated but not initialized, so it must go straight into an
  // init selector.
  RegisterSystemWrappers();
  return NSObject::Allocate("NSFileWrapper");
}

// Does not clear error when nothing was reported. A variable reused after a failed call still
// holds the earlier error following a success, so callers should judge by the result and not by
// error alone. The reported object is borrowed, hence false.
void keepError(::id reported, std::shared_ptr<NSError>& error) {
  if (reported != nullptr) error = std::make_shared<NSError>(reported, false);
}

::id readFrom(::id url, std::uint32_t options, std::shared_ptr<NSError>& error) {
  ::id reported = nullptr;
  ::id made = objc::send<::id, "initWithURL:options:error:">(newWrapper(), url, static_cast<unsigned long>(options), &reported);
  // reported started as nil because the initializer writes to it only when it has an error to
  // give. This copy into the caller's variable happens while the base class argument is still
  // being computed, which works because error refers to an object outside the wrapper under
  // construction.
  keepError(reported, error);
  return made;
}

}  // namespace

// true hands over the reference that the init selector returned as owned; false would treat it as
// borrowed and leave that retain unbalanced. The other constructors follow the same rule.
NSFileWrapper::NSFileWrapper(const std::shared_ptr<NSData>& contents)
    : NSObject(objc::send<::id, "initRegularFileWithContents:">(newWrapper(), idOf(contents)), true) {}

NSFileWrapper::NSFileWrapper(const std::shared_ptr<NSDictionary>& children)
    : NSObject(objc::send<::id, "initDirectoryWithFileWrappers:">(newWrapper(), idOf(children)), true) {}

NSFileWrapper::NSFileWrapper(const std::shared_ptr<NSURL>& linkDestination)
    : NSObject(objc::send<::id, "initSymbolicLinkWithDestinationURL:">(newWrapper(), idOf(linkDestination)), true) {}

NSFileWrapper::NSFileWrapper(const std::shared_ptr<NSURL>& url, std::uint32_t options, std::shared_ptr<NSError>& error)
    : NSObject(readFrom(idOf(url), options, error), true) {}

// The key can differ from the child's preferred name: when a second child prefers "a.txt", the
// folder files it under another, unique key. Keep the returned string to find the child in
// FileWrappers.
std::string NSFileWrapper::AddFileWrapper(const std::shared_ptr<NSFileWrapper>& child) {
  return objc::text(objc::send<::id, "addFileWrapper:">(Id(), idOf(child)));
}

std::string NSFileWrapper::AddRegularFile(const std::shared_ptr<NSData>& contents, const std::string& preferredName) {
  return objc::text(objc::send<::id, "addRegularFileWithContents:preferredFilename:">(Id(), idOf(contents),
                                                                                      objc::string(preferredName)));
}

std::shared_ptr<NSDictionary> NSFileWrapper::FileWrappers() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "fileWrappers">(Id()));
}

// Looks up the key this folder uses for the child, which need not equal the child's Filename or
// PreferredFilename.
std::string NSFileWrapper::Key(const std::shared_ptr<NSFileWrapper>& child) const {
  return objc::text(objc::send<::id, "keyForFileWrapper:">(Id(), idOf(child)));
}

bool NSFileWrapper::MatchesContents(const std::shared_ptr<NSURL>& url) const {
  return objc::send<BOOL, "matchesContentsOfURL:">(Id(), idOf(url));
}

bool NSFileWrapper::Read(const std::shared_ptr<NSURL>& url, std::uint32_t options, std::shared_ptr<NSError>& error) {
  ::id reported = nullptr;
  // options is widened to unsigned long because the selector expects a platform-sized unsigned
  // integer and send passes arguments by their C++ type.
  const bool read = objc::send<BOOL, "readFromURL:options:error:">(Id(), idOf(url), static_cast<unsigned long>(options), &reported);
  keepError(reported, error);
  return read;
}

std::shared_ptr<NSData> NSFileWrapper::RegularFileContents() const {
  return wrapOrNil<NSData>(objc::send<::id, "regularFileContents">(Id()));
}

// The child is identified by its object, not by name, so the argument must wrap the same platform
// object that the folder holds.
void NSFileWrapper::RemoveFileWrapper(const std::shared_ptr<NSFileWrapper>& child) {
  objc::send<void, "removeFileWrapper:">(Id(), idOf(child));
}

std::shared_ptr<NSData> NSFileWrapper::SerializedRepresentation() const {
  return wrapOrNil<NSData>(objc::send<::id, "serializedRepresentation">(Id()));
}

std::shared_ptr<NSURL> NSFileWrapper::SymbolicLinkURL() const {
  return wrapOrNil<NSURL>(objc::send<::id, "symbolicLinkDestinationURL">(Id()));
}

bool NSFileWrapper::Write(const std::shared_ptr<NSURL>& url, std::uint32_t options,
                          const std::shared_ptr<NSURL>& originalContentsURL, std::shared_ptr<NSError>& error) {
  ::id reported = nullptr;
  // originalContentsURL points to an earlier saved copy whose unchanged files the platform may
  // reuse; nullptr becomes nil and means there is none.
  const bool written = objc::send<BOOL, "writeToURL:options:originalContentsURL:error:">(
      Id(), idOf(url), static_cast<unsigned long>(options), idOf(originalContentsURL), &reported);
  keepError(reported, error);
  return written;
}

std::shared_ptr<NSDictionary> NSFileWrapper::FileAttributes() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "fileAttributes">(Id()));
}

// Setter half of an overloaded pair: the argument alone separates it from the getter, as with
// Filename and PreferredFilename below.
void NSFileWrapper::FileAttributes(const std::shared_ptr<NSDictionary>& attributes) {
  objc::send<void, "setFileAttributes:">(Id(), idOf(attributes));
}

std::string NSFileWrapper::Filename() const { return objc::text(objc::send<::id, "filename">(Id())); }
void NSFileWrapper::Filename(const std::string& name) { objc::send<void, "setFilename:">(Id(), objc::string(name)); }
std::string NSFileWrapper::PreferredFilename() const { return objc::text(objc::send<::id, "preferredFilename">(Id())); }
void NSFileWrapper::PreferredFilename(const std::string& name) {
  objc::send<void, "setPreferredFilename:">(Id(), objc::string(name));
}
bool NSFileWrapper::isDirectory() const { return objc::send<BOOL, "isDirectory">(Id()); }
bool NSFileWrapper::isRegularFile() const { return objc::send<BOOL, "isRegularFile">(Id()); }
bool NSFileWrapper::isSymbolicLink() const { return objc::send<BOOL, "isSymbolicLink">(Id()); }

}  // namespace Cocoa
