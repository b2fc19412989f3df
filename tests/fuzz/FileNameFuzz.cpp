// File names made from feed titles and tags stay one name inside their folder.
#include "engine/GurkCoreInternal.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = GurkCore::CleanName(fuzzing::bytes(data, size));
  fuzzing::require(name.find('/') == std::string::npos, "no \"/\" in a name");
  // The character is searched for, since a "\0" literal would be taken as an empty string and
  // found at position 0 of every name.
  fuzzing::require(name.find('\0') == std::string::npos, "no NUL in a name");
  fuzzing::require(!name.starts_with("."), "a name does not start with \".\"");
  // An empty result passes the three checks above, but there is no file name left to try in the
  // folder.
  if (name.empty()) return 0;
  const FolderItem folder("/downloads");
  const auto child = folder.Child(name);
  fuzzing::require(child != nullptr, "a cleaned name is one the folder takes");
  // A name that added a further level would give a deeper parent path and fail here.
  fuzzing::require(child->Path().parent_path() == folder.Path(), "the file stays inside its folder");
  fuzzing::require(child->Name() == name, "the file has the cleaned name");
  return 0;
}
