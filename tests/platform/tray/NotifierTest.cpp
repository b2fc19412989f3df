// The status item through a real status notifier host: an xfce4-panel on the test's X display and
// private session bus, beside trayer for the X11 tray it falls back to.
#include <gtest/gtest.h>  // before Xlib, whose None macro it would otherwise meet

#include "platform/framework/xml/JSONItem.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/shims/NotificationBus.h"
#include "platform/objc/Strings.h"
#include "platform/tray/StatusBar.h"
#include "tests/platform/tray/BusClient.h"
#include "tests/platform/tray/StatusMenuFixture.h"
#include "tests/platform/tray/TrayDisplay.h"
#include "tests/support/Daemons.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/NotificationServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" id NSDefaultRunLoopMode;

namespace {

using tray_test::BusValue;
using tray_test::choices;
using tray_test::Pixel;

struct Rect {
  double x, y, width, height;
};

constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";

// A 16 x 16 picture of one opaque colour.
id solidImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return tray_test::filledImage(objc::cls<"NSImage">(), red, green, blue, 16);
}

// A menu row as the exported layout gives it: its label (or "-" for a separator) and properties.
struct Row {
  std::string label;
  bool enabled = true;
  std::string toggleState;  // "" without a check mark
  std::vector<Row> submenu;
};

Row rowOf(const BusValue& node) {
  const BusValue& properties = node.items.at(1);
  Row row;
  const BusValue* type = properties.member("type");
  if (type != nullptr && type->text == "separator") row.label = "-";
  else if (const BusValue* label = properties.member("label")) row.label = label->text;
  if (const BusValue* enabled = properties.member("enabled")) row.enabled = enabled->text == "true";
  if (const BusValue* state = properties.member("toggle-state")) row.toggleState = state->text;
  for (const BusValue& child : node.items.at(2).items) row.submenu.push_back(rowOf(child));
  return row;
}

std::vector<std::string> labels(const std::vector<Row>& rows) {
  std::vector<std::string> made;
  for (const Row& row : rows) made.push_back(row.label);
  return made;
}

const Row* rowLabelled(const std::vector<Row>& rows, const std::string& label) {
  for (const Row& row : rows)
    if (row.label == label) return &row;
  return nullptr;
}

class NotifierInAFreshProcess : public testing::Test {
 protected:
  void SetUp() override {
    if (!tray_test::panelInstalled() || !tray_test::onPath("trayer"))
      GTEST_SKIP() << "xfce4-panel or trayer is not installed";
    here = testing_support::inAFreshProcess();
    if (!here) return;
    bus = std::make_unique<testing_support::Daemons>(std::initializer_list<testing_support::Daemon>{
        testing_support::Daemon::SessionBus});
    display = tray_test::openPrivateDisplay();
    ASSERT_NE(display, nullptr);
    root = DefaultRootWindow(display);
    client = std::make_unique<tray_test::BusClient>([this] { serve(0.02); });
    if (panelAtStart) {
      ASSERT_NO_FATAL_FAILURE(startPanel());
    } else {
      notifications = std::make_unique<testing_support::NotificationServer>();
    }

    app = tray_test::startApplicationWithStatusBar();
    ASSERT_EQ(tray::StatusBar::recorder(), nullptr);
    shown = tray_test::addStatusItemWithMenu();
    item = shown.item, target = shown.target, top = shown.top;
    objc::send<void, "setImage:">(item, solidImage(255, 0, 0));
    objc::send<void, "setToolTip:">(item, objc::string("Gullrake\nNo new items"));
  }
  void TearDown() override {
    tray_test::removeStatusItem(shown);
    if (panel) tray_test::stopPanel(*panel);
    panel.reset();
    if (trayer) trayer->stop();
    notifications.reset();
    client.reset();
    if (display) XCloseDisplay(display);
    bus.reset();
  }

  void startPanel() {
    panel = tray_test::startPanel([this] { return client->hostRegistered(); });
    ASSERT_TRUE(panel.has_value());
  }

