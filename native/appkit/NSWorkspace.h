// The native workspace: the shared workspace behind every class member, an observing instance
// whose events carry the workspace centre's notifications with their payload converted, and the
// members that find, open and launch applications, reveal, inspect and operate on files, and
// answer type-identifier questions.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FolderItem;

namespace CoreFoundation {
class CFURL;
}

namespace Cocoa {

class NSArray;
class NSDictionary;
class NSError;
class NSImage;
class NSNotification;
class NSRunningApplication;
class NSScreen;
class NSString;
class NSURL;
class NSView;
class NotificationObserver;

class NSWorkspace : public NSObject {
 public:
  using NSObject::NSObject;
  // An instance that holds no workspace and observes the workspace centre: its events are raised.
  NSWorkspace();
  ~NSWorkspace() override;

  // The workspace every class member talks to; built on the first call that finds one.
  static std::shared_ptr<NSWorkspace> SharedWorkspace();
  // The workspace's own notification centre; nullptr without one.
  static std::shared_ptr<NSObject> NotificationCenter();

  // Keys of the notifications' user information: new strings holding their own names.
  static std::shared_ptr<NSString> NSWorkspaceApplicationKey();
  static std::shared_ptr<NSString> NSWorkspaceVolumeLocalizedNameKey();
  static std::shared_ptr<NSString> NSWorkspaceVolumeOldLocalizedNameKey();
  static std::shared_ptr<NSString> NSWorkspaceVolumeOldURLKey();
  static std::shared_ptr<NSString> NSWorkspaceVolumeURLKey();

  // Applications. A name or identifier the platform does not find gives nullptr, except
  // URLForApplicationWithBundleIdentifier, which answers a wrapper of nil.
  static std::shared_ptr<FolderItem> ApplicationFile(const std::string& name);
  static std::shared_ptr<FolderItem> BundleFile(const std::string& bundleIdentifier);
  static std::shared_ptr<NSURL> ApplicationURL(const std::string& bundleIdentifier);
  static std::shared_ptr<NSURL> URLForApplicationWithBundleIdentifier(const std::string& bundleIdentifier);
  static std::shared_ptr<NSURL> ApplicationURLForFileURL(const std::shared_ptr<NSURL>& url);
  // A nullptr URL raises NilObjectException.
  static std::shared_ptr<CoreFoundation::CFURL> URLForAppToOpenURL(const std::shared_ptr<CoreFoundation::CFURL>& url);
  static std::shared_ptr<NSRunningApplication> FrontmostApplication();
  static std::vector<std::shared_ptr<NSRunningApplication>> RunningApplications();
  static void HideOtherApplications();
  static bool LaunchApplication(const std::string& name);
  static bool LaunchApplication(const std::string& name, bool showIcon, bool autolaunch);
  // `error` changes only when the platform reports one.
  static std::shared_ptr<NSRunningApplication> LaunchApplication(const std::shared_ptr<NSURL>& url, std::uint32_t options,
                                                                 const std::shared_ptr<NSDictionary>& configuration,
                                                                 std::shared_ptr<NSError>& error);
  static std::shared_ptr<NSString> NSWorkspaceLaunchConfigurationAppleEvent();
  static std::shared_ptr<NSString> NSWorkspaceLaunchConfigurationArchitecture();
  static std::shared_ptr<NSString> NSWorkspaceLaunchConfigurationArguments();
  static std::shared_ptr<NSString> NSWorkspaceLaunchConfigurationEnvironment();

  // Opening, always through the desktop's opener; false for a nullptr item without a message.
  static bool OpenFile(const std::shared_ptr<FolderItem>& item);
  static bool OpenFile(const std::shared_ptr<FolderItem>& item, const std::string& application);
  // An empty application name passes nil (the default application).
  static bool OpenFile(const std::shared_ptr<FolderItem>& item, const std::string& application, bool deactivate);
  static bool OpenFile(const std::shared_ptr<FolderItem>& item, const std::shared_ptr<NSImage>& image, NSPoint point,
                       const std::shared_ptr<NSView>& view);
  static bool OpenURL(const std::shared_ptr<NSURL>& url);
  static bool ShowSearchResults(const std::string& query);

