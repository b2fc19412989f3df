// The updater's archive tool.
//
//   ditto -x -k ARCHIVE DESTINATION
//     Unpacks the zip ARCHIVE into DESTINATION (made when missing). Every entry is checked before
//     anything is written: names must be relative without "..", entries must be files, folders or
//     symbolic links, and a link's target must be relative without "..". Nothing is written through
//     a link. Permission bits are kept, less set-id bits and group and other write.
//   ditto -c -k [--sequesterRsrc] [--keepParent] SOURCE ARCHIVE
//     Packs the file or folder SOURCE into the zip ARCHIVE (which must not exist), its entries named
//     under SOURCE's own name with --keepParent. Links are stored as links.
//
// Exit status 0 on success; 28 (ENOSPC) when unpacking ran out of disk space; 1 for a refused or
// unreadable archive or any other failure; 2 for wrong use.
#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// The result is 1 so that a caller can print the reason and give up in one statement, return
// fail(...).
int fail(const std::string& message) {
  std::fprintf(stderr, "ditto: %s\n", message.c_str());
  return 1;
}

// A write that failed: the disk being full ends the tool with status ENOSPC, other failures with 1.
int writeFailed(archive* writer, const char* otherwise) {
  // The writer may hold no error text, as when copyData stopped on the reader's side. Then
  // `otherwise` is printed and the status is 1.
  const char* reason = archive_error_string(writer);
  const int code = fail(reason != nullptr ? reason : otherwise);
  return archive_errno(writer) == ENOSPC ? ENOSPC : code;
}

// Whether `path` is relative and names no "..", and (for entry names) is not empty.
bool staysInside(const std::string& path) {
  // Link targets come through here too, so an empty target is refused just like an empty name.
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    // The last component has no slash after it, so find gives npos and min cuts that to the path's
    // size; start then passes the size and the loop ends. For "a/../b" the components are "a" at 0
    // to 1 and ".." at 2 to 4, which refuses the path. A name such as "a..b" passes, because whole
    // components are compared.
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

Reader openArchive(const std::string& file) {
  Reader reader(archive_read_new(), archive_read_free);
  archive_read_support_format_zip(reader.get());
  // The caller tells failure by a null Reader; the deleter is not run for null, and the
  // half-opened reader is freed on the way out.
  if (archive_read_open_filename(reader.get(), file.c_str(), 65536) != ARCHIVE_OK) return Reader(nullptr, archive_read_free);
  return reader;
}

// The reason an entry is refused, or "".
std::string refusal(archive_entry* entry) {
  const char* name = archive_entry_pathname(entry);
  if (name == nullptr || !staysInside(name)) return std::string("entry outside the destination: ") + (name ? name : "");
  // This comes before the test of the type, since a hard link entry can also carry the type of a
  // regular file.
  if (archive_entry_hardlink(entry) != nullptr) return std::string("hard link: ") + name;
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR: return "";
    case AE_IFLNK: {
      const char* target = archive_entry_symlink(entry);
      // Targets are judged as text, without working out where they lead: a link lib/current to
      // "../v2" is refused even though it would end inside the destination.
      if (target == nullptr || !staysInside(target)) return std::string("link leading outside: ") + name;
      return "";
    }
    default: return std::string("special file: ") + name;
  }
}

// Reads through all headers and stops at the first refused entry. Only ARCHIVE_OK keeps the loop
// going, so an entry that libarchive reads with a mere warning also fails the archive. An archive
// without entries passes.
int checkArchive(const std::string& file) {
  Reader reader = openArchive(file);
  if (!reader) return fail("cannot read " + file);
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    const std::string reason = refusal(entry);
    if (!reason.empty()) return fail(reason);
    archive_read_data_skip(reader.get());
  }
  if (status != ARCHIVE_EOF) return fail(archive_error_string(reader.get()) ? archive_error_string(reader.get()) : "damaged archive");
  return 0;
}

// Each block carries its own offset, which is handed on so that the data lands at the right place
// in the file. The end of the data is the normal way out and is turned into ARCHIVE_OK; a failed
// write leaves its cause in the writer, where writeFailed looks for it.
int copyData(archive* reader, archive* writer) {
  const void* block = nullptr;
  size_t size = 0;
  la_int64_t offset = 0;
  int status = ARCHIVE_OK;
  while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK)
    if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) return ARCHIVE_FATAL;
  return status == ARCHIVE_EOF ? ARCHIVE_OK : status;
}

int unpack(const std::string& file, const std::string& destination) {
  // This must stay first: a refused archive then leaves no trace, not even the destination folder.
  if (const int checked = checkArchive(file); checked != 0) return checked;
  // Taken before chdir, because a relative archive path would afterwards be looked up inside the
  // destination.
  const fs::path archivePath = fs::absolute(file);
  std::error_code error;
  // The error is dropped on purpose, as the next test decides whether there is a folder to enter.
  // Only the last level is made, so a missing parent ends in "cannot enter".
  fs::create_directory(destination, error);
  if (!fs::is_directory(fs::symlink_status(destination)) || chdir(destination.c_str()) != 0)
    return fail("cannot enter " + destination);
  Reader reader = openArchive(archivePath.string());
  if (!reader) return fail("cannot read " + file);
  Writer writer(archive_write_disk_new(), archive_write_free);
  // Entries are written relative to the current folder, which is why chdir came first. The symlink
  // option covers what refusal cannot see: one entry may make a link and a later one use it as a
  // folder in its name, with both names passing on their own.
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS | ARCHIVE_EXTRACT_NO_OVERWRITE);
  archive_entry* entry = nullptr;
  int status = ARCHIVE_OK;
  while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    // The archive has been opened a second time, so the entries are judged again as they are read
    // now instead of relying on the first pass.
    if (const std::string reason = refusal(entry); !reason.empty()) return fail(reason);
    // The mask also drops the sticky bit: 0664 becomes 0644, and 04775 becomes 0755.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) return writeFailed(writer.get(), "cannot write");
    if (archive_entry_size(entry) > 0 && copyData(reader.get(), writer.get()) != ARCHIVE_OK)
      return writeFailed(writer.get(), "cannot write");
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) return writeFailed(writer.get(), "cannot write");
  }
  if (status != ARCHIVE_EOF) return fail("damaged archive");
  // Closing does work of its own, such as setting the permissions and times of folders that
  // libarchive puts off until their contents are written, so its failure counts as a failed
  // unpacking.
  return archive_write_close(writer.get()) == ARCHIVE_OK ? 0 : writeFailed(writer.get(), "cannot finish writing");
}

