// A write stream's file (not part of the C API), over the file writer.
#pragma once

#include "platform/cf/FileWriter.h"
#include "platform/cf/StreamState.h"

namespace cf {

class FileOutput : public StreamState {
 public:
  explicit FileOutput(std::string path) : file_(std::move(path)) {}

  // kCFStreamPropertyAppendToFile, before opening only.
  id copyProperty(id key) override;
  bool setProperty(id key, id value) override;

 protected:
  bool doOpen() override { return file_.open(); }
  bool doClose() override { return file_.close(); }
  CFIndex doWrite(const uint8_t* buffer, CFIndex length) override;
  bool doCanAcceptBytes() override { return true; }

 private:
  FileWriter file_;
  bool appending_ = false;
};

}  // namespace cf
