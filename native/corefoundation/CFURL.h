// URLs: web addresses and file URLs, their parts, paths, bookmarks and the file's resource values.
// Members on an empty wrapper (no reference) answer "", -1, False or Nil without calling the platform.
#pragma once

#include "native/corefoundation/CFType.h"
#include "platform/cf/CFURL.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CoreFoundation {

class CFBoolean;
class CFData;
class CFDate;
class CFNumber;
class CFString;

class CFURL : public CFType {
 public:
  // A part copier: a string the caller owns, or null.
  using CopyStringValueDelegate = std::function<CFStringRef(const CFURL&)>;

  CFURL(CFTypeRef reference, bool hasOwnership);
  // The text resolved against the base (Nil or an empty base: none); empty when it is no URL.
  CFURL(const CFURL* base, const std::string& text);
  CFURL(const CFURL* base, const char* text) : CFURL(base, std::string(text == nullptr ? "" : text)) {}
  explicit CFURL(const std::string& text);
  // The item's file URL; an empty wrapper for Nil. With resolve, an alias file gives its original
  // when that can be found.
  CFURL(const std::shared_ptr<FolderItem>& item, bool resolve);

  Variant Event_VariantValue() const override { return StringValue(); }

  virtual std::shared_ptr<CFURL> AbsoluteURL() const;
  // The URL with one more path component; empty for a name that is not exactly one component
  // (empty, ".", "..", or holding "/"), so the result never leaves the folder.
  virtual std::shared_ptr<CFURL> AppendComponent(const std::string& name, bool isDirectory) const;
  virtual std::string HostName() const;
  virtual bool IsDecomposable() const;
  // NetLocation and Password resolve their functions by name; FunctionNotFoundException without.
  virtual std::string NetLocation() const;
  virtual std::string Password() const;
  // The native path; "" when there is none (another kind of URL, or longer than 64 KiB), which
  // the second form reports as False.
  virtual std::string Path(bool resolveAgainstBase) const;
  std::string Path(bool resolveAgainstBase, bool& succeeded) const;
  virtual std::int64_t Port() const;
  // The query with its escapes decoded except those of `leaveEscaped`'s characters.
  virtual std::string QueryString(const std::string& leaveEscaped) const;
  // This very wrapper when it is no alias file, else the URL of its original.
  virtual std::shared_ptr<CFURL> ResolveAlias(std::uint32_t options);
  virtual std::string Scheme() const;
  virtual std::string UserName() const;

  std::uint64_t Event_ClassID() const override { return ClassID(); }
  static std::uint64_t ClassID();
  // File reference records do not exist here: an empty wrapper. NilObjectException for Nil.
  static std::shared_ptr<CFURL> CreateFromFSRef(const std::shared_ptr<MemoryBlock>& record);
  // HFS paths do not exist here: an empty wrapper.
  static std::shared_ptr<CFURL> CreateFromHFSPath(const std::string& path, bool isDirectory);
  static std::shared_ptr<CFURL> CreateFromPOSIXPath(const std::string& path, bool isDirectory);

  // Bookmarks; Nil for a Nil item; a platform error raises MacOSError with its code (260 for an
  // item that is gone).
  static std::shared_ptr<CFData> CreateBookmarkData(const std::shared_ptr<FolderItem>& item, std::uint32_t options,
                                                    const std::vector<std::string>& propertyKeys,
                                                    const std::shared_ptr<FolderItem>& relativeTo);
  static std::shared_ptr<CFData> CreateBookmarkDataFromFile(const std::shared_ptr<FolderItem>& item);
  // NilObjectException for a Nil bookmark; `isStale` tells whether the item had moved.
  static std::shared_ptr<CFURL> CreateByResolvingBookmarkData(const std::shared_ptr<CFData>& bookmark, bool& isStale,
                                                              std::uint32_t options,
                                                              const std::vector<std::string>& propertyKeys,
                                                              const std::shared_ptr<FolderItem>& relativeTo);
  static std::shared_ptr<CFURL> CreateByResolvingBookmarkData(const std::shared_ptr<CFData>& bookmark,
                                                              std::uint32_t options,
                                                              const std::vector<std::string>& propertyKeys,
                                                              const std::shared_ptr<FolderItem>& relativeTo);