  // Serves GNUstep's events and the run loop's sources for about `seconds`.
  void serve(double seconds) {
    id until = objc::send<id, "dateWithTimeIntervalSinceNow:">(objc::cls<"NSDate">(), seconds);
    id event = objc::send<id, "nextEventMatchingMask:untilDate:inMode:dequeue:">(app, ~0UL, until, NSDefaultRunLoopMode,
                                                                                 static_cast<BOOL>(YES));
    if (event) objc::send<void, "sendEvent:">(app, event);
  }

  bool waitFor(const std::function<bool()>& done, double seconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      client->poll();
    }
    return true;
  }

  // The bus name our item registered under, once the watcher lists it; "" when it does not.
  std::string registeredItem() {
    std::string name;
    waitFor([&] {
      for (const std::string& each : client->registeredItems())
        if (each.find("StatusNotifierItem-") != std::string::npos) name = each.substr(0, each.find('/'));
      return !name.empty();
    });
    return name;
  }

  // The GetLayout reply for the top menu, `depth` levels down (-1: all).
  std::vector<BusValue> getLayout(const std::string& name, dbus_int32_t depth) {
    return client->call(name, "/MenuBar", kMenuInterface, "GetLayout", [depth](DBusMessage* m) {
      dbus_int32_t rootId = 0;
      DBusMessageIter args, names;
      dbus_message_iter_init_append(m, &args);
      dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &rootId);
      dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &depth);
      dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &names);
      dbus_message_iter_close_container(&args, &names);
    });
  }

  // The menu as a host shows it: brought up to date first.
  std::vector<Row> layout(const std::string& name) {
    client->call(name, "/MenuBar", kMenuInterface, "AboutToShow", [](DBusMessage* m) {
      dbus_int32_t rootId = 0;
      dbus_message_append_args(m, DBUS_TYPE_INT32, &rootId, DBUS_TYPE_INVALID);
    });
    auto reply = getLayout(name, -1);
    if (reply.size() != 2) return {};
    return rowOf(reply[1]).submenu;
  }

  // The id of the row at `index` of the exported top menu.
  std::int32_t rowId(const std::string& name, std::size_t index) {
    return std::stoi(getLayout(name, 1).at(1).items.at(2).items.at(index).items.at(0).text);
  }

  // Where the panel shows pure red (our icon's picture): its centre on the root window.
  std::optional<std::pair<int, int>> redInPanel() {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const auto pixels = tray_test::pixelsIn(display, root, 0, 0, width, 32);
    long sumX = 0, sumY = 0, count = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
      if (pixels[i].red > 240 && pixels[i].green < 16 && pixels[i].blue < 16)
        sumX += static_cast<long>(i) % width, sumY += static_cast<long>(i) / width, ++count;
    if (count < 64) return std::nullopt;
    return std::make_pair(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
  }

  bool here = false;
  bool panelAtStart = true;
  std::unique_ptr<testing_support::Daemons> bus;
  std::unique_ptr<testing_support::NotificationServer> notifications;
  Display* display = nullptr;
  Window root = None;
  std::unique_ptr<tray_test::BusClient> client;
  std::unique_ptr<testing_support::ChildProcess> trayer;
  std::optional<tray_test::StatusPanel> panel;
  id app = nullptr;
  tray_test::StatusItemWithMenu shown;
  id item = nullptr;
  id target = nullptr;
  id top = nullptr;
};

