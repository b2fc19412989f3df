/*
 * Hands text to a FileReplacement whose presence is the stream's open state: Close takes it away,
 * and from then on Write throws.
 */
#include "platform/framework/files/TextOutputStream.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/SystemCalls.h"

std::shared_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
  return std::make_shared<TextOutputStream>(file, false);
}

std::shared_ptr<TextOutputStream> TextOutputStream::Append(const FolderItem& file) {
  return std::make_shared<TextOutputStream>(file, true);
}

TextOutputStream::TextOutputStream(const FolderItem& file, bool append)
    : replacement_(std::make_unique<FileReplacement>(file.Path(), append ? file.Path() : std::filesystem::path())) {}

void TextOutputStream::Write(std::string_view text) {
  if (!replacement_) throwIOException("stream closed:", "", EBADF);
  replacement_->Write(text);
}

void TextOutputStream::WriteLine(std::string_view text) {
  Write(text);
  Write("\n");
}

void TextOutputStream::Close() {
  if (!replacement_) return;
  // Taken out before Commit, so the stream counts as closed even when Commit throws; a later Close
  // then returns at once and does not commit twice.
  auto committing = std::move(replacement_);
  committing->Commit();
}
