// The file members of the workspace: revealing, file information, type identifiers, file
// operations, the desktop picture and volumes.
#include "native/appkit/NSWorkspace.h"

#include "native/appkit/NSScreen.h"
#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id pathOf(const std::shared_ptr<FolderItem>& item) { return objc::string(item->NativePath()); }

// Keeps the error the platform reported, if it reported one.
void keepError(::id reported, std::shared_ptr<NSError>& error) {
  // With nothing reported, the caller's error keeps its old value, so one left from an earlier
  // call can still be there; judge success by the member's answer. Reported errors are not owned
  // by the receiver, hence false.
  if (reported != nullptr) error = std::make_shared<NSError>(reported, false);
}

// The URLs' references; a nullptr URL raises NilObjectException.
std::shared_ptr<NSArray> arrayOfURLs(const std::vector<std::shared_ptr<NSURL>>& urls, const std::string& member) {
  std::vector<std::shared_ptr<NSObject>> objects;
  for (const auto& url : urls) {
    // The member's name leads the message, as in "NSWorkspace.RecycleURLs: a URL is Nil". Throwing
    // here stops the whole batch, since no URL is sent until the array is complete.
    if (url == nullptr) throw NilObjectException(member + ": a URL is Nil");
    objects.push_back(url);
  }
  return NSArray::CreateWithObjects(objects);
}

// A nil answer becomes "", which lets callers pass on ids that the platform never filled in.
std::string textOf(::id answer) { return objc::text(answer); }

}  // namespace

bool NSWorkspace::SelectFile(const std::shared_ptr<FolderItem>& item) {
  if (item == nullptr) return false;
  return objc::send<BOOL, "selectFile:inFileViewerRootedAtPath:">(sharedId(), pathOf(item), objc::string(""));
}

bool NSWorkspace::RevealFiles(const std::vector<std::shared_ptr<FolderItem>>& items) {
  if (items.empty()) return false;
  ::id workspace = sharedId();
  // Sending a selector that the object lacks would raise an Objective-C exception, so its absence
  // is answered with false.
  if (!objc::responds(workspace, objc::sel<"activateFileViewerSelectingURLs:">())) return false;
  ::id urls = objc::send<::id, "array">(objc::cls<"NSMutableArray">());
  for (const auto& item : items) {
    // Adding nil to the array would raise, so nullptr items are left out. A list of nothing but
    // nullptr items still passes the empty test above and sends an empty array.
    if (item != nullptr)
      objc::send<void, "addObject:">(urls, objc::send<::id, "fileURLWithPath:">(objc::cls<"NSURL">(), pathOf(item)));
  }
  objc::send<void, "activateFileViewerSelectingURLs:">(workspace, urls);
  // True says that the request was sent; the message returns nothing that could confirm what was
  // shown.
  return true;
}

void NSWorkspace::RevealFileURLs(const std::vector<std::shared_ptr<NSURL>>& urls) {
  if (urls.empty()) return;
  ::id workspace = sharedId();
  // This return comes before arrayOfURLs runs, so where the selector is missing a nullptr URL
  // raises nothing.
  if (!objc::responds(workspace, objc::sel<"activateFileViewerSelectingURLs:">())) return;
  objc::send<void, "activateFileViewerSelectingURLs:">(workspace, arrayOfURLs(urls, "NSWorkspace.RevealFileURLs")->Id());
}

bool NSWorkspace::FileInfo(const std::shared_ptr<FolderItem>& item, std::string& application, std::string& type) {
  // Leaves before either text is assigned, so with a nullptr item both keep what the caller had in
  // them.
  if (item == nullptr) return false;
  ::id applicationName = nullptr;
  ::id fileType = nullptr;
  // The platform writes through the two addresses. Both ids start as nullptr so that one it leaves
  // alone turns into "" below and is not read uninitialised.
  const bool answer = objc::send<BOOL, "getInfoForFile:application:type:">(sharedId(), pathOf(item), &applicationName, &fileType);
  application = textOf(applicationName);
  type = textOf(fileType);
  return answer;
}

bool NSWorkspace::FileSystemInfo(const std::shared_ptr<FolderItem>& item, bool& removable, bool& writable,
                                 bool& unmountable, std::string& description, std::string& type) {
  if (item == nullptr) return false;
  // The platform writes through BOOL pointers, and BOOL need not be the same type as bool, so the
  // flags travel through locals. They start with the caller's values: a flag the platform leaves
  // untouched returns unchanged, while an unfilled text comes back as "".
  BOOL isRemovable = removable;
  BOOL isWritable = writable;
  BOOL isUnmountable = unmountable;
  ::id text = nullptr;
  ::id fileSystemType = nullptr;
  const bool answer =
      objc::send<BOOL, "getFileSystemInfoForPath:isRemovable:isWritable:isUnmountable:description:type:">(
          sharedId(), pathOf(item), &isRemovable, &isWritable, &isUnmountable, &text, &fileSystemType);
  removable = isRemovable;
  writable = isWritable;
  unmountable = isUnmountable;
  description = textOf(text);
  type = textOf(fileSystemType);
  return answer;
}

