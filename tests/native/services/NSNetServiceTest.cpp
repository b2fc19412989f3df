#include "native/services/NSNetService.h"

#include "native/core/WrapperFactory.h"
#include "native/core/durirezuException.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSNetServiceBrowser.h"
#include "native/services/ServiceWrappers.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Daemons.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServeUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cocoa::NSNetService;

// Takes ints so that the cases can list bytes above 127 without casts. Each value must lie in 0 to
// 255, as the cast keeps just the low eight bits.
std::shared_ptr<MemoryBlock> bytes(const std::vector<int>& values) {
  auto block = std::make_shared<MemoryBlock>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) block->Byte(i, static_cast<std::uint8_t>(values[i]));
  return block;
}

::id delegateOf(::id native) { return objc::send<::id, "delegate">(native); }

// Fills a record up to its full structure size with zeros. The size must not be below the number
// of values, since resize would then cut some off.
std::vector<int> padded(std::vector<int> values, std::size_t size) {
  values.resize(size, 0);
  return values;
}

// Builds the error information a native service hands to its delegate. The code -72003 differs
// from the -72000 and -72001 expected elsewhere, so seeing it in an event proves that it came from
// this dictionary. The dictionary is autoreleased and needs a pool.
id errorDictionary(bool withDomain) {
  id d = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  objc::send<void, "setObject:forKey:">(d, objc::send<id, "numberWithLong:">(objc::cls<"NSNumber">(), -72003L),
                                        objc::string("NSNetServicesErrorCode"));
  // Without this entry the event must report domain 0, as in "DidNotPublish -72003 0".
  if (withDomain)
    objc::send<void, "setObject:forKey:">(d, objc::send<id, "numberWithLong:">(objc::cls<"NSNumber">(), 10L),
                                          objc::string("NSNetServicesErrorDomain"));
  return d;
}

// The events a service raised, as words.
std::vector<std::string> recorded;

// Replaces all nine handlers of the service. They write to one global list, so the order between
// different kinds of event can be compared, but two recorded services in one test can't be told
// apart.
void record(NSNetService& service) {
  service.DidNotPublish = [](std::int64_t code, std::int64_t domain) {
    recorded.push_back("DidNotPublish " + std::to_string(code) + " " + std::to_string(domain));
  };
  service.DidNotResolve = [](std::int64_t code, std::int64_t domain) {
    recorded.push_back("DidNotResolve " + std::to_string(code) + " " + std::to_string(domain));
  };
  service.DidPublish = [] { recorded.push_back("DidPublish"); };
  service.DidResolve = [] { recorded.push_back("DidResolve"); };
  service.DidStopPublishing = [] { recorded.push_back("DidStopPublishing"); };
  service.DidStopResolving = [] { recorded.push_back("DidStopResolving"); };
  service.DidUpdateTXTRecord = [] { recorded.push_back("DidUpdateTXTRecord"); };
  service.WillPublish = [] { recorded.push_back("WillPublish"); };
  service.WillResolve = [] { recorded.push_back("WillResolve"); };
}

class NetService : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lets the factory give native services and browsers their own wrapper classes, which the
    // casts of its results in the tests rely on.
    Cocoa::RegisterServiceWrappers();
    recorded.clear();
    // No daemon unless a test starts one: the system bus is a socket that is not there.
    const auto nowhere = testing_support::Sandbox::current().root() / "no-system-bus";
    // The text is copied before setenv runs, because setenv may invalidate the pointer getenv
    // returned.
    if (const char* before = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) systemBus_ = before;
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + nowhere.string()).c_str(), 1);
  }
  void TearDown() override {
    // An unset variable and an empty one are different states, and the optional keeps them apart:
    // no value means that the variable was not there and has to be removed again.
    if (systemBus_) {
      setenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus_->c_str(), 1);
    } else {
      unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
  }
  // Holds the autoreleased objects of a test. As a member it outlives the locals of the test body,
  // so services and browsers go before it drains.
  objc::AutoreleasePool pool_;

 private:
  std::optional<std::string> systemBus_;
};