// Adds the one item at path `item` under the archive name `name`, without descending into folders;
// pack does the walking and chooses the names.
int addEntry(archive* writer, const fs::path& item, const std::string& name) {
  struct stat info {};
  // lstat describes a link itself, not what it points to, and the S_ISLNK test below depends on
  // that.
  if (lstat(item.c_str(), &info) != 0) return fail("cannot read " + item.string());
  std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
  archive_entry_copy_stat(entry.get(), &info);
  if (S_ISLNK(info.st_mode)) {
    std::error_code error;
    archive_entry_copy_symlink(entry.get(), fs::read_symlink(item, error).c_str());
  }
  // The size from lstat is not zero for a folder (often 4096) or a link (the length of its
  // target), but no data is written for them, so the header must say 0.
  if (!S_ISREG(info.st_mode)) archive_entry_set_size(entry.get(), 0);
  archive_entry_copy_pathname(entry.get(), name.c_str());
  if (archive_write_header(writer, entry.get()) != ARCHIVE_OK) return fail(archive_error_string(writer));
  if (S_ISREG(info.st_mode)) {
    FILE* input = std::fopen(item.c_str(), "rb");
    if (input == nullptr) return fail("cannot read " + item.string());
    std::vector<char> buffer(65536);
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), input)) > 0)
      if (archive_write_data(writer, buffer.data(), count) < 0) {
        // The FILE is a bare pointer with no owner to close it, so this early way out has to do
        // it.
        std::fclose(input);
        return fail(archive_error_string(writer));
      }
    std::fclose(input);
  }
  return 0;
}

int pack(const std::string& source, const std::string& file, bool keepParent) {
  const fs::path root = fs::path(source).lexically_normal();
  std::error_code error;
  if (!fs::exists(fs::symlink_status(root, error))) return fail("no such item " + source);
  // The name itself is examined without following it, so even a dangling link counts as something
  // already there.
  if (fs::exists(fs::symlink_status(file, error))) return fail("will not replace " + file);
  Writer writer(archive_write_new(), archive_write_free);
  archive_write_set_format_zip(writer.get());
  if (archive_write_open_filename(writer.get(), file.c_str()) != ARCHIVE_OK) return fail("cannot write " + file);
  // With a trailing slash, as in "out/App/", the file name is empty and the parent path "out/App"
  // supplies "App".
  const std::string top = root.has_filename() ? root.filename().string() : root.parent_path().filename().string();
  // A link to a folder is not a folder here, so it is packed as one link entry and its target is
  // not walked.
  const bool folder = fs::is_directory(fs::symlink_status(root, error));
  // A single file or link needs this entry with or without keepParent, as it is all there is to
  // pack. The trailing slash marks a folder in a zip.
  if (keepParent || !folder)
    if (const int added = addEntry(writer.get(), root, top + (folder ? "/" : "")); added != 0) return added;
  if (folder) {
    // By default the iterator does not enter links to folders, so a link cannot lead the walk out
    // of the source or round in a circle.
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (error) return fail("cannot list " + source);
      // For root "out/App" and item "out/App/bin/run" this gives "bin/run", and with keepParent
      // "App/bin/run".
      std::string name = it->path().lexically_relative(root).generic_string();
      if (keepParent) name = top + "/" + name;
      // is_directory follows links, so without the second test a link to a folder would get a
      // folder's slash.
      if (it->is_directory(error) && !it->is_symlink(error)) name += "/";
      if (const int added = addEntry(writer.get(), it->path(), name); added != 0) return added;
    }
  }
  // The zip's central directory is written on closing, so the archive is complete only once this
  // succeeds.
  return archive_write_close(writer.get()) == ARCHIVE_OK ? 0 : fail("cannot finish " + file);
}

int usage() {
  std::fprintf(stderr, "usage: ditto -x -k ARCHIVE DESTINATION | ditto -c -k [--sequesterRsrc] [--keepParent] SOURCE ARCHIVE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool extract = false, create = false, zip = false, keepParent = false;
  std::vector<std::string> operands;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-x") extract = true;
    else if (argument == "-c") create = true;
    else if (argument == "-k") zip = true;
    else if (argument == "--keepParent") keepParent = true;
    else if (argument == "--sequesterRsrc") continue;
    else if (argument == "--") {
      // Everything after "--" is an operand, so paths that begin with a dash can be given.
      operands.insert(operands.end(), argv + i + 1, argv + argc);
      break;
    } else if (!argument.empty() && argument.front() == '-') return usage();
    else operands.push_back(argument);
  }
  // extract == create catches both cases at once: neither -x nor -c, and both together.
  if (!zip || extract == create || operands.size() != 2) return usage();
  return extract ? unpack(operands[0], operands[1]) : pack(operands[0], operands[1], keepParent);
}