bool NSWorkspace::IsFilePackage(const std::shared_ptr<FolderItem>& item) {
  // The test comes first because pathOf dereferences the item.
  return item != nullptr && objc::send<BOOL, "isFilePackageAtPath:">(sharedId(), pathOf(item));
}

bool NSWorkspace::IsValidExtension(const std::string& extension, const std::string& type) {
  return objc::send<BOOL, "filenameExtension:isValidForType:">(sharedId(), objc::string(extension), objc::string(type));
}

std::shared_ptr<NSArray> NSWorkspace::FinderLabels() { return wrapAlways<NSArray>(objc::send<::id, "fileLabels">(sharedId())); }

std::shared_ptr<NSArray> NSWorkspace::FinderLabelColors() {
  return wrapAlways<NSArray>(objc::send<::id, "fileLabelColors">(sharedId()));
}

// On failure the type is nil and the result "", with the reason left in error. A nullptr item also
// gives "" but leaves error alone, so the empty text by itself does not tell the two apart.
std::string NSWorkspace::UTIOfFile(const std::shared_ptr<FolderItem>& item, std::shared_ptr<NSError>& error) {
  if (item == nullptr) return {};
  ::id reported = nullptr;
  ::id type = objc::send<::id, "typeOfFile:error:">(sharedId(), pathOf(item), &reported);
  keepError(reported, error);
  return textOf(type);
}

bool NSWorkspace::UTIConformsTo(const std::string& type, const std::string& conformsTo) {
  // Only a pair of empty texts is caught here; with one of them empty the question still goes to
  // the platform.
  if (type.empty() && conformsTo.empty()) return false;
  return objc::send<BOOL, "type:conformsToType:">(sharedId(), objc::string(type), objc::string(conformsTo));
}

std::string NSWorkspace::UTILocalizedDescription(const std::string& type) {
  return textOf(objc::send<::id, "localizedDescriptionForType:">(sharedId(), objc::string(type)));
}

std::string NSWorkspace::UTIPreferredFilenameExtension(const std::string& type) {
  return textOf(objc::send<::id, "preferredFilenameExtensionForType:">(sharedId(), objc::string(type)));
}

namespace {

// The platform's name of an operation, read once per process.
::id keptOperation(const std::string& symbol, const std::string& word) {
  ::id kept = objc::send<::id, "retain">(objc::string(StringConstant(symbol).empty() ? word : StringConstant(symbol)));
  // The retain keeps the string alive beyond the current autorelease pool. The callers store this
  // raw id in a function-level static, which holds no reference of its own, and without the retain
  // later operations would use a freed object. Those statics are also what limits the lookup to
  // once for each operation.
  return kept;
}

}  // namespace

// Common end of the copy, move, destroy and trash members. The names are entries inside the source
// folder, not full paths, and a nullptr destination is sent as nil.
bool NSWorkspace::performOperation(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                                   const std::vector<std::string>& names, ::id operation) {
  if (source == nullptr) return false;
  auto shared = SharedWorkspace();
  // Asks SharedWorkspace directly and not sharedId, so these operations answer false without a
  // workspace where PerformFileOperation throws.
  if (shared == nullptr || shared->Id() == nullptr) return false;
  ::id destinationPath = destination == nullptr ? nullptr : pathOf(destination);
  NSArray files(names);
  // The message needs somewhere to write its tag; the value is dropped here, and
  // PerformFileOperation is the member that hands it back.
  long tag = 0;
  return objc::send<BOOL, "performFileOperation:source:destination:files:tag:">(shared->Id(), operation, pathOf(source),
                                                                                 destinationPath, files.Id(), &tag);
}

bool NSWorkspace::PerformCopy(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                              const std::vector<std::string>& names) {
  // A copy needs somewhere to go, so the destination is tested too. PerformMove tests the source
  // alone and passes a missing destination on as nil.
  if (source == nullptr || destination == nullptr) return false;
  // Initialised by the first call that gets past the test above, then reused for the life of the
  // process.
  static ::id operation = keptOperation("NSWorkspaceCopyOperation", "copy");
  return performOperation(source, destination, names, operation);
}

bool NSWorkspace::PerformMove(const std::shared_ptr<FolderItem>& source, const std::shared_ptr<FolderItem>& destination,
                              const std::vector<std::string>& names) {
  if (source == nullptr) return false;
  static ::id operation = keptOperation("NSWorkspaceMoveOperation", "move");
  return performOperation(source, destination, names, operation);
}

