/*
 * Reads a descriptor it owns in chunks of up to 65536 bytes into buffer_: fill adds one chunk,
 * ReadAll repeats it to the end, and EndOfFile may call it to look ahead.
 */
#include "platform/framework/files/TextInputStream.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/SystemCalls.h"

#include <unistd.h>

#include <utility>

std::shared_ptr<TextInputStream> TextInputStream::Open(const FolderItem& file) {
  return std::make_shared<TextInputStream>(openForReading(file.Path()));
}

TextInputStream::TextInputStream(int descriptor) : descriptor_(descriptor) {}

TextInputStream::~TextInputStream() { Close(); }

bool TextInputStream::fill() {
  if (atEnd_ || descriptor_ < 0) return false;
  char chunk[65536];
  for (;;) {
    ssize_t got = read(descriptor_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throwIOException("cannot read", "a text file");
    if (got == 0) atEnd_ = true;
    else buffer_.append(chunk, static_cast<std::size_t>(got));
    return got > 0;
  }
}

std::string TextInputStream::ReadAll() {
  while (fill()) {
  }
  // Handed over whole, so that no copy of a large file and no buffer of its size stays behind.
  return std::exchange(buffer_, {});
}

bool TextInputStream::EndOfFile() {
  if (!buffer_.empty()) return false;
  // Only a read can tell; what it brings stays in buffer_ for ReadAll.
  return !fill();
}

void TextInputStream::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  // Ends fill for good; text already in buffer_ can still be taken.
  atEnd_ = true;
}
