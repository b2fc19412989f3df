/*
 * Makes NSRunningApplication answer from /proc. Installation builds one subclass and redirects the
 * class methods to it; these hand out instances through RunningApplicationForProcess, which keeps
 * one per pid. An instance stores only its pid and start ticks, and its methods read the process
 * afresh on each call. Questions about the user interface go to NSApp and are answered only for
 * the current process. Children given to AdoptLaunchedProcess are reaped when they are next looked
 * up.
 */
#include "platform/system/RunningApplications.h"

#include "platform/system/Installers.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/ProcessTable.h"
#include "platform/system/ShimSupport.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sys/wait.h>
#include <string>
#include <unistd.h>

extern "C" id NSApp;

namespace systemshims {

namespace {

constexpr const char* kClassName = "ProcRunningApplication";

#if defined(__aarch64__)
constexpr long kArchitecture = 0x0100000c;
#else
constexpr long kArchitecture = 0x01000007;
#endif

// The pid alone does not name a process for good, since the kernel reuses it; together with the
// start ticks it does. The struct lies as raw bytes inside an instance variable, so it must stay
// plain data without constructors or owned members.
struct Identity {
  pid_t pid;
  unsigned long long startTicks;
};

Class applicationClass = nullptr;
std::ptrdiff_t identityOffset = 0;

// Valid only for instances of applicationClass, and only after installation has set
// identityOffset.
Identity& identityOf(id self) { return *reinterpret_cast<Identity*>(reinterpret_cast<char*>(self) + identityOffset); }
bool isCurrent(id self) { return identityOf(self).pid == getpid(); }

// The instances made so far, one per process, retained until their process is seen to end.
std::set<pid_t>& adopted() {
  // Pids handed to AdoptLaunchedProcess and not yet reaped.
  static std::set<pid_t> children;
  return children;
}

// Waits only for adopted pids, so the exit status of other children is left for whoever started
// them. With WNOHANG the call returns 0 while the child runs, and the pid then stays in the set
// for a later try.
void reapIfAdopted(pid_t pid) {
  if (adopted().count(pid) != 0 && ::waitpid(pid, nullptr, WNOHANG) == pid) adopted().erase(pid);
}

// Keyed by pid. The map owns one reference to each instance, given up in
// RunningApplicationForProcess when the pid is gone or reused.
std::map<pid_t, id>& instances() {
  static std::map<pid_t, id> made;
  return made;
}

// The application object, once the program has made one.
id applicationIfRunning() { return NSApp; }

std::string executableOf(id self) {
  auto record = ReadProcess(identityOf(self).pid);
  return record ? record->executable : std::string();
}

id mainBundle() { return objc::send<id, "mainBundle">(objc::cls<"NSBundle">()); }

// The folder named "*.app" this program runs from; "" when there is none.
std::string ownBundlePath() {
  const std::string main = objc::text(objc::send<id, "bundlePath">(mainBundle()));
  // A program outside a bundle still has a main bundle path, so the extension decides whether it
  // counts.
  return std::filesystem::path(main).extension() == ".app" ? main : std::string();
}

// The nearest folder named "*.app" that holds the executable; "" when there is none.
std::string bundlePathOf(id self) {
  if (isCurrent(self)) {
    std::string own = ownBundlePath();
    if (!own.empty()) return own;
  }
  // Climbs from the executable's folder: /opt/Foo.app/Contents/MacOS/Foo tries MacOS, then
  // Contents, then stops at Foo.app. The root has no relative path, which ends the loop, and so
  // does an empty path.
  for (std::filesystem::path folder = std::filesystem::path(executableOf(self)).parent_path();
       folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.extension() == ".app") return folder.string();
  }
  return {};
}

// The bundle's information as its files hold it now: GNUstep keeps one bundle object per path with
// the information it read first, so another program's bundle replaced at its path (as an update
// does) would answer the old one. This program's own bundle is its main bundle.
id infoOf(id self) {
  if (isCurrent(self) && !ownBundlePath().empty()) return objc::send<id, "infoDictionary">(mainBundle());
  const std::string path = bundlePathOf(self);
  if (path.empty()) return nullptr;
  // The order sets the preference: GNUstep's own property lists come before the general ones, and
  // the first file that reads as a dictionary is used.
  for (const char* file : {"Resources/Info-gnustep.plist", "Info-gnustep.plist", "Resources/Info.plist", "Info.plist",
                           "Contents/Info.plist"}) {
    id info = objc::send<id, "dictionaryWithContentsOfFile:">(objc::cls<"NSDictionary">(),
                                                                objc::string(path + "/" + file));
    if (info != nullptr) return info;
  }
  return nullptr;
}

// Without an information dictionary the message goes to nil, so the value is nil as well.
id infoValue(id self, const char* key) { return objc::send<id, "objectForKey:">(infoOf(self), objc::string(key)); }

int processIdentifier(id self, SEL) { return identityOf(self).pid; }

id executableURL(id self, SEL) {
  return objc::guard<id>(nullptr, [&] { return fileURL(executableOf(self)); });
}

id bundleURL(id self, SEL) {
  return objc::guard<id>(nullptr, [&] { return fileURL(bundlePathOf(self)); });
}

id bundleIdentifier(id self, SEL) {
  return objc::guard<id>(nullptr, [&] { return infoValue(self, "CFBundleIdentifier"); });
}

// Prefers the bundle's name, then the process name for this program, and last the kernel's short
// command name for another one.
id localizedName(id self, SEL) {
  return objc::guard<id>(nullptr, [&]() -> id {
    id name = infoValue(self, "CFBundleName");
    if (name != nullptr) return name;
    if (isCurrent(self)) return objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">()));
    auto record = ReadProcess(identityOf(self).pid);
    return record ? objc::string(record->command) : nullptr;
  });
}

id launchDate(id self, SEL) {
  return objc::guard<id>(nullptr, [&]() -> id {
    auto record = ReadProcess(identityOf(self).pid);
    // If the pid now belongs to another process the start ticks differ, and nil is answered rather
    // than that process's date.
    if (!record || record->startTicks != identityOf(self).startTicks) return nullptr;
    return objc::send<id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), record->launchTime);
  });
}

