// A read stream's bytes, read in place (not part of the C API).
#pragma once

#include "platform/cf/StreamState.h"

namespace cf {

class BytesInput : public StreamState {
 public:
  // With `owned` the bytes are freed with the state.
  BytesInput(const uint8_t* bytes, CFIndex length, bool owned) : bytes_(bytes), length_(length), owned_(owned) {}
  ~BytesInput() override;

 protected:
  bool doOpen() override { return true; }
  CFIndex doRead(uint8_t* buffer, CFIndex length) override;
  bool doHasBytesAvailable() override { return true; }

 private:
  const uint8_t* bytes_;
  CFIndex length_;
  CFIndex position_ = 0;
  bool owned_;
};

}  // namespace cf
