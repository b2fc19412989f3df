// NSWorkspace as this desktop provides it: files and URLs open through the framework's opener
// (an argument vector, never GNUstep's blocking service lookup), files are revealed through the
// file manager, file operations run over POSIX and the freedesktop Trash, type identifiers come
// from shared-mime-info and running applications from /proc. What the desktop has no counterpart
// for (file labels, desktop pictures, search results) answers empty or NO.
#include "platform/system/Installers.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/files/Spawn.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FileViewer.h"
#include "platform/system/RunningApplications.h"
#include "platform/system/ShimSupport.h"
#include "platform/framework/files/TypeIdentifiers.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The toolkit's global application object, null until one has been created.
extern "C" id NSApp;

namespace systemshims {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> textsOf(id array) {
  std::vector<std::string> texts;
  const unsigned long count = objc::send<unsigned long, "count">(array);
  for (unsigned long index = 0; index < count; ++index) texts.push_back(objc::text(objc::send<id, "objectAtIndex:">(array, index)));
  return texts;
}

// URLs that are not file URLs are dropped, so the result may be shorter than the input or empty;
// the order is kept.
std::vector<fs::path> filePathsOf(id urls) {
  std::vector<fs::path> paths;
  const unsigned long count = objc::send<unsigned long, "count">(urls);
  for (unsigned long index = 0; index < count; ++index) {
    const std::string path = pathOfFileURL(objc::send<id, "objectAtIndex:">(urls, index));
    if (!path.empty()) paths.emplace_back(path);
  }
  return paths;
}

// A desktop entry or a file with an execute bit would be launched rather than shown.
bool mayOpen(const std::string& path) {
  struct stat info {};
  // Demands an absolute path, so a name starting with '-' never reaches a program as an option.
  // stat follows links, so the mode tested is that of the target.
  if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &info) != 0) return false;
  // Folders are let through first, because their execute bits mean search permission and would
  // fail the next test.
  if (S_ISDIR(info.st_mode)) return true;
  // Any one of the three execute bits refuses the file: 0644 & 0111 is 0 and opens, 0744 & 0111 is
  // 0100 and does not.
  return (info.st_mode & 0111) == 0 && fs::path(path).extension() != ".desktop";
}

// The check runs first, so a refused path never reaches the desktop's opener.
BOOL openPath(const std::string& path) { return mayOpen(path) && LaunchWithDefaultApplication(path); }

// A named application is a program on PATH, started with the file as its one argument.
BOOL openPathWith(const std::string& path, const std::string& application) {
  // Without a name the default application opens the file. Otherwise the file is one element of an
  // argument vector, so spaces in it need no quoting.
  if (application.empty()) return openPath(path);
  if (!mayOpen(path) || application.front() == '-') return NO;
  return spawning::startDetached({application, path});
}

BOOL openURL(id, SEL, id url) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    if (url == nullptr) return NO;
    // File URLs go through openPath and so through mayOpen. Other schemes are compared in lower
    // case against a short list: a scheme written HTTPS passes, while ftp answers NO without
    // reaching ShowURL.
    if (objc::send<BOOL, "isFileURL">(url)) return openPath(pathOfFileURL(url));
    const std::string scheme = ascii::lowered(objc::text(objc::send<id, "scheme">(url)));
    const bool allowed = scheme == "http" || scheme == "https" || scheme == "magnet" || scheme == "mailto";
    return allowed && ShowURL(objc::text(objc::send<id, "absoluteString">(url)));
  });
}

BOOL openFile(id, SEL, id path) {
  return objc::guard<BOOL>(NO, [&] { return openPath(objc::text(path)); });
}

BOOL openFileWithApplication(id, SEL, id path, id application) {
  return objc::guard<BOOL>(NO, [&] { return openPathWith(objc::text(path), objc::text(application)); });
}

// The last argument, the deactivate flag, is accepted for the selector's sake and has no effect.
BOOL openFileWithApplicationAndDeactivate(id, SEL, id path, id application, BOOL) {
  return objc::guard<BOOL>(NO, [&] { return openPathWith(objc::text(path), objc::text(application)); });
}

// Passed by value to openFileFromImage, so its layout must stay that of the _NSPoint=dd encoding:
// two doubles, x first.
struct Point {
  double x;
  double y;
};

BOOL openFileFromImage(id, SEL, id path, id, Point, id) {
  return objc::guard<BOOL>(NO, [&] { return openPath(objc::text(path)); });
}

// The second path, the viewer's root, is ignored.
BOOL selectFile(id, SEL, id path, id) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    const std::string file = objc::text(path);
    return !file.empty() && RevealInFileViewer({fs::path(file)});
  });
}

void activateFileViewerSelectingURLs(id, SEL, id urls) {
  objc::guard([&] { RevealInFileViewer(filePathsOf(urls)); });
}

