// Every member sent to a real object: the test main fails a test for any selector the receiver
// does not answer and for any message sent with other types than the answering method declares.
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSWorkspace.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFURL.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/system/NSBundle.h"
#include "native/foundation/NSFileHandle.h"
#include "native/system/NSFileWrapper.h"
#include "native/system/NSHost.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSPrinter.h"
#include "native/system/NSRunningApplication.h"
#include "native/system/NSUserDefaults.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"
#include "tests/native/system/PasteboardServer.h"
#include "tests/support/BorrowedCall.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

namespace {

using namespace Cocoa;
using Calls = std::vector<std::pair<const char*, testing_support::BorrowedCall>>;

// Runs the calls in list order, which matters because some entries read what an earlier one
// stored. The trace adds the entry's name to a failure, and EXPECT_NO_THROW records an exception
// and lets the loop go on to the next entry. The calls finish before this function returns, so
// lambdas that capture a test's locals by reference find them alive.
void sendEach(const Calls& calls) {
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(call());
  }
}

// Creates sample.txt with the content "sample" in the named sandbox folder. Callers pass different
// folder names, so their files stay apart. The temporary stream closes at the end of its
// statement, before the path is handed out.
std::filesystem::path sampleFile(const std::string& folder) {
  const auto path = testing_support::Sandbox::current().makeFolder(folder) / "sample.txt";
  std::ofstream(path) << "sample";
  return path;
}

TEST(MemberTableTest, BundleMembers) {
  auto main = NSBundle::MainBundle();
  // A fatal check, since nearly the whole list below dereferences main.
  ASSERT_NE(main, nullptr);
  // Receives the error of PreflightAndReturnError. Its value is not examined, because a bundle may
  // report one without the message itself being wrong.
  std::shared_ptr<CoreFoundation::CFError> error;
  // Sending the message is the point, so results are mostly dropped. Two entries check more:
  // loading by main's own path and by its directory must lead back to the same underlying object,
  // seen by equal Ids. Names such as "no.such.bundle" and "tool" keep the lookups harmless when
  // nothing matches. Unload is sent to a separate bundle made from the sandbox root, since sending
  // it to main would ask the running program to unload its own code.
  sendEach({
      {"AllBundles", [] { NSBundle::AllBundles(); }},
      {"AllFrameworks", [] { NSBundle::AllFrameworks(); }},
      {"LoadFromClass", [] { NSBundle::LoadFromClass("NSObject"); }},
      {"LoadFromIdentifier", [] { NSBundle::LoadFromIdentifier("no.such.bundle"); }},
      {"LoadFromURL", [&] { NSBundle::LoadFromURL(main->BundleURL()); }},
      {"LoadFromPath", [&] { EXPECT_EQ(NSBundle::LoadFromPath(main->BundlePath())->Id(), main->Id()); }},
      {"LoadFromFile", [&] { EXPECT_EQ(NSBundle::LoadFromFile(main->BundleDirectory())->Id(), main->Id()); }},
      {"IsLoaded", [&] { main->IsLoaded(); }},
      {"PreflightAndReturnError", [&] { main->PreflightAndReturnError(error); }},
      {"LoadClass", [&] { main->LoadClass("NSObject"); }},
      {"PrincipalClass", [&] { main->PrincipalClass(); }},
      {"NSLoadedClasses", [&] { main->NSLoadedClasses(); }},
      {"InfoDictionary", [&] { main->InfoDictionary(); }},
      {"LocalizedInfoDictionary", [&] { main->LocalizedInfoDictionary(); }},
      {"Localizations", [&] { main->Localizations(); }},
      {"PreferredLocalizations", [&] { main->PreferredLocalizations(); }},
      {"PreferredLocalizations list", [] { NSBundle::PreferredLocalizations({"English", "German"}, {"German"}); }},
      {"ContextHelp", [&] { main->ContextHelp("key"); }},
      {"ExecutableArchitectures", [&] { main->ExecutableArchitectures(); }},
      {"ExecutablePath", [&] { main->ExecutablePath(); }},
      {"BuiltInPlugInsPath", [&] { main->BuiltInPlugInsPath(); }},
      {"PrivateFrameworksPath", [&] { main->PrivateFrameworksPath(); }},
      {"SharedFrameworksPath", [&] { main->SharedFrameworksPath(); }},
      {"SharedSupportPath", [&] { main->SharedSupportPath(); }},
      {"ExecutableURL", [&] { main->ExecutableURL(); }},
      {"ResourceURL", [&] { main->ResourceURL(); }},
      {"BuiltInPlugInsURL", [&] { main->BuiltInPlugInsURL(); }},
      {"PrivateFrameworksURL", [&] { main->PrivateFrameworksURL(); }},
      {"SharedFrameworksURL", [&] { main->SharedFrameworksURL(); }},
      {"SharedSupportURL", [&] { main->SharedSupportURL(); }},
      {"AppStoreReceiptURL", [&] { main->AppStoreReceiptURL(); }},
      {"ExecutableFile", [&] { main->ExecutableFile(); }},
      {"BuiltInPlugInsDirectory", [&] { main->BuiltInPlugInsDirectory(); }},
      {"PrivateFrameworksDirectory", [&] { main->PrivateFrameworksDirectory(); }},
      {"SharedFrameworksDirectory", [&] { main->SharedFrameworksDirectory(); }},
      {"SharedSupportDirectory", [&] { main->SharedSupportDirectory(); }},
      {"AppStoreReceiptDirectory", [&] { main->AppStoreReceiptDirectory(); }},
      {"PathForAuxiliaryExecutable", [&] { main->PathForAuxiliaryExecutable("tool"); }},
      {"PathForImageResource", [&] { main->PathForImageResource("image"); }},
      {"PathForSoundResource", [&] { main->PathForSoundResource("sound"); }},
      {"PathsForResourcesInBundle", [&] { NSBundle::PathsForResourcesInBundle("txt", main->BundlePath()); }},
      {"URLForAuxiliaryExecutable", [&] { main->URLForAuxiliaryExecutable("tool"); }},
      {"URLForImageResource", [&] { main->URLForImageResource("image"); }},
      {"URLsForResources localized", [&] { main->URLsForResources("txt", "", "English"); }},
      {"FileForAuxiliaryExecutable", [&] { main->FileForAuxiliaryExecutable("tool"); }},
      {"FileForImageResource", [&] { main->FileForImageResource("image"); }},
      {"FilesForResources localized", [&] { main->FilesForResources("txt", "", "English"); }},
      {"Unload", [&] { NSBundle(testing_support::Sandbox::current().root().string()).Unload(); }},
  });
}

