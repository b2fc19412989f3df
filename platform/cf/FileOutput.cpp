/*
 * Connects a write stream to a file writer, which does the opening, writing and closing.
 */
#include "platform/cf/FileOutput.h"

#include "platform/cf/CFBoolean.h"
#include "platform/cf/Bridge.h"

namespace cf {

CFIndex FileOutput::doWrite(const uint8_t* buffer, CFIndex length) {
  // The writer takes all the bytes or fails, so a partial count is never returned.
  return file_.write(buffer, static_cast<std::size_t>(length)) ? length : -1;
}

id FileOutput::copyProperty(id key) {
  if (!isKey(key, kCFStreamPropertyAppendToFile)) return nullptr;
  return object(appending_ ? kCFBooleanTrue : kCFBooleanFalse);
}

bool FileOutput::setProperty(id key, id value) {
  // The writer chooses between appending and replacing when it opens, so a later change is
  // refused.
  if (!isKey(key, kCFStreamPropertyAppendToFile) || status() != kCFStreamStatusNotOpen) return false;
  appending_ = value != nullptr && objc::send<BOOL, "boolValue">(value) != 0;
  file_.setAppending(appending_);
  return true;
}

}  // namespace cf
