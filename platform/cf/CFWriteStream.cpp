#include "platform/cf/CFWriteStream.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/FileWriter.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

namespace {

cf::FileWriter& writer(CFWriteStreamRef stream) { return *cf::stateOf<cf::FileWriter*>(cf::object(stream)); }

void dealloc(id self, SEL s) {
  delete cf::stateOf<cf::FileWriter*>(self);
  cf::deallocAs(objc::cls<"NSObject">(), self, s);
}

}  // namespace

namespace cf {

Class writeStreamClass() {
  static const Class made = objc::ClassBuilder("GullrakeWriteStream", "NSObject")
                                .method("dealloc", objc::implementation(dealloc), "v@:")
                                .registerClass();
  return made;
}

}  // namespace cf

extern "C" {

CFTypeID CFWriteStreamGetTypeID(void) { return cf::kWriteStreamTypeId; }

CFWriteStreamRef CFWriteStreamCreateWithFile(CFAllocatorRef, CFURLRef fileURL) {
  id url = cf::object(fileURL);
  if (url == nullptr || objc::send<BOOL, "isFileURL">(url) == 0) return nullptr;
  auto* file = new cf::FileWriter(objc::text(objc::send<id, "path">(url)));
  return cf::reference<CFWriteStreamRef>(cf::allocateWith(cf::writeStreamClass(), file));
}

Boolean CFWriteStreamSetProperty(CFWriteStreamRef stream, CFStringRef name, CFTypeRef value) {
  if (CFGetTypeID(stream) != cf::kWriteStreamTypeId || !CFEqual(name, kCFStreamPropertyAppendToFile)) return false;
  if (writer(stream).isOpen()) return false;
  writer(stream).setAppending(value != nullptr && objc::send<BOOL, "boolValue">(cf::object(value)) != 0);
  return true;
}

Boolean CFWriteStreamOpen(CFWriteStreamRef stream) {
  return CFGetTypeID(stream) == cf::kWriteStreamTypeId && writer(stream).open();
}

CFIndex CFWriteStreamWrite(CFWriteStreamRef stream, const uint8_t* buffer, CFIndex length) {
  if (CFGetTypeID(stream) != cf::kWriteStreamTypeId || length < 0 || (buffer == nullptr && length > 0)) return -1;
  return writer(stream).write(buffer, static_cast<std::size_t>(length)) ? length : -1;
}

void CFWriteStreamClose(CFWriteStreamRef stream) {
  if (CFGetTypeID(stream) == cf::kWriteStreamTypeId) writer(stream).close();
}

CFStreamStatus CFWriteStreamGetStatus(CFWriteStreamRef stream) {
  if (CFGetTypeID(stream) != cf::kWriteStreamTypeId) return kCFStreamStatusError;
  const cf::FileWriter& file = writer(stream);
  if (file.failed()) return kCFStreamStatusError;
  if (file.isOpen()) return kCFStreamStatusOpen;
  return file.closed() ? kCFStreamStatusClosed : kCFStreamStatusNotOpen;
}

}  // extern "C"
