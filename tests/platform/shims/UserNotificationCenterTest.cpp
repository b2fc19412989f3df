/*
 * Follows notifications through NSUserNotificationCenter in both directions: from deliver to the
 * call that a test server receives over D-Bus, and from the server's signals back to the delegate.
 * nextCall hands over the server's calls in the order they came, and serveUntil keeps going until
 * a signal has had its effect. Delegate calls are recorded in one list for the whole process.
 * SetUp clears that list, and TearDown empties the centre and drops the bus connection. Tests on
 * WithServer have a session bus, but each must create its NotificationServer before it delivers.
 */
#include "platform/shims/Shims.h"

#include "platform/shims/NotificationBus.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "platform/framework/gui/EventLoop.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/support/Daemons.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/ServeUntil.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::Daemon;
using testing_support::Daemons;
using testing_support::NotificationServer;
using testing_support::serveUntil;

// One call to the delegate. The notification is a bare pointer that is not retained, so a test has
// to own the object for as long as it looks at it. The activation type is the value at the time of
// the call, which later changes do not touch.
struct Callback {
  std::string what;  // "deliver", "activate" or "present"
  id notification;
  std::int64_t activationType;
};

// The one list that the delegate functions fill and the tests read. Its order is the order of the
// calls.
std::vector<Callback>& callbacks() {
  static std::vector<Callback> list;
  return list;
}

// The array must not be empty, as objectAtIndex: raises an exception beyond the end. The index is
// written 0UL because the method declares an 8-byte integer, and a plain 0 would be sent as an
// int.
id first(id array) { return objc::send<id, "objectAtIndex:">(array, 0UL); }
bool presented(id notification) { return objc::send<BOOL, "isPresented">(notification) != 0; }
std::int64_t activation(id notification) { return objc::send<std::int64_t, "activationType">(notification); }

// Read at the moment the delegate is asked, so it has to be set before the delivery. SetUp does
// not reset it: a test that depends on it sets it itself.
BOOL presentAnswer = NO;

void record(const char* what, id notification) {
  objc::guard([&] {
    callbacks().push_back({what, notification, activation(notification)});
  });
}

// The unnamed parameters are the receiver, the selector and the centre.
void didDeliver(id, SEL, id, id notification) { record("deliver", notification); }
void didActivate(id, SEL, id, id notification) { record("activate", notification); }
BOOL shouldPresent(id, SEL, id, id notification) {
  record("present", notification);
  return presentAnswer;
}

id testDelegate() {
  // Both statics last for the process: a class name can be registered only once, and the same
  // delegate serves all tests. The encodings must match the functions above. "C@:@@" is a one-byte
  // BOOL result, then receiver, selector and two objects.
  static Class made = objc::ClassBuilder("TestUserNotificationDelegate", "NSObject")
                          .method("userNotificationCenter:didDeliverNotification:", objc::implementation(didDeliver),
                                  "v@:@@")
                          .method("userNotificationCenter:didActivateNotification:",
                                  objc::implementation(didActivate), "v@:@@")
                          .method("userNotificationCenter:shouldPresentNotification:",
                                  objc::implementation(shouldPresent), "C@:@@")
                          .registerClass();
  static id delegate = objc::send<id, "new">(made);
  return delegate;
}

// The tests fill these by position, so the order of the members matters: {"Title", nullptr,
// nullptr, "Download", true} reaches hasActionButton. A null text means that its setter is not
// called at all.
struct Fields {
  const char* title = nullptr;
  const char* subtitle = nullptr;
  const char* informativeText = nullptr;
  const char* actionButtonTitle = nullptr;
  bool hasActionButton = false;
  const char* soundName = nullptr;
};