// Three receivers share one list, so a label can occur twice: LocalizedName is sent to the host
// and to the running application. A failure trace with that label fits either of them.
TEST(MemberTableTest, HostApplicationAndDefaultsMembers) {
  auto host = NSHost::CurrentHost();
  auto current = NSRunningApplication::CurrentApplication();
  auto defaults = NSUserDefaults::StandardUserDefaults();
  ASSERT_NE(current, nullptr);
  // Order matters for the defaults entries. DataValue with two arguments stores under
  // "members.data", and the entry after it reads the same key with the one-argument overload;
  // URLValue works the same way. Moving a read in front of its write would leave it without the
  // value. The "members." prefix keeps these keys apart from other settings.
  sendEach({
      {"CreateWithName", [] { NSHost::CreateWithName("localhost"); }},
      {"CreateWithAddress", [] { NSHost::CreateWithAddress("127.0.0.1"); }},
      {"AddressesArray", [&] { host->AddressesArray(); }},
      {"NamesArray", [&] { host->NamesArray(); }},
      {"LocalizedName", [&] { host->LocalizedName(); }},
      {"Name", [&] { host->Name(); }},
      {"VariantValue", [&] { host->VariantValue(); }},
      {"ActivationPolicy", [&] { current->ActivationPolicy(); }},
      {"Active", [&] { current->Active(); }},
      {"BundleIdentifier", [&] { current->BundleIdentifier(); }},
      {"BundleURL", [&] { current->BundleURL(); }},
      {"ExecutableArchitecture", [&] { current->ExecutableArchitecture(); }},
      {"FinishedLaunching", [&] { current->FinishedLaunching(); }},
      {"Hidden", [&] { current->Hidden(); }},
      {"Icon", [&] { current->Icon(); }},
      {"LocalizedName", [&] { current->LocalizedName(); }},
      {"OwnsMenuBar", [&] { current->OwnsMenuBar(); }},
      {"Operator_Convert", [&] { current->Operator_Convert(); }},
      {"RunningApplications", [] { NSWorkspace::RunningApplications(); }},
      {"FrontmostApplication", [] { NSWorkspace::FrontmostApplication(); }},
      {"ArrayValue", [&] { defaults->ArrayValue("members.array", NSArray::CreateWithObject(std::make_shared<NSString>("x"))); }},
      {"DataValue", [&] { defaults->DataValue("members.data", std::make_shared<NSData>(std::string("x"))); }},
      {"DataValue get", [&] { defaults->DataValue("members.data"); }},
      {"DictionaryValue", [&] { defaults->DictionaryValue("members.dictionary"); }},
      {"ObjectIsForcedForKey", [&] { defaults->ObjectIsForcedForKey("members.data"); }},
      {"RegisterDefaults", [&] { defaults->RegisterDefaults(NSDictionary::Create()); }},
      {"URLValue", [&] { defaults->URLValue("members.url", std::make_shared<NSURL>(std::string("https://example.org/"))); }},
      {"URLValue get", [&] {
         auto url = defaults->URLValue("members.url");
         // ASSERT_NE returns from this lambda alone, so a null URL skips the dereference below
         // while the remaining entries are still sent.
         ASSERT_NE(url, nullptr);
         // The text must survive the round trip through the defaults unchanged, including the
         // final slash.
         EXPECT_EQ(url->absoluteString(), "https://example.org/");
       }},
      {"Synchronize", [&] { defaults->Synchronize(); }},
      {"DictionaryRepresentation", [&] { defaults->DictionaryRepresentation(); }},
  });
}

