// A read stream's file (not part of the C API).
#pragma once

#include "platform/cf/StreamState.h"

#include <string>

namespace cf {

class FileInput : public StreamState {
 public:
  explicit FileInput(std::string path) : path_(std::move(path)) {}
  ~FileInput() override;

  // kCFStreamPropertyFileCurrentOffset; an offset set before opening applies when it opens.
  id copyProperty(id key) override;
  bool setProperty(id key, id value) override;

 protected:
  bool doOpen() override;
  bool doClose() override;
  CFIndex doRead(uint8_t* buffer, CFIndex length) override;
  bool doHasBytesAvailable() override { return true; }

 private:
  std::string path_;
  long long offset_ = 0;
  int descriptor_ = -1;
};

}  // namespace cf
