/*
 * Keeps a process-wide list of file types, each entry a copy of the type's texts at registration,
 * tied to its object by address. ToString adds the entry; a setter that changes a value and the
 * destructor withdraw it, so an entry never outlives its object or disagrees with it. A changed
 * type is found again only after its next ToString.
 */
#include "platform/framework/files/FileType.h"

#include "platform/framework/runtime/TextFunctions.h"

#include <algorithm>

namespace {

// Never destroyed: types held by globals withdraw from it when the process ends.
std::vector<FileType::Registration>& registry() {
  static auto* registrations = new std::vector<FileType::Registration>;
  return *registrations;
}

}  // namespace

FileType::~FileType() { withdraw(); }

void FileType::Imported(bool value) {
  if (value == imported_) return;
  withdraw();
  imported_ = value;
}

void FileType::change(std::string& field, const std::string& value) {
  // Setting an equal value leaves the registration in force.
  if (value == field) return;
  withdraw();
  field = value;
}

void FileType::withdraw() {
  if (!registered_) return;
  auto& all = registry();
  all.erase(std::remove_if(all.begin(), all.end(), [this](const Registration& r) { return r.type == this; }), all.end());
  registered_ = false;
}

std::string FileType::ToString() {
  if (!registered_) {
    registry().push_back({name_, macCreator_, macType_, extensions_, uti_, this});
    registered_ = true;
  }
  return name_;
}

std::vector<FileType::Registration> FileType::Registrations() { return registry(); }

std::vector<std::string> FileType::RegisteredExtensions(const std::string& name) {
  std::vector<std::string> extensions;
  for (const Registration& r : registry()) {
    if (r.name != name) continue;
    // ".txt;.md" gives "txt" and "md"; a part without a leading dot, or a lone ".", is skipped.
    for (const std::string& extension : Split(r.extensions, ";"))
      if (extension.size() > 1 && extension[0] == '.') extensions.push_back(extension.substr(1));
    // Of several types with one name, the oldest registration alone answers.
    break;
  }
  return extensions;
}