// A new notification, owned by the caller.
id makeNotification(const Fields& fields) {
  id notification = objc::send<id, "new">(objc::lookUpClass("NSUserNotification"));
  if (fields.title) objc::send<void, "setTitle:">(notification, objc::string(fields.title));
  if (fields.subtitle) objc::send<void, "setSubtitle:">(notification, objc::string(fields.subtitle));
  if (fields.informativeText) objc::send<void, "setInformativeText:">(notification, objc::string(fields.informativeText));
  if (fields.actionButtonTitle)
    objc::send<void, "setActionButtonTitle:">(notification, objc::string(fields.actionButtonTitle));
  // Unlike the texts this is set in every case, so false is stated and not left to the default.
  objc::send<void, "setHasActionButton:">(notification, static_cast<BOOL>(fields.hasActionButton));
  if (fields.soundName) objc::send<void, "setSoundName:">(notification, objc::string(fields.soundName));
  return notification;
}

// Signed, so that results compare with plain integer literals without mixing signs.
std::int64_t count(id array) { return static_cast<std::int64_t>(objc::send<unsigned long, "count">(array)); }

// Uses the steady clock, which does not jump when the system time is changed.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Far more than a delivery that does not wait needs, far less than the bus library's own 25 s
// for a call without a time-out.
constexpr double kDidNotWait = 10.0;

class UserNotificationCenter : public ::testing::Test {
 protected:
  void SetUp() override {
    // Noted before the test can change it, so that TearDown knows whether to step back from the
    // front.
    activeBefore_ = objc::send<BOOL, "isActive">(application()) != 0;
    shims::install();
    callbacks().clear();
    objc::send<void, "setDelegate:">(centre(), testDelegate());
  }
  // The centre is one for the process: what a test delivered or scheduled, and the bus it reached,
  // are not the next test's.
  void TearDown() override {
    // Removal comes first, while the bus is still connected, so that the server can be told of it.
    // The delegate and the connection go after that.
    objc::send<void, "removeAllDeliveredNotifications">(centre());
    id waiting = scheduled();
    // The length is read once and the indexes run over the array answered above, so that array
    // must not shrink while the centre drops its entries.
    for (unsigned long i = 0, n = objc::send<unsigned long, "count">(waiting); i < n; ++i)
      objc::send<void, "removeScheduledNotification:">(centre(), objc::send<id, "objectAtIndex:">(waiting, i));
    objc::send<void, "setDelegate:">(centre(), static_cast<id>(nullptr));
    // Makes the next test connect afresh, to whatever address the environment holds by then.
    shims::NotificationBus::Shared().Disconnect();
    // A test may have brought the application to the front.
    if (!activeBefore_) objc::send<void, "deactivate">(application());
    // An address that was not set is removed again, which is not the same as setting it to an
    // empty text.
    if (busAddress_.has_value()) setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_->c_str(), 1);
    else unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

  static id application() { return objc::send<id, "sharedApplication">(objc::lookUpClass("NSApplication")); }
  static id centre() {
    return objc::send<id, "defaultUserNotificationCenter">(objc::lookUpClass("NSUserNotificationCenter"));
  }

  static id delivered() { return objc::send<id, "deliveredNotifications">(centre()); }
  static id scheduled() { return objc::send<id, "scheduledNotifications">(centre()); }

  // Delivers a new notification and answers it (still owned by the caller).
  id deliver(const Fields& fields) {
    id notification = makeNotification(fields);
    objc::send<void, "deliverNotification:">(centre(), notification);
    return notification;
  }

  objc::AutoreleasePool pool_;
  bool activeBefore_ = false;
  // The session bus the process had before the test (and before a bus of its own).
  std::optional<std::string> busAddress_ = [] {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address == nullptr ? std::nullopt : std::optional<std::string>(address);
  }();
};

class WithServer : public UserNotificationCenter {
 protected:
  // As a member of the derived fixture it is destroyed after TearDown has run, so the bus is still
  // up while the centre is emptied.
  Daemons bus_{Daemon::SessionBus};
};

