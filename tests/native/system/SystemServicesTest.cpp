/*
 * Exercises the wrappers for running applications, pasteboards, user defaults and directory nodes
 * against the real services beneath them. The process tests start a child, look it up by pid and
 * follow it until it has exited. The pasteboard tests rely on a suite setup that provides a server
 * first, and since a board is found by its name, tests that share a name must clear it before
 * writing. The defaults tests write a key and read it back through the same object. A recurring
 * theme is how absence is reported: as a null pointer, a wrapper whose Id is null, an empty value
 * or an exception, depending on the method.
 */
#include "native/appkit/NSPasteboard.h"
#include "native/core/NSException.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDate.h"
#include "native/services/NSURL.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/NSRunningApplication.h"
#include "native/system/NSUserDefaults.h"
#include "native/system/ODNode.h"
#include "native/system/ODSession.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"
#include "tests/native/system/PasteboardServer.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace Cocoa;
using testing_support::ChildProcess;

TEST(NSRunningApplicationTest, SpawnedChildIsFoundByPidAndTerminated) {
  // std::time cuts to whole seconds, so both bounds get a second of slack. A child started at
  // 100.9 sees 100 here, giving a lower bound of 99, and an upper bound of at least 101.
  const double before = static_cast<double>(std::time(nullptr)) - 1;
  ChildProcess child({"sleep", "600"});
  auto application = NSRunningApplication::RunningApplication(static_cast<std::int64_t>(child.pid()));
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->ProcessIdentifier(), child.pid());
  auto executable = application->ExecutableURL();
  ASSERT_NE(executable, nullptr);
  // Compares just the file name, because the directory that holds sleep differs between systems.
  EXPECT_EQ(std::filesystem::path(executable->Path()).filename(), "sleep");
  auto launched = application->LaunchDate();
  ASSERT_NE(launched, nullptr);
  EXPECT_GE(launched->TimeIntervalSince1970(), before);
  EXPECT_LE(launched->TimeIntervalSince1970(), static_cast<double>(std::time(nullptr)) + 1);
  EXPECT_FALSE(application->Terminated());

  EXPECT_TRUE(application->Terminate());
  // A successful Terminate means the request went out, not that the process has ended, so the exit
  // must be seen before Terminated is read.
  ASSERT_TRUE(child.waitForExit(10).has_value());
  EXPECT_TRUE(application->Terminated());
}

TEST(NSRunningApplicationTest, ForceTerminateEndsAChildThatIgnoresTheRequest) {
  // The shell ignores TERM and loops, so an ordinary termination request would leave it running.
  ChildProcess child({"sh", "-c", "trap '' TERM; echo ready; while :; do sleep 1; done"});
  // echo runs after trap, so this line proves that TERM is already ignored. Without the wait the
  // kill could arrive before the trap is set, and the test would not show what it claims.
  ASSERT_EQ(child.readLine(), "ready");
  auto application = NSRunningApplication::RunningApplication(static_cast<std::int64_t>(child.pid()));
  ASSERT_NE(application, nullptr);
  EXPECT_TRUE(application->ForceTerminate());
  ASSERT_TRUE(child.waitForExit(10).has_value());
  EXPECT_TRUE(application->Terminated());
}

TEST(NSRunningApplicationTest, CurrentApplicationAndUnknownProcess) {
  auto current = NSRunningApplication::CurrentApplication();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->ProcessIdentifier(), getpid());
  EXPECT_FALSE(current->Terminated());
  // 0x3fffffff is 1073741823, far above the highest pid Linux hands out (4194304). The explicit
  // type selects the lookup by pid; the string on the next line selects the lookup by bundle
  // identifier.
  EXPECT_EQ(NSRunningApplication::RunningApplication(std::int64_t{0x3fffffff}), nullptr);
  EXPECT_EQ(NSRunningApplication::RunningApplication("no.such.bundle"), nullptr);
}

class NSPasteboardTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the server is set up before a board is
  // requested.
  static void SetUpTestSuite() { usePasteboardServer(); }
};

