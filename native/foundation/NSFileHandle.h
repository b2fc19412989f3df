// A file handle around an open descriptor. Reading or writing a closed handle raises the
// framework's exception; data results are always wrappers (of nil when nothing was read).
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSData;

class NSFileHandle : public NSObject {
 public:
  using NSObject::NSObject;
  // With closeOnDealloc the descriptor is closed when the native handle goes.
  NSFileHandle(std::int64_t fileDescriptor, bool closeOnDealloc);

  // nullptr for a path that cannot be opened.
  static std::shared_ptr<NSFileHandle> NewReadHandle(const std::string& path);
  static std::shared_ptr<NSFileHandle> NewWriteHandle(const std::string& path);
  static std::shared_ptr<NSFileHandle> NewReadWriteHandle(const std::string& path);
  static std::shared_ptr<NSFileHandle> Null();
  static std::shared_ptr<NSFileHandle> Stdin();
  static std::shared_ptr<NSFileHandle> Stdout();
  static std::shared_ptr<NSFileHandle> Stderr();

  std::shared_ptr<NSData> AvailableData();
  // A negative length raises OutOfBoundsException before anything is read.
  std::shared_ptr<NSData> Read(std::int64_t length);
  std::shared_ptr<NSData> ReadAll();
  // nullptr and a wrapper of nil send nothing.
  void Write(const std::shared_ptr<NSData>& data);
  std::uint64_t SeekToEndofFile();
  void Synchronize();
  void Truncate(std::uint64_t length);
  void Close();

  std::int64_t FileDescriptor() const;
  std::uint64_t Offset() const;
  void Offset(std::uint64_t offset);

 private:
  static std::shared_ptr<NSFileHandle> NewNSFileHandle(::id handle);
};

}  // namespace Cocoa