TEST_F(WithServer, NotifyCarriesTheNotificationsFields) {
  struct Case {
    Fields fields;
    const char* summary;
    const char* body;
    std::vector<std::string> actions;
    const char* sound;  // nullptr: no sound hint
  };
  // Subtitle and text share the body with a line break between them, and a subtitle alone gets
  // none. Actions are pairs of key and label. "default" is there in each case, whereas "action"
  // needs hasActionButton: a button title with false adds nothing.
  const Case cases[] = {
      {{"New item", nullptr, "Feed item has been added!"}, "New item", "Feed item has been added!", {"default", "Open"},
       nullptr},
      {{"Title", "Subtitle", "Text"}, "Title", "Subtitle\nText", {"default", "Open"}, nullptr},
      {{"Title", "Subtitle"}, "Title", "Subtitle", {"default", "Open"}, nullptr},
      {{}, "", "", {"default", "Open"}, nullptr},
      {{"Title", nullptr, nullptr, "Download", true}, "Title", "", {"default", "Open", "action", "Download"}, nullptr},
      {{"Title", nullptr, nullptr, "Download", false}, "Title", "", {"default", "Open"}, nullptr},
      {{"Title", nullptr, nullptr, nullptr, false, "bell"}, "Title", "", {"default", "Open"}, "bell"},
  };
  NotificationServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    // Released at once, so from here on the notification lives by the centre's own reference.
    objc::send<void, "release">(deliver(c.fields));
    // Each call is read before the next delivery, which pairs it with the case at hand.
    auto call = server.nextCall();
    EXPECT_EQ(call->Value("call").StringValue(), "Notify");
    EXPECT_EQ(call->Value("app").StringValue(), "Gullrake");
    // Zero asks the server for a new notification and not for the replacement of an earlier one.
    EXPECT_EQ(call->Value("replaces").IntegerValue(), 0);
    EXPECT_EQ(call->Value("summary").StringValue(), c.summary);
    EXPECT_EQ(call->Value("body").StringValue(), c.body);
    EXPECT_EQ(NotificationServer::actionsOf(*call), c.actions);
    EXPECT_EQ(call->Value("timeout").IntegerValue(), -1);
    auto hints = call->Child("hints");
    EXPECT_EQ(hints->Value("urgency").IntegerValue(), 1);
    // Without a sound the hint has to be absent, not present with an empty value.
    EXPECT_EQ(hints->HasName("sound-name"), c.sound != nullptr);
    if (c.sound) {
      EXPECT_EQ(hints->Value("sound-name").StringValue(), c.sound);
    }
  }
}

TEST_F(WithServer, NotifyNamesTheApplicationsIconWhenTheBundleHasOne) {
  const auto bundle = testing_support::Sandbox::current().makeFolder("Bundle.app");
  std::filesystem::create_directories(bundle / "Resources");
  // The contents are no real image. What the test needs is a file under this name.
  std::ofstream(bundle / "Resources/appicon.png") << "png";
  NotificationServer server;
  objc::send<void, "release">(deliver({"Title"}));
  // The icon file already exists, but the bundle folder does not point to it yet, so the icon
  // stays empty.
  EXPECT_EQ(server.nextCall()->Value("icon").StringValue(), "");
  System::SetBundleFolder(bundle);
  objc::send<void, "release">(deliver({"Title"}));
  EXPECT_EQ(server.nextCall()->Value("icon").StringValue(), (bundle / "Resources/appicon.png").string());
  // The bundle folder outlives the test, so it is emptied for those that follow.
  System::SetBundleFolder({});
}