TEST_F(NSPasteboardTest, StringsBytesAndUrlsRoundTripThroughANamedPasteboard) {
  auto board = NSPasteboard::GetPasteboard("GullrakeTestBoard");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Name(), "GullrakeTestBoard");
  board->ClearContents();
  // The length is given because the first byte is NUL, at which a plain C string would end. Three
  // escaped bytes plus the five of " text" make 8, and \xff is not valid UTF-8, so a detour
  // through text would show.
  const std::string bytes("\x00\x01\xff text", 8);
  EXPECT_TRUE(board->SetStringData("häll\u00f6 wörld", NSPasteboard::NSPasteboardTypeString()));
  EXPECT_TRUE(board->SetData(bytes, "test.raw"));

  // A second lookup by the same name must see what was written through the first wrapper.
  auto same = NSPasteboard::GetPasteboard("GullrakeTestBoard");
  EXPECT_EQ(same->StringData(NSPasteboard::NSPasteboardTypeString()), "häll\u00f6 wörld");
  EXPECT_EQ(same->DataForType("test.raw")->StringValue(), bytes);
  // The answer is the first requested type that the board holds: missing.type is passed over and
  // test.raw returned. An empty request gives an empty string.
  EXPECT_EQ(same->AvailableType({"missing.type", "test.raw"}), "test.raw");
  EXPECT_EQ(same->AvailableType({}), "");
  auto types = same->Types();
  EXPECT_NE(std::find(types.begin(), types.end(), "test.raw"), types.end());
  // A missing type gives a wrapper around nil rather than a null pointer, so callers have to test
  // Id.
  EXPECT_EQ(same->DataForType("missing.type")->Id(), nullptr);

  // Drops the text and raw data, so that the URL is the sole item when the count is checked.
  board->ClearContents();
  auto url = std::make_shared<NSURL>(std::string("https://example.org/a?b=1"));
  board->ItemsArray(NSArray::CreateWithObject(url));
  // Reading objects takes an array of classes, so the class object itself is wrapped as an
  // ordinary object. The string in the check below is not a class and makes CanReadObject answer
  // false.
  auto urlClass = NSArray::CreateWithObject(std::make_shared<NSObject>(objc::asId(objc::cls<"NSURL">()), false));
  EXPECT_TRUE(same->CanReadObject(urlClass, nullptr));
  EXPECT_FALSE(same->CanReadObject(NSArray::CreateWithObject(std::make_shared<NSString>("not a class")), nullptr));
  auto read = same->ReadObjects(urlClass, nullptr);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Count(), 1u);
  EXPECT_EQ(NSURL(read->Value(0), false).absoluteString(), "https://example.org/a?b=1");
  EXPECT_THROW(board->ItemsArray(nullptr), NilObjectException);
}

// GNUstep asserts while serialising a nil property list: it is refused before anything is sent.
TEST_F(NSPasteboardTest, NilPropertyListIsRefusedAndTheContentsStay) {
  auto board = NSPasteboard::GetPasteboard("GullrakeTestBoard");
  ASSERT_NE(board, nullptr);
  board->ClearContents();
  // This entry is the witness: if the refused call had cleared the board or declared a new type,
  // the checks after it would fail.
  ASSERT_TRUE(board->SetStringData("kept", "test.text"));
  EXPECT_THROW(board->SetPropertyList(nullptr, "test.plist"), NilObjectException);
  EXPECT_EQ(board->StringData("test.text"), "kept");
  EXPECT_EQ(board->AvailableType({"test.plist"}), "");
  // The same type with a real value is accepted, so the refusal came from the null argument and
  // not from the type.
  EXPECT_TRUE(board->SetPropertyList(objc::string("list"), "test.plist"));
  EXPECT_EQ(board->AvailableType({"test.plist"}), "test.plist");
}

TEST_F(NSPasteboardTest, FilterPasteboardKeepsTheBytesAsTheyAre) {
  // Three bytes with a NUL in the middle; a conversion through a C string would keep just the "a".
  const std::string bytes("a\0b", 3);
  auto filtered = NSPasteboard::GetPasteboard(bytes, "test.raw");
  ASSERT_NE(filtered, nullptr);
  EXPECT_EQ(filtered->DataForType("test.raw")->StringValue(), bytes);
  // The typed empty pointer selects the overload for files, which answers null instead of
  // throwing.
  EXPECT_EQ(NSPasteboard::GetPasteboard(std::shared_ptr<FolderItem>()), nullptr);
}

TEST_F(NSPasteboardTest, ItemCarriesItsTypes) {
  auto item = std::make_shared<NSPasteboardItem>();
  EXPECT_TRUE(item->SetStringForType("test.text", "value"));
  EXPECT_TRUE(item->SetDataForType("test.raw", std::make_shared<NSData>(std::string("raw"))));
  EXPECT_EQ(item->StringForType("test.text"), "value");
  EXPECT_EQ(item->DataForType("test.raw")->StringValue(), "raw");
  // The two getters differ for a missing type: data comes back as a wrapper around nil, a string
  // comes back empty.
  EXPECT_EQ(item->DataForType("test.none")->Id(), nullptr);
  EXPECT_EQ(item->StringForType("test.none"), "");
  EXPECT_EQ(item->Types()->Count(), 2u);
  EXPECT_THROW(item->SetDataForType("test.raw", nullptr), NilObjectException);
}

