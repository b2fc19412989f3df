#include "app/InstanceLock.h"

#include "platform/framework/gui/Application.h"
#include "platform/framework/files/RequestSocket.h"
#include "platform/tray/StatusBar.h"

#include <string>

namespace {

constexpr const char* kReopen = "reopen";
constexpr const char* kShown = "shown";
// Long enough for a busy holder: an answer that comes later counts as none.
constexpr int kAnswerMilliseconds = 10000;

std::string answer(const std::string& request) {
  if (request != kReopen) return "unknown";
  // The status item's menu is the way in where a tray shows it.
  if (tray::StatusBar::showsItems()) return "tray";
  Application* application = Application::Current();
  return application != nullptr && application->Event_Reopen() ? kShown : "not shown";
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& file)
    : socket_(std::filesystem::path(file).replace_extension(".socket")), lock_(file) {
  if (!lock_.Held()) return;
  held() = file;
  answering_ = std::make_unique<RequestSocket>(socket_, answer);
}

InstanceLock::~InstanceLock() {
  // The socket goes while the lock is held: the next holder's is not this one's to remove.
  answering_.reset();
  // The lock goes with its member.
  if (lock_.Held()) held().clear();
}

std::filesystem::path& InstanceLock::held() {
  static std::filesystem::path file;
  return file;
}

const std::filesystem::path& InstanceLock::HeldFile() { return held(); }

bool InstanceLock::HolderShowsAWindow() const {
  return lock_.HeldElsewhere() && RequestSocket::Ask(socket_, kReopen, kAnswerMilliseconds) == kShown;
}
