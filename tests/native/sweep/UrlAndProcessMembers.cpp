// Written by tests/native/sweep/generate-members addUrlAndProcessMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/services/NSURL.h"
#include "native/system/NSRunningApplication.h"
#include "native/services/NSProcessInfo.h"

// Fills the caller's table with rows for three Cocoa wrappers: URLs, running applications and
// process information. Each row pairs a member name with a lambda that captures nothing and makes
// a single call, so the lambda's parameter types are the full statement of what input the call
// needs. A constructor row builds a local object, a function row calls a static member, and a
// method row takes the object to call as its first parameter, self. The rows share no state with
// one another except the table that holds them, and a body runs only when the table invokes it.
void addUrlAndProcessMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // Binding by reference makes the rows land in the table's own entry rather than in a copy, and
    // the braces around each class let the next one use the name c again. The class name and its
    // base are strings beside the real template argument, so the compiler doesn't check that they
    // agree with it.
    auto& c = table.of<Cocoa::NSURL>("NSURL", {"NSObject"});
    // The leading :: names the global Objective-C type whatever the using directive brings in. The
    // object is a local, so it is destroyed when the lambda ends and the row exercises the
    // destructor as well as the constructor.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSURL made{a0, a1}; });
    // Six rows of this class carry the name Constructor, and only their parameter types tell them
    // apart. Since a0 already has the exact type, overload resolution picks the constructor meant
    // here without a conversion.
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSURL made{a0}; });
    c.constructor("Constructor", [](const std::string & a0, const std::shared_ptr<NSURL> & a1) { Cocoa::NSURL made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0, const std::string & a1, const std::string & a2) { Cocoa::NSURL made{a0, a1, a2}; });
    c.constructor("Constructor", [](const std::shared_ptr<FolderItem> & a0) { Cocoa::NSURL made{a0}; });
    // The cast to void drops the result. A row can therefore show how a call ends, by returning or
    // by throwing, but not whether the value it gave back is right.
    c.function("Create", [](const std::string & a0, const std::shared_ptr<NSURL> & a1) { (void)Cocoa::NSURL::Create(a0, a1); });
    c.function("CreateWithString", [](const std::string & a0) { (void)Cocoa::NSURL::CreateWithString(a0); });
    c.function("CreateWithFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSURL::CreateWithFile(a0); });
    c.function("CreateFromPasteboard", [](const std::shared_ptr<NSObject> & a0) { (void)Cocoa::NSURL::CreateFromPasteboard(a0); });
    c.method("WriteToPasteboard", [](const Cocoa::NSURL& self, const std::shared_ptr<NSObject> & a0) { (void)self.WriteToPasteboard(a0); });
    // Takes the same four argument types, in the same order, as CreateWithBookmark below. That
    // function adds a CFError reference as a fifth, so only there can an error come back through
    // an argument.
    c.constructor("Constructor", [](const std::shared_ptr<NSData> & a0, unsigned int a1, const std::shared_ptr<NSURL> & a2, bool a3) { Cocoa::NSURL made{a0, a1, a2, a3}; });
    // One name covers two different members: this one is called on an object with three arguments,
    // the next is static and takes the URL as its first argument. Both rows are needed, since
    // neither call reaches the other overload.
    c.method("BookmarkData", [](Cocoa::NSURL& self, unsigned int a0, const std::vector<std::string> & a1, const std::shared_ptr<NSURL> & a2) { (void)self.BookmarkData(a0, a1, a2); });
    c.function("BookmarkData", [](const std::shared_ptr<NSURL> & a0, std::shared_ptr<CoreFoundation::CFError> & a1) { (void)Cocoa::NSURL::BookmarkData(a0, a1); });
    // The error parameter is a reference to a non-const shared_ptr, so the caller has to supply a
    // real variable that the callee may reassign. A temporary or a bare nullptr would not bind to
    // it.
    c.function("CreateWithBookmark", [](const std::shared_ptr<NSData> & a0, unsigned int a1, const std::shared_ptr<NSURL> & a2, bool a3, std::shared_ptr<CoreFoundation::CFError> & a4) { (void)Cocoa::NSURL::CreateWithBookmark(a0, a1, a2, a3, a4); });
    c.function("WriteBookmark", [](const std::shared_ptr<NSData> & a0, const std::shared_ptr<NSURL> & a1, unsigned int a2, std::shared_ptr<CoreFoundation::CFError> & a3) { (void)Cocoa::NSURL::WriteBookmark(a0, a1, a2, a3); });
    // Three overloads share this name. The static one takes an array and data, while the two
    // methods differ only in their single argument, a vector of strings or a dictionary, so the
    // declared type of a0 decides which one runs.
    c.function("ResourceValues", [](const std::shared_ptr<NSArray> & a0, const std::shared_ptr<NSData> & a1) { (void)Cocoa::NSURL::ResourceValues(a0, a1); });
    c.method("ResourceValues", [](Cocoa::NSURL& self, const std::vector<std::string> & a0) { (void)self.ResourceValues(a0); });
    c.method("ResourceValues", [](Cocoa::NSURL& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.ResourceValues(a0); });
    c.method("ResourceValue", [](Cocoa::NSURL& self, const std::string & a0, const std::shared_ptr<NSObject> & a1) { (void)self.ResourceValue(a0, a1); });
    c.method("ResourceValuePtr", [](Cocoa::NSURL& self, const std::string & a0) { (void)self.ResourceValuePtr(a0); });
    // Foundation expects each successful start to be balanced by a stop. These are two separate
    // rows, each making one call, so neither may count on the other having run on the same object.
    c.method("StartAccessingSecurityScopedResource", [](Cocoa::NSURL& self) { (void)self.StartAccessingSecurityScopedResource(); });
    c.method("StopAccessingSecurityScopedResource", [](Cocoa::NSURL& self) { (void)self.StopAccessingSecurityScopedResource(); });
    // From here to IsDirectory self is a const reference, which makes each row a compile-time
    // check too: if one of these members lost its const qualifier, its line would no longer build.
    // Rows with a non-const self give no such check, because a const member can be called through
    // them as well.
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
    // Differs from PathExtension above only in the case of its first letter. C++ treats them as
    // two members, so both rows have to stay, and a search or sort that ignores case would merge
    // them.
    c.method("pathExtension", [](const Cocoa::NSURL& self) { (void)self.pathExtension(); });
    c.method("absoluteURL", [](const Cocoa::NSURL& self) { (void)self.absoluteURL(); });
    c.method("BaseURL", [](const Cocoa::NSURL& self) { (void)self.BaseURL(); });
    c.method("StandardizedURL", [](const Cocoa::NSURL& self) { (void)self.StandardizedURL(); });
    c.method("FilePathURL", [](const Cocoa::NSURL& self) { (void)self.FilePathURL(); });
    c.method("FileReferenceURL", [](const Cocoa::NSURL& self) { (void)self.FileReferenceURL(); });
    c.method("ResolveSymlinks", [](const Cocoa::NSURL& self) { (void)self.ResolveSymlinks(); });
    c.method("StandardizedPathURL", [](const Cocoa::NSURL& self) { (void)self.StandardizedPathURL(); });
    // The argument count selects the overload: this row passes the name alone, and the next adds a
    // bool. Dropping either row would leave one of the two forms without a call.
    c.method("AppendComponent", [](const Cocoa::NSURL& self, const std::string & a0) { (void)self.AppendComponent(a0); });
    c.method("AppendComponent", [](const Cocoa::NSURL& self, const std::string & a0, bool a1) { (void)self.AppendComponent(a0, a1); });
    c.method("AppendExtension", [](const Cocoa::NSURL& self, const std::string & a0) { (void)self.AppendExtension(a0); });
    c.method("DeleteExtension", [](const Cocoa::NSURL& self) { (void)self.DeleteExtension(); });
    c.method("DeleteLastComponent", [](const Cocoa::NSURL& self) { (void)self.DeleteLastComponent(); });
    c.method("IsFile", [](const Cocoa::NSURL& self) { (void)self.IsFile(); });
    c.method("IsFileReference", [](const Cocoa::NSURL& self) { (void)self.IsFileReference(); });
    c.method("IsDirectory", [](const Cocoa::NSURL& self) { (void)self.IsDirectory(); });
    c.method("IsReachable", [](Cocoa::NSURL& self) { (void)self.IsReachable(); });
    // In C++ the Objective-C type id is a pointer to struct objc_object, so this parameter has the
    // same type as the ::id taken by the first constructor, only spelled out.
    c.method("IsEqual", [](const Cocoa::NSURL& self, struct objc_object * a0) { (void)self.IsEqual(a0); });
    c.method("LastError", [](const Cocoa::NSURL& self) { (void)self.LastError(); });
    c.method("Item", [](const Cocoa::NSURL& self) { (void)self.Item(); });
    c.method("VariantValue", [](const Cocoa::NSURL& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSRunningApplication>("NSRunningApplication", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSRunningApplication made{a0, a1}; });
    c.function("CurrentApplication", []() { (void)Cocoa::NSRunningApplication::CurrentApplication(); });
    // The overloads are told apart by type, a number here and a string in the next row. A long has
    // 64 bits on macOS while a process identifier is a 32-bit int, so a value such as 4294967296
    // is a legal a0 that no process can have.
    c.function("RunningApplication", [](long a0) { (void)Cocoa::NSRunningApplication::RunningApplication(a0); });
    c.function("RunningApplication", [](const std::string & a0) { (void)Cocoa::NSRunningApplication::RunningApplication(a0); });
    c.function("TerminateAutomaticallyTerminableApplications", []() { (void)Cocoa::NSRunningApplication::TerminateAutomaticallyTerminableApplications(); });
    // The calls from here to Operator_Convert take a mutable self, and the AppKit operations of
    // these names act on a live application, not just on the wrapper. Which application self
    // stands for therefore decides what a call does outside this process.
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
    // Foundation keeps one process information object for the whole process and counts these
    // requests, so their effect outlasts the row. After two disables and one enable, for example,
    // automatic termination is still off. The sudden termination pair below is counted in the same
    // way.
    c.method("DisableAutomaticTermination", [](Cocoa::NSProcessInfo& self, const std::string & a0) { (void)self.DisableAutomaticTermination(a0); });
    c.method("EnableAutomaticTermination", [](Cocoa::NSProcessInfo& self, const std::string & a0) { (void)self.EnableAutomaticTermination(a0); });
    c.method("DisableSuddenTermination", [](Cocoa::NSProcessInfo& self) { (void)self.DisableSuddenTermination(); });
    c.method("EnableSuddenTermination", [](Cocoa::NSProcessInfo& self) { (void)self.EnableSuddenTermination(); });
    c.method("ActiveProcessorCount", [](const Cocoa::NSProcessInfo& self) { (void)self.ActiveProcessorCount(); });
    c.method("Arguments", [](const Cocoa::NSProcessInfo& self) { (void)self.Arguments(); });
    // Getter and setter share a name. With no argument on a const self this row reads the value;
    // the next passes a bool on a mutable self and writes it. ProcessName further down is paired
    // in the same way, with a string.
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
}