  // Always a wrapper: around the platform's icon of the file, or around nil for nullptr.
  static std::shared_ptr<NSImage> IconForFile(const std::shared_ptr<FolderItem>& item);
  // Sets a custom icon; false without a message for a nullptr item or an image of nil.
  static bool IconForFile(const std::shared_ptr<FolderItem>& item, const std::shared_ptr<NSImage>& image,
                          std::int64_t options);
  // nullptr for no items; a nullptr item raises NilObjectException.
  static std::shared_ptr<NSImage> IconForFiles(const std::vector<std::shared_ptr<FolderItem>>& items);
  static std::shared_ptr<NSImage> FileTypeIcon(const std::string& type);

  // Reveals the file in the file manager; false for nullptr.
  static bool SelectFile(const std::shared_ptr<FolderItem>& item);
  // False for no items; nullptr items are skipped.
  static bool RevealFiles(const std::vector<std::shared_ptr<FolderItem>>& items);
  // A nullptr URL raises NilObjectException.
  static void RevealFileURLs(const std::vector<std::shared_ptr<NSURL>>& urls);

  // Both texts are set whatever the answer ("" where the platform names nothing).
  static bool FileInfo(const std::shared_ptr<FolderItem>& item, std::string& application, std::string& type);
  static bool FileSystemInfo(const std::shared_ptr<FolderItem>& item, bool& removable, bool& writable,
                             bool& unmountable, std::string& description, std::string& type);
  static bool IsFilePackage(const std::shared_ptr<FolderItem>& item);
  static bool IsValidExtension(const std::string& extension, const std::string& type);
  // Never nullptr; a wrapper of nil when the platform answers nothing.
  static std::shared_ptr<NSArray> FinderLabels();
  static std::shared_ptr<NSArray> FinderLabelColors();
  static std::string UTIOfFile(const std::shared_ptr<FolderItem>& item, std::shared_ptr<NSError>& error);
  // False without a message when both texts are empty.
  static bool UTIConformsTo(const std::string& type, const std::string& conformsTo);
  static std::string UTILocalizedDescription(const std::string& type);
  static std::string UTIPreferredFilenameExtension(const std::string& type);

  // File operations on the named entries of `source`; each tests its own arguments first.
  static bool PerformCopy(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                          const std::vector<std::string>& names);
  static bool PerformMove(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                          const std::vector<std::string>& names);
  static bool PerformDestroy(const std::shared_ptr<FolderItem>& source, const std::vector<std::string>& names);
  static bool PerformMoveToTrash(const std::shared_ptr<FolderItem>& source, const std::vector<std::string>& names);
  static bool PerformFileOperation(const std::string& operation, const std::shared_ptr<FolderItem>& source,
                                   const std::shared_ptr<FolderItem>& destination, const std::vector<std::string>& names,
                                   std::int64_t& tag);
  // A nullptr URL raises NilObjectException.
  static void DuplicateURLs(const std::vector<std::shared_ptr<NSURL>>& urls);
  static void RecycleURLs(const std::vector<std::shared_ptr<NSURL>>& urls);

  static std::shared_ptr<NSURL> DesktopImageURL(const std::shared_ptr<NSScreen>& screen);
  static bool SetDesktopImageURL(const std::shared_ptr<NSScreen>& screen, const std::shared_ptr<NSDictionary>& options,
                                 std::shared_ptr<NSError>& error, const std::shared_ptr<NSURL>& url);
  static bool UnmountAndEjectDevice(const std::shared_ptr<FolderItem>& item);
  static bool UnmountAndEjectDevice(const std::shared_ptr<NSURL>& url, std::shared_ptr<NSError>& error);

