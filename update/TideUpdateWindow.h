// The update window: the offered versions newest first, the chosen one's notices and release notes
// over its background picture, and the buttons to install, skip or be reminded later. Installing
// downloads the archive with progress and an inactivity time-out, checks its digest against the
// signed record before anything is unpacked, unpacks it into a private folder and arms the
// installer; "Quit & Install" hands the installer over and quits. The window has no close box and
// refuses a close it did not ask for: its buttons end it.
#pragma once

#include "ui/controls/WindowPro.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ContainerControl;
class FolderItem;
class Graphics;
class HTMLViewer;
class Label;
class Picture;
class PopupMenu;
class ProgressBar;
class PushButton;
class RuntimeException;
class Timer;

namespace Tide {
class BinaryInformation;
class HTTPSocketAsync;
class UpdateChecker;
class UpdateInformation;
class UpdateInitiater;
class ZipShell;
}  // namespace Tide

class TideUpdateWindow : public WindowPro {
 public:
  enum class Stage : std::int64_t { ChoosingUpdate = 0, PreparingUpdate = 1, ReadyToInstall = 2, Failed = 3, Cancelled = 4 };
  static constexpr int kTimeoutPeriod = 5000;
  // Far above any release: a download that grows beyond it is stopped.
  static constexpr std::int64_t kDownloadLimit = std::int64_t{1} << 30;

  TideUpdateWindow();
  ~TideUpdateWindow() override;

  // The open update window, or a new one (shown at once).
  static std::shared_ptr<TideUpdateWindow> Implicit();
  // Whether an update window is open.
  static bool IsOpenNow();
  // A caption as a button shows it: a single "&" (the shortcut mark) dropped, "&&" as one "&".
  static std::string ButtonCaption(const std::string& text);

  // Lists `updates` newest first (reordering the list) and shows the first.
  virtual void ChooseUpdate(const std::shared_ptr<Tide::UpdateChecker>& checker,
                            std::vector<std::shared_ptr<Tide::UpdateInformation>>& updates);
  // Gives the update up: stops what runs, disarms the installer, then closes the window (or quits
  // when a required update was refused).
  virtual void Cancel();

  // Settings the framework's Window does not carry. Placement 2 centres the window on the main
  // screen; GNUstep's title bars have no zoom or full-screen button and it has no full-screen mode,
  // composited drawing or live-resize setting, so the others stay as set.
  bool MaximizeButton{};
  bool FullScreenButton{};
  bool Composite{};
  int MacProcID{};
  int Placement{};
  bool LiveResize{};
  bool FullScreen{};
  bool HasBackColor{};
  std::uint32_t BackColor{};
  bool MenuBarVisible{};

  std::string AppName();
  void AppName(const std::string& name) { mAppName = name; }
  std::shared_ptr<Tide::UpdateInformation> SelectedUpdate;
  // The most bytes a download may bring.
  std::int64_t DownloadLimit = kDownloadLimit;

  Stage CurrentStage() const { return mCurrentStage; }
  std::shared_ptr<Tide::UpdateInformation> CurrentUpdate() const { return mCurrentUpdate; }
  std::shared_ptr<Picture> BackgroundImage() const { return mBackgroundImage; }
  void BackgroundImage(const std::shared_ptr<Picture>& picture);
  std::shared_ptr<Tide::UpdateInitiater> Initiater() const { return mInitiater; }
  std::shared_ptr<FolderItem> DownloadFile() const { return mDownloadFile; }
  const std::vector<std::shared_ptr<FolderItem>>& DeleteOnCancel() const { return mDeleteOnCancel; }
  const std::vector<std::shared_ptr<FolderItem>>& DeleteOnClose() const { return mDeleteOnClose; }

  // The controls.
  std::shared_ptr<HTMLViewer> hvNotes() const { return hvNotes_; }
  std::shared_ptr<PushButton> btnOK() const { return btnOK_; }
  std::shared_ptr<PushButton> btnCancel() const { return btnCancel_; }
  std::shared_ptr<PushButton> btnSkipVersion() const { return btnSkipVersion_; }
  std::shared_ptr<Label> lblMain() const { return lblMain_; }
  std::shared_ptr<Label> lblSecondary() const { return lblSecondary_; }
  std::shared_ptr<Label> Label1() const { return Label1_; }
  std::shared_ptr<Label> lblInstallMessage() const { return lblInstallMessage_; }
  std::shared_ptr<ProgressBar> pbProgress() const { return pbProgress_; }
  std::shared_ptr<Tide::ZipShell> shZipper() const { return shZipper_; }
  std::shared_ptr<HTMLViewer> hvNewWindow() const { return hvNewWindow_; }
  std::shared_ptr<Label> lblVersions() const { return lblVersions_; }
  std::shared_ptr<PopupMenu> pumUpdates() const { return pumUpdates_; }
  std::shared_ptr<Timer> tmrTimeout() const { return tmrTimeout_; }
  std::shared_ptr<Tide::HTTPSocketAsync> hsSocket() const { return hsSocket_; }

