// The update window's road to installing: download, digest check, unpacking, install and quit.
#include "update/TideUpdateWindow.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/net/HTTPError.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/MessageDialog.h"
#include "platform/framework/gui/PopupMenu.h"
#include "platform/framework/gui/ProgressBar.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "update/BinaryInformation.h"
#include "update/FileHelpers.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideLocale.h"
#include "update/UpdateChecker.h"
#include "update/UpdateInformation.h"
#include "update/UpdateInitiater.h"
#include "update/ZipShell.h"

namespace {

// Used when the archive's address gives no file name, or when the folder yields no item for the
// name it gives.
constexpr const char* kFallbackFileName = "update.zip";

}  // namespace

void TideUpdateWindow::btnOK_Action() { HandleOKButton(); }

// One button serves two steps, and the stage decides which. At other stages, such as during the
// download or after a failure, a press has no effect.
void TideUpdateWindow::HandleOKButton() {
  switch (mCurrentStage) {
    case Stage::ChoosingUpdate: StartDownload(); break;
    case Stage::ReadyToInstall: InstallAndQuit(); break;
    default: break;
  }
}

std::shared_ptr<Tide::BinaryInformation> TideUpdateWindow::UserSelectsBinary(
    const std::shared_ptr<Tide::UpdateInformation>& update) {
  return update ? update->PlatformBinarySameBitness() : nullptr;
}

// Anything but the cancel button counts as consent. The record must not be null; StartDownload
// makes sure of this by testing the binary first, since a null record gives no binary.
bool TideUpdateWindow::UserConfirmsRequiredPayment(const std::shared_ptr<Tide::UpdateInformation>& update) {
  if (!update->RequiresPayment) return true;
  MessageDialog dialog;
  dialog.Message = TideLocale::kPaymentRequiredMessage();
  dialog.ActionButton.Caption = ButtonCaption(TideLocale::kProceedButton());
  dialog.CancelButton.Visible = true;
  return dialog.ShowModal() != &dialog.CancelButton;
}

// Moves from the choice to a running download. Without a binary or the user's consent it returns
// before touching the controls or the stage, so the user can still choose again.
void TideUpdateWindow::StartDownload() {
  SelectedUpdate.reset();
  SelectedBinary.reset();
  auto record = selectedRecord();
  auto binary = UserSelectsBinary(record);
  if (!binary || !UserConfirmsRequiredPayment(record)) return;
  SelectedUpdate = record;
  SelectedBinary = binary;

  btnOK_->Enabled(false);
  btnCancel_->Caption(ButtonCaption(TideLocale::kStopButton()));
  btnSkipVersion_->Visible(false);
  pbProgress_->Visible(true);
  pumUpdates_->Enabled(false);
  mCurrentStage = Stage::PreparingUpdate;

  // A dry run ends here, with the controls already switched but no folder made and nothing
  // requested.
  if (Checker && Checker->DryRun()) {
    ShowInstallMessage(TideLocale::kDryRunMessage());
    return;
  }
  ShowInstallMessage(TideLocale::kDownloadingMessage());
  auto folder = Tide::GetTemporaryFolder();
  if (!folder) return ShowError("");
  // Noted before the request starts, so that a cancel at any later moment removes the folder with
  // whatever has arrived. The archive itself goes on the other list, because it has no use after
  // closing, even when the install goes ahead.
  mDeleteOnCancel.push_back(folder);
  Tide::RecordLeftover(folder);
  std::string name = SelectedBinary->FileName();
  mDownloadFile = folder->Child(name.empty() ? kFallbackFileName : name);
  if (!mDownloadFile) mDownloadFile = folder->Child(kFallbackFileName);
  mDeleteOnClose.push_back(mDownloadFile);
  hsSocket_->Get(SelectedBinary->URL, mDownloadFile);
  // The timer fires once, but each accepted progress report resets it. It therefore limits the
  // silence between reports, not the length of the whole download.
  tmrTimeout_->Period(kTimeoutPeriod);
  tmrTimeout_->Mode(Timer::Modes::Single);
}

void TideUpdateWindow::hsSocket_ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes) {
  if (mCurrentStage == Stage::Cancelled) return;
  // Tests the bytes that really arrived, not the announced length, so the limit also holds when
  // the server announces none or too small a one.
  if (bytesReceived > DownloadLimit) {
    tmrTimeout_->Mode(Timer::Modes::Off);
    hsSocket_->Disconnect();
    return ShowError(TideLocale::kDownloadTooLargeMessage());
  }
  if (totalBytes <= 0) {  // no length announced: a busy bar that moves with the bytes
    pbProgress_->Maximum(0);
    if (bytesReceived > 0) pbProgress_->Step();
    tmrTimeout_->Reset();
    return;
  }
  // Scales both numbers by the same divisor so the bar's maximum stays between 1000 and 1999. For
  // 5,000,000 bytes the divisor is 5000, so the maximum is 1000 and 2,500,000 received bytes show
  // as 500. For 1,999 bytes the divisor is 1 and nothing changes.
  if (totalBytes > 1000) {
    const std::int64_t divisor = totalBytes / 1000;
    totalBytes /= divisor;
    bytesReceived /= divisor;
  }
  pbProgress_->Maximum(static_cast<double>(totalBytes));
  pbProgress_->Value(static_cast<double>(bytesReceived));
  tmrTimeout_->Reset();
}

void TideUpdateWindow::tmrTimeout_Action() {
  if (mCurrentStage == Stage::Cancelled) return;
  // Disconnects before reporting, so the stalled request does not go on behind the error text.
  hsSocket_->Disconnect();
  ShowError(TideLocale::kTimedOutMessage());
}

