// Written by tests/native/sweep/generate-members addUrlStreamMembers CoreFoundation: every public member of the classes.
#include "tests/native/sweep/Sweep.h"
#include "tests/native/sweep/WindowInputs.h"

#include "native/corefoundation/CFURL.h"
#include "native/corefoundation/CFStream.h"
#include "native/corefoundation/CFReadStream.h"
#include "native/corefoundation/CFWriteStream.h"
#include "native/corefoundation/CFRunLoop.h"
#include "native/corefoundation/CFRunLoopSource.h"
#include "native/corefoundation/CFSocketSignature.h"
#include "native/corefoundation/CFSocket.h"

// Registers rows for eight Core Foundation wrappers in the table it is given, one block per class.
// The classes meet in their arguments: a CFURL can open a read or a write stream, a socket
// signature can yield a bound pair of both, and a run loop takes run loop sources. The rows don't
// chain those steps, however. Each lambda makes one call on what it is handed, so the inputs have
// to come ready-made from the table. The list after each class name gives its base, which is
// CFType, CFStream or, for the last two classes, nothing.
void addUrlStreamMembers(sweep::Table& table) {
  using namespace CoreFoundation;
  {
    auto& c = table.of<CoreFoundation::CFURL>("CFURL", {"CFType"});
    // Core Foundation references convert freely to const void *, so this constructor accepts a
    // pointer to any kind of object and its type says nothing about whether that object really is
    // a URL.
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFURL made{a0, a1}; });
    c.constructor("Constructor", [](const CoreFoundation::CFURL * a0, const std::string & a1) { CoreFoundation::CFURL made{a0, a1}; });
    // The const char * form is not redundant beside the std::string one. A C string turns into
    // bool by a built-in conversion but into std::string only by a user-defined one, so without
    // this overload a call with a CFURL pointer and a literal would be ambiguous between the
    // constructor taking const void * and bool and the one taking std::string.
    c.constructor("Constructor", [](const CoreFoundation::CFURL * a0, const char * a1) { CoreFoundation::CFURL made{a0, a1}; });
    c.constructor("Constructor", [](const std::string & a0) { CoreFoundation::CFURL made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<FolderItem> & a0, bool a1) { CoreFoundation::CFURL made{a0, a1}; });
    c.method("Event_VariantValue", [](const CoreFoundation::CFURL& self) { (void)self.Event_VariantValue(); });
    c.method("AbsoluteURL", [](const CoreFoundation::CFURL& self) { (void)self.AbsoluteURL(); });
    c.method("AppendComponent", [](const CoreFoundation::CFURL& self, const std::string & a0, bool a1) { (void)self.AppendComponent(a0, a1); });
    c.method("HostName", [](const CoreFoundation::CFURL& self) { (void)self.HostName(); });
    c.method("IsDecomposable", [](const CoreFoundation::CFURL& self) { (void)self.IsDecomposable(); });
    c.method("NetLocation", [](const CoreFoundation::CFURL& self) { (void)self.NetLocation(); });
    c.method("Password", [](const CoreFoundation::CFURL& self) { (void)self.Password(); });
    // Two overloads, chosen by argument count. The second takes a bool by non-const reference, so
    // it needs a variable that the call can write to, and a literal true or false would not
    // compile there.
    c.method("Path", [](const CoreFoundation::CFURL& self, bool a0) { (void)self.Path(a0); });
    c.method("Path", [](const CoreFoundation::CFURL& self, bool a0, bool & a1) { (void)self.Path(a0, a1); });
    c.method("Port", [](const CoreFoundation::CFURL& self) { (void)self.Port(); });
    c.method("QueryString", [](const CoreFoundation::CFURL& self, const std::string & a0) { (void)self.QueryString(a0); });
    // The only CFURL row with a mutable self. The other methods of this class are called through a
    // const reference, so this is the one that may change the object it is called on.
    c.method("ResolveAlias", [](CoreFoundation::CFURL& self, unsigned int a0) { (void)self.ResolveAlias(a0); });
    c.method("Scheme", [](const CoreFoundation::CFURL& self) { (void)self.Scheme(); });
    c.method("UserName", [](const CoreFoundation::CFURL& self) { (void)self.UserName(); });
    // Event_ClassID is reached through an object and ClassID through the class, so only the second
    // can be called when no instance could be made. The stream and run loop classes below repeat
    // this pair.
    c.method("Event_ClassID", [](const CoreFoundation::CFURL& self) { (void)self.Event_ClassID(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFURL::ClassID(); });
    // An FSRef is an opaque record of 80 bytes, passed here as raw bytes in a MemoryBlock. The
    // length belongs to the value and not to the type, so a block of any other size compiles just
    // as well.
    c.function("CreateFromFSRef", [](const std::shared_ptr<MemoryBlock> & a0) { (void)CoreFoundation::CFURL::CreateFromFSRef(a0); });
    // This function and the next have identical signatures but expect different path styles: HFS
    // paths separate their parts with colons, as in Disk:Folder:File, and POSIX paths with
    // slashes, as in /Folder/File. Swapping the two calls would still compile.
    c.function("CreateFromHFSPath", [](const std::string & a0, bool a1) { (void)CoreFoundation::CFURL::CreateFromHFSPath(a0, a1); });
    c.function("CreateFromPOSIXPath", [](const std::string & a0, bool a1) { (void)CoreFoundation::CFURL::CreateFromPOSIXPath(a0, a1); });
    c.function("CreateBookmarkData", [](const std::shared_ptr<FolderItem> & a0, unsigned int a1, const std::vector<std::string> & a2, const std::shared_ptr<FolderItem> & a3) { (void)CoreFoundation::CFURL::CreateBookmarkData(a0, a1, a2, a3); });
    c.function("CreateBookmarkDataFromFile", [](const std::shared_ptr<FolderItem> & a0) { (void)CoreFoundation::CFURL::CreateBookmarkDataFromFile(a0); });
    // Here the second argument is a bool the call can write to, which makes five arguments in all.
    // The next row leaves it out and passes the other four in the same order, for callers with no
    // use for that value.
    c.function("CreateByResolvingBookmarkData", [](const std::shared_ptr<CFData> & a0, bool & a1, unsigned int a2, const std::vector<std::string> & a3, const std::shared_ptr<FolderItem> & a4) { (void)CoreFoundation::CFURL::CreateByResolvingBookmarkData(a0, a1, a2, a3, a4); });
    c.function("CreateByResolvingBookmarkData", [](const std::shared_ptr<CFData> & a0, unsigned int a1, const std::vector<std::string> & a2, const std::shared_ptr<FolderItem> & a3) { (void)CoreFoundation::CFURL::CreateByResolvingBookmarkData(a0, a1, a2, a3); });
    // From here to Item the methods are const and take no arguments, so the only thing that can
    // vary between calls to one of them is the CFURL the table hands in.
    c.method("AttributeModificationDate", [](const CoreFoundation::CFURL& self) { (void)self.AttributeModificationDate(); });
    c.method("ContentAccessDate", [](const CoreFoundation::CFURL& self) { (void)self.ContentAccessDate(); });
    c.method("ContentModificationDate", [](const CoreFoundation::CFURL& self) { (void)self.ContentModificationDate(); });
    c.method("CreationDate", [](const CoreFoundation::CFURL& self) { (void)self.CreationDate(); });
    c.method("FileSize", [](const CoreFoundation::CFURL& self) { (void)self.FileSize(); });
    c.method("HardLinkCount", [](const CoreFoundation::CFURL& self) { (void)self.HardLinkCount(); });
    c.method("HasHiddenExtension", [](const CoreFoundation::CFURL& self) { (void)self.HasHiddenExtension(); });
    c.method("IsAlias", [](const CoreFoundation::CFURL& self) { (void)self.IsAlias(); });
    c.method("IsDirectory", [](const CoreFoundation::CFURL& self) { (void)self.IsDirectory(); });
    c.method("IsExecutable", [](const CoreFoundation::CFURL& self) { (void)self.IsExecutable(); });
    c.method("IsHidden", [](const CoreFoundation::CFURL& self) { (void)self.IsHidden(); });
    c.method("IsMountTrigger", [](const CoreFoundation::CFURL& self) { (void)self.IsMountTrigger(); });
    c.method("IsPackage", [](const CoreFoundation::CFURL& self) { (void)self.IsPackage(); });
    c.method("IsReadable", [](const CoreFoundation::CFURL& self) { (void)self.IsReadable(); });
    c.method("IsRegularFile", [](const CoreFoundation::CFURL& self) { (void)self.IsRegularFile(); });
    c.method("IsSymbolicLink", [](const CoreFoundation::CFURL& self) { (void)self.IsSymbolicLink(); });
    c.method("IsSystemImmutable", [](const CoreFoundation::CFURL& self) { (void)self.IsSystemImmutable(); });
    c.method("IsUserImmutable", [](const CoreFoundation::CFURL& self) { (void)self.IsUserImmutable(); });
    c.method("IsVolume", [](const CoreFoundation::CFURL& self) { (void)self.IsVolume(); });
    c.method("IsWritable", [](const CoreFoundation::CFURL& self) { (void)self.IsWritable(); });
    c.method("LabelNumber", [](const CoreFoundation::CFURL& self) { (void)self.LabelNumber(); });
    c.method("LocalizedLabel", [](const CoreFoundation::CFURL& self) { (void)self.LocalizedLabel(); });
    c.method("LocalizedName", [](const CoreFoundation::CFURL& self) { (void)self.LocalizedName(); });
    c.method("LocalizedTypeDescription", [](const CoreFoundation::CFURL& self) { (void)self.LocalizedTypeDescription(); });
    c.method("Name", [](const CoreFoundation::CFURL& self) { (void)self.Name(); });
    c.method("ParentDirectoryURL", [](const CoreFoundation::CFURL& self) { (void)self.ParentDirectoryURL(); });
    c.method("TotalFileAllocatedSize", [](const CoreFoundation::CFURL& self) { (void)self.TotalFileAllocatedSize(); });
    c.method("TypeIdentifier", [](const CoreFoundation::CFURL& self) { (void)self.TypeIdentifier(); });
    c.method("VolumeURL", [](const CoreFoundation::CFURL& self) { (void)self.VolumeURL(); });
    c.method("Exists", [](const CoreFoundation::CFURL& self) { (void)self.Exists(); });
    c.method("BaseURL", [](const CoreFoundation::CFURL& self) { (void)self.BaseURL(); });
    c.method("RelativeURL", [](const CoreFoundation::CFURL& self) { (void)self.RelativeURL(); });
    c.method("StringValue", [](const CoreFoundation::CFURL& self) { (void)self.StringValue(); });
    c.method("Item", [](const CoreFoundation::CFURL& self) { (void)self.Item(); });
  }
  {
    // This block has no constructor row. The read and write stream classes below name CFStream as
    // their base and bring four constructors each.
    auto& c = table.of<CoreFoundation::CFStream>("CFStream", {"CFType"});
    // Close comes before Open, and no row does both, so the state a stream is in depends on the
    // object supplied and not on the row above. Core Foundation doesn't let a closed stream be
    // opened again, which matters if one object were to serve several rows.
    c.method("Close", [](CoreFoundation::CFStream& self) { (void)self.Close(); });
    c.method("GetProperty", [](const CoreFoundation::CFStream& self, const std::string & a0) { (void)self.GetProperty(a0); });
    c.method("Open", [](CoreFoundation::CFStream& self) { (void)self.Open(); });
    c.method("SetProperty", [](CoreFoundation::CFStream& self, const std::string & a0, const std::shared_ptr<CFType> & a1) { (void)self.SetProperty(a0, a1); });
    c.method("Status", [](const CoreFoundation::CFStream& self) { (void)self.Status(); });
    c.method("HadError", [](const CoreFoundation::CFStream& self) { (void)self.HadError(); });
    c.method("IsAtEnd", [](const CoreFoundation::CFStream& self) { (void)self.IsAtEnd(); });
    c.method("IsOpen", [](const CoreFoundation::CFStream& self) { (void)self.IsOpen(); });
    // The property keys are static functions and not constants, so reading one is a call that can
    // fail by itself. That is why each has a row although it takes no input.
    c.function("kPropertyAppendToFile", []() { (void)CoreFoundation::CFStream::kPropertyAppendToFile(); });
    c.function("kPropertyDataWritten", []() { (void)CoreFoundation::CFStream::kPropertyDataWritten(); });
    c.function("kPropertyFileCurrentOffset", []() { (void)CoreFoundation::CFStream::kPropertyFileCurrentOffset(); });
    c.function("kPropertySocketNativeHandle", []() { (void)CoreFoundation::CFStream::kPropertySocketNativeHandle(); });
    c.function("kPropertySocketRemoteHostName", []() { (void)CoreFoundation::CFStream::kPropertySocketRemoteHostName(); });
    c.function("kPropertySocketRemotePortNumber", []() { (void)CoreFoundation::CFStream::kPropertySocketRemotePortNumber(); });
    // Both streams come back through shared_ptr references, so the caller has to own two variables
    // before the call. The port is a long, far wider than the 16 bits of a TCP port: 65535 is the
    // last real port, and 65536 is still a legal a1.
    c.function("NewBoundPairFromHostAddress", [](const std::string & a0, long a1, std::shared_ptr<CFReadStream> & a2, std::shared_ptr<CFWriteStream> & a3) { (void)CoreFoundation::CFStream::NewBoundPairFromHostAddress(a0, a1, a2, a3); });
    c.function("NewBoundPairFromNativeSocket", [](CoreFoundation::CFSocketNativeHandle a0, std::shared_ptr<CFReadStream> & a1, std::shared_ptr<CFWriteStream> & a2) { (void)CoreFoundation::CFStream::NewBoundPairFromNativeSocket(a0, a1, a2); });
    // The signature type is written with its namespace because the C library has a global struct
    // of the same name. After the using directive the bare name would be ambiguous, while
    // CFReadStream and CFWriteStream have no such twin and can stay short.
    c.function("NewBoundPairFromSocket", [](const std::shared_ptr<CoreFoundation::CFSocketSignature> & a0, std::shared_ptr<CFReadStream> & a1, std::shared_ptr<CFWriteStream> & a2) { (void)CoreFoundation::CFStream::NewBoundPairFromSocket(a0, a1, a2); });
  }
  {
    auto& c = table.of<CoreFoundation::CFReadStream>("CFReadStream", {"CFStream"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFReadStream made{a0, a1}; });
    c.constructor("Constructor", [](CoreFoundation::CFSocketNativeHandle a0) { CoreFoundation::CFReadStream made{a0}; });
    // The URL comes as a raw pointer, so unlike a reference it can be null, and the signature
    // hands over no ownership. The URL has to stay alive at least until the constructor returns.
    c.constructor("Constructor", [](const CoreFoundation::CFURL * a0) { CoreFoundation::CFReadStream made{a0}; });
    c.constructor("Constructor", [](const std::shared_ptr<MemoryBlock> & a0) { CoreFoundation::CFReadStream made{a0}; });
    // The four rows from here to SetProperty repeat names from the CFStream block, but self has
    // the derived type. Where the derived class declares its own version, that is the one found
    // first, so these calls can run different code from the rows above.
    c.method("Close", [](CoreFoundation::CFReadStream& self) { (void)self.Close(); });
    c.method("GetProperty", [](const CoreFoundation::CFReadStream& self, const std::string & a0) { (void)self.GetProperty(a0); });
    c.method("Open", [](CoreFoundation::CFReadStream& self) { (void)self.Open(); });
    c.method("SetProperty", [](CoreFoundation::CFReadStream& self, const std::string & a0, const std::shared_ptr<CFType> & a1) { (void)self.SetProperty(a0, a1); });
    c.method("HasDataAvailable", [](const CoreFoundation::CFReadStream& self) { (void)self.HasDataAvailable(); });
    // The count is signed, so zero and negative values are valid inputs as far as the type goes.
    // The second argument is a non-const string reference, which the call can fill or replace.
    c.method("Read", [](CoreFoundation::CFReadStream& self, long a0, std::string & a1) { (void)self.Read(a0, a1); });
    c.method("Event_ClassID", [](const CoreFoundation::CFReadStream& self) { (void)self.Event_ClassID(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFReadStream::ClassID(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFWriteStream>("CFWriteStream", {"CFStream"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFWriteStream made{a0, a1}; });
    c.constructor("Constructor", [](CoreFoundation::CFSocketNativeHandle a0) { CoreFoundation::CFWriteStream made{a0}; });
    // A CFURL pointer also converts to const void *, so both constructors that take a pointer and
    // a bool would accept it. The exact match wins: a0 declared as a CFURL pointer selects this
    // one even when it is null, and a0 declared as const void * selects the first.
    c.constructor("Constructor", [](const CoreFoundation::CFURL * a0, bool a1) { CoreFoundation::CFWriteStream made{a0, a1}; });
    c.constructor("Constructor", [](const std::shared_ptr<MemoryBlock> & a0) { CoreFoundation::CFWriteStream made{a0}; });
    c.method("Close", [](CoreFoundation::CFWriteStream& self) { (void)self.Close(); });
    c.method("GetProperty", [](const CoreFoundation::CFWriteStream& self, const std::string & a0) { (void)self.GetProperty(a0); });
    c.method("Open", [](CoreFoundation::CFWriteStream& self) { (void)self.Open(); });
    c.method("SetProperty", [](CoreFoundation::CFWriteStream& self, const std::string & a0, const std::shared_ptr<CFType> & a1) { (void)self.SetProperty(a0, a1); });
    c.method("IsReady", [](const CoreFoundation::CFWriteStream& self) { (void)self.IsReady(); });
    // Unlike Read, this takes no count. A std::string carries its own length, so zero bytes inside
    // it are part of the data and don't mark its end.
    c.method("Write", [](CoreFoundation::CFWriteStream& self, const std::string & a0) { (void)self.Write(a0); });
    c.method("Event_ClassID", [](const CoreFoundation::CFWriteStream& self) { (void)self.Event_ClassID(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFWriteStream::ClassID(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFRunLoop>("CFRunLoop", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFRunLoop made{a0, a1}; });
    // Sources are passed as raw pointers here and in the next two rows, so null is a possible
    // input to each. Adding and removing need a mutable run loop, while asking whether it contains
    // a source works on a const one.
    c.method("AddSource", [](CoreFoundation::CFRunLoop& self, const CoreFoundation::CFRunLoopSource * a0) { (void)self.AddSource(a0); });
    c.method("ContainsSource", [](const CoreFoundation::CFRunLoop& self, const CoreFoundation::CFRunLoopSource * a0) { (void)self.ContainsSource(a0); });
    c.method("RemoveSource", [](CoreFoundation::CFRunLoop& self, const CoreFoundation::CFRunLoopSource * a0) { (void)self.RemoveSource(a0); });
    c.method("Event_ClassID", [](const CoreFoundation::CFRunLoop& self) { (void)self.Event_ClassID(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFRunLoop::ClassID(); });
    // In Core Foundation the current run loop is that of the calling thread, so the thread a row
    // runs on decides what comes back. On the main thread it is the same loop that Main gives.
    c.function("Current", []() { (void)CoreFoundation::CFRunLoop::Current(); });
    c.function("Main", []() { (void)CoreFoundation::CFRunLoop::Main(); });
    c.function("DefaultMode", []() { (void)CoreFoundation::CFRunLoop::DefaultMode(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFRunLoopSource>("CFRunLoopSource", {"CFType"});
    c.constructor("Constructor", [](const void * a0, bool a1) { CoreFoundation::CFRunLoopSource made{a0, a1}; });
    c.method("Event_ClassID", [](const CoreFoundation::CFRunLoopSource& self) { (void)self.Event_ClassID(); });
    c.function("ClassID", []() { (void)CoreFoundation::CFRunLoopSource::ClassID(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFSocketSignature>("CFSocketSignature", {});
    // The empty braces are needed: with round brackets the statement would declare a function
    // called made and construct nothing.
    c.constructor("Constructor", []() { CoreFoundation::CFSocketSignature made{}; });
    // The first three arguments are all long, so the compiler can't notice if two of them are
    // swapped. The matching fields of the C struct have 32 bits, which makes 2147483648 a legal
    // argument here that is one past what such a field can hold.
    c.constructor("Constructor", [](long a0, long a1, long a2, const std::shared_ptr<CFData> & a3) { CoreFoundation::CFSocketSignature made{a0, a1, a2, a3}; });
    // Takes the global C struct, not the wrapper, and the leading :: is what selects it. Without
    // it the name would be ambiguous, and with the CoreFoundation prefix this would become a
    // constructor call on a pointer to the wrapper itself.
    c.constructor("Constructor", [](const ::CFSocketSignature * a0) { CoreFoundation::CFSocketSignature made{a0}; });
    c.constructor("Constructor", [](const std::string & a0) { CoreFoundation::CFSocketSignature made{a0}; });
    c.method("Reference", [](const CoreFoundation::CFSocketSignature& self) { (void)self.Reference(); });
    c.method("protocolFamily", [](const CoreFoundation::CFSocketSignature& self) { (void)self.protocolFamily(); });
    c.method("socketType", [](const CoreFoundation::CFSocketSignature& self) { (void)self.socketType(); });
    c.method("protocol", [](const CoreFoundation::CFSocketSignature& self) { (void)self.protocol(); });
    c.method("address", [](const CoreFoundation::CFSocketSignature& self) { (void)self.address(); });
  }
  {
    auto& c = table.of<CoreFoundation::CFSocket>("CFSocket", {});
    // A static call, so no socket object is needed, and the path is the only input. A Unix socket
    // address on macOS has 104 bytes for its path, so 103 characters and a closing zero fill it
    // exactly.
    c.function("UnixDomainAddress", [](const std::string & a0) { (void)CoreFoundation::CFSocket::UnixDomainAddress(a0); });
  }
}