  // Resource values of the file; Nil for a missing file, an empty wrapper or a value the item lacks.
  // Another failure raises MacOSError.
  std::shared_ptr<CFDate> AttributeModificationDate() const;
  std::shared_ptr<CFDate> ContentAccessDate() const;
  std::shared_ptr<CFDate> ContentModificationDate() const;
  std::shared_ptr<CFDate> CreationDate() const;
  std::shared_ptr<CFNumber> FileSize() const;
  std::shared_ptr<CFNumber> HardLinkCount() const;
  std::shared_ptr<CFBoolean> HasHiddenExtension() const;
  std::shared_ptr<CFBoolean> IsAlias() const;
  std::shared_ptr<CFBoolean> IsDirectory() const;
  std::shared_ptr<CFBoolean> IsExecutable() const;
  std::shared_ptr<CFBoolean> IsHidden() const;
  std::shared_ptr<CFBoolean> IsMountTrigger() const;
  std::shared_ptr<CFBoolean> IsPackage() const;
  std::shared_ptr<CFBoolean> IsReadable() const;
  std::shared_ptr<CFBoolean> IsRegularFile() const;
  std::shared_ptr<CFBoolean> IsSymbolicLink() const;
  std::shared_ptr<CFBoolean> IsSystemImmutable() const;
  std::shared_ptr<CFBoolean> IsUserImmutable() const;
  std::shared_ptr<CFBoolean> IsVolume() const;
  std::shared_ptr<CFBoolean> IsWritable() const;
  std::shared_ptr<CFNumber> LabelNumber() const;
  std::shared_ptr<CFString> LocalizedLabel() const;
  std::shared_ptr<CFString> LocalizedName() const;
  std::shared_ptr<CFString> LocalizedTypeDescription() const;
  std::shared_ptr<CFString> Name() const;
  std::shared_ptr<CFURL> ParentDirectoryURL() const;
  std::shared_ptr<CFNumber> TotalFileAllocatedSize() const;
  std::shared_ptr<CFString> TypeIdentifier() const;
  std::shared_ptr<CFURL> VolumeURL() const;

  // Whether the item exists (a link counts, whatever it points to).
  bool Exists() const;
  // The base; Nil without one.
  std::shared_ptr<CFURL> BaseURL() const;
  // The URL's own text, relative to its base.
  std::string RelativeURL() const;
  // The text of the absolute URL.
  std::string StringValue() const;
  // The item of a file URL; Nil for an empty wrapper or another kind of URL.
  std::shared_ptr<FolderItem> Item() const;

 private:
  CFURLRef url() const { return static_cast<CFURLRef>(Handle()); }

  static std::shared_ptr<CFURL> CreateFromFilesystemPath(const std::string& path, int pathStyle, bool isDirectory);
  static CFStringRef CopyHostName(const CFURL& url);
  static CFStringRef CopyNetLocation(const CFURL& url);
  static CFStringRef CopyPassword(const CFURL& url);
  static CFStringRef CopyQueryString(const CFURL& url, const std::string& leaveEscaped);
  static CFStringRef CopyScheme(const CFURL& url);
  static CFStringRef CopyUserName(const CFURL& url);

  // The text of the part the copier answers; "" for an empty wrapper, without calling it.
  std::string StringValue(const CopyStringValueDelegate& copier) const;
  // The value of a resource key, named as the platform exports it (+1), or null.
  CFTypeRef ResourcePropertyForKey(const std::string& key) const;
  template <class Wrapper>
  std::shared_ptr<Wrapper> Resource(const std::string& key) const;

  // The reference (+1) the item constructor adopts; null for Nil.
  static CFTypeRef ItemReference(const std::shared_ptr<FolderItem>& item, bool resolve);
  // The alias branch: the original's reference (+1), or null when the bookmark route fails.
  static CFTypeRef ResolvedAliasReference(const std::shared_ptr<FolderItem>& item);
  static bool IsAliasFile(const FolderItem& item);
};

}  // namespace CoreFoundation