BOOL performFileOperation(id, SEL, id operation, id source, id destination, id files, long* tag) {
  return objc::guard<BOOL>(NO, [&] {
    static long lastTag = 0;
    // Written before the operation runs, so a failed operation has a tag too. The counter moves
    // only for callers that ask, the first getting 1.
    if (tag != nullptr) *tag = ++lastTag;
    return PerformFileOperation(objc::text(operation), objc::text(source), objc::text(destination), textsOf(files));
  });
}

void duplicateURLs(id, SEL, id urls, void*) {
  objc::guard([&] {
    for (const auto& path : filePathsOf(urls)) Duplicate(path);
  });
}

void recycleURLs(id, SEL, id urls, void*) {
  objc::guard([&] {
    for (const auto& path : filePathsOf(urls)) MoveToTrash(path);
  });
}

// This and the other type queries share one TypeIdentifiers object, whose database is read on
// first use and then kept.
BOOL conformsToType(id, SEL, id type, id parent) {
  return objc::guard<BOOL>(NO, [&] { return TypeIdentifiers::Shared().ConformsTo(objc::text(type), objc::text(parent)); });
}

// The database answers "" when it knows nothing, whereas these methods answer nil.
id textOrNil(const std::string& text) { return text.empty() ? nullptr : objc::string(text); }

id preferredExtension(id, SEL, id type) {
  return objc::guard<id>(nullptr, [&] { return textOrNil(TypeIdentifiers::Shared().PreferredExtension(objc::text(type))); });
}

id localizedDescription(id, SEL, id type) {
  return objc::guard<id>(nullptr, [&] { return textOrNil(TypeIdentifiers::Shared().Description(objc::text(type))); });
}

id typeOfFile(id, SEL, id path, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    auto type = TypeIdentifiers::Shared().TypeOfFile(objc::text(path));
    if (!type) {
      reportError(error, kFileReadNoSuchFile, "The file \"" + objc::text(path) + "\" does not exist.");
      return nullptr;
    }
    return objc::string(*type);
  });
}

BOOL isValidExtension(id, SEL, id extension, id type) {
  return objc::guard<BOOL>(NO, [&] { return TypeIdentifiers::Shared().IsValidExtension(objc::text(extension), objc::text(type)); });
}

id runningApplications(id, SEL) {
  return objc::guard<id>(nullptr, [] { return RunningApplicationsOfUser(); });
}

id frontmostApplication(id, SEL) {
  // Looks only at this process: the answer is this application while it is active, otherwise nil,
  // even if another program is in front.
  if (NSApp == nullptr || !objc::send<BOOL, "isActive">(NSApp)) return nullptr;
  return objc::guard<id>(nullptr, [] { return RunningApplicationForProcess(getpid()); });
}

id urlForBundleIdentifier(id self, SEL, id identifier) {
  return objc::guard<id>(nullptr, [&] {
    // Relies on the path-based method of the same object, which is not replaced below.
    return fileURL(objc::text(objc::send<id, "absolutePathForAppBundleWithIdentifier:">(self, identifier)));
  });
}

id urlForApplicationToOpenURL(id, SEL, id) { return nullptr; }

// The executable of an application bundle, or the file itself when it is a program.
std::string executableAt(const std::string& path) {
  if (fs::path(path).extension() == ".app") {
    id bundle = objc::send<id, "bundleWithPath:">(objc::cls<"NSBundle">(), objc::string(path));
    return objc::text(objc::send<id, "executablePath">(bundle));
  }
  // The folder test is needed because access also grants X_OK on a folder that may be searched. It
  // runs only after access has succeeded, so the path exists by then.
  return ::access(path.c_str(), X_OK) == 0 && !fs::is_directory(path) ? path : std::string();
}

// Finds the executable, builds the argument list, starts the process and looks it up by pid. A
// failure at any of these steps reports an error and returns nil; the options argument is not
// used.
id launchApplication(id, SEL, id url, unsigned long, id configuration, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    const std::string program = executableAt(pathOfFileURL(url));
    if (program.empty()) {
      reportError(error, kFileReadNoSuchFile, "There is no application at \"" + pathOfFileURL(url) + "\".");
      return nullptr;
    }
    // The program comes first, then the configured arguments in order: "-v" and "a.txt" give
    // program, -v, a.txt. Other configuration keys are not read.
    std::vector<std::string> arguments{program};
    id extra = objc::send<id, "objectForKey:">(configuration, objc::string("NSWorkspaceLaunchConfigurationArguments"));
    if (extra != nullptr) {
      for (const auto& argument : textsOf(extra)) arguments.push_back(argument);
    }
    pid_t pid = -1;
    // A failed start is caught here so that the caller gets an error that names the program.
    try {
      pid = spawning::spawnProcess(arguments, -1, true);
    } catch (const std::exception&) {
      reportError(error, kFileWriteUnknown, "The application \"" + program + "\" could not be started.");
      return nullptr;
    }
    AdoptLaunchedProcess(pid);
    // The process may end between the start and this lookup; a null result is taken to mean that
    // and answers nil, though the start succeeded.
    id launched = RunningApplicationForProcess(pid);
    if (launched == nullptr) reportError(error, kFileWriteUnknown, "The application \"" + program + "\" ended at once.");
    return launched;
  });
}