  // The update window is shown only as a plain window.
  void ShowModal() {}
  void ShowModalWithin(const std::shared_ptr<Window>&) {}

  // Handlers (public so that the events of the controls reach them).
  std::shared_ptr<HTMLViewer> hvNotes_NewWindow();
  bool hvNotes_CancelLoad(const std::string& url);
  void hvNotes_Error(int errorNumber, const std::string& description);
  void btnOK_Action();
  void btnCancel_Action();
  void btnSkipVersion_Action();
  void shZipper_DecompressCompleted(const std::shared_ptr<FolderItem>& zipFile,
                                    const std::shared_ptr<FolderItem>& containingFolder);
  void shZipper_Error();
  bool hvNewWindow_CancelLoad(const std::string& url);
  void pumUpdates_Change();
  void tmrTimeout_Action();
  void hsSocket_ReceiveProgress(std::int64_t bytesReceived, std::int64_t totalBytes);
  void hsSocket_Error(const RuntimeException& error);
  void hsSocket_FileReceived(const std::string& url, int httpStatus, const std::shared_ptr<FolderItem>& file);
  void Event_Open() override;
  void Event_Close() override;
  virtual void Event_Paint(Graphics& g);

 protected:
  // The confirmation of a version that requires payment; True to go ahead.
  virtual bool UserConfirmsRequiredPayment(const std::shared_ptr<Tide::UpdateInformation>& update);
  // Quits the application (after the installer is handed over, or a refused required update).
  virtual void QuitApplication();
  // A message box.
  virtual void ShowMessage(const std::string& message);

 private:
  void Layout();
  void CreateControls();
  void CurrentUpdate(const std::shared_ptr<Tide::UpdateInformation>& update);
  void CurrentUpdate_ImageReceived(Tide::UpdateInformation& update);
  void CurrentUpdate_ReleaseNotesReceived(Tide::UpdateInformation& update);
  void DisplayVersionInfo(const std::shared_ptr<Tide::UpdateInformation>& update);
  void ChangeBackgroudImage(const std::shared_ptr<Tide::UpdateInformation>& update);
  void HandleOKButton();
  void StartDownload();
  void InstallAndQuit();
  std::shared_ptr<Tide::BinaryInformation> UserSelectsBinary(const std::shared_ptr<Tide::UpdateInformation>& update);
  void ShowError(const std::string& message);
  // Stops what runs and disarms the installer; the stage becomes Cancelled.
  void StopUpdate();
  // Shows `text` as the install message, wrapped and as high as it needs, above the window's edge.
  void ShowInstallMessage(const std::string& text);
  std::shared_ptr<Tide::UpdateInformation> selectedRecord() const;
  // Closes the window on its own behalf (a close from outside is refused).
  void closeWindow();

  std::shared_ptr<Tide::UpdateChecker> Checker;
  Stage mCurrentStage = Stage::ChoosingUpdate;
  std::shared_ptr<Tide::UpdateInformation> mCurrentUpdate;
  std::shared_ptr<Tide::BinaryInformation> SelectedBinary;
  std::shared_ptr<FolderItem> mDownloadFile;
  std::shared_ptr<Tide::UpdateInitiater> mInitiater;
  std::vector<std::shared_ptr<FolderItem>> mDeleteOnCancel;
  std::vector<std::shared_ptr<FolderItem>> mDeleteOnClose;
  std::shared_ptr<FolderItem> RelativeToFolderItem;
  bool Loading = false;
  std::string mAppName;
  std::shared_ptr<Picture> mBackgroundImage;
  bool closeAllowed_ = false;
  // The rows' records, in the popup's order.
  std::vector<std::shared_ptr<Tide::UpdateInformation>> rowTags_;

  std::shared_ptr<ContainerControl> background_;
  std::shared_ptr<HTMLViewer> hvNotes_;
  std::shared_ptr<PushButton> btnOK_;
  std::shared_ptr<PushButton> btnCancel_;
  std::shared_ptr<PushButton> btnSkipVersion_;
  std::shared_ptr<Label> lblMain_;
  std::shared_ptr<Label> lblSecondary_;
  std::shared_ptr<Label> Label1_;
  std::shared_ptr<Label> lblInstallMessage_;
  std::shared_ptr<ProgressBar> pbProgress_;
  std::shared_ptr<Tide::ZipShell> shZipper_;
  std::shared_ptr<HTMLViewer> hvNewWindow_;
  std::shared_ptr<Label> lblVersions_;
  std::shared_ptr<PopupMenu> pumUpdates_;
  std::shared_ptr<Timer> tmrTimeout_;
  std::shared_ptr<Tide::HTTPSocketAsync> hsSocket_;
};