TEST_F(NotifierInAFreshProcess, ItemAndMenuReadOverTheBusAreTheStatusItemsOwn) {
  if (!here) return;
  const std::string name = registeredItem();
  ASSERT_FALSE(name.empty());
  for (const auto& [property, expected] : std::vector<std::pair<std::string, std::string>>{
           {"Category", "ApplicationStatus"}, {"Status", "Active"}, {"ItemIsMenu", "true"}, {"Menu", "/MenuBar"},
           // An image of no name has no themed icon: the host draws the pixmaps.
           {"IconName", ""}, {"IconThemePath", ""}})
    EXPECT_EQ(client->property(name, "/StatusNotifierItem", kItemInterface, property).text, expected) << property;
  const BusValue toolTip = client->property(name, "/StatusNotifierItem", kItemInterface, "ToolTip");
  ASSERT_EQ(toolTip.items.size(), 4u);
  EXPECT_EQ(toolTip.items[2].text, "Gullrake");
  EXPECT_EQ(toolTip.items[3].text, "No new items");

  // The picture at each size, ARGB in network order, not premultiplied.
  const BusValue icons = client->property(name, "/StatusNotifierItem", kItemInterface, "IconPixmap");
  std::vector<int> sizes;
  for (const BusValue& pixmap : icons.items) {
    const int size = std::stoi(pixmap.items.at(0).text);
    sizes.push_back(size);
    ASSERT_EQ(pixmap.items.at(2).bytes.size(), static_cast<std::size_t>(size * size * 4));
    const auto& argb = pixmap.items[2].bytes;
    const std::size_t middle = (static_cast<std::size_t>(size) * size / 2 + size / 2) * 4;
    EXPECT_EQ(std::vector<int>(argb.begin() + middle, argb.begin() + middle + 4), (std::vector<int>{255, 255, 0, 0}));
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 22, 24, 32, 48}));
  EXPECT_TRUE(client->property(name, "/StatusNotifierItem", kItemInterface, "AttentionIconPixmap").items.empty());

  // The menu as the status menu is: labels, separators, the disabled row, submenus at any depth.
  std::vector<Row> rows = layout(name);
  EXPECT_EQ(labels(rows), (std::vector<std::string>{"Check Now", "-", "Last Update: - ", "Pause", "-", "Recent",
                                                    "Mark as Read", "-", "Help", "Quit"}));
  ASSERT_NE(rowLabelled(rows, "Last Update: - "), nullptr);
  EXPECT_FALSE(rowLabelled(rows, "Last Update: - ")->enabled);
  EXPECT_TRUE(rowLabelled(rows, "Check Now")->enabled);
  EXPECT_EQ(labels(rowLabelled(rows, "Recent")->submenu), (std::vector<std::string>{"First Episode", "Second Episode"}));
  EXPECT_EQ(labels(rowLabelled(rows, "Help")->submenu.at(2).submenu), (std::vector<std::string>{"Deep Item"}));

  // A check brings a new Recent submenu, set with the menu again: the layout follows and is signalled.
  client->listen(kMenuInterface);
  client->listen(kItemInterface);
  tray_test::attachSubmenu(top, "Recent", tray_test::recentMenu({"Third Episode"}));
  tray_test::wire(top, target);
  objc::send<void, "setMenu:">(item, top);
  EXPECT_TRUE(waitFor([&] { return std::count(client->received.begin(), client->received.end(), "LayoutUpdated") > 0; }));
  rows = layout(name);
  EXPECT_EQ(labels(rowLabelled(rows, "Recent")->submenu), (std::vector<std::string>{"Third Episode"}));

  // A check mark and a title changed on an item while shown: its properties are signalled.
  objc::send<void, "setState:">(tray_test::itemTitled(top, "Pause"), 1L);
  objc::send<void, "setTitle:">(tray_test::itemTitled(top, "Last Update: - "), objc::string("Last Update: 10:00"));
  EXPECT_TRUE(waitFor([&] {
    return std::count(client->received.begin(), client->received.end(), "ItemsPropertiesUpdated") > 0;
  }));
  rows = layout(name);
  EXPECT_EQ(rowLabelled(rows, "Pause")->toggleState, "1");
  EXPECT_NE(rowLabelled(rows, "Last Update: 10:00"), nullptr);

  // "clicked" performs the row as the X11 tray's menu does; a disabled row and a submenu head do nothing.
  for (std::size_t index : {2u, 5u, 0u}) {
    const std::int32_t id = rowId(name, index);
    client->call(name, "/MenuBar", kMenuInterface, "Event", [id](DBusMessage* m) {
      DBusMessageIter args, data;
      const char* kind = "clicked";
      dbus_uint32_t time = 0;
      dbus_message_iter_init_append(m, &args);
      dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &id);
      dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &kind);
      dbus_message_iter_open_container(&args, DBUS_TYPE_VARIANT, "s", &data);
      const char* empty = "";
      dbus_message_iter_append_basic(&data, DBUS_TYPE_STRING, &empty);
      dbus_message_iter_close_container(&args, &data);
      dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &time);
    });
  }
  ASSERT_TRUE(waitFor([&] { return !choices().empty(); }));
  for (int i = 0; i < 10; ++i) client->poll();
  ASSERT_EQ(choices().size(), 1u);
  EXPECT_EQ(choices()[0].title, "Check Now");

  // New items: the status asks for attention with the new-items picture.
  objc::send<void, "setImage:">(item, solidImage(0, 0, 255));
  objc::send<void, "setNeedsAttention:">(item, static_cast<BOOL>(YES));
  EXPECT_TRUE(waitFor([&] { return std::count(client->received.begin(), client->received.end(), "NewStatus") > 0; }));
  EXPECT_EQ(client->property(name, "/StatusNotifierItem", kItemInterface, "Status").text, "NeedsAttention");
  const BusValue attention = client->property(name, "/StatusNotifierItem", kItemInterface, "AttentionIconPixmap");
  ASSERT_FALSE(attention.items.empty());
  EXPECT_EQ(std::vector<int>(attention.items[0].items.at(2).bytes.begin(), attention.items[0].items[2].bytes.begin() + 4),
            (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(NotifierInAFreshProcess, PanelShowsTheIconAndItsMenuPerformsWhatIsChosen) {
  if (!here) return;
  std::optional<std::pair<int, int>> icon;
  ASSERT_TRUE(waitFor([&] { return (icon = redInPanel()).has_value(); })) << "no red icon in the panel";
  tray_test::screenshot(display, "notifier-panel.png");
  EXPECT_EQ(tray_test::findIcon(display, root), None) << "the icon is in the panel, not docked as an X11 icon: "
                                                      << std::hex << tray_test::findIcon(display, root);

  struct Choice {
    const char* title;
    bool fromTheBottom;  // the row is the menu's last, else its first
  };
  for (Choice c : {Choice{"Check Now", false}, Choice{"Quit", true}}) {
    SCOPED_TRACE(c.title);
    choices().clear();
    Window menu = None;
    // The panel opens the menu on the press; the release comes once it is up, as a person's would.
    // A loaded panel may lay its icons out again after the first is drawn, and a press where the
    // icon was opens nothing: then the icon is looked for again and pressed where it is now.
    bool opened = false;
    for (int press = 0; press < 3 && !opened; ++press) {
      ASSERT_TRUE(waitFor([&] { return (icon = redInPanel()).has_value(); })) << "the icon left the panel";
      XTestFakeMotionEvent(display, -1, icon->first, icon->second, 0);
      XTestFakeButtonEvent(display, 1, True, 0);
      XFlush(display);
      opened = waitFor([&] { return (menu = tray_test::tallWindow(display, 120)) != None; }, 10);
      XTestFakeButtonEvent(display, 1, False, 0);
      XFlush(display);
    }
    ASSERT_TRUE(opened) << "no menu opened";
    XWindowAttributes shape{};
    int x = 0, y = 0;
    Window child;
    ASSERT_TRUE(waitFor([&] { return XGetWindowAttributes(display, menu, &shape) && shape.map_state == IsViewable; }));
    XTranslateCoordinates(display, menu, root, 0, 0, &x, &y, &child);
    if (!c.fromTheBottom) tray_test::screenshot(display, "notifier-menu.png");
    const int rowY = c.fromTheBottom ? y + shape.height - 14 : y + 14;
    bool clicked = false;
    ASSERT_TRUE(waitFor([&] { return clicked = tray_test::clickWhenHighlighted(display, x + shape.width / 2, rowY, 1); }));
    ASSERT_TRUE(waitFor([&] { return !choices().empty(); }));
    EXPECT_EQ(choices().front().title, c.title);
    EXPECT_TRUE(waitFor([&] { return tray_test::tallWindow(display, 120) == None; }));
  }
}

// A host that asks for the item's activation gets the same menu, popped up where it asks.
TEST_F(NotifierInAFreshProcess, ActivateAndSecondaryActivateOpenTheStatusMenu) {
  if (!here) return;
  const std::string name = registeredItem();
  ASSERT_FALSE(name.empty());
  for (const char* method : {"Activate", "SecondaryActivate"}) {
    SCOPED_TRACE(method);
    bool shown = false;
    double shownX = 0;
    // The menu tracks in a loop of its own: it is looked at, and closed with Escape, from there.
    tray_test::Ticker ticker([&] {
      id window = objc::send<id, "window">(top);
      if (shown || !objc::send<BOOL, "isVisible">(window)) return;
      shown = true;
      shownX = objc::send<Rect, "frame">(window).x;
      const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
      XTestFakeKeyEvent(display, escape, True, 0);
      XTestFakeKeyEvent(display, escape, False, 0);
      XFlush(display);
    });
    client->call(name, "/StatusNotifierItem", kItemInterface, method, [](DBusMessage* m) {
      dbus_int32_t x = 300, y = 40;
      dbus_message_append_args(m, DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_INVALID);
    });
    EXPECT_TRUE(waitFor([&] { return shown && !objc::send<BOOL, "isVisible">(objc::send<id, "window">(top)); }));
    EXPECT_NEAR(shownX, 300, 2);
    EXPECT_TRUE(choices().empty());
  }
}

TEST_F(NotifierInAFreshProcess, IconMovesToTheX11TrayWhenTheWatcherGoesAndBackWhenItReturns) {
  if (!here) return;
  ASSERT_FALSE(registeredItem().empty());
  ASSERT_TRUE(waitFor([&] { return redInPanel().has_value(); }));
  EXPECT_EQ(tray_test::findIcon(display, root), None);
  objc::send<void, "setNeedsAttention:">(item, static_cast<BOOL>(YES));

  // The panel holds the X11 tray's selection too: the X11 tray after it is trayer's.
  tray_test::stopPanel(*panel);
  trayer = tray_test::startTrayer(display);
  ASSERT_NE(trayer, nullptr);
  EXPECT_TRUE(waitFor([&] { return tray_test::findIcon(display, root) != None; })) << "not docked in trayer";
  tray_test::screenshot(display, "notifier-fallback.png");

  ASSERT_NO_FATAL_FAILURE(startPanel());
  const std::string name = registeredItem();
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(waitFor([&] { return tray_test::findIcon(display, root) == None; })) << "still docked in trayer";
  EXPECT_TRUE(waitFor([&] { return redInPanel().has_value(); }));
  EXPECT_EQ(client->property(name, "/StatusNotifierItem", kItemInterface, "Status").text, "NeedsAttention");
  EXPECT_EQ(labels(layout(name)).front(), "Check Now");
}

// A panel that announces no colour for the icons it shows, as every status notifier host of a Wayland
// session does: the X11 tray, whose host announces one, becomes another client's that announces none.
class UnannouncedColoursInAFreshProcess : public NotifierInAFreshProcess {
 protected:
  void SetUp() override {
    panelAtStart = false;
    NotifierInAFreshProcess::SetUp();
  }

  // Takes the X11 tray's selection from the panel for a window that announces no colours.
  void takeTheX11Tray() {
    if (trayOwner == None) trayOwner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    XSetSelectionOwner(display, selection, trayOwner, CurrentTime);
    XSync(display, False);
    ASSERT_EQ(XGetSelectionOwner(display, selection), trayOwner);
  }

  // The panel's pixels that differ clearly from its background (the colour at its right end): at
  // least 96 levels of luminance.
  int clearPixels() {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const auto pixels = tray_test::pixelsIn(display, root, 0, 0, width, 32);
    if (pixels.empty()) return 0;
    const auto luminance = [](const Pixel& p) { return (p.red * 299 + p.green * 587 + p.blue * 114) / 1000; };
    const int background = luminance(pixels[static_cast<std::size_t>(width) * 16 + width - 4]);
    return static_cast<int>(
        std::ranges::count_if(pixels, [&](const Pixel& p) { return std::abs(luminance(p) - background) >= 96; }));
  }

  Window trayOwner = None;
};

// A template picture, which takes the colour a host announces, reads where none is announced on a
// dark panel as on a light one.
TEST_F(UnannouncedColoursInAFreshProcess, TheTemplateIconDiffersClearlyFromDarkAndLightPanels) {
  if (!here) return;
  for (const Pixel& background : {Pixel{0x22, 0x22, 0x22}, Pixel{0xee, 0xee, 0xee}}) {
    const bool dark = background.red < 0x80;
    SCOPED_TRACE(dark ? "dark panel" : "light panel");
    panel = tray_test::startPanel([this] { return client->hostRegistered(); }, background);
    ASSERT_TRUE(panel.has_value());
    ASSERT_FALSE(registeredItem().empty());
    ASSERT_NO_FATAL_FAILURE(takeTheX11Tray());
    objc::send<void, "setImage:">(item, tray_test::filledImage(tray_test::templateImageClass(), 0, 0, 0, 8));
    const bool drawn = waitFor([&] { return clearPixels() >= 40; });
    tray_test::screenshot(display, dark ? "notifier-template-dark-panel.png" : "notifier-template-light-panel.png");
    EXPECT_TRUE(drawn) << clearPixels() << " pixels differ clearly from the panel";
    tray_test::stopPanel(*panel);
    panel.reset();
  }
}

class NoTrayInAFreshProcess : public NotifierInAFreshProcess {
 protected:
  void SetUp() override {
    panelAtStart = false;
    NotifierInAFreshProcess::SetUp();
  }
};

// With neither a status notifier host nor an X11 tray, the user is told once, and an icon that can be
// shown later is.
TEST_F(NoTrayInAFreshProcess, UserIsToldOnceAndTheIconShowsWhenATrayComes) {
  if (!here) return;
  auto call = notifications->nextCall();
  EXPECT_EQ(call->Value("summary").StringValue(), "No tray found");
  id second = objc::send<id, "statusItemWithLength:">(tray::StatusBar::shared(), -1.0);
  shims::NotificationRequest marker;
  marker.summary = "marker";
  shims::NotificationBus::Shared().Notify(marker);
  EXPECT_EQ(notifications->nextCall()->Value("summary").StringValue(), "marker") << "told a second time";
  objc::send<void, "removeStatusItem:">(tray::StatusBar::shared(), second);

  ASSERT_NO_FATAL_FAILURE(startPanel());
  EXPECT_FALSE(registeredItem().empty());
  EXPECT_TRUE(waitFor([&] { return redInPanel().has_value(); }));
}

// The status bar lives as long as the process: a process that ends while its back end's timers are
// armed and its bus is watched (no pass of the run loop since the bar was installed) ends cleanly,
// with status 0, as a program does that quits at once.
TEST(StatusBarAtExitInAFreshProcess, EndsCleanlyWithTheBackEndsTimersArmed) {
  if (!testing_support::inAFreshProcess()) return;
  const testing_support::Daemons bus{testing_support::Daemon::SessionBus};
  Display* display = tray_test::openPrivateDisplay();
  ASSERT_NE(display, nullptr);
  tray_test::startApplicationWithStatusBar();
  ASSERT_EQ(tray::StatusBar::recorder(), nullptr) << "the real back end";
  id item = objc::send<id, "statusItemWithLength:">(tray::StatusBar::shared(), -1.0);
  objc::send<void, "setToolTip:">(item, objc::string("Gullrake"));
  XCloseDisplay(display);
}

}  // namespace
