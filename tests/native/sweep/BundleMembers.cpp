// Written by tests/native/sweep/generate-members addBundleMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/system/NSBundle.h"
#include "native/system/NSFileWrapper.h"
#include "native/system/NSHost.h"
#include "native/foundation/NSFileHandle.h"

// Registers the public members of four system wrapper classes, each in a block that asks the table
// for a class entry and then hangs named lambdas on it. A constructor row builds a local object
// and lets it go, a function row calls a static member, and a method row works on an object handed
// in as self. The lambda's parameters state what the table has to supply. Results are cast to
// void, so a row shows whether a call gets through, not whether its answer is right. The text
// comes from a generator, and edits made by hand are lost when it is written again.
void addBundleMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The entry is taken by reference so that the rows land in the table's own entry and not in a
    // copy. The braces around each block let the next one use the name c again.
    auto& c = table.of<Cocoa::NSBundle>("NSBundle", {"NSObject"});
    // The local object is destroyed as the lambda ends, so the row exercises the destructor as
    // well. Writing ::id names the global Objective-C type whatever the using directive brings in.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSBundle made{a0, a1}; });
    // The next three constructors take a single argument each, and the declared type of a0 chooses
    // between them. An empty pointer still carries its type, so a null folder item and a null URL
    // reach different constructors.
    c.constructor("Constructor", [](const std::shared_ptr<FolderItem> & a0) { Cocoa::NSBundle made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSBundle made{a0}; });
    // A std::string parameter cannot be null, so the bad values for it are texts such as an empty
    // one, whereas the pointer parameters can be empty.
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSBundle made{a0}; });
    c.function("MainBundle", []() { (void)Cocoa::NSBundle::MainBundle(); });
    c.function("AllBundles", []() { (void)Cocoa::NSBundle::AllBundles(); });
    c.function("AllFrameworks", []() { (void)Cocoa::NSBundle::AllFrameworks(); });
    c.function("LoadFromClass", [](const std::string & a0) { (void)Cocoa::NSBundle::LoadFromClass(a0); });
    c.function("LoadFromFile", [](const std::shared_ptr<FolderItem> & a0) { (void)Cocoa::NSBundle::LoadFromFile(a0); });
    c.function("LoadFromIdentifier", [](const std::string & a0) { (void)Cocoa::NSBundle::LoadFromIdentifier(a0); });
    c.function("LoadFromPath", [](const std::string & a0) { (void)Cocoa::NSBundle::LoadFromPath(a0); });
    c.function("LoadFromURL", [](const std::shared_ptr<NSURL> & a0) { (void)Cocoa::NSBundle::LoadFromURL(a0); });
    // Load and Unload take self without const, since they are called as members that may change
    // the object. IsLoaded works through a const reference.
    c.method("Load", [](Cocoa::NSBundle& self) { (void)self.Load(); });
    c.method("Unload", [](Cocoa::NSBundle& self) { (void)self.Unload(); });
    c.method("IsLoaded", [](const Cocoa::NSBundle& self) { (void)self.IsLoaded(); });
    // The error is a reference to a pointer that is not const, so the caller must provide a real
    // variable and the member can replace what it points to. A temporary would not bind.
    c.method("LoadAndReturnError", [](Cocoa::NSBundle& self, std::shared_ptr<CoreFoundation::CFError> & a0) { (void)self.LoadAndReturnError(a0); });
    c.method("PreflightAndReturnError", [](Cocoa::NSBundle& self, std::shared_ptr<CoreFoundation::CFError> & a0) { (void)self.PreflightAndReturnError(a0); });
    c.method("LoadClass", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.LoadClass(a0); });
    c.method("PrincipalClass", [](const Cocoa::NSBundle& self) { (void)self.PrincipalClass(); });
    c.method("NSLoadedClasses", [](const Cocoa::NSBundle& self) { (void)self.NSLoadedClasses(); });
    c.method("BundleIdentifier", [](const Cocoa::NSBundle& self) { (void)self.BundleIdentifier(); });
    c.method("InfoDictionary", [](const Cocoa::NSBundle& self) { (void)self.InfoDictionary(); });
    c.method("LocalizedInfoDictionary", [](const Cocoa::NSBundle& self) { (void)self.LocalizedInfoDictionary(); });
    c.method("ObjectForInfoDictionaryKey", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.ObjectForInfoDictionaryKey(a0); });
    c.method("DevelopmentLocalization", [](const Cocoa::NSBundle& self) { (void)self.DevelopmentLocalization(); });
    c.method("Localizations", [](const Cocoa::NSBundle& self) { (void)self.Localizations(); });
    // The name PreferredLocalizations covers one instance member without arguments and two static
    // ones, taking one list and two lists. C++ allows the mix because the parameter lists differ,
    // and each overload needs its own row.
    c.method("PreferredLocalizations", [](const Cocoa::NSBundle& self) { (void)self.PreferredLocalizations(); });
    c.function("PreferredLocalizations", [](const std::vector<std::string> & a0) { (void)Cocoa::NSBundle::PreferredLocalizations(a0); });
    c.function("PreferredLocalizations", [](const std::vector<std::string> & a0, const std::vector<std::string> & a1) { (void)Cocoa::NSBundle::PreferredLocalizations(a0, a1); });
    c.method("LocalizedString", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.LocalizedString(a0, a1, a2); });
    c.method("ContextHelp", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.ContextHelp(a0); });
    c.method("ExecutableArchitectures", [](const Cocoa::NSBundle& self) { (void)self.ExecutableArchitectures(); });
    // From here the same locations are asked for in three forms: seven as paths, eight as URLs and
    // eight as files or directories. The additional one in the latter two is the App Store
    // receipt, which has no path form here.
    c.method("BundlePath", [](const Cocoa::NSBundle& self) { (void)self.BundlePath(); });
    c.method("ExecutablePath", [](const Cocoa::NSBundle& self) { (void)self.ExecutablePath(); });
    c.method("ResourcePath", [](const Cocoa::NSBundle& self) { (void)self.ResourcePath(); });
    c.method("BuiltInPlugInsPath", [](const Cocoa::NSBundle& self) { (void)self.BuiltInPlugInsPath(); });
    c.method("PrivateFrameworksPath", [](const Cocoa::NSBundle& self) { (void)self.PrivateFrameworksPath(); });
    c.method("SharedFrameworksPath", [](const Cocoa::NSBundle& self) { (void)self.SharedFrameworksPath(); });
    c.method("SharedSupportPath", [](const Cocoa::NSBundle& self) { (void)self.SharedSupportPath(); });
    c.method("BundleURL", [](const Cocoa::NSBundle& self) { (void)self.BundleURL(); });
    c.method("ExecutableURL", [](const Cocoa::NSBundle& self) { (void)self.ExecutableURL(); });
    c.method("ResourceURL", [](const Cocoa::NSBundle& self) { (void)self.ResourceURL(); });
    c.method("BuiltInPlugInsURL", [](const Cocoa::NSBundle& self) { (void)self.BuiltInPlugInsURL(); });
    c.method("PrivateFrameworksURL", [](const Cocoa::NSBundle& self) { (void)self.PrivateFrameworksURL(); });
    c.method("SharedFrameworksURL", [](const Cocoa::NSBundle& self) { (void)self.SharedFrameworksURL(); });
    c.method("SharedSupportURL", [](const Cocoa::NSBundle& self) { (void)self.SharedSupportURL(); });
    c.method("AppStoreReceiptURL", [](const Cocoa::NSBundle& self) { (void)self.AppStoreReceiptURL(); });
    c.method("BundleDirectory", [](const Cocoa::NSBundle& self) { (void)self.BundleDirectory(); });
    c.method("ExecutableFile", [](const Cocoa::NSBundle& self) { (void)self.ExecutableFile(); });
    c.method("ResourcesDirectory", [](const Cocoa::NSBundle& self) { (void)self.ResourcesDirectory(); });
    c.method("BuiltInPlugInsDirectory", [](const Cocoa::NSBundle& self) { (void)self.BuiltInPlugInsDirectory(); });
    c.method("PrivateFrameworksDirectory", [](const Cocoa::NSBundle& self) { (void)self.PrivateFrameworksDirectory(); });
    c.method("SharedFrameworksDirectory", [](const Cocoa::NSBundle& self) { (void)self.SharedFrameworksDirectory(); });
    c.method("SharedSupportDirectory", [](const Cocoa::NSBundle& self) { (void)self.SharedSupportDirectory(); });
    c.method("AppStoreReceiptDirectory", [](const Cocoa::NSBundle& self) { (void)self.AppStoreReceiptDirectory(); });
    c.method("PathForAuxiliaryExecutable", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.PathForAuxiliaryExecutable(a0); });
    c.method("PathForImageResource", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.PathForImageResource(a0); });
    c.method("PathForSoundResource", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.PathForSoundResource(a0); });
    // Three overloads share this name, with two, three and four strings. The number of parameters
    // in the lambda decides which one is called, so dropping one would silently test another
    // overload.
    c.method("PathForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.PathForResource(a0, a1); });
    c.method("PathForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.PathForResource(a0, a1, a2); });
    c.method("PathForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2, const std::string & a3) { (void)self.PathForResource(a0, a1, a2, a3); });
    // Three strings are already the parameter list of an instance overload of PathForResource. A
    // static member could not share both that name and that list, and this one goes by a name of
    // its own.
    c.function("PathForResourceInBundle", [](const std::string & a0, const std::string & a1, const std::string & a2) { (void)Cocoa::NSBundle::PathForResourceInBundle(a0, a1, a2); });
    c.method("PathsForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.PathsForResources(a0, a1); });
    c.method("PathsForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.PathsForResources(a0, a1, a2); });
    // The same holds here with two strings, which an instance overload of PathsForResources
    // already takes.
    c.function("PathsForResourcesInBundle", [](const std::string & a0, const std::string & a1) { (void)Cocoa::NSBundle::PathsForResourcesInBundle(a0, a1); });
    c.method("URLForAuxiliaryExecutable", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.URLForAuxiliaryExecutable(a0); });
    c.method("URLForImageResource", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.URLForImageResource(a0); });
    c.method("URLForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.URLForResource(a0, a1); });
    c.method("URLForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.URLForResource(a0, a1, a2); });
    // The static overload stands apart from the instance ones by its fourth parameter, the URL. It
    // is registered as a function, so no bundle object is involved.
    c.function("URLForResource", [](const std::string & a0, const std::string & a1, const std::string & a2, const std::shared_ptr<NSURL> & a3) { (void)Cocoa::NSBundle::URLForResource(a0, a1, a2, a3); });
    c.method("URLsForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.URLsForResources(a0, a1); });
    c.method("URLsForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.URLsForResources(a0, a1, a2); });
    // With three parameters this has as many as the instance overload above it. The last type
    // tells them apart: a URL here, a string there.
    c.function("URLsForResources", [](const std::string & a0, const std::string & a1, const std::shared_ptr<NSURL> & a2) { (void)Cocoa::NSBundle::URLsForResources(a0, a1, a2); });
    c.method("FileForAuxiliaryExecutable", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.FileForAuxiliaryExecutable(a0); });
    c.method("FileForImageResource", [](const Cocoa::NSBundle& self, const std::string & a0) { (void)self.FileForImageResource(a0); });
    c.method("FileForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.FileForResource(a0, a1); });
    c.method("FileForResource", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.FileForResource(a0, a1, a2); });
    // The lookups that return several files come with two and three strings, like the path and URL
    // lookups of several resources above.
    c.method("FilesForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1) { (void)self.FilesForResources(a0, a1); });
    c.method("FilesForResources", [](const Cocoa::NSBundle& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.FilesForResources(a0, a1, a2); });
  }
  {
    auto& c = table.of<Cocoa::NSFileWrapper>("NSFileWrapper", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFileWrapper made{a0, a1}; });
    // Data, dictionary and URL each have a constructor with one pointer. A bare nullptr would fit
    // the three equally well and not compile, while a typed empty pointer picks exactly one.
    c.constructor("Constructor", [](const std::shared_ptr<NSData> & a0) { Cocoa::NSFileWrapper made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSDictionary> & a0) { Cocoa::NSFileWrapper made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0) { Cocoa::NSFileWrapper made{a0}; });
    // The third argument receives an error, so it is passed as a variable the constructor can
    // write to. The braces also reject narrowing, which keeps a1 an unsigned int on its way in.
    c.constructor("Constructor", [](const std::shared_ptr<NSURL> & a0, unsigned int a1, std::shared_ptr<NSError> & a2) { Cocoa::NSFileWrapper made{a0, a1, a2}; });
    c.method("AddFileWrapper", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSFileWrapper> & a0) { (void)self.AddFileWrapper(a0); });
    c.method("AddRegularFile", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSData> & a0, const std::string & a1) { (void)self.AddRegularFile(a0, a1); });
    c.method("FileWrappers", [](const Cocoa::NSFileWrapper& self) { (void)self.FileWrappers(); });
    // The argument is a wrapper of the same class as self, so the row needs two objects: the one
    // searched and the one looked for.
    c.method("Key", [](const Cocoa::NSFileWrapper& self, const std::shared_ptr<NSFileWrapper> & a0) { (void)self.Key(a0); });
    c.method("MatchesContents", [](const Cocoa::NSFileWrapper& self, const std::shared_ptr<NSURL> & a0) { (void)self.MatchesContents(a0); });
    c.method("Read", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSURL> & a0, unsigned int a1, std::shared_ptr<NSError> & a2) { (void)self.Read(a0, a1, a2); });
    c.method("RegularFileContents", [](const Cocoa::NSFileWrapper& self) { (void)self.RegularFileContents(); });
    c.method("RemoveFileWrapper", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSFileWrapper> & a0) { (void)self.RemoveFileWrapper(a0); });
    c.method("SerializedRepresentation", [](const Cocoa::NSFileWrapper& self) { (void)self.SerializedRepresentation(); });
    c.method("SymbolicLinkURL", [](const Cocoa::NSFileWrapper& self) { (void)self.SymbolicLinkURL(); });
    // Four arguments are passed, two of them URLs of the same type. Swapping a0 and a2 would still
    // compile, so their order has to follow the member's declaration.
    c.method("Write", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSURL> & a0, unsigned int a1, const std::shared_ptr<NSURL> & a2, std::shared_ptr<NSError> & a3) { (void)self.Write(a0, a1, a2, a3); });
    // Reading and setting share a name. The reading row holds self by const reference and passes
    // nothing, while the setting row needs a self that can change and one argument.
    c.method("FileAttributes", [](const Cocoa::NSFileWrapper& self) { (void)self.FileAttributes(); });
    c.method("FileAttributes", [](Cocoa::NSFileWrapper& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.FileAttributes(a0); });
    c.method("Filename", [](const Cocoa::NSFileWrapper& self) { (void)self.Filename(); });
    c.method("Filename", [](Cocoa::NSFileWrapper& self, const std::string & a0) { (void)self.Filename(a0); });
    c.method("PreferredFilename", [](const Cocoa::NSFileWrapper& self) { (void)self.PreferredFilename(); });
    c.method("PreferredFilename", [](Cocoa::NSFileWrapper& self, const std::string & a0) { (void)self.PreferredFilename(a0); });
    // These three names begin with a small letter, and a list of expected names has to spell them
    // the same way.
    c.method("isDirectory", [](const Cocoa::NSFileWrapper& self) { (void)self.isDirectory(); });
    c.method("isRegularFile", [](const Cocoa::NSFileWrapper& self) { (void)self.isRegularFile(); });
    c.method("isSymbolicLink", [](const Cocoa::NSFileWrapper& self) { (void)self.isSymbolicLink(); });
  }
  {
    auto& c = table.of<Cocoa::NSHost>("NSHost", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSHost made{a0, a1}; });
    c.function("CurrentHost", []() { (void)Cocoa::NSHost::CurrentHost(); });
    // Nothing is compared with the answer, so the outcome does not hang on which hosts the machine
    // can resolve.
    c.function("GetByName", [](const std::string & a0) { (void)Cocoa::NSHost::GetByName(a0); });
    c.function("CreateWithName", [](const std::string & a0) { (void)Cocoa::NSHost::CreateWithName(a0); });
    c.function("GetByAddress", [](const std::string & a0) { (void)Cocoa::NSHost::GetByAddress(a0); });
    c.function("CreateWithAddress", [](const std::string & a0) { (void)Cocoa::NSHost::CreateWithAddress(a0); });
    c.method("Addresses", [](const Cocoa::NSHost& self) { (void)self.Addresses(); });
    c.method("Names", [](const Cocoa::NSHost& self) { (void)self.Names(); });
    c.method("AddressesArray", [](const Cocoa::NSHost& self) { (void)self.AddressesArray(); });
    c.method("NamesArray", [](const Cocoa::NSHost& self) { (void)self.NamesArray(); });
    c.method("Address", [](const Cocoa::NSHost& self) { (void)self.Address(); });
    c.method("LocalizedName", [](const Cocoa::NSHost& self) { (void)self.LocalizedName(); });
    c.method("Name", [](const Cocoa::NSHost& self) { (void)self.Name(); });
    // NSObject has members of this name and of the two that follow. The calls go through an NSHost
    // reference, so name lookup starts in NSHost and reaches its own versions first.
    c.method("Operator_Compare", [](const Cocoa::NSHost& self, const std::shared_ptr<NSHost> & a0) { (void)self.Operator_Compare(a0); });
    c.method("Operator_Convert", [](const Cocoa::NSHost& self) { (void)self.Operator_Convert(); });
    c.method("VariantValue", [](const Cocoa::NSHost& self) { (void)self.VariantValue(); });
  }
  {
    auto& c = table.of<Cocoa::NSFileHandle>("NSFileHandle", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSFileHandle made{a0, a1}; });
    // This differs from the constructor above only in its first parameter, a number instead of an
    // object. The typed a0 keeps the choice clear, where a literal 0 could convert to either.
    c.constructor("Constructor", [](long a0, bool a1) { Cocoa::NSFileHandle made{a0, a1}; });
    c.function("NewReadHandle", [](const std::string & a0) { (void)Cocoa::NSFileHandle::NewReadHandle(a0); });
    c.function("NewWriteHandle", [](const std::string & a0) { (void)Cocoa::NSFileHandle::NewWriteHandle(a0); });
    c.function("NewReadWriteHandle", [](const std::string & a0) { (void)Cocoa::NSFileHandle::NewReadWriteHandle(a0); });
    // This and the three standard stream functions only fetch a handle. Reading, writing and
    // closing happen in the method rows, on the object passed as self.
    c.function("Null", []() { (void)Cocoa::NSFileHandle::Null(); });
    c.function("Stdin", []() { (void)Cocoa::NSFileHandle::Stdin(); });
    c.function("Stdout", []() { (void)Cocoa::NSFileHandle::Stdout(); });
    c.function("Stderr", []() { (void)Cocoa::NSFileHandle::Stderr(); });
    c.method("AvailableData", [](Cocoa::NSFileHandle& self) { (void)self.AvailableData(); });
    // The length is a signed long, so a negative count can reach the member as it is.
    c.method("Read", [](Cocoa::NSFileHandle& self, long a0) { (void)self.Read(a0); });
    c.method("ReadAll", [](Cocoa::NSFileHandle& self) { (void)self.ReadAll(); });
    c.method("Write", [](Cocoa::NSFileHandle& self, const std::shared_ptr<NSData> & a0) { (void)self.Write(a0); });
    c.method("SeekToEndofFile", [](Cocoa::NSFileHandle& self) { (void)self.SeekToEndofFile(); });
    c.method("Synchronize", [](Cocoa::NSFileHandle& self) { (void)self.Synchronize(); });
    // The size is unsigned, so a negative number cannot arrive as such: on 64-bit macOS, -1
    // converted to this type is 18446744073709551615.
    c.method("Truncate", [](Cocoa::NSFileHandle& self, unsigned long a0) { (void)self.Truncate(a0); });
    c.method("Close", [](Cocoa::NSFileHandle& self) { (void)self.Close(); });
    c.method("FileDescriptor", [](const Cocoa::NSFileHandle& self) { (void)self.FileDescriptor(); });
    c.method("Offset", [](const Cocoa::NSFileHandle& self) { (void)self.Offset(); });
    // The setter takes an unsigned position and a self that can change. The argument is what
    // separates it from the reading overload above.
    c.method("Offset", [](Cocoa::NSFileHandle& self, unsigned long a0) { (void)self.Offset(a0); });
  }
}