// Not sent: the members that open files, URLs or applications with the user's programs or show
// them in the file manager (OpenFile, OpenURL, LaunchApplication, SelectFile, RevealFiles,
// RevealFileURLs) start programs outside the test.
TEST(MemberTableTest, WorkspaceFileAndPrinterMembers) {
  // One small file serves all the entries that need a path. It is wrapped as an NSURL or a CFURL
  // where the member asks for that type.
  const auto file = std::make_shared<FolderItem>(sampleFile("members-workspace"));
  // Output variables for FileInfo and FileSystemInfo, passed by reference. They live outside the
  // list because the lambdas capture them, and their contents are not compared with anything,
  // since they depend on the machine.
  std::string application, type, description, fileSystem;
  // Started at false so that they hold a defined value even if a call leaves them untouched.
  bool removable = false, writable = false, unmountable = false;
  // UnmountAndEjectDevice is given an ordinary file, not a volume, so a failure is expected to
  // arrive here as an error object and not as an exception.
  std::shared_ptr<NSError> error;
  // The lookups use names meant to match no application or bundle, which still sends the message.
  // Asking which application would open the file does not start it. IconForFiles gets the same
  // file twice, so a list with duplicates is covered too. Some entries join two calls with the
  // comma operator, which runs them from left to right.
  sendEach({
      {"SharedWorkspace", [] { ASSERT_NE(NSWorkspace::SharedWorkspace(), nullptr); }},
      {"ApplicationFile", [] { NSWorkspace::ApplicationFile("no-such-application"); }},
      {"BundleFile", [] { NSWorkspace::BundleFile("no.such.bundle"); }},
      {"ApplicationURL", [] { NSWorkspace::ApplicationURL("no.such.bundle"); }},
      {"URLForApplicationWithBundleIdentifier", [] { NSWorkspace::URLForApplicationWithBundleIdentifier("no.such.bundle"); }},
      {"ApplicationURLForFileURL", [&] { NSWorkspace::ApplicationURLForFileURL(std::make_shared<NSURL>(file)); }},
      {"URLForAppToOpenURL", [&] { NSWorkspace::URLForAppToOpenURL(std::make_shared<CoreFoundation::CFURL>(file, false)); }},
      {"IconForFile", [&] { NSWorkspace::IconForFile(file); }},
      {"IconForFiles", [&] { NSWorkspace::IconForFiles({file, file}); }},
      {"FileTypeIcon", [] { NSWorkspace::FileTypeIcon("txt"); }},
      {"FileInfo", [&] { NSWorkspace::FileInfo(file, application, type); }},
      {"FileSystemInfo", [&] { NSWorkspace::FileSystemInfo(file, removable, writable, unmountable, description, fileSystem); }},
      {"IsFilePackage", [&] { NSWorkspace::IsFilePackage(file); }},
      {"FinderLabels", [] { NSWorkspace::FinderLabels(); }},
      {"FinderLabelColors", [] { NSWorkspace::FinderLabelColors(); }},
      {"DesktopImageURL", [] { NSWorkspace::DesktopImageURL(nullptr); }},
      {"UnmountAndEjectDevice", [&] { NSWorkspace::UnmountAndEjectDevice(std::make_shared<NSURL>(file), error); }},
      {"File types", [] { NSWorkspace::NSPlainFileType(), NSWorkspace::NSDirectoryFileType(); }},
      {"Operations", [] { NSWorkspace::NSWorkspaceDecompressOperation(), NSWorkspace::NSWorkspaceLinkOperation(); }},
      {"PrinterNames", [] { NSPrinter::Names(), NSPrinter::Types(); }},
      {"Printer", [] { EXPECT_EQ(NSPrinter::CreateWithName("no-such-printer"), nullptr); }},
  });
  // The printers depend on the machine. With no printer installed the loop body does not run, and
  // the printer part then rests on the Names, Types and CreateWithName calls above.
  for (const auto& name : NSPrinter::Names()) {
    auto printer = NSPrinter::Get(name);
    // This check stands in the test body and not in a lambda, so a null printer ends the whole
    // test. The name is added by hand because no trace is active here.
    ASSERT_NE(printer, nullptr) << name;
    // The lambdas refer to the loop's printer and name, which is fine because sendEach runs them
    // within the same iteration. Name is the one result checked, against the name used for the
    // lookup.
    sendEach({
        {"Name", [&] { EXPECT_EQ(printer->Name(), name); }},
        {"Type", [&] { printer->Type(); }},
        {"LanguageLevel", [&] { printer->LanguageLevel(); }},
        {"DeviceDescription", [&] { printer->DeviceDescription(); }},
        {"PageSize", [&] { printer->PageSize("A4"); }},
        {"TableStatus", [&] { printer->TableStatus("PPD"); }},
        {"Values", [&] {
           // The key and table are placeholders, as the lookups need not find anything. The calls
           // share the single label "Values", and an exception in one skips those after it, so a
           // failure here may come from any of the eight.
           printer->BooleanValue("k", "PPD"), printer->IntegerValue("k", "PPD"), printer->IsKeyInTable("k", "PPD");
           printer->NSRectValue("k", "PPD"), printer->NSSizeValue("k", "PPD"), printer->SingleValue("k", "PPD");
           printer->StringListValue("k", "PPD"), printer->StringValue("k", "PPD");
         }},
    });
  }
}

