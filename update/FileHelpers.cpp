#include "update/FileHelpers.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MD5Digest.h"
#include "platform/framework/files/SpecialFolder.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Tide {

namespace {

constexpr std::size_t kHashChunk = 1000000;
constexpr const char* kTemporaryPrefix = "update-";
constexpr const char* kLeftoversName = "Tide_Leftovers";

std::filesystem::path& leftoversFile() {
  static std::filesystem::path file;
  return file;
}

// A folder that GetTemporaryFolder made: its name, a real folder (not a link) and ours.
bool ownTemporaryFolder(const std::filesystem::path& path) {
  std::error_code error;
  return path.is_absolute() && path.filename().string().rfind(kTemporaryPrefix, 0) == 0 &&
         std::filesystem::is_directory(std::filesystem::symlink_status(path, error)) && FolderItem(path).OwnedByUser();
}

bool isLink(const FolderItem& item) {
  std::error_code error;
  return std::filesystem::is_symlink(item.Path(), error);
}

// A link is writeable as an entry of its folder, whatever it points to.
bool writeable(const FolderItem& item) { return isLink(item) || item.IsWriteable(); }

}  // namespace

std::string HashOfFile(const std::shared_ptr<FolderItem>& file) {
  if (!file || file->Directory() || !file->IsReadable()) return "";
  try {
    const auto stream = BinaryStream::Open(*file);
    MD5Digest digest;
    while (!stream->EndOfFile()) {
      const std::string chunk = stream->Read(kHashChunk);
      if (stream->LastErrorCode() != 0) return "";
      if (chunk.empty()) break;
      digest.Process(chunk);
    }
    return EncodeHex(digest.Value());
  } catch (const std::exception&) {
    return "";
  }
}

std::shared_ptr<FolderItem> GetTemporaryFolder() {
  const auto parent = SpecialFolder::Temporary();
  if (!parent) return nullptr;
  std::string pattern = (parent->Path() / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return nullptr;  // mkdtemp makes it 0700
  return std::make_shared<FolderItem>(pattern);
}

void DeleteRecursive(const std::shared_ptr<FolderItem>& item) {
  if (!item || !item->Exists() || !writeable(*item)) return;
  if (item->Directory()) {
    std::vector<std::shared_ptr<FolderItem>> folders;
    std::vector<std::shared_ptr<FolderItem>> others;
    const int count = item->Count();
    for (int i = 1; i <= count; ++i) {
      auto entry = item->Item(i);
      if (!entry) continue;
      (entry->Directory() ? folders : others).push_back(std::move(entry));
    }
    for (const auto& folder : folders) DeleteRecursive(folder);
    for (const auto& other : others) other->Delete();
  }
  item->Delete();
}

bool IsWriteableRecursive(const std::shared_ptr<FolderItem>& item) {
  if (!item) return false;
  if (!item->Directory() || !item->IsWriteable()) return writeable(*item);
  std::deque<std::shared_ptr<FolderItem>> folders{item};
  while (!folders.empty()) {
    const auto folder = folders.front();
    folders.pop_front();
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
      auto entry = folder->Item(i);
      if (!entry || !writeable(*entry)) return false;
      if (entry->Directory()) folders.push_back(std::move(entry));
    }
  }
  return true;
}

void KeepLeftoversIn(const std::shared_ptr<FolderItem>& folder) {
  leftoversFile().clear();
  const auto file = folder ? folder->Child(kLeftoversName) : nullptr;
  if (!file) return;
  std::ifstream listed(file->Path());
  for (std::string line; std::getline(listed, line);)
    if (ownTemporaryFolder(line)) DeleteRecursive(std::make_shared<FolderItem>(line));
  std::ofstream(file->Path(), std::ios::trunc);
  leftoversFile() = file->Path();
}

void RecordLeftover(const std::shared_ptr<FolderItem>& folder) {
  if (leftoversFile().empty() || !folder || folder->NativePath().find('\n') != std::string::npos) return;
  std::ofstream(leftoversFile(), std::ios::app) << folder->NativePath() << '\n';
}

std::shared_ptr<FolderItem> TrueExecutableFile() { return std::make_shared<FolderItem>(System::BundleFolder()); }

}  // namespace Tide
