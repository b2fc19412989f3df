// Every public member of the wrappers of Core Foundation URLs, streams, run loops and socket
// signatures, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"
#include "tests/native/sweep/WindowInputs.h"

#include <gtest/gtest.h>

// Runs the sweep over the Core Foundation URL, stream, run loop and socket wrappers. The test
// fills a local table through the function declared here, adds the member names it expects for
// each class, and then hands the table to the runner. The declaration stays at global scope
// because moving it into the unnamed namespace would give it internal linkage, and it would no
// longer name the externally linked function.
void addUrlStreamMembers(sweep::Table& table);

namespace {

TEST(Sweep, UrlsStreamsAndRunLoops) {
  sweep::Table table;
  addUrlStreamMembers(table);
  table.rowsPerChild(12);
  // Names stand once per list whatever their number of overloads, and run in ASCII order, so
  // capitals come before lowercase: in CFStream, Status precedes kPropertyAppendToFile.
  table.expect("CFURL", {"AbsoluteURL", "AppendComponent", "AttributeModificationDate", "BaseURL", "ClassID", "Constructor", "ContentAccessDate", "ContentModificationDate", "CreateBookmarkData", "CreateBookmarkDataFromFile", "CreateByResolvingBookmarkData", "CreateFromFSRef", "CreateFromHFSPath", "CreateFromPOSIXPath", "CreationDate", "Event_ClassID", "Event_VariantValue", "Exists", "FileSize", "HardLinkCount", "HasHiddenExtension", "HostName", "IsAlias", "IsDecomposable", "IsDirectory", "IsExecutable", "IsHidden", "IsMountTrigger", "IsPackage", "IsReadable", "IsRegularFile", "IsSymbolicLink", "IsSystemImmutable", "IsUserImmutable", "IsVolume", "IsWritable", "Item", "LabelNumber", "LocalizedLabel", "LocalizedName", "LocalizedTypeDescription", "Name", "NetLocation", "ParentDirectoryURL", "Password", "Path", "Port", "QueryString", "RelativeURL", "ResolveAlias", "Scheme", "StringValue", "TotalFileAllocatedSize", "TypeIdentifier", "UserName", "VolumeURL"});
  table.expect("CFStream", {"Close", "GetProperty", "HadError", "IsAtEnd", "IsOpen", "NewBoundPairFromHostAddress", "NewBoundPairFromNativeSocket", "NewBoundPairFromSocket", "Open", "SetProperty", "Status", "kPropertyAppendToFile", "kPropertyDataWritten", "kPropertyFileCurrentOffset", "kPropertySocketNativeHandle", "kPropertySocketRemoteHostName", "kPropertySocketRemotePortNumber"});
  table.expect("CFReadStream", {"ClassID", "Close", "Constructor", "GetProperty", "HadError", "HasDataAvailable", "IsAtEnd", "IsOpen", "Open", "Read", "SetProperty", "Status"});
  table.expect("CFWriteStream", {"ClassID", "Close", "Constructor", "GetProperty", "HadError", "IsAtEnd", "IsOpen", "IsReady", "Open", "SetProperty", "Status", "Write"});
  table.expect("CFRunLoop", {"AddSource", "ClassID", "ContainsSource", "Current", "DefaultMode", "Main", "RemoveSource"});
  table.expect("CFRunLoopSource", {"ClassID"});
  table.expect("CFSocketSignature", {"Constructor", "Reference", "address", "protocol", "protocolFamily", "socketType"});
  table.expect("CFSocket", {"UnixDomainAddress"});
  // Comes last because the runner must receive a table that already holds its rows, the child
  // setting and the expected names.
  sweep::runAndRecord(table);
}

}  // namespace
