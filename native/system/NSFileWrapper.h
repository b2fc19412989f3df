// A file wrapper: an in-memory regular file, folder of child wrappers or symbolic link, read from
// and written to the file system. Child names with "/" or ".." are refused.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSData;
class NSDictionary;
class NSError;
class NSURL;

class NSFileWrapper : public NSObject {
 public:
  using NSObject::NSObject;
  // nullptr arguments pass nil; a wrapper of nil stays when the platform makes none.
  explicit NSFileWrapper(const std::shared_ptr<NSData>& contents);
  explicit NSFileWrapper(const std::shared_ptr<NSDictionary>& children);
  explicit NSFileWrapper(const std::shared_ptr<NSURL>& linkDestination);
  // `error` changes only when the platform reports one.
  NSFileWrapper(const std::shared_ptr<NSURL>& url, std::uint32_t options, std::shared_ptr<NSError>& error);

  // The key the folder filed the child under; "" when it refused it.
  std::string AddFileWrapper(const std::shared_ptr<NSFileWrapper>& child);
  std::string AddRegularFile(const std::shared_ptr<NSData>& contents, const std::string& preferredName);
  // nullptr for a wrapper that is no folder.
  std::shared_ptr<NSDictionary> FileWrappers() const;
  std::string Key(const std::shared_ptr<NSFileWrapper>& child) const;
  bool MatchesContents(const std::shared_ptr<NSURL>& url) const;
  bool Read(const std::shared_ptr<NSURL>& url, std::uint32_t options, std::shared_ptr<NSError>& error);
  std::shared_ptr<NSData> RegularFileContents() const;
  void RemoveFileWrapper(const std::shared_ptr<NSFileWrapper>& child);
  std::shared_ptr<NSData> SerializedRepresentation() const;
  std::shared_ptr<NSURL> SymbolicLinkURL() const;
  bool Write(const std::shared_ptr<NSURL>& url, std::uint32_t options, const std::shared_ptr<NSURL>& originalContentsURL,
             std::shared_ptr<NSError>& error);

  std::shared_ptr<NSDictionary> FileAttributes() const;
  void FileAttributes(const std::shared_ptr<NSDictionary>& attributes);
  std::string Filename() const;
  void Filename(const std::string& name);
  std::string PreferredFilename() const;
  void PreferredFilename(const std::string& name);
  bool isDirectory() const;
  bool isRegularFile() const;
  bool isSymbolicLink() const;
};

}  // namespace Cocoa
