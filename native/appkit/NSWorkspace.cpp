/*
 * Reaches the platform's shared workspace, supplies the names used as its keys, file types and
 * operations, and gets or sets file icons. Messages to the workspace go through sharedId, which
 * takes the cached wrapper from SharedWorkspace and raises NilObjectException when there is none.
 * Names come by two routes: NSStringConstant wraps the symbol's own name, while StringConstant
 * looks up the exported value, with operationName adding a fallback word. The icon members test
 * their arguments before they ask for the workspace, so an empty or nullptr argument is dealt with
 * even where no workspace exists.
 */
#include "native/appkit/NSWorkspace.h"

#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"
#include "platform/system/SystemShims.h"

namespace Cocoa {

// Retried until the platform answers, so one failed first call does not leave every later one without a workspace.
std::shared_ptr<NSWorkspace> NSWorkspace::SharedWorkspace() {
  // Starts empty and is filled at most once; from then on every caller shares this one wrapper.
  static std::shared_ptr<NSWorkspace> shared;
  if (shared == nullptr) {
    // Runs before the class is looked up, and again on each retry while no workspace has been
    // found.
    systemshims::install();
    ::id workspace = objc::send<::id, "sharedWorkspace">(objc::cls<"NSWorkspace">());
    // The platform keeps ownership of its shared workspace, so the wrapper is made with false,
    // unlike the alloc/init result in NSWindow's constructor.
    if (workspace != nullptr) shared = std::make_shared<NSWorkspace>(workspace, false);
  }
  return shared;
}

::id NSWorkspace::sharedId() {
  // Turns a missing workspace into an exception, since a message to nil would quietly answer zero
  // or nil and look like a real result. The raw id stays usable after this local pointer is gone
  // because the static in SharedWorkspace still holds the wrapper.
  auto shared = SharedWorkspace();
  if (shared == nullptr) throw NilObjectException("NSWorkspace: there is no shared workspace");
  return shared->Id();
}

// Workspace notifications are posted to this centre and not to the default one, so observers have
// to register here. The nullptr answer covers a nil centre only; without a shared workspace
// sharedId throws first.
std::shared_ptr<NSObject> NSWorkspace::NotificationCenter() {
  return wrapOrNil<NSObject>(objc::send<::id, "notificationCenter">(sharedId()));
}

// No symbol is looked up: the text is the name itself, so NSWorkspaceVolumeURLKey() holds
// "NSWorkspaceVolumeURLKey". Each call builds a new object, so compare these keys by content and
// not by pointer.
std::shared_ptr<NSString> NSWorkspace::NSStringConstant(const std::string& name) { return std::make_shared<NSString>(name); }

std::shared_ptr<NSString> NSWorkspace::NSWorkspaceApplicationKey() { return NSStringConstant("NSWorkspaceApplicationKey"); }
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceVolumeLocalizedNameKey() {
  return NSStringConstant("NSWorkspaceVolumeLocalizedNameKey");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceVolumeOldLocalizedNameKey() {
  return NSStringConstant("NSWorkspaceVolumeOldLocalizedNameKey");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceVolumeOldURLKey() { return NSStringConstant("NSWorkspaceVolumeOldURLKey"); }
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceVolumeURLKey() { return NSStringConstant("NSWorkspaceVolumeURLKey"); }

std::shared_ptr<NSString> NSWorkspace::NSWorkspaceLaunchConfigurationAppleEvent() {
  return NSStringConstant("NSWorkspaceLaunchConfigurationAppleEvent");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceLaunchConfigurationArchitecture() {
  return NSStringConstant("NSWorkspaceLaunchConfigurationArchitecture");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceLaunchConfigurationArguments() {
  return NSStringConstant("NSWorkspaceLaunchConfigurationArguments");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceLaunchConfigurationEnvironment() {
  return NSStringConstant("NSWorkspaceLaunchConfigurationEnvironment");
}

// These five go through StringConstant, so they give the value behind the symbol and not the
// symbol's name as NSStringConstant does.
std::string NSWorkspace::NSApplicationFileType() { return StringConstant("NSApplicationFileType"); }
std::string NSWorkspace::NSDirectoryFileType() { return StringConstant("NSDirectoryFileType"); }
std::string NSWorkspace::NSFilesystemFileType() { return StringConstant("NSFilesystemFileType"); }
std::string NSWorkspace::NSPlainFileType() { return StringConstant("NSPlainFileType"); }
std::string NSWorkspace::NSShellCommandFileType() { return StringConstant("NSShellCommandFileType"); }

namespace {

// The platform's operation name ("copy", "move", ...), which is what performFileOperation takes.
std::shared_ptr<NSString> operationName(const std::string& symbol, const std::string& word) {
  // An empty lookup means the symbol was not found, and the literal word steps in. For
  // "NSWorkspaceCopyOperation" with no exported value the result is "copy"; otherwise the exported
  // text wins.
  const std::string exported = StringConstant(symbol);
  return std::make_shared<NSString>(exported.empty() ? word : exported);
}

}  // namespace

std::shared_ptr<NSString> NSWorkspace::NSWorkspaceCompressOperation() {
  return operationName("NSWorkspaceCompressOperation", "compress");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceCopyOperation() { return operationName("NSWorkspaceCopyOperation", "copy"); }
// The one operation name handed out as a std::string, so it is unwrapped here after the same
// lookup and fallback as the others.
std::string NSWorkspace::NSWorkspaceDecompressOperation() {
  return operationName("NSWorkspaceDecompressOperation", "decompress")->StringValue();
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDecryptOperation() {
  return operationName("NSWorkspaceDecryptOperation", "decrypt");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDestroyOperation() {
  return operationName("NSWorkspaceDestroyOperation", "destroy");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDuplicateOperation() {
  return operationName("NSWorkspaceDuplicateOperation", "duplicate");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceEncryptOperation() {
  return operationName("NSWorkspaceEncryptOperation", "encrypt");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceLinkOperation() { return operationName("NSWorkspaceLinkOperation", "link"); }
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceMoveOperation() { return operationName("NSWorkspaceMoveOperation", "move"); }
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceRecycleOperation() {
  return operationName("NSWorkspaceRecycleOperation", "recycle");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDesktopImageAllowClippingKey() {
  return NSStringConstant("NSWorkspaceDesktopImageAllowClippingKey");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDesktopImageFillColorKey() {
  return NSStringConstant("NSWorkspaceDesktopImageFillColorKey");
}
std::shared_ptr<NSString> NSWorkspace::NSWorkspaceDesktopImageScalingKey() {
  return NSStringConstant("NSWorkspaceDesktopImageScalingKey");
}

std::shared_ptr<NSImage> NSWorkspace::IconForFile(const std::shared_ptr<FolderItem>& item) {
  // Callers always get an object to hold, so a missing icon shows as a nil id inside the wrapper
  // and not as nullptr.
  if (item == nullptr) return wrapAlways<NSImage>(nullptr);
  return wrapAlways<NSImage>(objc::send<::id, "iconForFile:">(sharedId(), objc::string(item->NativePath())));
}

bool NSWorkspace::IconForFile(const std::shared_ptr<FolderItem>& item, const std::shared_ptr<NSImage>& image,
                              std::int64_t options) {
  // idOf covers both a nullptr image and a wrapper of nil. The platform reads a nil image as a
  // request to remove the custom icon, so this guard also means that the member cannot be used for
  // removal.
  if (item == nullptr || idOf(image) == nullptr) return false;
  // The options are a bit mask that the platform takes as unsigned; a negative value would wrap,
  // -1 becoming a mask with every bit set.
  return objc::send<BOOL, "setIcon:forFile:options:">(sharedId(), image->Id(), objc::string(item->NativePath()),
                                                       static_cast<unsigned long>(options));
}

std::shared_ptr<NSImage> NSWorkspace::IconForFiles(const std::vector<std::shared_ptr<FolderItem>>& items) {
  if (items.empty()) return nullptr;
  NSMutableArray paths(static_cast<std::uint32_t>(items.size()));
  for (const auto& item : items) {
    // Thrown while the list is still being built, so the platform has been asked nothing yet: for
    // {a, nullptr, b} the call ends at the second item.
    if (item == nullptr) throw NilObjectException("NSWorkspace.IconForFiles: an item is Nil");
    paths.Append(std::make_shared<NSString>(item->NativePath()));
  }
  return wrapOrNil<NSImage>(objc::send<::id, "iconForFiles:">(sharedId(), paths.Id()));
}

// Takes a filename extension or an encoded HFS type, not a path. Unlike IconForFile, a nil answer
// comes back as nullptr.
std::shared_ptr<NSImage> NSWorkspace::FileTypeIcon(const std::string& type) {
  return wrapOrNil<NSImage>(objc::send<::id, "iconForFileType:">(sharedId(), objc::string(type)));
}

}  // namespace Cocoa
