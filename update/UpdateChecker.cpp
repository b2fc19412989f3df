/*
 * Runs a blocking check from the first conditions to the final outcome, and holds the error dialog
 * and permission tests that the asynchronous check shares. Execute passes through Precheck, then
 * FetchAndProcess resolves redirects, fetches the update information and gives it to ProcessRaw.
 * The outcome is left in mResult rather than returned. A true from ProcessRaw or HandleError asks
 * for another fetch. As the event loop may run during a wait, fetching_ keeps a second Execute
 * from starting inside the first.
 */
#include "update/UpdateChecker.h"

#include "common/Helpers.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/net/HTTPError.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/FileHelpers.h"
#include "update/HTTPSSocket.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideException.h"
#include "update/TideLocale.h"
#include "update/UpdateWindowLink.h"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace Tide {

namespace {

constexpr int kRequestTimeout = 5;
constexpr int kHopLimit = 5;

// Looks for an executable file in each PATH folder. Empty entries are skipped, and an unset PATH
// finds nothing.
bool onPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && FolderItem(folder + "/" + tool).IsExecutable()) return true;
  }
  return false;
}

// Why the request for `address` brought no update information, in the user's words; "" when it
// brought an answer.
std::string whyNothingCame(const HTTPSSocket& socket, const std::string& address) {
  switch (socket.LastErrorCode()) {
    case 0: break;
    case -1202: return TideLocale::kErrorUntrustedCertificate();
    case -1103: return TideLocale::kErrorUpdateDataTooLarge();
    default: return Net::MessageForError(socket.LastErrorCode());
  }
  // A transport error is reported first, then a refused redirect, and only then the status, so the
  // user reads the earliest cause.
  if (const int refused = socket.LastRedirect(address).refused) return Net::MessageForError(refused);
  const int status = socket.HTTPStatusCode();
  if (status >= 400) return ReplaceAll(TideLocale::kErrorServerStatus(), "<<Status>>", std::to_string(status));
  return "";
}

}  // namespace

UpdateChecker::UpdateChecker(std::shared_ptr<FolderItem> preferencesFolder, std::string preferencesFileName) {
  PrefFile = preferencesFolder ? preferencesFolder->Child(preferencesFileName) : nullptr;
  LoadPrefs();
}

UpdateChecker::~UpdateChecker() {
  // Every change was saved, and a failure logged, when it was made; this last save may run while
  // the process ends, when the log may be gone, so its failure is not reported.
  try {
    SavePrefs();
  } catch (const RuntimeException&) {
  }
  if (AsyncHTTP) {
    // Both handlers hold a bare pointer to this checker, so they are cleared before the
    // disconnect, which could otherwise call into an object being destroyed.
    AsyncHTTP->Events.PageReceived = nullptr;
    AsyncHTTP->On.Error = nullptr;
    AsyncHTTP->Disconnect();
  }
}

void UpdateChecker::Execute() {
  // The check under way sets its own outcome after its last wait, so this one does not stay.
  if (fetching_) {
    mResult = AlreadyInProgress;
    return;
  }
  if (!Precheck()) return;
  fetching_ = true;
  // The pointer is null, but a shared_ptr still runs its deleter for it. The flag is thus cleared
  // on every way out, exceptions included.
  const std::shared_ptr<void> ended(nullptr, [this](void*) { fetching_ = false; });
  FetchAndProcess();
}

// Leaves a reason in mResult when it returns false; a blank UpdateURL raises an exception instead.
// It also ends an earlier dry run, so the real version counts again.
bool UpdateChecker::Precheck() {
  if (UpdateWindowIsOpen()) {
    mResult = AlreadyInProgress;
    return false;
  }
  LastError.reset();
  if (!OSIsSupported()) {
    mResult = OSNotSupported;
    return false;
  }
  const auto bundle = TrueExecutableFile();
  const auto parent = bundle->Parent();
  // The folder around the application must be writeable as well as everything within it.
  if (!parent || !parent->IsWriteable() || !IsWriteableRecursive(bundle)) {
    mResult = NoWritePermission;
    return false;
  }
  mDryRun = false;
  if (Trim(UpdateURL).empty())
    throw TideException(TideException::kErrorMissingUpdateURL(), "Tide.UpdateChecker.Precheck");
  return true;
}

void UpdateChecker::FetchAndProcess() {
  // The application answers while the server is slow: its event loop runs during the wait.
  const bool yield = Application::Current() != nullptr;
  std::string address = UpdateURL;
  if (AllowRedirection) {
    HTTPSSocket resolver;
    resolver.MaximumBlockingSeconds = RequestTimeLimit;
    resolver.Yield = yield;
    address = resolver.GetRedirectAddress(address, kRequestTimeout, kHopLimit);
  }
  // Each turn uses a fresh socket but the address resolved once above, so a retry does not follow
  // the redirects again.
  for (;;) {
    HTTPSSocket socket;
    socket.MaximumBlockingSeconds = RequestTimeLimit;
    socket.Yield = yield;
    const std::string body = socket.Get(address, kRequestTimeout);
    // A missing feed is an outcome of its own: no error dialog and no retry.
    if (socket.HTTPStatusCode() == 404) {
      mResult = FeedNotFound;
      return;
    }
    const std::string failure = whyNothingCame(socket, address);
    const bool again =
        failure.empty() ? ProcessRaw(body) : HandleError(TideLocale::kErrorNoUpdateData() + " " + failure);
    if (!again) return;
  }
}

// Returns true only when the user presses Try Again. If the dialog is not allowed or is dismissed,
// the result is ErrorTryLater.
bool UpdateChecker::HandleError(const std::string& message) {
  Helpers::Log("Tide.UpdateChecker: " + message, Helpers::kDebug);
  if (!IsAllowed(InteractionErrorDialog)) {
    mResult = ErrorTryLater;
    return false;
  }
  MessageDialog dialog;
  dialog.Message = TideLocale::kErrorOccurredMessage();
  dialog.Explanation = message;
  dialog.ActionButton.Caption = TideLocale::kTryAgainButton();
  dialog.ActionButton.Visible = true;
  dialog.ActionButton.Default = true;
  dialog.CancelButton.Caption = TideLocale::kLaterButton();
  dialog.CancelButton.Visible = true;
  dialog.CancelButton.Cancel = true;
  dialog.AlternateActionButton.Visible = false;
  if (dialog.ShowModal() == &dialog.ActionButton) return true;
  mResult = ErrorTryLater;
  return false;
}

bool UpdateChecker::IsAllowed(std::uint32_t flag) const {
  // Zero asks whether no interaction at all is allowed. Otherwise every bit of the flag must be
  // set: 136 (128 + 8) allows both the window and the error dialog, while 128 alone refuses the
  // dialog.
  if (flag == 0) return AllowedInteraction == 0;
  return (AllowedInteraction & flag) == flag;
}

bool UpdateChecker::UpdateWindowIsOpen() const {
  const auto& isOpen = UpdateWindowLink::Current().IsOpen;
  return isOpen && isOpen();
}

bool UpdateChecker::OSIsSupported() { return onPath("bash") && onPath("flock"); }

void UpdateChecker::TestUpdate(const std::string& json) {
  if (UpdateWindowIsOpen()) {
    mResult = AlreadyInProgress;
    return;
  }
  // Set before processing, which reads DryRun to decide the running version.
  mDryRun = true;
  // False comes back only when the user asks to try again, and then the same text is processed
  // anew.
  while (!ProcessUpdateData(json)) {
  }
}

}  // namespace Tide