id icon(id self, SEL) {
  if (!isCurrent(self)) return nullptr;
  return objc::send<id, "applicationIconImage">(applicationIfRunning());
}

BOOL isTerminated(id self, SEL) {
  // Reaping here keeps an ended child from lingering as a zombie for as long as someone polls this
  // method.
  reapIfAdopted(identityOf(self).pid);
  return HasEnded(identityOf(self).pid, identityOf(self).startTicks);
}
// There is no separate launch phase: a process counts as launched for as long as it lives.
BOOL isFinishedLaunching(id self, SEL) { return !isTerminated(self, nullptr); }
BOOL isActive(id self, SEL) { return isCurrent(self) && objc::send<BOOL, "isActive">(applicationIfRunning()); }
BOOL isHidden(id self, SEL) { return isCurrent(self) && objc::send<BOOL, "isHidden">(applicationIfRunning()); }
BOOL ownsMenuBar(id, SEL) { return NO; }
long executableArchitecture(id, SEL) { return kArchitecture; }

// Without an application object, or for another process, the answer is 0, the regular policy.
long activationPolicy(id self, SEL) {
  id shared = isCurrent(self) ? applicationIfRunning() : nullptr;
  if (shared == nullptr || !objc::responds(shared, objc::selector("activationPolicy"))) return 0;
  return objc::send<long, "activationPolicy">(shared);
}