TEST(MemberTableTest, PasteboardWrapperAndHandleMembers) {
  // Called before the first pasteboard is requested; keep it ahead of GetPasteboard and of the
  // entries that fetch other pasteboards.
  usePasteboardServer();
  auto board = NSPasteboard::GetPasteboard();
  ASSERT_NE(board, nullptr);
  // This item is not written to the board anywhere in the test, which the IndexOf entry below
  // relies on.
  auto item = std::make_shared<NSPasteboardItem>();
  // A regular file and, on the next line, a folder made from an empty dictionary; the file is
  // later added to the folder as its child.
  auto wrapper = std::make_shared<NSFileWrapper>(std::make_shared<NSData>(std::string("content")));
  auto folder = std::make_shared<NSFileWrapper>(NSDictionary::Create());
  // Opened on a real file with content, so AvailableData has something to read and does not wait
  // for input.
  auto handle = NSFileHandle::NewReadHandle(sampleFile("members-read").string());
  // The board entries build on each other: SetPropertyList stores under "test.plist" before
  // PropertyList and TypesFilterable ask for that type. IndexOf expects 4294967295, the largest
  // 32-bit unsigned value, as the answer for an item that is not on the board. ReleaseGlobally
  // gives the pasteboard up, so it must stay behind the other entries that use board; those after
  // it work on the item, the wrappers and the handles.
  sendEach({
      {"GeneralPasteboard", [] { NSPasteboard::GeneralPasteboard(); }},
      {"Named pasteboards", [] { NSPasteboard::FindPboard(), NSPasteboard::FontPboard(), NSPasteboard::NSGeneralPboard(); }},
      {"More named pasteboards", [] { NSPasteboard::DragPboard(), NSPasteboard::RulerPboard(); }},
      {"Filtering pasteboard", [&] { NSPasteboard::GetPasteboard(board); }},
      {"Type names", [] { NSPasteboard::NSPasteboardTypeString(), NSPasteboard::NSPasteboardTypePNG(); }},
      {"CanReadItem", [&] { board->CanReadItem({"public.utf8-plain-text"}); }},
      {"CanReadObject", [&] { board->CanReadObject(NSArray::CreateWithObject(std::make_shared<NSString>("x")), nullptr); }},
      {"SetPropertyList", [&] { board->SetPropertyList(objc::string("list"), "test.plist"); }},
      {"PropertyList", [&] { board->PropertyList("test.plist"); }},
      {"TypesFilterable", [&] { board->TypesFilterable("test.plist"); }},
      {"WriteObjects", [&] { board->WriteObjects(NSArray::CreateWithObject(std::make_shared<NSString>("x"))); }},
      {"Items", [&] { board->Items(); }},
      {"IndexOf", [&] { EXPECT_EQ(board->IndexOf(item), 4294967295U); }},
      {"ChangeCount", [&] { board->ChangeCount(); }},
      {"TypesArray", [&] { board->TypesArray(); }},
      {"ItemsArray", [&] { board->ItemsArray(); }},
      {"ReleaseGlobally", [&] { board->ReleaseGlobally(); }},
      {"Item property list", [&] {
         // The property list is set first so that the two reads and the search for an available
         // type have "test.plist" to find.
         item->SetPropertyListForType("test.plist", std::make_shared<NSString>("list"));
         item->PropertyList("test.plist"), item->PropertyListForType("test.plist");
         item->AvailableTypeFromArray(NSArray::CreateWithObject(std::make_shared<NSString>("test.plist")));
       }},
      {"Wrapper names", [&] {
         // With an argument these members set the name, without one they return it. The name set
         // here is still in place when the wrapper is added to the folder further down.
         wrapper->PreferredFilename("a.txt"), wrapper->Filename("a.txt");
         EXPECT_EQ(wrapper->PreferredFilename(), "a.txt");
         wrapper->Filename(), wrapper->isSymbolicLink(), wrapper->SerializedRepresentation();
       }},
      {"Wrapper attributes", [&] { wrapper->FileAttributes(wrapper->FileAttributes()); }},
      {"Folder children", [&] {
         // The returned key is the name under which the folder keeps the child, and Key must give
         // the same answer. Removal comes last, because the lookup needs the wrapper to be still
         // in the folder.
         const std::string key = folder->AddFileWrapper(wrapper);
         EXPECT_EQ(folder->Key(wrapper), key);
         folder->RemoveFileWrapper(wrapper);
       }},
      {"Link wrapper", [] { NSFileWrapper(std::make_shared<NSURL>(std::string("file:///tmp"))).SymbolicLinkURL(); }},
      {"Handle", [&] { handle->AvailableData(), NSFileHandle::Stdin(), NSFileHandle::Stderr(); }},
      {"Write handle", [] { NSFileHandle::NewWriteHandle(sampleFile("members-write").string()); }},
  });
}

}  // namespace
