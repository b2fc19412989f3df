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
  buffer_.erase(0, position_);
  position_ = 0;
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
  buffer_.erase(0, position_);
  position_ = 0;
  return std::exchange(buffer_, {});
}

std::string TextInputStream::ReadLine() {
  auto lineEnd = [this] { return buffer_.find_first_of("\r\n", position_); };
  // A CR at the end of the buffer may be the first half of CR LF: read on before deciding.
  for (std::size_t end = lineEnd(); end == std::string::npos || (buffer_[end] == '\r' && end + 1 == buffer_.size());
       end = lineEnd()) {
    if (!fill()) break;
  }
  std::size_t end = lineEnd();
  if (end == std::string::npos) return ReadAll();
  std::string line = buffer_.substr(position_, end - position_);
  position_ = end + 1;
  if (buffer_[end] == '\r' && position_ < buffer_.size() && buffer_[position_] == '\n') ++position_;
  return line;
}

bool TextInputStream::EndOfFile() {
  if (position_ < buffer_.size()) return false;
  return !fill();
}

void TextInputStream::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  atEnd_ = true;
}
