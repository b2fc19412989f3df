// Written by tests/native/sweep/generate-members addWorkspaceMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

#include "native/appkit/NSWorkspace.h"
#include "native/services/NSURL.h"
#include "native/system/NSRunningApplication.h"
#include "native/services/NSProcessInfo.h"
#include "native/system/NSUserDefaults.h"
#include "native/appkit/NSPasteboard.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSPrinter.h"
#include "native/system/ODNode.h"
#include "native/system/ODSession.h"

void addWorkspaceMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSWorkspace>("NSWorkspace", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSWorkspace made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSWorkspace made{}; });
    c.function("SharedWorkspace", []() { (void)Cocoa::NSWorkspace::SharedWorkspace(); });
    c.function("NotificationCenter", []() { (void)Cocoa::NSWorkspace::NotificationCenter(); });
    c.function("NSWorkspaceApplicationKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceApplicationKey(); });
    c.function("NSWorkspaceVolumeLocalizedNameKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeLocalizedNameKey(); });
    c.function("NSWorkspaceVolumeOldLocalizedNameKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeOldLocalizedNameKey(); });
    c.function("NSWorkspaceVolumeOldURLKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeOldURLKey(); });
    c.function("NSWorkspaceVolumeURLKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeURLKey(); });
    c.function("ApplicationFile", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ApplicationFile(a0); });
    c.function("BundleFile", [](const std::string & a0) { (void)Cocoa::NSWorkspace::BundleFile(a0); });
    c.function("ApplicationURL", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ApplicationURL(a0); });
    c.function("URLForApplicationWithBundleIdentifier", [](const std::string & a0) { (void)Cocoa::NSWorkspace::URLForApplicationWithBundleIdentifier(a0); });
    c.function("ApplicationURLForFileURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::NSWorkspace::ApplicationURLForFileURL(a0); });
    c.function("URLForAppToOpenURL", [](const std::shared_ptr<CoreFoundation::CFURL> & a0) { (void)Cocoa::NSWorkspace::URLForAppToOpenURL(a0); });
    c.function("FrontmostApplication", []() { (void)Cocoa::NSWorkspace::FrontmostApplication(); });
    c.function("RunningApplications", []() { (void)Cocoa::NSWorkspace::RunningApplications(); });
    c.function("HideOtherApplications", []() { (void)Cocoa::NSWorkspace::HideOtherApplications(); });
    c.function("LaunchApplication", [](const std::string & a0) { (void)Cocoa::NSWorkspace::LaunchApplication(a0); });
    c.function("LaunchApplication", [](const std::string & a0, bool a1, bool a2) { (void)Cocoa::NSWorkspace::LaunchApplication(a0, a1, a2); });
    c.function("LaunchApplication", [](const std::shared_ptr<NSURL> & a0, unsigned int a1, const std::shared_ptr<NSDictionary> & a2, std::shared_ptr<NSError> & a3) { (void)Cocoa::NSWorkspace::LaunchApplication(a0, a1, a2, a3); });
    c.function("NSWorkspaceLaunchConfigurationAppleEvent", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationAppleEvent(); });
    c.function("NSWorkspaceLaunchConfigurationArchitecture", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationArchitecture(); });
    c.function("NSWorkspaceLaunchConfigurationArguments", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationArguments(); });
    c.function("NSWorkspaceLaunchConfigurationEnvironment", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationEnvironment(); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::OpenFile(a0); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::string & a1, bool a2) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1, a2); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<NSImage> & a1, Cocoa::NSPoint a2, const std::shared_ptr<NSView> & a3) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1, a2, a3); });
    c.function("OpenURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::NSWorkspace::OpenURL(a0); });
    c.function("ShowSearchResults", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ShowSearchResults(a0); });
    c.function("IconForFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::IconForFile(a0); });
    c.function("IconForFile", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<NSImage> & a1, long a2) { (void)Cocoa::NSWorkspace::IconForFile(a0, a1, a2); });
    c.function("IconForFiles", [](const std::vector<std::shared_ptr<FolderItem>> & a0) { (void)Cocoa::NSWorkspace::IconForFiles(a0); });
    c.function("FileTypeIcon", [](const std::string & a0) { (void)Cocoa::NSWorkspace::FileTypeIcon(a0); });
    c.function("SelectFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::SelectFile(a0); });
    c.function("RevealFiles", [](const std::vector<std::shared_ptr<FolderItem>> & a0) { (void)Cocoa::NSWorkspace::RevealFiles(a0); });
    c.function("RevealFileURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::RevealFileURLs(a0); });
    c.function("FileInfo", [](const std::shared_ptr<FolderItem> & a0, std::string & a1, std::string & a2) { (void)Cocoa::NSWorkspace::FileInfo(a0, a1, a2); });
    c.function("FileSystemInfo", [](const std::shared_ptr<FolderItem> & a0, bool & a1, bool & a2, bool & a3, std::string & a4, std::string & a5) { (void)Cocoa::NSWorkspace::FileSystemInfo(a0, a1, a2, a3, a4, a5); });
    c.function("IsFilePackage", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::IsFilePackage(a0); });
    c.function("IsValidExtension", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::IsValidExtension(a0, a1); });
    c.function("FinderLabels", []() { (void)Cocoa::NSWorkspace::FinderLabels(); });
    c.function("FinderLabelColors", []() { (void)Cocoa::NSWorkspace::FinderLabelColors(); });
    c.function("UTIOfFile", [](const std::shared_ptr<FolderItem> & a0, std::shared_ptr<NSError> & a1) { (void)Cocoa::NSWorkspace::UTIOfFile(a0, a1); });
    c.function("UTIConformsTo", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::UTIConformsTo(a0, a1); });
    c.function("UTILocalizedDescription", [](const std::string & a0) { (void)Cocoa::NSWorkspace::UTILocalizedDescription(a0); });
    c.function("UTIPreferredFilenameExtension", [](const std::string & a0) { (void)Cocoa::NSWorkspace::UTIPreferredFilenameExtension(a0); });
    c.function("PerformCopy", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<FolderItem> & a1, const std::vector<std::string> & a2) { (void)Cocoa::NSWorkspace::PerformCopy(a0, a1, a2); });
    c.function("PerformMove", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<FolderItem> & a1, const std::vector<std::string> & a2) { (void)Cocoa::NSWorkspace::PerformMove(a0, a1, a2); });
    c.function("PerformDestroy", [](const std::shared_ptr<FolderItem> & a0, const std::vector<std::string> & a1) { (void)Cocoa::NSWorkspace::PerformDestroy(a0, a1); });
    c.function("PerformMoveToTrash", [](const std::shared_ptr<FolderItem> & a0, const std::vector<std::string> & a1) { (void)Cocoa::NSWorkspace::PerformMoveToTrash(a0, a1); });
    c.function("PerformFileOperation", [](const std::string & a0, const std::shared_ptr<FolderItem> & a1, const std::shared_ptr<FolderItem> & a2, const std::vector<std::string> & a3, std::int64_t & a4) { (void)Cocoa::NSWorkspace::PerformFileOperation(a0, a1, a2, a3, a4); });
    c.function("DuplicateURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::DuplicateURLs(a0); });
    c.function("RecycleURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::RecycleURLs(a0); });
    c.function("DesktopImageURL", [](const std::shared_ptr<NSScreen> & a0) { (void)Cocoa::NSWorkspace::DesktopImageURL(a0); });
    c.function("SetDesktopImageURL", [](const std::shared_ptr<NSScreen> & a0, const std::shared_ptr<NSDictionary> & a1, std::shared_ptr<NSError> & a2, const std::shared_ptr<NSURL> & a3) { (void)Cocoa::NSWorkspace::SetDesktopImageURL(a0, a1, a2, a3); });
    c.function("UnmountAndEjectDevice", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::UnmountAndEjectDevice(a0); });
    c.function("UnmountAndEjectDevice", [](const std::shared_ptr<NSURL> & a0, std::shared_ptr<NSError> & a1) { (void)Cocoa::NSWorkspace::UnmountAndEjectDevice(a0, a1); });
    c.function("NSApplicationFileType", []() { (void)Cocoa::NSWorkspace::NSApplicationFileType(); });
    c.function("NSDirectoryFileType", []() { (void)Cocoa::NSWorkspace::NSDirectoryFileType(); });
    c.function("NSFilesystemFileType", []() { (void)Cocoa::NSWorkspace::NSFilesystemFileType(); });
    c.function("NSPlainFileType", []() { (void)Cocoa::NSWorkspace::NSPlainFileType(); });
    c.function("NSShellCommandFileType", []() { (void)Cocoa::NSWorkspace::NSShellCommandFileType(); });
    c.function("NSWorkspaceCompressOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceCompressOperation(); });
    c.function("NSWorkspaceCopyOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceCopyOperation(); });
    c.function("NSWorkspaceDecompressOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDecompressOperation(); });
    c.function("NSWorkspaceDecryptOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDecryptOperation(); });
    c.function("NSWorkspaceDestroyOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDestroyOperation(); });
    c.function("NSWorkspaceDuplicateOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDuplicateOperation(); });
    c.function("NSWorkspaceEncryptOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceEncryptOperation(); });
    c.function("NSWorkspaceLinkOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLinkOperation(); });
    c.function("NSWorkspaceMoveOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceMoveOperation(); });
    c.function("NSWorkspaceRecycleOperation", []() { (void)Cocoa::NSWorkspace::NSWorkspaceRecycleOperation(); });
    c.function("NSWorkspaceDesktopImageAllowClippingKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDesktopImageAllowClippingKey(); });
    c.function("NSWorkspaceDesktopImageFillColorKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDesktopImageFillColorKey(); });
    c.function("NSWorkspaceDesktopImageScalingKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceDesktopImageScalingKey(); });
    c.method("RegisterNotifications", [](Cocoa::NSWorkspace& self, long a0) { (void)self.RegisterNotifications(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSURL>("NSURL", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSURL made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSURL made{a0}; });
    c.constructor("Constructor", [](const std::string & a0, const std::shared_ptr<NSURL> & a1) { Cocoa::NSURL made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0, const std::string & a1, const std::string & a2) { Cocoa::NSURL made{a0, a1, a2}; });
    c.constructor("Constructor", [](const std::shared_ptr<FolderItem> & a0) { Cocoa::NSURL made{a0}; });
    c.function("Create", [](const std::string & a0, const std::shared_ptr<NSURL> & a1) { (void)Cocoa::NSURL::Create(a0, a1); });
    c.function("CreateWithString", [](const std::string & a0) { (void)Cocoa::NSURL::CreateWithString(a0); });
    c.function("CreateWithFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSURL::CreateWithFile(a0); });
    c.function("CreateFromPasteboard", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSURL::CreateFromPasteboard(a0); });
    c.method("WriteToPasteboard", [](const Cocoa::NSURL& self, const std::shared_ptr<NSObject> & a0) { (void)self.WriteToPasteboard(a0); });
    c.constructor("Constructor", [](const std::shared_ptr<NSData> & a0, unsigned int a1, const std::shared_ptr<NSURL> & a2, bool a3) { Cocoa::NSURL made{a0, a1, a2, a3}; });
    c.method("BookmarkData", [](Cocoa::NSURL& self, unsigned int a0, const std::vector<std::string> & a1, const std::shared_ptr<NSURL> & a2) { (void)self.BookmarkData(a0, a1, a2); });
    c.function("BookmarkData", [](const std::shared_ptr<NSURL> & a0, std::shared_ptr<CoreFoundation::CFError> & a1) { (void)Cocoa::NSURL::BookmarkData(a0, a1); });
    c.function("CreateWithBookmark", [](const std::shared_ptr<NSData> & a0, unsigned int a1, const std::shared_ptr<NSURL> & a2, bool a3, std::shared_ptr<CoreFoundation::CFError> & a4) { (void)Cocoa::NSURL::CreateWithBookmark(a0, a1, a2, a3, a4); });
    c.function("WriteBookmark", [](const std::shared_ptr<NSData> & a0, const std::shared_ptr<NSURL> & a1, unsigned int a2, std::shared_ptr<CoreFoundation::CFError> & a3) { (void)Cocoa::NSURL::WriteBookmark(a0, a1, a2, a3); });
    c.function("ResourceValues", [](const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSData> & a1) { (void)Cocoa::NSURL::ResourceValues(a0, a1); });
    c.method("ResourceValues", [](Cocoa::NSURL& self, const std::vector<std::string> & a0) { (void)self.ResourceValues(a0); });
    c.method("ResourceValues", [](Cocoa::NSURL& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.ResourceValues(a0); });
    c.method("ResourceValue", [](Cocoa::NSURL& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.ResourceValue(a0, a1); });
    c.method("ResourceValuePtr", [](Cocoa::NSURL& self, const std::string & a0) { (void)self.ResourceValuePtr(a0); });
    c.method("StartAccessingSecurityScopedResource", [](Cocoa::NSURL& self) { (void)self.StartAccessingSecurityScopedResource(); });
    c.method("StopAccessingSecurityScopedResource", [](Cocoa::NSURL& self) { (void)self.StopAccessingSecurityScopedResource(); });
    c.method("absoluteString", [](const Cocoa::NSURL& self) { (void)self.absoluteString(); });
    c.method("Fragment", [](const Cocoa::NSURL& self) { (void)self.Fragment(); });
    c.method("Host", [](const Cocoa::NSURL& self) { (void)self.Host(); });
    c.method("LastPathComponent", [](const Cocoa::NSURL& self) { (void)self.LastPathComponent(); });
    c.method("ParameterString", [](const Cocoa::NSURL& self) { (void)self.ParameterString(); });
    c.method("Password", [](const Cocoa::NSURL& self) { (void)self.Password(); });
    c.method("Path", [](const Cocoa::NSURL& self) { (void)self.Path(); });
    c.method("PathExtension", [](const Cocoa::NSURL& self) { (void)self.PathExtension(); });
    c.method("Query", [](const Cocoa::NSURL& self) { (void)self.Query(); });
    c.method("RelativePath", [](const Cocoa::NSURL& self) { (void)self.RelativePath(); });
    c.method("RelativeString", [](const Cocoa::NSURL& self) { (void)self.RelativeString(); });
    c.method("ResourceSpecifier", [](const Cocoa::NSURL& self) { (void)self.ResourceSpecifier(); });
    c.method("Scheme", [](const Cocoa::NSURL& self) { (void)self.Scheme(); });
    c.method("User", [](const Cocoa::NSURL& self) { (void)self.User(); });
    c.method("Port", [](const Cocoa::NSURL& self) { (void)self.Port(); });
    c.method("PathComponents", [](const Cocoa::NSURL& self) { (void)self.PathComponents(); });
    c.method("pathExtension", [](const Cocoa::NSURL& self) { (void)self.pathExtension(); });
    c.method("absoluteURL", [](const Cocoa::NSURL& self) { (void)self.absoluteURL(); });
    c.method("BaseURL", [](const Cocoa::NSURL& self) { (void)self.BaseURL(); });
    c.method("StandardizedURL", [](const Cocoa::NSURL& self) { (void)self.StandardizedURL(); });
    c.method("FilePathURL", [](const Cocoa::NSURL& self) { (void)self.FilePathURL(); });
    c.method("FileReferenceURL", [](const Cocoa::NSURL& self) { (void)self.FileReferenceURL(); });
    c.method("ResolveSymlinks", [](const Cocoa::NSURL& self) { (void)self.ResolveSymlinks(); });
    c.method("StandardizedPathURL", [](const Cocoa::NSURL& self) { (void)self.StandardizedPathURL(); });
    c.method("AppendComponent", [](const Cocoa::NSURL& self, const std::string & a0) { (void)self.AppendComponent(a0); });
    c.method("AppendComponent", [](const Cocoa::NSURL& self, const std::string & a0, bool a1) { (void)self.AppendComponent(a0, a1); });
    c.method("AppendExtension", [](const Cocoa::NSURL& self, const std::string & a0) { (void)self.AppendExtension(a0); });
    c.method("DeleteExtension", [](const Cocoa::NSURL& self) { (void)self.DeleteExtension(); });
    c.method("DeleteLastComponent", [](const Cocoa::NSURL& self) { (void)self.DeleteLastComponent(); });
    c.method("IsFile", [](const Cocoa::NSURL& self) { (void)self.IsFile(); });
    c.method("IsFileReference", [](const Cocoa::NSURL& self) { (void)self.IsFileReference(); });
    c.method("IsDirectory", [](const Cocoa::NSURL& self) { (void)self.IsDirectory(); });
    c.method("IsReachable", [](Cocoa::NSURL& self) { (void)self.IsReachable(); });
    c.method("IsEqual", [](const Cocoa::NSURL& self, struct objc_object * a0) { (void)self.IsEqual(a0); });
    c.method("LastError", [](const Cocoa::NSURL& self) { (void)self.LastError(); });
    c.method("Item", [](const Cocoa::NSURL& self) { (void)self.Item(); });
    c.method("VariantValue", [](const Cocoa::NSURL& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSRunningApplication>("NSRunningApplication", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSRunningApplication made{a0, a1}; });
    c.function("CurrentApplication", []() { (void)Cocoa::NSRunningApplication::CurrentApplication(); });
    c.function("RunningApplication", [](long a0) { (void)Cocoa::NSRunningApplication::RunningApplication(a0); });
    c.function("RunningApplication", [](const std::string & a0) { (void)Cocoa::NSRunningApplication::RunningApplication(a0); });
    c.function("TerminateAutomaticallyTerminableApplications", []() { (void)Cocoa::NSRunningApplication::TerminateAutomaticallyTerminableApplications(); });
    c.method("Activate", [](Cocoa::NSRunningApplication& self) { (void)self.Activate(); });
    c.method("ForceTerminate", [](Cocoa::NSRunningApplication& self) { (void)self.ForceTerminate(); });
    c.method("Hide", [](Cocoa::NSRunningApplication& self) { (void)self.Hide(); });
    c.method("Unhide", [](Cocoa::NSRunningApplication& self) { (void)self.Unhide(); });
    c.method("Terminate", [](Cocoa::NSRunningApplication& self) { (void)self.Terminate(); });
    c.method("Operator_Convert", [](Cocoa::NSRunningApplication& self) { (void)self.Operator_Convert(); });
    c.method("ActivationPolicy", [](const Cocoa::NSRunningApplication& self) { (void)self.ActivationPolicy(); });
    c.method("Active", [](const Cocoa::NSRunningApplication& self) { (void)self.Active(); });
    c.method("BundleIdentifier", [](const Cocoa::NSRunningApplication& self) { (void)self.BundleIdentifier(); });
    c.method("BundleURL", [](const Cocoa::NSRunningApplication& self) { (void)self.BundleURL(); });
    c.method("ExecutableArchitecture", [](const Cocoa::NSRunningApplication& self) { (void)self.ExecutableArchitecture(); });
    c.method("ExecutableURL", [](const Cocoa::NSRunningApplication& self) { (void)self.ExecutableURL(); });
    c.method("FinishedLaunching", [](const Cocoa::NSRunningApplication& self) { (void)self.FinishedLaunching(); });
    c.method("Hidden", [](const Cocoa::NSRunningApplication& self) { (void)self.Hidden(); });
    c.method("Icon", [](const Cocoa::NSRunningApplication& self) { (void)self.Icon(); });
    c.method("LaunchDate", [](const Cocoa::NSRunningApplication& self) { (void)self.LaunchDate(); });
    c.method("LocalizedName", [](const Cocoa::NSRunningApplication& self) { (void)self.LocalizedName(); });
    c.method("OwnsMenuBar", [](const Cocoa::NSRunningApplication& self) { (void)self.OwnsMenuBar(); });
    c.method("ProcessIdentifier", [](const Cocoa::NSRunningApplication& self) { (void)self.ProcessIdentifier(); });
    c.method("Terminated", [](const Cocoa::NSRunningApplication& self) { (void)self.Terminated(); });
  }
  {
    auto& c = table.of<Cocoa::NSProcessInfo>("NSProcessInfo", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSProcessInfo made{a0, a1}; });
    c.function("ProcessInfo", []() { (void)Cocoa::NSProcessInfo::ProcessInfo(); });
    c.method("DisableAutomaticTermination", [](Cocoa::NSProcessInfo& self, const std::string & a0) { (void)self.DisableAutomaticTermination(a0); });
    c.method("EnableAutomaticTermination", [](Cocoa::NSProcessInfo& self, const std::string & a0) { (void)self.EnableAutomaticTermination(a0); });
    c.method("DisableSuddenTermination", [](Cocoa::NSProcessInfo& self) { (void)self.DisableSuddenTermination(); });
    c.method("EnableSuddenTermination", [](Cocoa::NSProcessInfo& self) { (void)self.EnableSuddenTermination(); });
    c.method("ActiveProcessorCount", [](const Cocoa::NSProcessInfo& self) { (void)self.ActiveProcessorCount(); });
    c.method("Arguments", [](const Cocoa::NSProcessInfo& self) { (void)self.Arguments(); });
    c.method("AutomaticTerminationSupportEnabled", [](const Cocoa::NSProcessInfo& self) { (void)self.AutomaticTerminationSupportEnabled(); });
    c.method("AutomaticTerminationSupportEnabled", [](Cocoa::NSProcessInfo& self, bool a0) { (void)self.AutomaticTerminationSupportEnabled(a0); });
    c.method("Environment", [](const Cocoa::NSProcessInfo& self) { (void)self.Environment(); });
    c.method("GloballyUniqueString", [](const Cocoa::NSProcessInfo& self) { (void)self.GloballyUniqueString(); });
    c.method("HostName", [](const Cocoa::NSProcessInfo& self) { (void)self.HostName(); });
    c.method("OperatingSystem", [](const Cocoa::NSProcessInfo& self) { (void)self.OperatingSystem(); });
    c.method("OperatingSystemName", [](const Cocoa::NSProcessInfo& self) { (void)self.OperatingSystemName(); });
    c.method("OperatingSystemVersion", [](const Cocoa::NSProcessInfo& self) { (void)self.OperatingSystemVersion(); });
    c.method("OperatingSystemVersionString", [](const Cocoa::NSProcessInfo& self) { (void)self.OperatingSystemVersionString(); });
    c.method("PhysicalMemory", [](const Cocoa::NSProcessInfo& self) { (void)self.PhysicalMemory(); });
    c.method("ProcessIdentifier", [](const Cocoa::NSProcessInfo& self) { (void)self.ProcessIdentifier(); });
    c.method("ProcessName", [](const Cocoa::NSProcessInfo& self) { (void)self.ProcessName(); });
    c.method("ProcessName", [](Cocoa::NSProcessInfo& self, const std::string & a0) { (void)self.ProcessName(a0); });
    c.method("ProcessorCount", [](const Cocoa::NSProcessInfo& self) { (void)self.ProcessorCount(); });
    c.method("SystemUptime", [](const Cocoa::NSProcessInfo& self) { (void)self.SystemUptime(); });
  }
  {
    auto& c = table.of<Cocoa::NSUserDefaults>("NSUserDefaults", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSUserDefaults made{a0, a1}; });
    c.function("StandardUserDefaults", []() { (void)Cocoa::NSUserDefaults::StandardUserDefaults(); });
    c.method("ArrayValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ArrayValue(a0); });
    c.method("ArrayValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSArray> & a1) { (void)self.ArrayValue(a0, a1); });
    c.method("BooleanValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.BooleanValue(a0); });
    c.method("BooleanValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, bool a1) { (void)self.BooleanValue(a0, a1); });
    c.method("DataValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DataValue(a0); });
    c.method("DataValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSData> & a1) { (void)self.DataValue(a0, a1); });
    c.method("DictionaryValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DictionaryValue(a0); });
    c.method("DictionaryValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.DictionaryValue(a0, a1); });
    c.method("DoubleValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.DoubleValue(a0); });
    c.method("DoubleValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, double a1) { (void)self.DoubleValue(a0, a1); });
    c.method("FloatValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.FloatValue(a0); });
    c.method("FloatValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, double a1) { (void)self.FloatValue(a0, a1); });
    c.method("IntegerValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.IntegerValue(a0); });
    c.method("IntegerValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, long a1) { (void)self.IntegerValue(a0, a1); });
    c.method("ObjectIsForcedForKey", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ObjectIsForcedForKey(a0); });
    c.method("ObjectValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.ObjectValue(a0); });
    c.method("ObjectValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.ObjectValue(a0, a1); });
    c.method("RegisterDefaults", [](Cocoa::NSUserDefaults& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.RegisterDefaults(a0); });
    c.method("Remove", [](Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.Remove(a0); });
    c.method("StringValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.StringValue(a0); });
    c.method("StringValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::string & a1) { (void)self.StringValue(a0, a1); });
    c.method("Synchronize", [](Cocoa::NSUserDefaults& self) { (void)self.Synchronize(); });
    c.method("URLValue", [](const Cocoa::NSUserDefaults& self, const std::string & a0) { (void)self.URLValue(a0); });
    c.method("URLValue", [](Cocoa::NSUserDefaults& self, const std::string & a0, const std::shared_ptr<NSURL> & a1) { (void)self.URLValue(a0, a1); });
    c.method("DictionaryRepresentation", [](const Cocoa::NSUserDefaults& self) { (void)self.DictionaryRepresentation(); });
  }
  {
    auto& c = table.of<Cocoa::NSPasteboard>("NSPasteboard", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPasteboard made{a0, a1}; });
    c.function("GeneralPasteboard", []() { (void)Cocoa::NSPasteboard::GeneralPasteboard(); });
    c.function("GetPasteboard", []() { (void)Cocoa::NSPasteboard::GetPasteboard(); });
    c.function("GetPasteboard", [](const std::string & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    c.function("GetPasteboard", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    c.function("GetPasteboard", [](const std::shared_ptr<NSPasteboard> & a0) { (void)Cocoa::NSPasteboard::GetPasteboard(a0); });
    c.function("GetPasteboard", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSPasteboard::GetPasteboard(a0, a1); });
    c.function("DragPboard", []() { (void)Cocoa::NSPasteboard::DragPboard(); });
    c.function("FindPboard", []() { (void)Cocoa::NSPasteboard::FindPboard(); });
    c.function("FontPboard", []() { (void)Cocoa::NSPasteboard::FontPboard(); });
    c.function("RulerPboard", []() { (void)Cocoa::NSPasteboard::RulerPboard(); });
    c.function("NSDragPboard", []() { (void)Cocoa::NSPasteboard::NSDragPboard(); });
    c.function("NSFindPboard", []() { (void)Cocoa::NSPasteboard::NSFindPboard(); });
    c.function("NSFontPboard", []() { (void)Cocoa::NSPasteboard::NSFontPboard(); });
    c.function("NSGeneralPboard", []() { (void)Cocoa::NSPasteboard::NSGeneralPboard(); });
    c.function("NSPasteboardTypeColor", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeColor(); });
    c.function("NSPasteboardTypeFindPanelSearchOptions", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeFindPanelSearchOptions(); });
    c.function("NSPasteboardTypeFont", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeFont(); });
    c.function("NSPasteboardTypeHTML", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeHTML(); });
    c.function("NSPasteboardTypeMultipleTextSelection", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeMultipleTextSelection(); });
    c.function("NSPasteboardTypePDF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypePDF(); });
    c.function("NSPasteboardTypePNG", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypePNG(); });
    c.function("NSPasteboardTypeRTF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRTF(); });
    c.function("NSPasteboardTypeRTFD", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRTFD(); });
    c.function("NSPasteboardTypeRuler", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeRuler(); });
    c.function("NSPasteboardTypeSound", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeSound(); });
    c.function("NSPasteboardTypeString", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeString(); });
    c.function("NSPasteboardTypeTabularText", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeTabularText(); });
    c.function("NSPasteboardTypeTIFF", []() { (void)Cocoa::NSPasteboard::NSPasteboardTypeTIFF(); });
    c.function("NSPasteboardURLReadingContentsConformToTypesKey", []() { (void)Cocoa::NSPasteboard::NSPasteboardURLReadingContentsConformToTypesKey(); });
    c.function("NSPasteboardURLReadingFileURLsOnlyKey", []() { (void)Cocoa::NSPasteboard::NSPasteboardURLReadingFileURLsOnlyKey(); });
    c.method("AvailableType", [](const Cocoa::NSPasteboard& self, const std::vector<std::string> & a0) { (void)self.AvailableType(a0); });
    c.method("CanReadItem", [](const Cocoa::NSPasteboard& self, const std::vector<std::string> & a0) { (void)self.CanReadItem(a0); });
    c.method("CanReadObject", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.CanReadObject(a0, a1); });
    c.method("ClearContents", [](Cocoa::NSPasteboard& self) { (void)self.ClearContents(); });
    c.method("DataForType", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.DataForType(a0); });
    c.method("IndexOf", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSPasteboardItem> & a0) { (void)self.IndexOf(a0); });
    c.method("Items", [](const Cocoa::NSPasteboard& self) { (void)self.Items(); });
    c.method("PropertyList", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.PropertyList(a0); });
    c.method("ReadObjects", [](const Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.ReadObjects(a0, a1); });
    c.method("ReleaseGlobally", [](Cocoa::NSPasteboard& self) { (void)self.ReleaseGlobally(); });
    c.method("SetData", [](Cocoa::NSPasteboard& self, const std::string & a0, const std::string & a1) { (void)self.SetData(a0, a1); });
    c.method("SetPropertyList", [](Cocoa::NSPasteboard& self, struct objc_object * a0, const std::string & a1) { (void)self.SetPropertyList(a0, a1); });
    c.method("SetStringData", [](Cocoa::NSPasteboard& self, const std::string & a0, const std::string & a1) { (void)self.SetStringData(a0, a1); });
    c.method("StringData", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.StringData(a0); });
    c.method("Types", [](const Cocoa::NSPasteboard& self) { (void)self.Types(); });
    c.method("TypesFilterable", [](const Cocoa::NSPasteboard& self, const std::string & a0) { (void)self.TypesFilterable(a0); });
    c.method("WriteObjects", [](Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0) { (void)self.WriteObjects(a0); });
    c.method("ChangeCount", [](const Cocoa::NSPasteboard& self) { (void)self.ChangeCount(); });
    c.method("ItemsArray", [](const Cocoa::NSPasteboard& self) { (void)self.ItemsArray(); });
    c.method("ItemsArray", [](Cocoa::NSPasteboard& self, const std::shared_ptr<NSArray> & a0) { (void)self.ItemsArray(a0); });
    c.method("Name", [](const Cocoa::NSPasteboard& self) { (void)self.Name(); });
    c.method("TypesArray", [](const Cocoa::NSPasteboard& self) { (void)self.TypesArray(); });
  }
  {
    auto& c = table.of<Cocoa::NSPasteboardItem>("NSPasteboardItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPasteboardItem made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSPasteboardItem made{}; });
    c.method("AvailableTypeFromArray", [](const Cocoa::NSPasteboardItem& self, const std::shared_ptr<NSArray> & a0) { (void)self.AvailableTypeFromArray(a0); });
    c.method("DataForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.DataForType(a0); });
    c.method("PropertyList", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.PropertyList(a0); });
    c.method("PropertyListForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.PropertyListForType(a0); });
    c.method("SetDataForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::shared_ptr<NSData> & a1) { (void)self.SetDataForType(a0, a1); });
    c.method("SetPropertyListForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.SetPropertyListForType(a0, a1); });
    c.method("SetStringForType", [](Cocoa::NSPasteboardItem& self, const std::string & a0, const std::string & a1) { (void)self.SetStringForType(a0, a1); });
    c.method("StringForType", [](const Cocoa::NSPasteboardItem& self, const std::string & a0) { (void)self.StringForType(a0); });
    c.method("Types", [](const Cocoa::NSPasteboardItem& self) { (void)self.Types(); });
  }
  {
    auto& c = table.of<Cocoa::NSPrinter>("NSPrinter", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSPrinter made{a0, a1}; });
    c.function("CreateWithName", [](const std::string & a0) { (void)Cocoa::NSPrinter::CreateWithName(a0); });
    c.function("CreateWithType", [](const std::string & a0) { (void)Cocoa::NSPrinter::CreateWithType(a0); });
    c.function("Get", [](const std::string & a0) { (void)Cocoa::NSPrinter::Get(a0); });
    c.function("Names", []() { (void)Cocoa::NSPrinter::Names(); });
    c.function("Types", []() { (void)Cocoa::NSPrinter::Types(); });
    c.method("BooleanValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.BooleanValue(a0, a1); });
    c.method("DeviceDescription", [](const Cocoa::NSPrinter& self) { (void)self.DeviceDescription(); });
    c.method("IntegerValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.IntegerValue(a0, a1); });
    c.method("IsKeyInTable", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.IsKeyInTable(a0, a1); });
    c.method("NSRectValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.NSRectValue(a0, a1); });
    c.method("NSSizeValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.NSSizeValue(a0, a1); });
    c.method("PageSize", [](const Cocoa::NSPrinter& self, const std::string & a0) { (void)self.PageSize(a0); });
    c.method("SingleValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.SingleValue(a0, a1); });
    c.method("StringListValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.StringListValue(a0, a1); });
    c.method("StringValue", [](const Cocoa::NSPrinter& self, const std::string & a0, const std::string & a1) { (void)self.StringValue(a0, a1); });
    c.method("TableStatus", [](const Cocoa::NSPrinter& self, const std::string & a0) { (void)self.TableStatus(a0); });
    c.method("LanguageLevel", [](const Cocoa::NSPrinter& self) { (void)self.LanguageLevel(); });
    c.method("Name", [](const Cocoa::NSPrinter& self) { (void)self.Name(); });
    c.method("Type", [](const Cocoa::NSPrinter& self) { (void)self.Type(); });
  }
  {
    auto& c = table.of<Cocoa::ODNode>("ODNode", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::ODNode made{a0, a1}; });
    c.function("CreateFromSessionAndName", [](const std::shared_ptr<ODSession> & a0, const std::string & a1) { (void)Cocoa::ODNode::CreateFromSessionAndName(a0, a1); });
    c.function("CreateFromSessionAndType", [](const std::shared_ptr<ODSession> & a0, long a1) { (void)Cocoa::ODNode::CreateFromSessionAndType(a0, a1); });
    c.method("SubnodeNames", [](const Cocoa::ODNode& self) { (void)self.SubnodeNames(); });
  }
  {
    auto& c = table.of<Cocoa::ODSession>("ODSession", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::ODSession made{a0, a1}; });
    c.function("DefaultSession", []() { (void)Cocoa::ODSession::DefaultSession(); });
    c.method("NodeNames", [](const Cocoa::ODSession& self) { (void)self.NodeNames(); });
  }
}