  // The platform's file-type texts, read on every call ("" where none is exported).
  static std::string NSApplicationFileType();
  static std::string NSDirectoryFileType();
  static std::string NSFilesystemFileType();
  static std::string NSPlainFileType();
  static std::string NSShellCommandFileType();
  // The platform's operation names, which PerformFileOperation understands.
  static std::shared_ptr<NSString> NSWorkspaceCompressOperation();
  static std::shared_ptr<NSString> NSWorkspaceCopyOperation();
  static std::string NSWorkspaceDecompressOperation();
  static std::shared_ptr<NSString> NSWorkspaceDecryptOperation();
  static std::shared_ptr<NSString> NSWorkspaceDestroyOperation();
  static std::shared_ptr<NSString> NSWorkspaceDuplicateOperation();
  static std::shared_ptr<NSString> NSWorkspaceEncryptOperation();
  static std::shared_ptr<NSString> NSWorkspaceLinkOperation();
  static std::shared_ptr<NSString> NSWorkspaceMoveOperation();
  static std::shared_ptr<NSString> NSWorkspaceRecycleOperation();
  static std::shared_ptr<NSString> NSWorkspaceDesktopImageAllowClippingKey();
  static std::shared_ptr<NSString> NSWorkspaceDesktopImageFillColorKey();
  static std::shared_ptr<NSString> NSWorkspaceDesktopImageScalingKey();

  // Events of an observing instance, raised during the centre's delivery. A notification without
  // user information gives an empty payload (nullptr objects, empty names, 0).
  using Plain = std::function<void(const std::shared_ptr<NSNotification>&)>;
  using Application = std::function<void(const std::shared_ptr<NSNotification>&, const std::shared_ptr<NSRunningApplication>&)>;
  using Volume = std::function<void(const std::shared_ptr<NSNotification>&, const std::shared_ptr<NSURL>& volumeURL,
                                    const std::string& volumeName)>;
  using Rename = std::function<void(const std::shared_ptr<NSNotification>&, const std::shared_ptr<NSURL>& oldVolumeURL,
                                    const std::string& oldVolumeName, const std::shared_ptr<NSURL>& volumeURL,
                                    const std::string& volumeName)>;
  using FileOperation = std::function<void(const std::shared_ptr<NSNotification>&, std::int64_t operationNumber)>;

  Plain globalNSWorkspaceNotification;
  Plain NSWorkspaceActiveSpaceDidChangeNotification;
  Application NSWorkspaceDidActivateApplicationNotification;
  Plain NSWorkspaceDidChangeFileLabelsNotification;
  Application NSWorkspaceDidDeactivateApplicationNotification;
  Application NSWorkspaceDidHideApplicationNotification;
  Application NSWorkspaceDidLaunchApplicationNotification;
  Volume NSWorkspaceDidMountNotification;
  FileOperation NSWorkspaceDidPerformFileOperationNotification;
  Rename NSWorkspaceDidRenameVolumeNotification;
  Application NSWorkspaceDidTerminateApplicationNotification;
  Application NSWorkspaceDidUnhideApplicationNotification;
  Volume NSWorkspaceDidUnmountNotification;
  Plain NSWorkspaceDidWakeNotification;
  Plain NSWorkspaceOtherNotification;
  Plain NSWorkspaceScreensDidSleepNotification;
  Plain NSWorkspaceScreensDidWakeNotification;
  Plain NSWorkspaceSessionDidBecomeActiveNotification;
  Plain NSWorkspaceSessionDidResignActiveNotification;
  Application NSWorkspaceWillLaunchApplicationNotification;
  Plain NSWorkspaceWillPowerOffNotification;
  Plain NSWorkspaceWillSleepNotification;
  Volume NSWorkspaceWillUnmountNotification;

  // Installs a new observer of the workspace centre: mode 0 raises the named events, mode 1 only
  // globalNSWorkspaceNotification, any other mode none. Without a centre nothing changes.
  void RegisterNotifications(std::int64_t mode);

 private:
  static std::shared_ptr<NSString> NSStringConstant(const std::string& name);
  static ::id sharedId();
  static bool performOperation(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                               const std::vector<std::string>& names, ::id operation);
  void handle_NSWorkspaceNotification(const std::shared_ptr<NSNotification>& notification);
  void handle_globalNSWorkspaceNotification(const std::shared_ptr<NSNotification>& notification);

  std::shared_ptr<NotificationObserver> observer_NSWorkspaceNotification;
};

}  // namespace Cocoa