bool NSWorkspace::PerformDestroy(const std::shared_ptr<FolderItem>& source, const std::vector<std::string>& names) {
  if (source == nullptr) return false;
  // Destroying deletes the entries outright, whereas PerformMoveToTrash uses the recycle operation
  // and leaves them in the Trash. Neither has a destination, so nullptr is passed on.
  static ::id operation = keptOperation("NSWorkspaceDestroyOperation", "destroy");
  return performOperation(source, nullptr, names, operation);
}

bool NSWorkspace::PerformMoveToTrash(const std::shared_ptr<FolderItem>& source, const std::vector<std::string>& names) {
  if (source == nullptr) return false;
  static ::id operation = keptOperation("NSWorkspaceRecycleOperation", "recycle");
  return performOperation(source, nullptr, names, operation);
}

bool NSWorkspace::PerformFileOperation(const std::string& operation, const std::shared_ptr<FolderItem>& source,
                                       const std::shared_ptr<FolderItem>& destination,
                                       const std::vector<std::string>& names, std::int64_t& tag) {
  if (source == nullptr) return false;
  // No names means nil here, while performOperation sends an empty array in the same case.
  std::shared_ptr<NSArray> files = names.empty() ? nullptr : std::make_shared<NSArray>(names);
  // The tag goes in as well as out: it starts with the caller's value, so if the platform writes
  // nothing the caller gets the same number back.
  long written = static_cast<long>(tag);
  // The operation text is used as given, so it should be a platform name such as those from
  // operationName. A missing destination becomes an empty path here, not nil.
  const bool answer = objc::send<BOOL, "performFileOperation:source:destination:files:tag:">(
      sharedId(), objc::string(operation), pathOf(source), objc::string(destination == nullptr ? "" : destination->NativePath()),
      idOf(files), &written);
  tag = written;
  return answer;
}

void NSWorkspace::DuplicateURLs(const std::vector<std::shared_ptr<NSURL>>& urls) {
  if (urls.empty()) return;
  // The work goes on after this call returns, and with no completion handler neither failures nor
  // the new URLs are reported. The cast gives the message a pointer-typed argument for the
  // handler.
  objc::send<void, "duplicateURLs:completionHandler:">(sharedId(), arrayOfURLs(urls, "NSWorkspace.DuplicateURLs")->Id(),
                                                       static_cast<void*>(nullptr));
}

void NSWorkspace::RecycleURLs(const std::vector<std::shared_ptr<NSURL>>& urls) {
  if (urls.empty()) return;
  // Moves the items to the Trash, also without waiting; a return from here does not mean that they
  // are gone yet.
  objc::send<void, "recycleURLs:completionHandler:">(sharedId(), arrayOfURLs(urls, "NSWorkspace.RecycleURLs")->Id(),
                                                     static_cast<void*>(nullptr));
}

std::shared_ptr<NSURL> NSWorkspace::DesktopImageURL(const std::shared_ptr<NSScreen>& screen) {
  return wrapOrNil<NSURL>(objc::send<::id, "desktopImageURLForScreen:">(sharedId(), idOf(screen)));
}

bool NSWorkspace::SetDesktopImageURL(const std::shared_ptr<NSScreen>& screen, const std::shared_ptr<NSDictionary>& options,
                                     std::shared_ptr<NSError>& error, const std::shared_ptr<NSURL>& url) {
  ::id reported = nullptr;
  // The argument order differs from this member's own: the platform wants the URL first, then
  // screen and options, while the member takes the URL last.
  const bool answer = objc::send<BOOL, "setDesktopImageURL:forScreen:options:error:">(sharedId(), idOf(url), idOf(screen),
                                                                                      idOf(options), &reported);
  keepError(reported, error);
  return answer;
}

// Gives only yes or no; the URL overload below is the one that can also say why an eject failed.
bool NSWorkspace::UnmountAndEjectDevice(const std::shared_ptr<FolderItem>& item) {
  return item != nullptr && objc::send<BOOL, "unmountAndEjectDeviceAtPath:">(sharedId(), pathOf(item));
}

bool NSWorkspace::UnmountAndEjectDevice(const std::shared_ptr<NSURL>& url, std::shared_ptr<NSError>& error) {
  ::id reported = nullptr;
  const bool answer = objc::send<BOOL, "unmountAndEjectDeviceAtURL:error:">(sharedId(), idOf(url), &reported);
  // Runs whatever the answer was, and replaces the caller's error only if the platform supplied
  // one.
  keepError(reported, error);
  return answer;
}

}  // namespace Cocoa
