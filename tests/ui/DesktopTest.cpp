#include "tests/ui/DesktopTest.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace ui_testing {

namespace {

// The folder of the running test.
const std::filesystem::path* running = nullptr;

std::map<std::string, std::string> environment() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const auto equals = variable.find('=');
    if (equals != std::string::npos) variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
  }
  return variables;
}

void restoreEnvironment(const std::map<std::string, std::string>& before) {
  for (const auto& [name, value] : environment())
    if (!before.contains(name)) unsetenv(name.c_str());
  for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
}

// Closed as the window's close box would close it, without asking the window first.
void closeWindows() {
  std::vector<std::shared_ptr<Window>> open;
  for (int index = 0; index < WindowCount(); ++index) open.push_back(WindowAt(index));
  for (const auto& window : open)
    if (window->IsOpen()) objc::send<void, "close">(window->Handle());
}

// Every domain the process stored, in memory and on disk; the machine-wide one is not the tests'.
void forgetSettings() {
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  id names = objc::send<id, "persistentDomainNames">(defaults);
  std::vector<id> stored;
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(names); i < n; ++i)
    stored.push_back(objc::send<id, "objectAtIndex:">(names, i));
  for (id name : stored)
    if (objc::text(name) != "NSGlobalDomain") objc::send<void, "removePersistentDomainForName:">(defaults, name);
  objc::send<BOOL, "synchronize">(defaults);
}

void emptyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    std::filesystem::remove_all(entry, error);
}

// The program's folders inside the application-data folder stay, emptied: it holds their paths
// from its first use of them.
void emptyApplicationData(const std::filesystem::path& data) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(data, error)) {
    if (entry.is_directory(error) && !entry.is_symlink(error)) emptyFolder(entry);
    else std::filesystem::remove(entry, error);
  }
}

}  // namespace

DesktopTest::DesktopTest() : environment_(environment()) { running = &folder_.path(); }

DesktopTest::~DesktopTest() {
  running = nullptr;
  objc::guard([] {
    objc::AutoreleasePool pool;
    // A timer that has not fired would act on the windows closed below.
    gui_testing::cancelTimers();
    closeWindows();
    gui_testing::pump();
    forgetSettings();
    const auto& sandbox = testing_support::Sandbox::current();
    emptyApplicationData(sandbox.dataHome());
    emptyFolder(sandbox.documents());
  });
  restoreEnvironment(environment_);
  System::SetBundleFolder({});
}

const std::filesystem::path& testFolder() {
  if (running == nullptr) throw std::logic_error("no window test is running");
  return *running;
}

}  // namespace ui_testing
