/*
 * Makes a uniquely named folder under the current sandbox and registers it in one file-wide
 * pointer, through which Current finds it. The constructor sets that pointer last, so a throw on
 * the way leaves nothing registered. Only one TestFolder can exist at a time.
 */
#include "tests/update/TestFolder.h"

#include "platform/framework/files/SpecialFolder.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <stdexcept>

namespace update_testing {

namespace fs = std::filesystem;

namespace {

TestFolder* active = nullptr;

void empty(const fs::path& folder) {
  // With an error code, a folder that cannot be opened yields no entries and a failed removal is
  // passed over.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

}  // namespace

TestFolder::TestFolder() {
  if (active != nullptr) throw std::logic_error("a test folder is in use already");
  std::string pattern = (testing_support::Sandbox::current().root() / "test-XXXXXX").string();
  // mkdtemp writes the final name over the X letters, hence the writable string.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the test's folder");
  root_ = pattern;
  empty(Temporary());
  active = this;
}

TestFolder::~TestFolder() {
  active = nullptr;
  // A script the test started may still be writing: what cannot go now goes with the sandbox.
  empty(Temporary());
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

TestFolder& TestFolder::Current() {
  if (active == nullptr) throw std::logic_error("no test folder");
  return *active;
}

fs::path TestFolder::Make(const std::string& name) const {
  const auto folder = root_ / name;
  fs::create_directories(folder);
  return folder;
}

fs::path TestFolder::Temporary() {
  const auto folder = SpecialFolder::Temporary();
  if (!folder) throw std::runtime_error("no temporary folder");
  return folder->Path();
}

}  // namespace update_testing