// A BSD record starts with a length byte and a family byte, a Linux record with a two-byte family
// whose low byte comes first here. So 16, 2 and 2, 0 both mean IPv4, and 28, 30 and 10, 0 both
// mean IPv6.
TEST(SocketAddress, BothLayoutsGiveTheAddressAndPortAsText) {
  const struct {
    const char* name;
    // The port follows at offset 2, high byte first: 0x1F, 0x90 is 31 * 256 + 144 = 8080. An IPv4
    // address starts at offset 4. An IPv6 address starts at offset 8, behind four bytes of flow
    // information, and its full record is 28 bytes long.
    std::vector<int> record;
    // Only the longest run of zero groups becomes "::". In fe80:0:0:0:21b:0:0:a that is the run of
    // three, so the run of two stays written out. Records that are too short or of an unknown
    // family give an empty text, not an error.
    const char* text;
  } cases[] = {
      {"BSD IPv4", padded({16, 2, 0x1F, 0x90, 192, 168, 1, 20}, 16), "192.168.1.20:8080"},
      {"Linux IPv4", padded({2, 0, 0x1F, 0x90, 192, 168, 1, 20}, 16), "192.168.1.20:8080"},
      {"BSD IPv6 loopback", padded({28, 30, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 28),
       "[::1]:80"},
      {"Linux IPv6", padded({10, 0, 0x1F, 0x90, 0, 0, 0, 0, 0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0x1b, 0, 0, 0, 0, 0, 0x0a}, 28),
       "[fe80::21b:0:0:a]:8080"},
      {"IPv6 without zero run", padded({10, 0, 0, 1, 0, 0, 0, 0, 0x20, 0x01, 0x0d, 0xb8, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6}, 28),
       "[2001:db8:1:2:3:4:5:6]:1"},
      {"unknown family", padded({16, 7, 0, 80, 1, 2, 3, 4}, 16), ""},
      {"short IPv4 record", {16, 2, 0x1F, 0x90, 192, 168}, ""},
      {"short IPv6 record", padded({10, 0, 0, 80}, 20), ""},
      {"empty", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NSNetService::sockaddrToString(*bytes(c.record)), c.text);
  }
}

TEST_F(NetService, ServicesAreMadeFromNameDomainAndTypeInThatOrderWithTheirFirstState) {
  auto resolving = NSNetService::InitForResolving("Living Room", "local.", "_gullrake._tcp.");
  ASSERT_NE(resolving, nullptr);
  EXPECT_EQ(resolving->Name(), "Living Room");
  EXPECT_EQ(resolving->Domain(), "local.");
  EXPECT_EQ(resolving->Type(), "_gullrake._tcp.");
  // States 0, 1 and 2 belong to resolving: fresh, under way or stopped, and resolved. Publishing
  // uses 100 to 103.
  EXPECT_EQ(resolving->State(), 0);
  EXPECT_EQ(resolving->HostName(), "");
  EXPECT_TRUE(resolving->Addresses().empty());
  auto publishing = NSNetService::InitForPublishing("Feeds", "", "_gullrake._tcp", 8080);
  ASSERT_NE(publishing, nullptr);
  EXPECT_EQ(publishing->State(), 100);
  EXPECT_EQ(publishing->Port(), 8080);
  // The type was passed without its final dot and comes back with one.
  EXPECT_EQ(publishing->Type(), "_gullrake._tcp.");
  // The wrapper must be the sole owner of the native service, otherwise the service would outlive
  // it.
  EXPECT_EQ(native_test::retainCount(publishing->Id()), 1u);
  ASSERT_NE(publishing->GetDelegate(), nullptr);
  EXPECT_NE(publishing->GetDelegate(), resolving->GetDelegate());
  // A second wrapper of the same native service starts at 0 although the first one stands at 100:
  // the state lives in the wrapper, not in the native object.
  auto wrapped = std::dynamic_pointer_cast<NSNetService>(Cocoa::NSObjectFromNSPtr(publishing->Id(), false, true));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->State(), 0);
}

