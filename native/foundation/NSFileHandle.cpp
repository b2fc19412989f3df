/*
 * Opens, reads, writes and positions files through a native file handle. The factories for paths,
 * the null device and the standard streams all end in NewNSFileHandle, which turns a nil answer
 * into nullptr. Reads, writes and seeks share the one file position kept with the descriptor, so
 * their order matters. Read results go through wrapAlways instead, so callers get a wrapper even
 * for a nil answer.
 */
#include "native/foundation/NSFileHandle.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"
#include "native/foundation/NSData.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

#include <limits>

namespace Cocoa {

namespace {

Class handleClass() { return NSClassFromString("NSFileHandle"); }

}  // namespace

// The descriptor is narrowed to int, the type the native initialiser takes. With closeOnDealloc
// set, the caller must not close the descriptor as well.
NSFileHandle::NSFileHandle(std::int64_t fileDescriptor, bool closeOnDealloc)
    : NSObject(objc::send<::id, "initWithFileDescriptor:closeOnDealloc:">(Allocate("NSFileHandle"),
                                                                           static_cast<int>(fileDescriptor),
                                                                           static_cast<BOOL>(closeOnDealloc)),
               true) {}

std::shared_ptr<NSFileHandle> NSFileHandle::NewNSFileHandle(::id handle) { return wrapOrNil<NSFileHandle>(handle); }

std::shared_ptr<NSFileHandle> NSFileHandle::NewReadHandle(const std::string& path) {
  return NewNSFileHandle(objc::send<::id, "fileHandleForReadingAtPath:">(handleClass(), objc::string(path)));
}

// Opens an existing file and does not create one. Writing starts at offset 0 over the old content,
// so appending needs SeekToEndofFile first.
std::shared_ptr<NSFileHandle> NSFileHandle::NewWriteHandle(const std::string& path) {
  return NewNSFileHandle(objc::send<::id, "fileHandleForWritingAtPath:">(handleClass(), objc::string(path)));
}

std::shared_ptr<NSFileHandle> NSFileHandle::NewReadWriteHandle(const std::string& path) {
  return NewNSFileHandle(objc::send<::id, "fileHandleForUpdatingAtPath:">(handleClass(), objc::string(path)));
}

std::shared_ptr<NSFileHandle> NSFileHandle::Null() {
  return NewNSFileHandle(objc::send<::id, "fileHandleWithNullDevice">(handleClass()));
}

std::shared_ptr<NSFileHandle> NSFileHandle::Stdin() {
  return NewNSFileHandle(objc::send<::id, "fileHandleWithStandardInput">(handleClass()));
}

std::shared_ptr<NSFileHandle> NSFileHandle::Stdout() {
  return NewNSFileHandle(objc::send<::id, "fileHandleWithStandardOutput">(handleClass()));
}

std::shared_ptr<NSFileHandle> NSFileHandle::Stderr() {
  return NewNSFileHandle(objc::send<::id, "fileHandleWithStandardError">(handleClass()));
}

// On a pipe or terminal this waits until some data arrives; empty data then means the end of the
// stream.
std::shared_ptr<NSData> NSFileHandle::AvailableData() {
  return wrapAlways<NSData>(objc::send<::id, "availableData">(Id()));
}

// GNUstep takes the length as a 32-bit word.
std::shared_ptr<NSData> NSFileHandle::Read(std::int64_t length) {
  // Checked before the cast below, which would otherwise wrap: 4294967296 would become a request
  // for 0 bytes, and -1 one for 4294967295. The largest accepted length is 4294967295.
  if (length < 0 || length > std::numeric_limits<unsigned int>::max())
    throw OutOfBoundsException("NSFileHandle.Read: the length " + std::to_string(length) + " is out of range");
  return wrapAlways<NSData>(objc::send<::id, "readDataOfLength:">(Id(), static_cast<unsigned int>(length)));
}

// On a pipe this returns once the writing end is closed.
std::shared_ptr<NSData> NSFileHandle::ReadAll() {
  return wrapAlways<NSData>(objc::send<::id, "readDataToEndOfFile">(Id()));
}

void NSFileHandle::Write(const std::shared_ptr<NSData>& data) {
  // idOf gives nil for an absent pointer as well as for a wrapper of nil, so data can be
  // dereferenced below.
  if (idOf(data) == nullptr) return;
  objc::send<void, "writeData:">(Id(), data->Id());
}

// Moves the position as well as answering it; the result is the file's length in bytes.
std::uint64_t NSFileHandle::SeekToEndofFile() { return objc::send<unsigned long long, "seekToEndOfFile">(Id()); }
void NSFileHandle::Synchronize() { objc::send<void, "synchronizeFile">(Id()); }
// Also leaves the file position at the new end, so a following write continues from there.
void NSFileHandle::Truncate(std::uint64_t length) {
  objc::send<void, "truncateFileAtOffset:">(Id(), static_cast<unsigned long long>(length));
}
void NSFileHandle::Close() { objc::send<void, "closeFile">(Id()); }

std::int64_t NSFileHandle::FileDescriptor() const { return objc::send<int, "fileDescriptor">(Id()); }
std::uint64_t NSFileHandle::Offset() const { return objc::send<unsigned long long, "offsetInFile">(Id()); }
// The setter of the pair: it moves the position that the next read or write uses.
void NSFileHandle::Offset(std::uint64_t offset) {
  objc::send<void, "seekToFileOffset:">(Id(), static_cast<unsigned long long>(offset));
}

}  // namespace Cocoa