// Only a live process of this user, never pid 1 or a pid that has gone to another process.
BOOL signal(id self, int number) {
  const Identity& identity = identityOf(self);
  // The record is read right before the signal, so the checks rest on the current holder of the
  // pid rather than on what was true when the instance was made.
  auto record = ReadProcess(identity.pid);
  // The lower bound also shuts out 0 and negative numbers, which kill would take as process
  // groups.
  if (identity.pid <= 1 || !record || record->zombie || record->startTicks != identity.startTicks ||
      record->uid != getuid())
    return NO;
  // YES means that the signal was sent, not that the process has ended; isTerminated tells that.
  return ::kill(identity.pid, number) == 0;
}

BOOL terminate(id self, SEL) { return signal(self, SIGTERM); }
BOOL forceTerminate(id self, SEL) { return signal(self, SIGKILL); }

// Only this program can be hidden, through its own application object; for any other process the
// answer is NO.
BOOL hide(id self, SEL) {
  id shared = isCurrent(self) ? applicationIfRunning() : nullptr;
  if (shared == nullptr) return NO;
  objc::send<void, "hide:">(shared, static_cast<id>(nullptr));
  return YES;
}

BOOL unhide(id self, SEL) {
  id shared = isCurrent(self) ? applicationIfRunning() : nullptr;
  if (shared == nullptr) return NO;
  objc::send<void, "unhide:">(shared, static_cast<id>(nullptr));
  return YES;
}

BOOL activateWithOptions(id self, SEL, unsigned long options) {
  id shared = isCurrent(self) ? applicationIfRunning() : nullptr;
  if (shared == nullptr) return NO;
  // Bit 2 is the option to ignore other applications: options 3 pass YES, options 1 pass NO.
  objc::send<void, "activateIgnoringOtherApps:">(shared, static_cast<BOOL>((options & 2) != 0));
  return YES;
}

id currentApplication(id, SEL) { return RunningApplicationForProcess(getpid()); }
id withProcessIdentifier(id, SEL, int pid) { return RunningApplicationForProcess(pid); }

// The identifier of the process's bundle; nil when it cannot be read (the process may end, or its
// files change, while it is read).
id identifierOrNil(id application) {
  try {
    return infoValue(application, "CFBundleIdentifier");
  } catch (...) {
    return nullptr;
  }
}

id withBundleIdentifier(id, SEL, id identifier) {
  return objc::passOn<id>([&] {
    id found = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    // A nil identifier gives an empty array, not nil.
    if (identifier == nullptr) return found;
    id all = RunningApplicationsOfUser();
    const unsigned long count = objc::send<unsigned long, "count">(all);
    for (unsigned long index = 0; index < count; ++index) {
      id each = objc::send<id, "objectAtIndex:">(all, index);
      // A process without a readable identifier yields nil, and isEqual: sent to nil is NO, so it
      // is passed over and the search goes on.
      if (objc::send<BOOL, "isEqual:">(identifierOrNil(each), identifier)) objc::send<void, "addObject:">(found, each);
    }
    return found;
  });
}

// Ends no process.
void terminateAutomaticallyTerminable(id, SEL) {}