TEST_F(NetService, WithoutADaemonEveryRequestFailsPromptlyThroughTheDelegate) {
  auto service = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  record(*service);
  const auto start = std::chrono::steady_clock::now();
  service->Publish(true);
  // The state changes within the call, while the failure waits for the loop to be served. That
  // order lets a caller see the request as running before any event.
  EXPECT_EQ(service->State(), 101);
  ASSERT_TRUE(testing_support::serveUntil([] { return !recorded.empty(); }));
  EXPECT_EQ(recorded, std::vector<std::string>{"DidNotPublish -72000 10"});
  // A failed publication returns to its first state. A failed resolution, further down, stays at 1
  // instead.
  EXPECT_EQ(service->State(), 100);

  // Without this the next wait would end at once on the old event.
  recorded.clear();
  auto resolving = NSNetService::InitForResolving("Feeds", "local.", "_gullrake._tcp.");
  record(*resolving);
  resolving->Resolve(5);
  EXPECT_EQ(resolving->State(), 1);
  ASSERT_TRUE(testing_support::serveUntil([] { return !recorded.empty(); }));
  EXPECT_EQ(recorded, std::vector<std::string>{"DidNotResolve -72000 10"});
  EXPECT_EQ(resolving->State(), 1);

  auto browser = Cocoa::NSNetServiceBrowser::Create();
  std::vector<std::int64_t> errors;
  browser->SearchError = [&errors](std::int64_t code, std::int64_t domain) { errors = {code, domain}; };
  browser->SearchForServicesOfType("_gullrake._tcp.", "local.");
  ASSERT_TRUE(testing_support::serveUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, (std::vector<std::int64_t>{-72000, 10}));
  // The clock started before the first request, so one limit covers all three. It also lies below
  // the timeout of 5 given to Resolve, which shows that the failure did not come from that timeout
  // running out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(NetService, TheRemainingMembersOfServiceAndBrowserAnswerWithoutADaemon) {
  auto service = NSNetService::InitForResolving("Feeds", "local.", "_gullrake._tcp.");
  service->ScheduleInRunLoop();
  service->StartMonitoring();
  service->StopMonitoring();
  service->RemoveFromRunLoop();
  // Neither run loop scheduling nor monitoring counts as a request, so the state stays as it was
  // made.
  EXPECT_EQ(service->State(), 0);

  auto browser = Cocoa::NSNetServiceBrowser::Create();
  std::vector<std::int64_t> errors;
  browser->SearchError = [&errors](std::int64_t code, std::int64_t domain) { errors = {code, domain}; };
  browser->SearchForAllServiceTypes("local.");
  ASSERT_TRUE(testing_support::serveUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, (std::vector<std::int64_t>{-72000, 10}));
  // The search has already failed here, and stopping it must still be possible.
  browser->StopSearch();
}