void TideUpdateWindow::hsSocket_Error(const RuntimeException& error) {
  // Stopped before any return, or a timeout could later replace the real error with its own
  // message.
  tmrTimeout_->Mode(Timer::Modes::Off);
  if (mCurrentStage == Stage::Cancelled) return;
  if (error.ErrorNumber() == Net::kErrorDiskFull) return ShowError(TideLocale::kDiskFullDownloadMessage());
  std::string text = error.Message().empty() ? TideLocale::kGenericErrorMessage() : error.Message();
  // The number follows the text in brackets, so error 103 ends in "(103)".
  ShowError(text + "  (" + std::to_string(error.ErrorNumber()) + ")");
}

// Takes the finished file through three gates in order: the HTTP status, the digest and then the
// unpacking. Each failure ends in ShowError, and the unpacker reports back through
// shZipper_DecompressCompleted or shZipper_Error.
void TideUpdateWindow::hsSocket_FileReceived(const std::string&, int httpStatus, const std::shared_ptr<FolderItem>& file) {
  if (mCurrentStage == Stage::Cancelled) return;
  pbProgress_->Maximum(0);  // busy, without measurable progress
  pbProgress_->Value(0);
  tmrTimeout_->Mode(Timer::Modes::Off);
  // The body of an error reply is saved as a file too, so the status is tested before the file is
  // looked at.
  if (httpStatus != 200)
    return ShowError(ReplaceAll(TideLocale::kServerStatusMessage(), "<<Status>>", std::to_string(httpStatus)));
  // The signed record's digest must match before anything is unpacked: an unreadable file or an
  // empty digest on either side counts as a mismatch.
  const std::string digest = Tide::HashOfFile(file);
  if (digest.empty() || !SelectedBinary || SelectedBinary->Hash.empty() || StrComp(digest, SelectedBinary->Hash, 1) != 0)
    return ShowError(TideLocale::kBadDownloadMessage());
  ShowInstallMessage(TideLocale::kProcessingFileMessage());
  auto destination = file->Parent()->Child("decompressed");
  // Listed for a cancel only. After a hand-over the window closes while the installer still needs
  // the unpacked application, so closing alone must not delete it.
  mDeleteOnCancel.push_back(destination);
  shZipper_->Decompress(file, destination);
}

// Finds the application in the unpacked folder and prepares the installer for it, without starting
// it. The archive is deleted first, even after a cancel, since its content is already unpacked or
// no longer wanted.
void TideUpdateWindow::shZipper_DecompressCompleted(const std::shared_ptr<FolderItem>& zipFile,
                                                    const std::shared_ptr<FolderItem>& containingFolder) {
  if (zipFile) zipFile->Delete();
  if (mCurrentStage == Stage::Cancelled) return;
  if (!SelectedUpdate) return ShowError("");
  const std::string noApplication = TideLocale::kNoApplicationMessage();
  if (!containingFolder || containingFolder->Count() == 0) return ShowError(noApplication);
  // The application is the one folder holding the executable; files beside it (a read-me) are left.
  std::shared_ptr<FolderItem> application;
  for (const auto& entry : containingFolder->Items()) {
    const std::string name = entry->Name();
    // Passes over plain files and names starting with a dot or underscore. From "App",
    // "ReadMe.txt" and "__MACOSX" only "App" goes on to the executable test.
    if (name.empty() || name.front() == '.' || name.front() == '_' || !entry->Directory()) continue;
    const auto executable = entry->Child(SelectedBinary->ExecutableName);
    if (!executable || !executable->Exists() || executable->Directory()) continue;
    if (application) return ShowError(noApplication);  // more than one: which to install is unknown
    application = entry;
  }
  if (!application) return ShowError(noApplication);
  mInitiater = std::make_shared<Tide::UpdateInitiater>();
  mInitiater->ReplacementAppFolder = application;
  mInitiater->ReplacementExecutableName = SelectedBinary->ExecutableName;

  btnOK_->Enabled(true);
  btnOK_->Caption(ButtonCaption(TideLocale::kQuitButton()));
  btnCancel_->Visible(true);
  btnCancel_->Caption(ButtonCaption(TideLocale::kCancelButton()));
  pbProgress_->Visible(false);
  ShowInstallMessage(TideLocale::kReadyMessage());
  // Set last, once mInitiater is filled in, because from this stage on the OK button leads to
  // InstallAndQuit.
  mCurrentStage = Stage::ReadyToInstall;
}

void TideUpdateWindow::shZipper_Error() {
  if (mCurrentStage == Stage::Cancelled) return;
  ShowError(shZipper_->ErrorCode() == Tide::ZipShell::kDiskFullStatus ? TideLocale::kDiskFullMessage()
                                                                       : TideLocale::kBadArchiveMessage());
}

void TideUpdateWindow::InstallAndQuit() {
  // Comes before quitting: Event_Close compares the pending initiater with mInitiater, and without
  // the hand-over it would stop the update and delete the unpacked files.
  Tide::StartUpdate(mInitiater);
  // Behind every other window, which keep their order.
  const int count = WindowCount();
  if (count > 0 && WindowAt(count - 1).get() != this) {
    // Show brings a window to the front, so showing the rearmost one again and again rotates the
    // stack. From A, this, B the order becomes B, A, this; then this window is met at the back,
    // the index steps past it, and showing A gives A, B, this. The turn spent on this window
    // leaves exactly one Show for each of the others.
    int index = count - 1;
    for (int i = 0; i < count; ++i) {
      auto window = WindowAt(index);
      if (window.get() == this) --index;
      else if (window) window->Show();
    }
  }
  QuitApplication();
}