TEST_F(WithServer, TheBodyIsEscapedOnlyForAServerThatReadsMarkup) {
  // Only &, < and > are replaced, and quotes stay as they are. The subtitle and the text are both
  // escaped, while the line break between them stays a line break. The title goes out unchanged in
  // both cases.
  const struct {
    std::vector<std::string> capabilities;
    const char* body;
  } cases[] = {
      {{"body", "body-markup", "actions"}, "&lt;b&gt;Fish &amp; Chips&lt;/b&gt;\n&lt;a href=\"x\"&gt;"},
      {{"body", "actions"}, "<b>Fish & Chips</b>\n<a href=\"x\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Each case has a server of its own within the same test, so the escaping must follow the
    // server now on the bus. An answer remembered from the first would fail the second case.
    NotificationServer server(c.capabilities);
    objc::send<void, "release">(deliver({"<i>Title</i>", "<b>Fish & Chips</b>", "<a href=\"x\">"}));
    auto call = server.nextCall();
    EXPECT_EQ(call->Value("summary").StringValue(), "<i>Title</i>");
    EXPECT_EQ(call->Value("body").StringValue(), c.body);
  }
}

TEST_F(WithServer, ADeliveredNotificationIsListedPresentedAndReported) {
  NotificationServer server;
  id notification = deliver({"Title"});
  server.nextCall();
  id list = delivered();
  ASSERT_EQ(count(list), 1);
  // The list has to hold the very object that was delivered, not a copy of it.
  EXPECT_EQ(first(list), notification);
  EXPECT_TRUE(presented(notification));
  EXPECT_NE((objc::send<id, "actualDeliveryDate">(notification)), nullptr);
  // Delivery alone calls the delegate once. It is not asked whether to present, as it is when the
  // application is in front.
  ASSERT_EQ(callbacks().size(), 1U);
  EXPECT_EQ(callbacks()[0].what, "deliver");
  EXPECT_EQ(callbacks()[0].notification, notification);
  objc::send<void, "release">(notification);
}

TEST_F(WithServer, ActivationTellsTheDelegateHowTheUserActivated) {
  const struct {
    // The key is what the server sends back: "default" stands for the notification itself and
    // "action" for its button.
    const char* action;
    std::int64_t type;
  } cases[] = {{"default", 1}, {"action", 2}};
  NotificationServer server;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // The case before left two entries, which would satisfy the wait below too early.
    callbacks().clear();
    id notification = deliver({"Title", nullptr, nullptr, "Get", true});
    // The server chooses the id, and a signal finds its notification by it, so it is taken from
    // the recorded call.
    const auto shownAs = static_cast<unsigned>(server.nextCall()->Value("id").IntegerValue());
    server.invoke(shownAs, c.action);
    // The first entry is the delivery. The second appears once the signal has been read.
    ASSERT_TRUE(serveUntil([] { return callbacks().size() == 2; }));
    EXPECT_EQ(callbacks()[1].what, "activate");
    EXPECT_EQ(callbacks()[1].notification, notification);
    // The type must already be set when the delegate is called, and it must still be there
    // afterwards.
    EXPECT_EQ(callbacks()[1].activationType, c.type);
    EXPECT_EQ(activation(notification), c.type);
    objc::send<void, "release">(notification);
  }
}

// A notification posted on the bus with a handler of its own: its actions reach that handler, not
// the centre; the centre's own still reach the delegate.
TEST_F(WithServer, ANotificationWithItsOwnHandlerKeepsItsActionsFromTheCentre) {
  NotificationServer server;
  id notification = deliver({"Title"});
  // Read before the second notification is posted, as calls arrive in the order they were sent.
  const auto centres = static_cast<unsigned>(server.nextCall()->Value("id").IntegerValue());
  std::vector<std::string> chosen;
  shims::NotificationRequest request;
  request.summary = "Own";
  request.actions.emplace_back("default", "Open");
  const std::uint32_t own =
      shims::NotificationBus::Shared().Notify(request, [&](const std::string& action) { chosen.push_back(action); });
  EXPECT_EQ(server.nextCall()->Value("id").IntegerValue(), own);
  server.invoke(own, "default");
  // Sent after the other action by the same server. Once this one has reached the delegate, the
  // handler has had its turn too, and chosen can be compared exactly.
  server.invoke(centres, "default");
  ASSERT_TRUE(serveUntil([] { return callbacks().size() == 2; }));
  EXPECT_EQ(chosen, std::vector<std::string>{"default"});
  EXPECT_EQ(callbacks()[1].what, "activate");
  EXPECT_EQ(callbacks()[1].notification, notification);
  objc::send<void, "release">(notification);
}