// Here the bus answers but nobody on it offers the service, a different path from a socket that is
// missing. Callers must not notice the difference: same code, same domain, same promptness.
TEST_F(NetService, APrivateBusWithoutTheDaemonFailsTheSameWay) {
  testing_support::Daemons daemons{testing_support::Daemon::SessionBus};
  // The private bus has to be running first, since its address is read from the session variable.
  // TearDown puts the system address back.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS"), 1);
  auto browser = Cocoa::NSNetServiceBrowser::Create();
  std::vector<std::int64_t> errors;
  browser->SearchError = [&errors](std::int64_t code, std::int64_t domain) { errors = {code, domain}; };
  const auto start = std::chrono::steady_clock::now();
  browser->SearchForBrowsableDomains();
  ASSERT_TRUE(testing_support::serveUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, (std::vector<std::int64_t>{-72000, 10}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Walks one service through its states by sending the delegate messages directly, without serving
// the loop. The native stop message is the same for publishing and resolving, so the wrapper has
// to pick the event from its state: DidStopPublishing at 102 and 103, DidStopResolving at 1, and
// none at 100 or 2.
TEST_F(NetService, TheCallbacksKeepTheStateAndChooseTheStopEvent) {
  auto service = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  record(*service);
  ::id delegate = service->GetDelegate();
  ::id native = service->Id();
  auto send = [&](const char* selector) { objc::send<void>(delegate, objc::selector(selector), native); };
  send("netServiceDidStop:");  // at 100: nothing
  objc::send<void, "netService:didNotPublish:">(delegate, native, errorDictionary(false));
  EXPECT_EQ(service->State(), 100);
  send("netServiceWillPublish:");
  send("netServiceDidPublish:");
  EXPECT_EQ(service->State(), 102);
  send("netServiceDidStop:");
  // Stop moves a publishing service to 103, and the stop message that follows still counts as the
  // end of publishing.
  service->Stop();
  EXPECT_EQ(service->State(), 103);
  send("netServiceDidStop:");
  // A resolve message moves even a service made for publishing to 2: the state follows the last
  // callback, not the way the service was created.
  send("netServiceDidResolveAddress:");
  EXPECT_EQ(service->State(), 2);
  send("netServiceDidStop:");  // at 2: nothing
  service->Stop();
  EXPECT_EQ(service->State(), 1);
  // A failure to resolve reports its event but leaves the state at 1, so the stop message after it
  // still gives DidStopResolving.
  objc::send<void, "netService:didNotResolve:">(delegate, native, errorDictionary(true));
  EXPECT_EQ(service->State(), 1);
  send("netServiceDidStop:");
  EXPECT_EQ(recorded, (std::vector<std::string>{"DidNotPublish -72003 0", "WillPublish", "DidPublish",
                                                "DidStopPublishing", "DidStopPublishing", "DidResolve",
                                                "DidNotResolve -72003 10", "DidStopResolving"}));
}

// No handlers are set, so raising the event finds nothing to call. Publish has moved the service
// on, and the failure must still bring it back to 100, or it would look as if it were publishing
// forever.
TEST_F(NetService, AnUnhandledPublishingFailureStillSetsItsState) {
  auto service = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  service->Publish(false);
  objc::send<void, "netService:didNotPublish:">(service->GetDelegate(), service->Id(), errorDictionary(true));
  EXPECT_EQ(service->State(), 100);
}

TEST_F(NetService, UnknownDelegateObjectsReportTheirFailureToTheHandlerForSixCallbacks) {
  auto service = NSNetService::InitForResolving("Feeds", "local.", "_gullrake._tcp.");
  ::id stranger = objc::send<::id, "new">(object_getClass(service->GetDelegate()));
  std::vector<std::string> reported;
  // Rethrowing is the way to get at the exception inside an exception_ptr. The handler writes to a
  // local of this test, so the previous one must be put back before that local goes.
  auto previous = objc::setUnhandledHandler([&reported](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const durirezuException& e) {
      reported.push_back(e.Message());
    }
  });
  for (const char* selector : {"netServiceDidResolveAddress:", "netServiceDidStop:", "netServiceWillPublish:",
                               "netServiceWillResolve:", "netServiceDidPublish:"})
    objc::send<void>(stranger, objc::selector(selector), service->Id());
  objc::send<void, "netService:didNotPublish:">(stranger, service->Id(), errorDictionary(true));
  objc::send<void, "netService:didNotResolve:">(stranger, service->Id(), errorDictionary(true));
  objc::send<void, "netService:didUpdateTXTRecordData:">(stranger, service->Id(), static_cast<::id>(nullptr));
  objc::setUnhandledHandler(previous);
  // Eight messages were sent and six reports are expected, so two callbacks ignore a missing
  // target in silence. The test fixes the number, not which two they are.
  EXPECT_EQ(reported, std::vector<std::string>(6, "Target object not found."));
  objc::send<void, "release">(stranger);
}

TEST_F(NetService, AGoingServiceTakesItsDelegateOffTheNativeService) {
  auto service = NSNetService::InitForResolving("Feeds", "local.", "_gullrake._tcp.");
  ::id native = objc::send<::id, "retain">(service->Id());
  EXPECT_NE(delegateOf(native), nullptr);
  service.reset();
  // A native service does not retain its delegate, so one left in place would become a dangling
  // pointer once the wrapper is gone.
  EXPECT_EQ(delegateOf(native), nullptr);
  objc::send<void, "release">(native);
}

TEST_F(NetService, TheTXTRecordRoundTripsAndARefusedCopyGivesWayToAcceptedData) {
  auto service = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  // A service without a record answers with an empty dictionary, not with null.
  EXPECT_EQ(service->ServiceTXTDictionary()->Count(), 0);
  auto record = std::make_shared<Dictionary>();
  record->Value("path", std::make_shared<MemoryBlock>(std::string("/feeds")));
  record->Value("v", std::make_shared<MemoryBlock>(std::string("2")));
  service->ServiceTXTDictionary(record);
  auto read = service->ServiceTXTDictionary();
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->Value("path").As<MemoryBlock>()->ToString(), "/feeds");
  EXPECT_EQ(read->Value("v").As<MemoryBlock>()->ToString(), "2");

  // Length bytes that run past the end: no TXT record, refused and kept.
  auto garbage = std::make_shared<Cocoa::NSData>(std::string("\x09" "abc", 4));
  service->TXTData(garbage);
  // The getter returns the very object that was set, even though its content is no valid record.
  // Read as a dictionary it is empty, while the static conversion below answers null for the same
  // bytes.
  EXPECT_EQ(service->TXTData().get(), garbage.get());
  EXPECT_EQ(service->ServiceTXTDictionary()->Count(), 0);
  EXPECT_EQ(NSNetService::DictionaryFromTXTRecordData(garbage), nullptr);
  // A length byte of 5 and the five bytes "a=xyz", so 6 in all. Accepted data must replace the
  // refused object above, or the dictionary would still be empty.
  auto good = std::make_shared<Cocoa::NSData>(std::string("\x05" "a=xyz", 6));
  service->TXTData(good);
  EXPECT_EQ(service->ServiceTXTDictionary()->Value("a").As<MemoryBlock>()->ToString(), "xyz");

  // New data the daemon reports is stored before the event.
  recorded.clear();
  std::string seen;
  // Reads the record from inside the event, so "1" can be seen only if the new data was stored
  // first. The lambda captures the local pointer by reference, so the service does not own itself
  // through its handler.
  service->DidUpdateTXTRecord = [&] { seen = service->ServiceTXTDictionary()->Value("b").As<MemoryBlock>()->ToString(); };
  auto update = std::make_shared<Cocoa::NSData>(std::string("\x03" "b=1", 4));
  objc::send<void, "netService:didUpdateTXTRecordData:">(service->GetDelegate(), service->Id(), update->Id());
  EXPECT_EQ(seen, "1");
  EXPECT_EQ(NSNetService::DataFromTXTRecordDictionary(nullptr), nullptr);

  // Entries a record cannot hold as they are give no data; the longest one that fits does.
  const auto encoded = [](const std::string& key, const std::string& value) {
    auto entries = std::make_shared<Dictionary>();
    entries->Value(key, std::make_shared<MemoryBlock>(value));
    return NSNetService::DataFromTXTRecordDictionary(Cocoa::NSDictionary::CreateFromDictionary(entries));
  };
  // An entry is key, "=" and value behind one length byte, so it holds at most 255 bytes. Here 1 +
  // 1 + 254 is 256, one too many.
  EXPECT_EQ(encoded("k", std::string(254, 'x')), nullptr);
  // A reader splits an entry at its first "=", so a key containing one would come back changed.
  EXPECT_EQ(encoded("a=b", "c"), nullptr);
  EXPECT_EQ(encoded("", "c"), nullptr);
  // Keys have to be ASCII, and the last letter of this one takes two bytes above 127.
  EXPECT_EQ(encoded("caf\xC3\xA9", "c"), nullptr);
  auto longest = encoded("k", std::string(253, 'x'));
  ASSERT_NE(longest, nullptr);
  // The entry has 1 + 1 + 253 = 255 bytes, plus its length byte.
  EXPECT_EQ(longest->Length(), 256);
  EXPECT_EQ(NSNetService::DictionaryFromTXTRecordData(std::make_shared<Cocoa::NSData>(nullptr, false)), nullptr);
}

// Sends the browser's delegate messages by hand and checks what each event carries. An added
// service comes with a label and a dictionary, a removed one with its bare name. The services stay
// at state 0, since finding one does not resolve it.
TEST_F(NetService, BrowserEventsCarryLabelsRecordsAndBareNamesInOrder) {
  auto browser = Cocoa::NSNetServiceBrowser::Create();
  std::vector<std::string> events;
  browser->ServiceAdded = [&events](const std::string& label, const std::shared_ptr<Dictionary>& txt, bool more,
                                    const std::shared_ptr<NSNetService>& service) {
    // An absent record must arrive as an empty dictionary. The assertion leaves just this lambda,
    // which is enough to keep the next line from dereferencing null.
    ASSERT_NE(txt, nullptr);
    events.push_back("added " + label + " " + std::to_string(txt->Count()) + (more ? " more" : "") + " " +
                     std::to_string(service->State()));
  };
  browser->ServiceRemoved = [&events](const std::string& name, bool more, const std::shared_ptr<NSNetService>&) {
    events.push_back("removed " + name + (more ? " more" : ""));
  };
  browser->DomainAdded = [&events](const std::string& domain, bool more) {
    events.push_back("domain " + domain + (more ? " more" : ""));
  };
  browser->SearchStopped = [&events] { events.push_back("stopped"); };
  ::id delegate = objc::send<::id, "delegate">(browser->Id());
  ASSERT_NE(delegate, nullptr);
  auto first = NSNetService::InitForResolving("One", "local.", "_gullrake._tcp.");
  auto second = NSNetService::InitForResolving("Two", "local.", "_gullrake._tcp.");
  // The flag is passed as a single byte to match the width of a native BOOL argument.
  objc::send<void, "netServiceBrowser:didFindService:moreComing:">(delegate, browser->Id(), first->Id(),
                                                                   static_cast<unsigned char>(1));
  objc::send<void, "netServiceBrowser:didFindService:moreComing:">(delegate, browser->Id(), second->Id(),
                                                                   static_cast<unsigned char>(0));
  objc::send<void, "netServiceBrowser:didRemoveService:moreComing:">(delegate, browser->Id(), first->Id(),
                                                                     static_cast<unsigned char>(0));
  objc::send<void, "netServiceBrowser:didFindDomain:moreComing:">(delegate, browser->Id(), objc::string("local."),
                                                                  static_cast<unsigned char>(0));
  objc::send<void, "netServiceBrowserDidStopSearch:">(delegate, browser->Id());
  // The label is "One @ " with nothing after its last space, which explains the two spaces before
  // the count 0.
  EXPECT_EQ(events, (std::vector<std::string>{"added One @  0 more 0", "added Two @  0 0", "removed One",
                                              "domain local.", "stopped"}));
}

TEST_F(NetService, ABrowserTheFactoryWrapsRaisesNothing) {
  ::id native = objc::send<::id, "new">(objc::lookUpClass("NSNetServiceBrowser"));
  // A browser made with Create sets a delegate on its native object, but one wrapped by the
  // factory must leave the native object as it found it. Without a delegate no event can reach the
  // wrapper.
  auto wrapped = std::dynamic_pointer_cast<Cocoa::NSNetServiceBrowser>(Cocoa::NSObjectFromNSPtr(native, true, true));
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(delegateOf(native), nullptr);
}

// A stand-in daemon on the test's private bus (avahi_server.py).
class AvahiDaemon {
 public:
  // The comma expression sets the bus address after the bus has started and before the child
  // process does, because the child inherits the environment as it is at that moment.
  AvahiDaemon()
      : daemons_{testing_support::Daemon::SessionBus},
        process_((setenv("DBUS_SYSTEM_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS"), 1),
                  std::vector<std::string>{"/usr/bin/python3", script()})) {
    // Waiting for this line keeps a test from sending requests before the daemon can answer them.
    if (process_.readLine(30) != "ready") throw std::runtime_error("the stand-in daemon did not start");
  }

 private:
  static std::string script() { return AVAHI_STAND_IN; }
  // The order of these members matters: the bus is made first and destroyed last, so the daemon
  // has one for its whole life.
  testing_support::Daemons daemons_;
  testing_support::ChildProcess process_;
};

