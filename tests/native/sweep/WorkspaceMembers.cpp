// Written by tests/native/sweep/generate-members addWorkspaceMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/appkit/NSWorkspace.h"

// Fills the table's entry for one class with pairs of a label and a lambda that makes a single
// call on Cocoa::NSWorkspace. The written parameter types of a lambda decide which overload is
// called, and the body forwards its arguments in the same order without checking them. The lambdas
// capture nothing, so they hold no reference to this function's locals and can outlive it. The
// using-directive lets the parameter lists name types such as NSURL and NSImage without a prefix.
void addWorkspaceMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The result is bound by reference, so the registrations below go to the object that of()
    // returned and not to a local copy. The class is given twice, as a template argument for the
    // compiler and as text, and the two must stay in step.
    auto& c = table.of<Cocoa::NSWorkspace>("NSWorkspace", {"NSObject"});
    // The object is a local of the lambda, so one call runs both the constructor and the
    // destructor. Brace initialisation also rejects narrowing, which keeps a0 and a1 at the types
    // the constructor accepts. The leading :: picks the global id whatever the Cocoa namespace
    // declares.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSWorkspace made{a0, a1}; });
    // Shares the label "Constructor" with the entry above; the empty parameter list is what tells
    // the two apart.
    c.constructor("Constructor", []() { Cocoa::NSWorkspace made{}; });
    // Registered with function because the member is static: the call goes through the class name
    // and needs no receiver. The cast to void drops the result on purpose, so the wrapper returns
    // nothing whatever the member returns.
    c.function("SharedWorkspace", []() { (void)Cocoa::NSWorkspace::SharedWorkspace(); });
    c.function("NotificationCenter", []() { (void)Cocoa::NSWorkspace::NotificationCenter(); });
    // The key names are reached through static functions, not constants, so they are registered
    // and called like the other members.
    c.function("NSWorkspaceApplicationKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceApplicationKey(); });
    c.function("NSWorkspaceVolumeLocalizedNameKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeLocalizedNameKey(); });
    c.function("NSWorkspaceVolumeOldLocalizedNameKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeOldLocalizedNameKey(); });
    c.function("NSWorkspaceVolumeOldURLKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeOldURLKey(); });
    c.function("NSWorkspaceVolumeURLKey", []() { (void)Cocoa::NSWorkspace::NSWorkspaceVolumeURLKey(); });
    c.function("ApplicationFile", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ApplicationFile(a0); });
    c.function("BundleFile", [](const std::string & a0) { (void)Cocoa::NSWorkspace::BundleFile(a0); });
    c.function("ApplicationURL", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ApplicationURL(a0); });
    c.function("URLForApplicationWithBundleIdentifier", [](const std::string & a0) { (void)Cocoa::NSWorkspace::URLForApplicationWithBundleIdentifier(a0); });
    // Takes an NSURL, whereas URLForAppToOpenURL below takes a CoreFoundation::CFURL. The two
    // pointer types are separate, so the lambdas cannot swap their parameter types.
    c.function("ApplicationURLForFileURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::NSWorkspace::ApplicationURLForFileURL(a0); });
    c.function("URLForAppToOpenURL", [](const std::shared_ptr<CoreFoundation::CFURL> & a0) { (void)Cocoa::NSWorkspace::URLForAppToOpenURL(a0); });
    c.function("FrontmostApplication", []() { (void)Cocoa::NSWorkspace::FrontmostApplication(); });
    c.function("RunningApplications", []() { (void)Cocoa::NSWorkspace::RunningApplications(); });
    // The lambda holds the direct call, with nothing in place of it: running this entry asks the
    // system to hide the user's other applications.
    c.function("HideOtherApplications", []() { (void)Cocoa::NSWorkspace::HideOtherApplications(); });
    // First of three overloads under one label. The argument lists (string), (string, bool, bool)
    // and (NSURL, unsigned int, NSDictionary, NSError) tell them apart, so changing a parameter
    // type here can select another overload or stop the file compiling.
    c.function("LaunchApplication", [](const std::string & a0) { (void)Cocoa::NSWorkspace::LaunchApplication(a0); });
    c.function("LaunchApplication", [](const std::string & a0, bool a1, bool a2) { (void)Cocoa::NSWorkspace::LaunchApplication(a0, a1, a2); });
    // The last parameter is a non-const reference to a shared_ptr, which lets the member put an
    // error object into the caller's variable. Whoever invokes the lambda must therefore supply a
    // real variable and not a temporary.
    c.function("LaunchApplication", [](const std::shared_ptr<NSURL> & a0, unsigned int a1, const std::shared_ptr<NSDictionary> & a2, std::shared_ptr<NSError> & a3) { (void)Cocoa::NSWorkspace::LaunchApplication(a0, a1, a2, a3); });
    c.function("NSWorkspaceLaunchConfigurationAppleEvent", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationAppleEvent(); });
    c.function("NSWorkspaceLaunchConfigurationArchitecture", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationArchitecture(); });
    c.function("NSWorkspaceLaunchConfigurationArguments", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationArguments(); });
    c.function("NSWorkspaceLaunchConfigurationEnvironment", []() { (void)Cocoa::NSWorkspace::NSWorkspaceLaunchConfigurationEnvironment(); });
    // OpenFile has four overloads that share the FolderItem as first argument. The next two append
    // a string and then a bool, while the last one takes an image, a point and a view instead.
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::OpenFile(a0); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1); });
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::string & a1, bool a2) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1, a2); });
    // Cocoa::NSPoint is spelled in full because a global NSPoint, where a system header brings one
    // in, would make the short name ambiguous under the using-directive. It is passed by value,
    // unlike the shared pointers around it.
    c.function("OpenFile", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<NSImage> & a1, Cocoa::NSPoint a2, const std::shared_ptr<NSView> & a3) { (void)Cocoa::NSWorkspace::OpenFile(a0, a1, a2, a3); });
    c.function("OpenURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::NSWorkspace::OpenURL(a0); });
    c.function("ShowSearchResults", [](const std::string & a0) { (void)Cocoa::NSWorkspace::ShowSearchResults(a0); });
    c.function("IconForFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::IconForFile(a0); });
    // The longer overload adds an image and a long to the file; the label stays the same as for
    // the one-argument form.
    c.function("IconForFile", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<NSImage> & a1, long a2) { (void)Cocoa::NSWorkspace::IconForFile(a0, a1, a2); });
    c.function("IconForFiles", [](const std::vector<std::shared_ptr<FolderItem>> & a0) { (void)Cocoa::NSWorkspace::IconForFiles(a0); });
    c.function("FileTypeIcon", [](const std::string & a0) { (void)Cocoa::NSWorkspace::FileTypeIcon(a0); });
    c.function("SelectFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::SelectFile(a0); });
    c.function("RevealFiles", [](const std::vector<std::shared_ptr<FolderItem>> & a0) { (void)Cocoa::NSWorkspace::RevealFiles(a0); });
    c.function("RevealFileURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::RevealFileURLs(a0); });
    // Both strings are non-const references, so what the member stores in them reaches the caller
    // of the lambda even though the return value is dropped.
    c.function("FileInfo", [](const std::shared_ptr<FolderItem> & a0, std::string & a1, std::string & a2) { (void)Cocoa::NSWorkspace::FileInfo(a0, a1, a2); });
    // Five output references follow the file: three bools and then two strings. Neighbours of the
    // same type could be swapped without a compile error, so the order a1 to a5 has to match the
    // member's declaration.
    c.function("FileSystemInfo", [](const std::shared_ptr<FolderItem> & a0, bool & a1, bool & a2, bool & a3, std::string & a4, std::string & a5) { (void)Cocoa::NSWorkspace::FileSystemInfo(a0, a1, a2, a3, a4, a5); });
    c.function("IsFilePackage", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::IsFilePackage(a0); });
    c.function("IsValidExtension", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::IsValidExtension(a0, a1); });
    c.function("FinderLabels", []() { (void)Cocoa::NSWorkspace::FinderLabels(); });
    c.function("FinderLabelColors", []() { (void)Cocoa::NSWorkspace::FinderLabelColors(); });
    // The error travels back through a1, as it does for the longest LaunchApplication overload.
    c.function("UTIOfFile", [](const std::shared_ptr<FolderItem> & a0, std::shared_ptr<NSError> & a1) { (void)Cocoa::NSWorkspace::UTIOfFile(a0, a1); });
    c.function("UTIConformsTo", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSWorkspace::UTIConformsTo(a0, a1); });
    c.function("UTILocalizedDescription", [](const std::string & a0) { (void)Cocoa::NSWorkspace::UTILocalizedDescription(a0); });
    c.function("UTIPreferredFilenameExtension", [](const std::string & a0) { (void)Cocoa::NSWorkspace::UTIPreferredFilenameExtension(a0); });
    // Copy and move take two FolderItems and a list of names, while destroy and move to trash take
    // a single FolderItem and the list. Running one of these lambdas performs the real file
    // operation on whatever arguments it is given.
    c.function("PerformCopy", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<FolderItem> & a1, const std::vector<std::string> & a2) { (void)Cocoa::NSWorkspace::PerformCopy(a0, a1, a2); });
    c.function("PerformMove", [](const std::shared_ptr<FolderItem> & a0, const std::shared_ptr<FolderItem> & a1, const std::vector<std::string> & a2) { (void)Cocoa::NSWorkspace::PerformMove(a0, a1, a2); });
    c.function("PerformDestroy", [](const std::shared_ptr<FolderItem> & a0, const std::vector<std::string> & a1) { (void)Cocoa::NSWorkspace::PerformDestroy(a0, a1); });
    c.function("PerformMoveToTrash", [](const std::shared_ptr<FolderItem> & a0, const std::vector<std::string> & a1) { (void)Cocoa::NSWorkspace::PerformMoveToTrash(a0, a1); });
    // The general form takes the operation as a string in front of the two folders and the names.
    // The final reference binds to a std::int64_t variable and nothing else, so a plain int passed
    // for a4 would not compile.
    c.function("PerformFileOperation", [](const std::string & a0, const std::shared_ptr<FolderItem> & a1, const std::shared_ptr<FolderItem> & a2, const std::vector<std::string> & a3, std::int64_t & a4) { (void)Cocoa::NSWorkspace::PerformFileOperation(a0, a1, a2, a3, a4); });
    c.function("DuplicateURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::DuplicateURLs(a0); });
    c.function("RecycleURLs", [](const std::vector<std::shared_ptr<NSURL>> & a0) { (void)Cocoa::NSWorkspace::RecycleURLs(a0); });
    c.function("DesktopImageURL", [](const std::shared_ptr<NSScreen> & a0) { (void)Cocoa::NSWorkspace::DesktopImageURL(a0); });
    // The argument order is unusual: the screen comes first, the error output third and the image
    // URL last. The last two are pointers to different classes, so a swap is caught at compile
    // time.
    c.function("SetDesktopImageURL", [](const std::shared_ptr<NSScreen> & a0, const std::shared_ptr<NSDictionary> & a1, std::shared_ptr<NSError> & a2, const std::shared_ptr<NSURL> & a3) { (void)Cocoa::NSWorkspace::SetDesktopImageURL(a0, a1, a2, a3); });
    c.function("UnmountAndEjectDevice", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSWorkspace::UnmountAndEjectDevice(a0); });
    // Unlike the FolderItem overload above, this one takes an NSURL and has an output for the
    // error.
    c.function("UnmountAndEjectDevice", [](const std::shared_ptr<NSURL> & a0, std::shared_ptr<NSError> & a1) { (void)Cocoa::NSWorkspace::UnmountAndEjectDevice(a0, a1); });
    c.function("NSApplicationFileType", []() { (void)Cocoa::NSWorkspace::NSApplicationFileType(); });
    c.function("NSDirectoryFileType", []() { (void)Cocoa::NSWorkspace::NSDirectoryFileType(); });
    c.function("NSFilesystemFileType", []() { (void)Cocoa::NSWorkspace::NSFilesystemFileType(); });
    c.function("NSPlainFileType", []() { (void)Cocoa::NSWorkspace::NSPlainFileType(); });
    c.function("NSShellCommandFileType", []() { (void)Cocoa::NSWorkspace::NSShellCommandFileType(); });
    // The operation names are strings of the kind that PerformFileOperation takes as its first
    // argument, again read through static functions.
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
    // The one instance member in this table, hence method in place of function: the lambda
    // receives the object as self, by non-const reference, and the call is made on that object.
    c.method("RegisterNotifications", [](Cocoa::NSWorkspace& self, long a0) { (void)self.RegisterNotifications(a0); });
  }
}
