// A write stream's fixed buffer (not part of the C API): it takes what fits and then reports the end.
#pragma once

#include "platform/cf/StreamState.h"

namespace cf {

class BufferOutput : public StreamState {
 public:
  BufferOutput(uint8_t* buffer, CFIndex capacity) : buffer_(buffer), capacity_(capacity) {}

  // kCFStreamPropertyDataWritten.
  id copyProperty(id key) override;

 protected:
  bool doOpen() override { return true; }
  CFIndex doWrite(const uint8_t* buffer, CFIndex length) override;
  bool doCanAcceptBytes() override { return written_ < capacity_; }

 private:
  uint8_t* buffer_;
  CFIndex capacity_;
  CFIndex written_ = 0;
};

}  // namespace cf