// Takes one service through its full life on both sides: publish, find, resolve and stop. The
// record is set before publishing, so that it travels with the announcement and can be read on the
// resolved side.
TEST_F(NetService, APublishedServiceIsFoundResolvedAndStopped) {
  AvahiDaemon daemon;
  auto published = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  record(*published);
  auto txt = std::make_shared<Dictionary>();
  txt->Value("path", std::make_shared<MemoryBlock>(std::string("/rss")));
  published->ServiceTXTDictionary(txt);
  published->Publish(true);
  ASSERT_TRUE(testing_support::serveUntil([] { return recorded.size() >= 2; }));
  EXPECT_EQ(recorded, (std::vector<std::string>{"WillPublish", "DidPublish"}));
  EXPECT_EQ(published->State(), 102);

  auto browser = Cocoa::NSNetServiceBrowser::Create();
  // Keeps the found services alive after the callback returns, since the test goes on to resolve
  // one.
  std::vector<std::shared_ptr<NSNetService>> found;
  std::vector<std::string> labels;
  browser->ServiceAdded = [&](const std::string& label, const std::shared_ptr<Dictionary>&, bool,
                              const std::shared_ptr<NSNetService>& service) {
    labels.push_back(label);
    found.push_back(service);
  };
  browser->SearchForServicesOfType("_gullrake._tcp.", "local.");
  ASSERT_TRUE(testing_support::serveUntil([&] { return !found.empty(); }));
  // The condition never holds, so this just serves the loop for a while. A duplicate report would
  // arrive in that time, and the check below would catch it.
  testing_support::serveUntil([] { return false; }, 1);
  ASSERT_EQ(labels, std::vector<std::string>{"Feeds @ "});  // seen twice by the daemon, reported once
  EXPECT_EQ(found[0]->Type(), "_gullrake._tcp.");
  EXPECT_EQ(found[0]->Domain(), "local.");

  recorded.clear();
  // The service came from the browser, so it gets its delegate here. This has to precede Resolve,
  // or the events could be missed.
  found[0]->SetDelegate();
  record(*found[0]);
  found[0]->Resolve(5);
  ASSERT_TRUE(testing_support::serveUntil([] { return recorded.size() >= 2; }));
  EXPECT_EQ(recorded, (std::vector<std::string>{"WillResolve", "DidResolve"}));
  EXPECT_EQ(found[0]->HostName(), "mock-host.local.");
  EXPECT_EQ(found[0]->Port(), 8080);
  EXPECT_EQ(found[0]->Addresses(), std::vector<std::string>{"192.168.1.20:8080"});
  // The path set on the publishing side arrives here through the daemon, not through any shared
  // object.
  EXPECT_EQ(found[0]->ServiceTXTDictionary()->Value("path").As<MemoryBlock>()->ToString(), "/rss");

  recorded.clear();
  published->Stop();
  ASSERT_TRUE(testing_support::serveUntil([] { return !recorded.empty(); }));
  EXPECT_EQ(recorded, std::vector<std::string>{"DidStopPublishing"});
}

