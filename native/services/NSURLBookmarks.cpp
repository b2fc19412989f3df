// The URL's bookmarks, resource values and security scope.
#include "native/services/NSURL.h"

#include "native/core/NSException.h"
#include "native/core/SystemVersion.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"
#include "platform/system/SystemShims.h"

namespace Cocoa {

namespace {

// Installs the system shims before handing out the class. Instance members that message Id()
// directly call this and ignore the answer, purely so that the shims are in place before their
// message is sent.
Class urlClass() {
  systemshims::install();
  return objc::cls<"NSURL">();
}

// The keys as a native array; nil for none.
std::shared_ptr<NSArray> keyArray(const std::vector<std::string>& keys) {
  // The array lives only as long as the returned pointer. Callers pass it straight into idOf
  // within the send, where the temporary lasts until the message returns.
  return keys.empty() ? nullptr : std::make_shared<NSArray>(keys);
}

// Leaves the caller's error untouched when nothing was reported, so a caller reusing one variable
// must reset it or go by the returned value.
void handBack(::id reported, std::shared_ptr<CoreFoundation::CFError>& error) {
  if (reported != nullptr) error = std::make_shared<CoreFoundation::CFError>(reported, false);
}

// The resolving messages' stale-flag argument: a real flag for true, nil for false.
BOOL* staleArgument(bool stale, BOOL& flag) { return stale ? &flag : nullptr; }

}  // namespace

// Runs before any NSURL exists, because the base needs the native URL while the error can only be
// stored once the object is built. Both therefore travel together in a Resolution to the private
// constructor.
NSURL::Resolution NSURL::Resolve(const std::shared_ptr<NSData>& bookmark, std::uint32_t options,
                                 const std::shared_ptr<NSURL>& relativeTo, bool stale) {
  // Both start as nil because the platform need not write the error when resolving succeeds.
  Resolution resolution{nullptr, nullptr};
  BOOL flag = NO;
  resolution.url = objc::send<::id, "initByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:">(
      Allocate(urlClass()), idOf(bookmark), static_cast<unsigned long>(options), idOf(relativeTo),
      staleArgument(stale, flag), &resolution.error);
  return resolution;
}

// Takes over the +1 reference from the init message, hence true; the error is not owned and is
// wrapped with false. A failed resolution still builds an object, around nil, with the reason in
// LastError.
NSURL::NSURL(const Resolution& resolution) : NSObject(resolution.url, true) {
  if (resolution.error != nullptr) mLastError = std::make_shared<CoreFoundation::CFError>(resolution.error, false);
}

NSURL::NSURL(const std::shared_ptr<NSData>& bookmark, std::uint32_t options, const std::shared_ptr<NSURL>& relativeTo,
             bool stale)
    : NSURL(Resolve(bookmark, options, relativeTo, stale)) {}

// The error is stored separately from the data: a failure gives nullptr and sets LastError, while
// a success leaves an older LastError standing. Test the returned data, not LastError.
std::shared_ptr<NSData> NSURL::BookmarkData(std::uint32_t options, const std::vector<std::string>& keys,
                                            const std::shared_ptr<NSURL>& relativeTo) {
  urlClass();
  ::id reported = nullptr;
  ::id data = objc::send<::id, "bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:">(
      Id(), static_cast<unsigned long>(options), idOf(keyArray(keys)), idOf(relativeTo), &reported);
  if (reported != nullptr) mLastError = std::make_shared<CoreFoundation::CFError>(reported, false);
  return wrapOrNil<NSData>(data);
}

// Reads back what WriteBookmark stores; the data can then go to CreateWithBookmark to reach the
// item.
std::shared_ptr<NSData> NSURL::BookmarkData(const std::shared_ptr<NSURL>& aliasFile,
                                            std::shared_ptr<CoreFoundation::CFError>& error) {
  ::id reported = nullptr;
  ::id data = objc::send<::id, "bookmarkDataWithContentsOfURL:error:">(urlClass(), idOf(aliasFile), &reported);
  handBack(reported, error);
  return wrapOrNil<NSData>(data);
}

// Does the work of the bookmark constructor through a class message whose answer is not owned. A
// failure gives nullptr rather than a wrapper of nil.
std::shared_ptr<NSURL> NSURL::CreateWithBookmark(const std::shared_ptr<NSData>& bookmark, std::uint32_t options,
                                                 const std::shared_ptr<NSURL>& relativeTo, bool stale,
                                                 std::shared_ptr<CoreFoundation::CFError>& error) {
  ::id reported = nullptr;
  // Must stay in scope across the send, as the platform may write through the pointer
  // staleArgument makes from it.
  BOOL flag = NO;
  ::id url = objc::send<::id, "URLByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:">(
      urlClass(), idOf(bookmark), static_cast<unsigned long>(options), idOf(relativeTo),
      staleArgument(stale, flag), &reported);
  handBack(reported, error);
  return wrapOrNil<NSURL>(url);
}

// The platform expects data that was created with its option for bookmark files; other bookmark
// data is refused.
bool NSURL::WriteBookmark(const std::shared_ptr<NSData>& bookmark, const std::shared_ptr<NSURL>& aliasFile,
                          std::uint32_t options, std::shared_ptr<CoreFoundation::CFError>& error) {
  ::id reported = nullptr;
  const bool written = objc::send<BOOL, "writeBookmarkData:toURL:options:error:">(
      urlClass(), idOf(bookmark), idOf(aliasFile), static_cast<unsigned long>(options), &reported);
  handBack(reported, error);
  return written;
}

// Answers from the values captured when the bookmark was made, which may differ from the item's
// present state, and has no way to report an error.
std::shared_ptr<NSDictionary> NSURL::ResourceValues(const std::shared_ptr<NSArray>& keys,
                                                    const std::shared_ptr<NSData>& bookmark) {
  return wrapOrNil<NSDictionary>(
      objc::send<::id, "resourceValuesForKeys:fromBookmarkData:">(urlClass(), idOf(keys), idOf(bookmark)));
}

// A key the item has no value for is left out of the dictionary, so look entries up without
// assuming that each requested key is there.
std::shared_ptr<NSDictionary> NSURL::ResourceValues(const std::vector<std::string>& keys) {
  urlClass();
  ::id reported = nullptr;
  ::id values = objc::send<::id, "resourceValuesForKeys:error:">(Id(), idOf(keyArray(keys)), &reported);
  if (reported != nullptr) mLastError = std::make_shared<CoreFoundation::CFError>(reported, false);
  return wrapOrNil<NSDictionary>(values);
}

// The BOOL answer is dropped, so a failure shows only in LastError, which may also hold an older
// error. Some values may already have been changed when the platform reports a failure.
void NSURL::ResourceValues(const std::shared_ptr<NSDictionary>& values) {
  urlClass();
  ::id reported = nullptr;
  objc::send<BOOL, "setResourceValues:error:">(Id(), idOf(values), &reported);
  if (reported != nullptr) mLastError = std::make_shared<CoreFoundation::CFError>(reported, false);
}

bool NSURL::ResourceValue(const std::string& key, const std::shared_ptr<NSObject>& value) {
  AssertionModule::AssertOSVersion(100600, 0, "");
  // idOf gives nil for a nullptr and for a wrapper of nil, so both are refused here and
  // value->Id() below is safe to call.
  if (idOf(value) == nullptr) throw NilObjectException("NSURL.ResourceValue: the value is Nil");
  urlClass();
  ::id reported = nullptr;
  const bool set = objc::send<BOOL, "setResourceValue:forKey:error:">(Id(), value->Id(), objc::string(key), &reported);
  // Raised to the caller instead of being stored, so LastError does not change.
  if (reported != nullptr) throw NSException(reported);
  return set;
}

::id NSURL::ResourceValuePtr(const std::string& key) {
  AssertionModule::AssertOSVersion(100600, 0, "");
  urlClass();
  ::id value = nullptr;
  ::id reported = nullptr;
  // Only a NO answer raises. A YES with no value for the key leaves value nil and returns nullptr,
  // so nullptr is not a failure.
  if (!objc::send<BOOL, "getResourceValue:forKey:error:">(Id(), &value, objc::string(key), &reported))
    throw NSException(reported);
  // Wrap or retain it before the surrounding autorelease pool drains if it is needed longer.
  return value;
}

// Each call that answers true must be balanced by one StopAccessingSecurityScopedResource; after
// false there is nothing to stop.
bool NSURL::StartAccessingSecurityScopedResource() {
  urlClass();
  return objc::send<BOOL, "startAccessingSecurityScopedResource">(Id());
}

bool NSURL::StopAccessingSecurityScopedResource() {
  urlClass();
  objc::send<void, "stopAccessingSecurityScopedResource">(Id());
  return true;
}

}  // namespace Cocoa