BOOL showSearchResults(id, SEL, id) { return NO; }
// Serves both fileLabels and fileLabelColors, so the two lists agree in length.
id emptyArray(id, SEL) { return objc::send<id, "array">(objc::cls<"NSArray">()); }
id desktopImageURL(id, SEL, id) { return nullptr; }

BOOL setDesktopImageURL(id, SEL, id, id, id, id* error) {
  reportError(error, kFeatureUnsupported, "The desktop picture cannot be set on this desktop.");
  return NO;
}

BOOL unmountAndEjectURL(id self, SEL, id url, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    const std::string path = pathOfFileURL(url);
    // An empty path, as from a URL that is not a file URL, skips the send; it and a failed eject
    // end in the same error.
    if (!path.empty() && objc::send<BOOL, "unmountAndEjectDeviceAtPath:">(self, objc::string(path))) return YES;
    reportError(error, kFileWriteUnknown, "The volume \"" + path + "\" could not be ejected.");
    return NO;
  });
}

}  // namespace

void installWorkspace() {
  Class workspace = objc::lookUpClass("NSWorkspace");
  // NSWorkspace may be absent from the process; nothing is installed then.
  if (workspace == nullptr) return;
  // The encodings must match the functions above: C is BOOL, @ an object, the colon the selector.
  // A mismatch would mislead whatever builds calls from the signature, such as NSInvocation.
  replaceMethod(workspace, "openURL:", openURL, "C@:@");
  replaceMethod(workspace, "openFile:", openFile, "C@:@");
  replaceMethod(workspace, "openFile:withApplication:", openFileWithApplication, "C@:@@");
  replaceMethod(workspace, "openFile:withApplication:andDeactivate:", openFileWithApplicationAndDeactivate, "C@:@@C");
  replaceMethod(workspace, "openFile:fromImage:at:inView:", openFileFromImage, "C@:@@{_NSPoint=dd}@");
  replaceMethod(workspace, "selectFile:inFileViewerRootedAtPath:", selectFile, "C@:@@");
  replaceMethod(workspace, "activateFileViewerSelectingURLs:", activateFileViewerSelectingURLs, "v@:@");
  replaceMethod(workspace, "performFileOperation:source:destination:files:tag:", performFileOperation, "C@:@@@@^q");
  // The completion handler is a block, declared as a plain pointer (^v) to match the void*
  // parameter.
  replaceMethod(workspace, "duplicateURLs:completionHandler:", duplicateURLs, "v@:@^v");
  replaceMethod(workspace, "recycleURLs:completionHandler:", recycleURLs, "v@:@^v");
  replaceMethod(workspace, "type:conformsToType:", conformsToType, "C@:@@");
  replaceMethod(workspace, "preferredFilenameExtensionForType:", preferredExtension, "@@:@");
  replaceMethod(workspace, "localizedDescriptionForType:", localizedDescription, "@@:@");
  replaceMethod(workspace, "typeOfFile:error:", typeOfFile, "@@:@^@");
  replaceMethod(workspace, "filenameExtension:isValidForType:", isValidExtension, "C@:@@");
  replaceMethod(workspace, "runningApplications", runningApplications, "@@:");
  replaceMethod(workspace, "frontmostApplication", frontmostApplication, "@@:");
  replaceMethod(workspace, "URLForApplicationWithBundleIdentifier:", urlForBundleIdentifier, "@@:@");
  replaceMethod(workspace, "URLForApplicationToOpenURL:", urlForApplicationToOpenURL, "@@:@");
  replaceMethod(workspace, "launchApplicationAtURL:options:configuration:error:", launchApplication, "@@:@Q@^@");
  replaceMethod(workspace, "showSearchResultsForQueryString:", showSearchResults, "C@:@");
  replaceMethod(workspace, "fileLabels", emptyArray, "@@:");
  replaceMethod(workspace, "fileLabelColors", emptyArray, "@@:");
  replaceMethod(workspace, "desktopImageURLForScreen:", desktopImageURL, "@@:@");
  replaceMethod(workspace, "setDesktopImageURL:forScreen:options:error:", setDesktopImageURL, "C@:@@@^@");
  replaceMethod(workspace, "unmountAndEjectDeviceAtURL:error:", unmountAndEjectURL, "C@:@^@");
}

}  // namespace systemshims