TEST_F(NetService, ANameInUseIsRenamedOnlyWhenRenamingIsAllowed) {
  AvahiDaemon daemon;
  auto first = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
  first->Publish(true);
  // The first service isn't recorded, so its events stay out of the list and its state is watched
  // instead. It must hold the name before the others try to take it.
  ASSERT_TRUE(testing_support::serveUntil([&] { return first->State() == 102; }));
  auto strict = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8081);
  record(*strict);
  strict->Publish(false);
  ASSERT_TRUE(testing_support::serveUntil([] { return recorded.size() >= 2; }));
  // WillPublish comes even for a name in use: the clash shows up after the attempt has begun, and
  // is reported as -72001.
  EXPECT_EQ(recorded, (std::vector<std::string>{"WillPublish", "DidNotPublish -72001 10"}));
  auto renamed = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8082);
  renamed->Publish(true);
  ASSERT_TRUE(testing_support::serveUntil([&] { return renamed->State() == 102; }));
  // The new name is written back to the service that asked for it. It is the second and not the
  // third, as the refused attempt took no name.
  EXPECT_EQ(renamed->Name(), "Feeds #2");
}

// The daemon's objects of a bus that went away are another client's on the next one, under the
// same paths: a service of the old bus that goes later must not free them.
TEST_F(NetService, ADaemonOnANewBusIsFoundAndKeepsItsServicesFromThoseOfTheOldOne) {
  // Declared outside the block so that it outlives the first daemon and its bus.
  std::shared_ptr<NSNetService> old;
  {
    AvahiDaemon first;
    old = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8080);
    old->Publish(true);
    ASSERT_TRUE(testing_support::serveUntil([&] { return old->State() == 102; }));
  }
  AvahiDaemon second;
  auto current = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8081);
  current->Publish(true);
  ASSERT_TRUE(testing_support::serveUntil([&] { return current->State() == 102; }));
  // The old service goes while the new one is published. If its cleanup reached the new bus, it
  // would release the name held by current.
  old.reset();
  auto strict = NSNetService::InitForPublishing("Feeds", "local.", "_gullrake._tcp.", 8082);
  record(*strict);
  strict->Publish(false);
  ASSERT_TRUE(testing_support::serveUntil([] { return recorded.size() >= 2; }));
  // The clash proves that current still holds its name. Had it been freed, this attempt would have
  // succeeded.
  EXPECT_EQ(recorded, (std::vector<std::string>{"WillPublish", "DidNotPublish -72001 10"}));
}

}  // namespace