TEST_F(WithServer, SignalsFromAnotherClientOrForUnknownIdsChangeNothing) {
  NotificationServer server;
  id notification = deliver({"Title"});
  const auto shownAs = static_cast<unsigned>(server.nextCall()->Value("id").IntegerValue());
  // The id is right here and only the sender is wrong. In the next two signals the sender is right
  // and the id is one that no notification has.
  server.invokeAsStranger(shownAs, "default");
  server.invoke(shownAs + 7, "default");
  server.close(shownAs + 7, 2);
  // The server's own signal comes after the others: once it is seen, they have been read.
  server.close(shownAs, 2);
  ASSERT_TRUE(serveUntil([] { return count(delivered()) == 0; }));
  // The single entry is the delivery itself, so none of these signals was taken for an activation.
  EXPECT_EQ(callbacks().size(), 1U);
  EXPECT_EQ(activation(notification), 0);
  objc::send<void, "release">(notification);
}

TEST_F(WithServer, ANotificationTheServerClosesLeavesTheDeliveredList) {
  NotificationServer server;
  id kept = deliver({"Kept"});
  id closed = deliver({"Closed"});
  // Skips the call for the kept notification, so that the next one gives the id of the one to
  // close.
  server.nextCall();
  const auto shownAs = static_cast<unsigned>(server.nextCall()->Value("id").IntegerValue());
  server.close(shownAs, 2);
  ASSERT_TRUE(serveUntil([] { return count(delivered()) == 1; }));
  EXPECT_EQ(first(delivered()), kept);
  // The test still owns the object, so it can be asked after the centre has let go of it.
  EXPECT_FALSE(presented(closed));
  for (id n : {kept, closed}) objc::send<void, "release">(n);
}

TEST_F(WithServer, RemovingADeliveredNotificationClosesItOnTheServer) {
  NotificationServer server;
  // These locals hide the helper first() for the rest of this test.
  id first = deliver({"First"});
  id second = deliver({"Second"});
  const auto firstId = server.nextCall()->Value("id").IntegerValue();
  const auto secondId = server.nextCall()->Value("id").IntegerValue();
  objc::send<void, "removeDeliveredNotification:">(centre(), first);
  // Both Notify calls have been read by now, so the next one can only come from the removal.
  auto call = server.nextCall();
  EXPECT_EQ(call->Value("call").StringValue(), "CloseNotification");
  EXPECT_EQ(call->Value("id").IntegerValue(), firstId);
  // The list shrinks with the call itself, without waiting for a signal from the server.
  EXPECT_EQ(count(delivered()), 1);
  objc::send<void, "removeAllDeliveredNotifications">(centre());
  // Removing all closes just the second here, since the first has already left the list.
  EXPECT_EQ(server.nextCall()->Value("id").IntegerValue(), secondId);
  EXPECT_EQ(count(delivered()), 0);
  for (id n : {first, second}) objc::send<void, "release">(n);
}

TEST_F(WithServer, AScheduledNotificationWaitsForItsDeliveryDate) {
  NotificationServer server;
  id later = makeNotification({"Later"});
  id removed = makeNotification({"Removed"});
  for (id n : {later, removed}) {
    // Both fall due at the same moment, 0.3 s from now, so removal alone accounts for their
    // different fates.
    objc::send<void, "setDeliveryDate:">(n, objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), 0.3));
    objc::send<void, "scheduleNotification:">(centre(), n);
  }
  EXPECT_EQ(count(scheduled()), 2);
  objc::send<void, "removeScheduledNotification:">(centre(), removed);
  // Scheduling must not deliver at once, although it has left both notifications with the centre.
  EXPECT_EQ(count(delivered()), 0);
  ASSERT_TRUE(serveUntil([] { return count(delivered()) == 1; }));
  EXPECT_EQ(server.nextCall()->Value("summary").StringValue(), "Later");
  EXPECT_EQ(count(scheduled()), 0);
  // The removed notification would have fallen due by now. Serving events a little longer shows
  // that it does not arrive, and that the other is not delivered a second time.
  DoEvents(400);
  EXPECT_EQ(count(delivered()), 1);
  for (id n : {later, removed}) objc::send<void, "release">(n);
}