Class makeClass() {
  Class made = objc_allocateClassPair(objc::lookUpClass("NSRunningApplication"), kClassName, 0);
  // Creating the pair fails when the name is already taken, and the registered class is then used.
  if (made == nullptr) return objc::lookUpClass(kClassName);
  // The alignment is given as a power of two, so 3 means the 8 bytes that startTicks needs.
  // Instance variables can be added only before the class is registered.
  class_addIvar(made, "_identity", sizeof(Identity), 3, "{Identity=iQ}");
  struct Entry {
    const char* name;
    IMP function;
    const char* types;
  };
  const Entry entries[] = {
      {"processIdentifier", objc::implementation(processIdentifier), "i@:"},
      {"executableURL", objc::implementation(executableURL), "@@:"},
      {"bundleURL", objc::implementation(bundleURL), "@@:"},
      {"bundleIdentifier", objc::implementation(bundleIdentifier), "@@:"},
      {"localizedName", objc::implementation(localizedName), "@@:"},
      {"launchDate", objc::implementation(launchDate), "@@:"},
      {"icon", objc::implementation(icon), "@@:"},
      {"isTerminated", objc::implementation(isTerminated), "C@:"},
      {"isFinishedLaunching", objc::implementation(isFinishedLaunching), "C@:"},
      {"isActive", objc::implementation(isActive), "C@:"},
      {"isHidden", objc::implementation(isHidden), "C@:"},
      {"ownsMenuBar", objc::implementation(ownsMenuBar), "C@:"},
      {"executableArchitecture", objc::implementation(executableArchitecture), "q@:"},
      {"activationPolicy", objc::implementation(activationPolicy), "q@:"},
      {"terminate", objc::implementation(terminate), "C@:"},
      {"forceTerminate", objc::implementation(forceTerminate), "C@:"},
      {"hide", objc::implementation(hide), "C@:"},
      {"unhide", objc::implementation(unhide), "C@:"},
      {"activateWithOptions:", objc::implementation(activateWithOptions), "C@:Q"},
  };
  // Methods added to the subclass override the inherited ones, and NSRunningApplication's own
  // instance methods stay untouched.
  for (const auto& entry : entries) class_addMethod(made, objc::selector(entry.name), entry.function, entry.types);
  objc_registerClassPair(made);
  return made;
}

}  // namespace

void installRunningApplications() {
  Class platform = objc::lookUpClass("NSRunningApplication");
  if (platform == nullptr || applicationClass != nullptr) return;
  applicationClass = makeClass();
  // The offset is asked for after registration, when the layout of the class is settled.
  identityOffset = ivar_getOffset(class_getInstanceVariable(applicationClass, "_identity"));
  Class meta = metaclassOf(platform);
  replaceMethod(meta, "currentApplication", currentApplication, "@@:");
  replaceMethod(meta, "runningApplicationWithProcessIdentifier:", withProcessIdentifier, "@@:i");
  replaceMethod(meta, "runningApplicationsWithBundleIdentifier:", withBundleIdentifier, "@@:@");
  replaceMethod(meta, "terminateAutomaticallyTerminableApplications", terminateAutomaticallyTerminable, "v@:");
}

void AdoptLaunchedProcess(pid_t pid) {
  // Zero and negative pids are refused because waitpid would take them as a group or any child.
  if (pid > 0) adopted().insert(pid);
}

// Callers get the instance without a reference of their own and must retain it to keep it beyond
// the process's end.
id RunningApplicationForProcess(pid_t pid) {
  if (applicationClass == nullptr) return nullptr;
  // Comes before the read, so that an adopted child that has ended is already gone from /proc.
  reapIfAdopted(pid);
  auto record = ReadProcess(pid);
  auto& made = instances();
  auto known = made.find(pid);
  // An instance made for start ticks 500 is dropped when the pid now shows 900: it stands for an
  // earlier process. Whoever still retains it keeps a valid object that reports itself terminated.
  if (known != made.end() && (!record || identityOf(known->second).startTicks != record->startTicks)) {
    objc::send<void, "release">(known->second);
    made.erase(known);
    known = made.end();
  }
  // A zombie gets no instance, though one made earlier stays in the map until the pid disappears.
  if (!record || record->zombie) return nullptr;
  if (known != made.end()) return known->second;
  id instance = objc::send<id, "init">(objc::send<id, "alloc">(applicationClass));
  if (instance == nullptr) return nullptr;
  // The identity is filled before the instance is stored or returned, since every method depends
  // on it.
  identityOf(instance) = Identity{pid, record->startTicks};
  made[pid] = instance;
  return instance;
}

id RunningApplicationsOfUser() {
  id list = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  for (const auto& record : ProcessesOfUser(getuid())) {
    id each = RunningApplicationForProcess(record.pid);
    // A process may end after it was listed; nil must not reach addObject:, which raises for it.
    if (each != nullptr) objc::send<void, "addObject:">(list, each);
  }
  return list;
}

}  // namespace systemshims
