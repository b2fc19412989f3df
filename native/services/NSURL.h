// A native URL. A text the platform does not accept as a URL leaves a wrapper of nil, whose members
// answer "", 0, false or nullptr.
#pragma once

#include "native/core/NSObject.h"
#include "native/corefoundation/CFError.h"
#include "native/foundation/NSString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace Cocoa {

class NSArray;
class NSData;
class NSDictionary;

class NSURL : public NSObject {
 public:
  using NSObject::NSObject;
  // "URLWithString:".
  explicit NSURL(const std::string& text);
  // "initWithString:relativeToURL:"; a nullptr base passes nil.
  NSURL(const std::string& text, const std::shared_ptr<NSURL>& base);
  // "initWithScheme:host:path:".
  NSURL(const std::string& scheme, const std::string& host, const std::string& path);
  // The item's file URL; a nullptr item raises NilObjectException.
  explicit NSURL(const std::shared_ptr<FolderItem>& item);

  // nullptr when the platform answers nil.
  static std::shared_ptr<NSURL> Create(const std::string& text, const std::shared_ptr<NSURL>& base);
  static std::shared_ptr<NSURL> CreateWithString(const std::string& text);
  // "fileURLWithPath:isDirectory:"; nullptr for a nullptr item.
  static std::shared_ptr<NSURL> CreateWithFile(const std::shared_ptr<FolderItem>& item);

  // The URL on a pasteboard ("URLFromPasteboard:"); nullptr when it holds none. A nullptr
  // pasteboard raises NilObjectException; a wrapper of nil asks about nil.
  static std::shared_ptr<NSURL> CreateFromPasteboard(const std::shared_ptr<NSObject>& pasteboard);
  // Puts the URL on the pasteboard ("writeToPasteboard:"); a nullptr pasteboard passes nil.
  void WriteToPasteboard(const std::shared_ptr<NSObject>& pasteboard) const;

  // Bookmarks. Options pass unchanged; nullptr arguments pass nil. The instance members record a
  // reported error in LastError, the shared ones hand it back through `error` (which keeps what it
  // held when none is reported). A true `stale` passes a flag the platform sets and the answer
  // drops; false passes nil.
  NSURL(const std::shared_ptr<NSData>& bookmark, std::uint32_t options, const std::shared_ptr<NSURL>& relativeTo, bool stale);
  // An empty key list passes nil.
  std::shared_ptr<NSData> BookmarkData(std::uint32_t options, const std::vector<std::string>& keys,
                                       const std::shared_ptr<NSURL>& relativeTo);
  // The bookmark of the item an alias file stands for.
  static std::shared_ptr<NSData> BookmarkData(const std::shared_ptr<NSURL>& aliasFile,
                                              std::shared_ptr<CoreFoundation::CFError>& error);
  static std::shared_ptr<NSURL> CreateWithBookmark(const std::shared_ptr<NSData>& bookmark, std::uint32_t options,
                                                   const std::shared_ptr<NSURL>& relativeTo, bool stale,
                                                   std::shared_ptr<CoreFoundation::CFError>& error);
  static bool WriteBookmark(const std::shared_ptr<NSData>& bookmark, const std::shared_ptr<NSURL>& aliasFile,
                            std::uint32_t options, std::shared_ptr<CoreFoundation::CFError>& error);

  // Resource values: several at once (nullptr when the platform answers nil), from bookmark data
  // without resolving it, or set together.
  static std::shared_ptr<NSDictionary> ResourceValues(const std::shared_ptr<NSArray>& keys,
                                                      const std::shared_ptr<NSData>& bookmark);
  std::shared_ptr<NSDictionary> ResourceValues(const std::vector<std::string>& keys);
  void ResourceValues(const std::shared_ptr<NSDictionary>& values);
  // One value; a failure raises NSException. A nullptr value raises NilObjectException.
  bool ResourceValue(const std::string& key, const std::shared_ptr<NSObject>& value);
  // The value's native reference (not retained); nullptr for a key without a value.
  ::id ResourceValuePtr(const std::string& key);
  bool StartAccessingSecurityScopedResource();
  // Answers true: there is nothing to end that could fail.
  bool StopAccessingSecurityScopedResource();

  std::string absoluteString() const;
  std::string Fragment() const;
  std::string Host() const;
  std::string LastPathComponent() const;
  std::string ParameterString() const;
  std::string Password() const;
  std::string Path() const;
  std::string PathExtension() const;
  std::string Query() const;
  std::string RelativePath() const;
  std::string RelativeString() const;
  std::string ResourceSpecifier() const;
  std::string Scheme() const;
  std::string User() const;
  // 0 when the URL names no port.
  std::int64_t Port() const;
  // Empty for a wrapper of nil.
  std::vector<std::string> PathComponents() const;
  // A new native string of the path extension's text.
  std::shared_ptr<NSString> pathExtension() const;

  std::shared_ptr<NSURL> absoluteURL() const;
  std::shared_ptr<NSURL> BaseURL() const;
  std::shared_ptr<NSURL> StandardizedURL() const;
  std::shared_ptr<NSURL> FilePathURL() const;
  std::shared_ptr<NSURL> FileReferenceURL() const;
  std::shared_ptr<NSURL> ResolveSymlinks() const;
  std::shared_ptr<NSURL> StandardizedPathURL() const;
  std::shared_ptr<NSURL> AppendComponent(const std::string& component) const;
  std::shared_ptr<NSURL> AppendComponent(const std::string& component, bool isDirectory) const;
  std::shared_ptr<NSURL> AppendExtension(const std::string& extension) const;
  std::shared_ptr<NSURL> DeleteExtension() const;
  std::shared_ptr<NSURL> DeleteLastComponent() const;

  bool IsFile() const;
  bool IsFileReference() const;
  // The resource value "NSURLIsDirectoryKey"; where the platform has no resource values, whether a
  // file URL names an existing folder. No error is recorded.
  bool IsDirectory() const;
  // "checkResourceIsReachableAndReturnError:"; an error the platform reports becomes LastError.
  bool IsReachable();
  bool IsEqual(::id other) const;
  // The error of the latest failing check; nullptr until one fails, and kept after later successes.
  std::shared_ptr<CoreFoundation::CFError> LastError() const { return mLastError; }

  // The item the URL names; nullptr for a wrapper of nil or a URL that is no file URL.
  std::shared_ptr<FolderItem> Item() const;
  // The absolute string, as text.
  Variant VariantValue() const override;

 private:
  static Class ClassRef();
  // A resolved bookmark: the initialised URL (+1) or nil, and the error the platform reported.
  struct Resolution {
    ::id url;
    ::id error;
  };
  static Resolution Resolve(const std::shared_ptr<NSData>& bookmark, std::uint32_t options,
                            const std::shared_ptr<NSURL>& relativeTo, bool stale);
  explicit NSURL(const Resolution& resolution);

  std::shared_ptr<CoreFoundation::CFError> mLastError;
};

}  // namespace Cocoa