TEST(NSUserDefaultsTest, FloatIsStoredInSinglePrecisionAndDoubleExactly) {
  auto defaults = NSUserDefaults::StandardUserDefaults();
  ASSERT_NE(defaults, nullptr);
  struct Case {
    double stored;
    double floatRead;
  };
  // 0.1 has no exact float, so it reads back as about 0.10000000149; -2.5 is exact in both
  // precisions. 1e300 lies beyond the float range of about 3.4e38, so the expected value comes
  // from the same cast.
  const Case cases[] = {{0.1, static_cast<double>(0.1f)}, {-2.5, -2.5}, {1e300, static_cast<double>(static_cast<float>(1e300))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Setter and getter share one name: a key with a value stores, a key alone reads.
    defaults->FloatValue("test.float", c.stored);
    EXPECT_EQ(defaults->FloatValue("test.float"), c.floatRead);
    defaults->DoubleValue("test.double", c.stored);
    EXPECT_EQ(defaults->DoubleValue("test.double"), c.stored);
  }
  // The loop leaves 1e300 under this key, so reading 0.0 afterwards proves the removal.
  defaults->Remove("test.double");
  EXPECT_EQ(defaults->DoubleValue("test.double"), 0.0);
  EXPECT_EQ(defaults->FloatValue("test.missing"), 0.0);
}

TEST(NSUserDefaultsTest, ValuesOfEachKindAndMissingKeys) {
  auto defaults = NSUserDefaults::StandardUserDefaults();
  defaults->IntegerValue("test.integer", -42);
  defaults->BooleanValue("test.bool", true);
  defaults->StringValue("test.string", "text");
  EXPECT_EQ(defaults->IntegerValue("test.integer"), -42);
  EXPECT_TRUE(defaults->BooleanValue("test.bool"));
  EXPECT_EQ(defaults->StringValue("test.string"), "text");
  // Storing null is ignored: it neither removes the key nor changes its value. Remove is the call
  // that deletes.
  defaults->ObjectValue("test.string", nullptr);
  EXPECT_EQ(defaults->StringValue("test.string"), "text");
  EXPECT_EQ(defaults->ObjectValue("test.absent"), nullptr);
  EXPECT_EQ(defaults->ArrayValue("test.absent")->Id(), nullptr);
  EXPECT_EQ(defaults->StringValue("test.absent"), "");
}

TEST(ODSessionTest, NodesOfTheDefaultSessionAndTheirSubnodes) {
  auto session = ODSession::DefaultSession();
  ASSERT_NE(session, nullptr);
  // Every call makes a new wrapper around one native session, so sessions have to be compared by
  // Id, not by pointer.
  EXPECT_NE(session, ODSession::DefaultSession());
  EXPECT_EQ(session->Id(), ODSession::DefaultSession()->Id());
  const auto nodes = session->NodeNames();
  for (const std::string name : {"/Local/Default", "/Search", "/Contacts"})
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), name), nodes.end()) << name;

  auto search = ODNode::CreateFromSessionAndName(session, "/Search");
  ASSERT_NE(search->Id(), nullptr);
  const auto subnodes = search->SubnodeNames();
  ASSERT_FALSE(subnodes.empty());
  EXPECT_EQ(subnodes.front(), "/Local/Default");
  // Whatever the search node lists must also be a node the session knows by name.
  for (const auto& name : subnodes) EXPECT_NE(std::find(nodes.begin(), nodes.end(), name), nodes.end()) << name;
  auto local = ODNode::CreateFromSessionAndType(session, 0x2200);
  EXPECT_TRUE(local->SubnodeNames().empty());
}

TEST(ODSessionTest, UnknownNodesAndNilSessions) {
  auto session = ODSession::DefaultSession();
  // A try block instead of EXPECT_THROW, because the error number and the message are inspected
  // too. ADD_FAILURE catches the case where nothing is thrown.
  try {
    ODNode::CreateFromSessionAndName(session, "/No/Such/Node");
    ADD_FAILURE() << "an unknown node name opened a node";
  } catch (const NSException& e) {
    EXPECT_EQ(e.ErrorNumber(), 2000);
    EXPECT_NE(std::string(e.what()).find("/No/Such/Node"), std::string::npos);
  }
  EXPECT_THROW(ODNode::CreateFromSessionAndType(session, 0x7777), NSException);
  // The session lists this node name, so the null session alone is what raises the exception.
  EXPECT_THROW(ODNode::CreateFromSessionAndName(nullptr, "/Local/Default"), NilObjectException);
  EXPECT_THROW(ODNode::CreateFromSessionAndType(nullptr, 0x2200), NilObjectException);
}

}  // namespace