TEST_F(WithServer, WhileTheApplicationIsInFrontTheDelegateDecidesWhetherItIsShown) {
  id application = objc::send<id, "sharedApplication">(objc::lookUpClass("NSApplication"));
  objc::send<void, "activateIgnoringOtherApps:">(application, static_cast<BOOL>(YES));
  // The rest of the test has meaning only if the application really is in front, since that is
  // when the delegate is asked.
  ASSERT_NE((objc::send<BOOL, "isActive">(application)), 0);
  NotificationServer server;
  // Set ahead of each delivery, because the delegate is asked while deliver runs.
  presentAnswer = NO;
  id hidden = deliver({"Hidden"});
  presentAnswer = YES;
  id shown = deliver({"Shown"});
  // The first call the server sees is the second notification's.
  EXPECT_EQ(server.nextCall()->Value("summary").StringValue(), "Shown");
  EXPECT_FALSE(presented(hidden));
  EXPECT_TRUE(presented(shown));
  // A refused notification still counts as delivered and is listed. It just makes no call to the
  // server.
  EXPECT_EQ(count(delivered()), 2);
  std::vector<std::string> order;
  for (const Callback& c : callbacks()) order.push_back(c.what);
  // The question comes before the report, and the report follows whichever answer was given.
  EXPECT_EQ(order, (std::vector<std::string>{"present", "deliver", "present", "deliver"}));
  for (id n : {hidden, shown}) objc::send<void, "release">(n);
}

// Without a session bus, or without a server on it, delivery shows nothing, fails nothing and
// returns at once.
TEST_F(UserNotificationCenter, WithoutABusDeliveryIsSilentAndQuick) {
  // Taken away before the first delivery of the test. TearDown puts the earlier address back.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  const auto start = std::chrono::steady_clock::now();
  id notification = deliver({"Title"});
  EXPECT_LT(secondsSince(start), kDidNotWait);
  EXPECT_FALSE(presented(notification));
  // Without a display the centre still does its own part: it lists the notification and tells the
  // delegate.
  EXPECT_EQ(count(delivered()), 1);
  ASSERT_EQ(callbacks().size(), 1U);
  EXPECT_EQ(callbacks()[0].what, "deliver");
  objc::send<void, "release">(notification);
}

TEST_F(WithServer, WithoutAServerDeliveryIsSilentAndQuick) {
  const auto start = std::chrono::steady_clock::now();
  id notification = deliver({"Title"});
  // Removal lies inside the measured time as well, as it too must not wait for a server that is
  // not there.
  objc::send<void, "removeDeliveredNotification:">(centre(), notification);
  EXPECT_LT(secondsSince(start), kDidNotWait);
  EXPECT_FALSE(presented(notification));
  objc::send<void, "release">(notification);
}

TEST_F(UserNotificationCenter, AnAddressThatWouldLaunchABusIsNotFollowed) {
  // This address asks the D-Bus library to find or start a bus by itself. Delivery has to behave
  // as if there were no bus: quick and not presented.
  setenv("DBUS_SESSION_BUS_ADDRESS", "autolaunch:", 1);
  const auto start = std::chrono::steady_clock::now();
  id notification = deliver({"Title"});
  EXPECT_LT(secondsSince(start), kDidNotWait);
  EXPECT_FALSE(presented(notification));
  objc::send<void, "release">(notification);
}

TEST_F(UserNotificationCenter, ANotificationKeepsCopiesOfItsTexts) {
  // A mutable string can change after it was handed over. If the notification merely kept a
  // reference, the title would read "before after".
  id text = objc::send<id, "stringWithString:">(objc::cls<"NSMutableString">(), objc::string("before"));
  id notification = makeNotification({});
  objc::send<void, "setTitle:">(notification, text);
  objc::send<void, "appendString:">(text, objc::string(" after"));
  EXPECT_EQ(objc::text(objc::send<id, "title">(notification)), "before");
  // A null title clears the earlier one, and the getter then answers null, not an empty string.
  objc::send<void, "setTitle:">(notification, static_cast<id>(nullptr));
  EXPECT_EQ((objc::send<id, "title">(notification)), nullptr);
  objc::send<void, "release">(notification);
}

}  // namespace
