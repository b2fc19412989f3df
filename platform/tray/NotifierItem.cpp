/*
 * Publishes a status item on the session bus and keeps its host informed. The pictures, icon name
 * and attention state are read once and kept, then read again when the image changes, while the
 * tool tip is fetched from the native item whenever it is asked for. Requests arrive in one
 * handler, which answers property reads from these values and turns clicks into the pop-up hook.
 * Construction puts the object and its bus name in place before the watcher is told of them.
 */
#include "platform/tray/NotifierItem.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/tray/BackEnd.h"
#include "platform/framework/bus/BusWriter.h"
#include "platform/framework/bus/SessionBus.h"
#include "platform/tray/BusProperties.h"
#include "platform/tray/ExportedMenu.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace tray {

namespace {

// The bundle's folder of the icons a host draws by name.
std::filesystem::path iconsFolder() {
  id bundle = objc::send<id, "mainBundle">(objc::cls<"NSBundle">());
  return std::filesystem::path(objc::text(objc::send<id, "resourcePath">(bundle))) / "icons";
}

constexpr const char* kInterface = "org.kde.StatusNotifierItem";
constexpr const char* kPath = "/StatusNotifierItem";
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

std::string processName() {
  return objc::text(objc::send<id, "processName">(objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">())));
}

// The method is optional: an item that does not answer it never wants attention.
bool attentionWanted(id item) {
  return objc::responds(item, objc::sel<"needsAttention">()) && objc::send<BOOL, "needsAttention">(item);
}

}  // namespace

// Gives nullptr when the bus cannot be opened or the registration fails; the half-made item is
// then destroyed together with its connection.
std::unique_ptr<NotifierItem> NotifierItem::make(id item, Hooks hooks) {
  auto bus = SessionBus::open(kCallTimeoutMilliseconds);
  if (bus == nullptr) return nullptr;
  std::unique_ptr<NotifierItem> made(new NotifierItem(item, std::move(hooks), std::move(bus)));
  if (!made->registerItem()) return nullptr;
  return made;
}

NotifierItem::NotifierItem(id item, Hooks hooks, std::unique_ptr<SessionBus> bus)
    : item_(item), hooks_(std::move(hooks)), bus_(std::move(bus)) {
  static int made = 0;
  // The process id and a running number keep several items apart: process 4321 names its first two
  // items with the endings -4321-1 and -4321-2.
  name_ = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++made);
  // Needs item_ and hooks_ to be set, and comes before the object is exported so that the first
  // request finds the pictures ready.
  readPictures();
  menu_ = std::make_unique<ExportedMenu>(*bus_, item_, hooks_.choose);
  // The handler keeps `this`, so the item must stay at one address while it is exported. The reply
  // starts as nullptr, the same value that handle gives for a call it does not know.
  bus_->exportObject(kPath, [this](DBusMessage* call) {
    DBusMessage* reply = nullptr;
    objc::guard([&] { reply = handle(call); });
    return reply;
  });
  // Requested after the export, so the object already answers when the name appears on the bus.
  bus_->requestName(name_);
}

// Defined here because destroying the unique_ptr members needs the complete types of SessionBus
// and ExportedMenu.
NotifierItem::~NotifierItem() = default;

bool NotifierItem::registerItem() {
  DBusMessage* call = dbus_message_new_method_call(kWatcher, "/StatusNotifierWatcher", kWatcher,
                                                   "RegisterStatusNotifierItem");
  // The bus is not to start a watcher that is not running; registration is meant for one already
  // there.
  dbus_message_set_auto_start(call, FALSE);
  BusWriter(call).string(name_);
  DBusMessage* reply = bus_->call(call);
  if (reply == nullptr) return false;
  // An error message is a reply as well, so only a method return counts as accepted.
  const bool accepted = dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
  dbus_message_unref(reply);
  return accepted;
}

void NotifierItem::readPictures() {
  id image = objc::send<id, "image">(item_);
  const bool asTemplate = BackEnd::isTemplate(image);
  // The hook for the colour is asked only for a template. If it has none to give, IconPixmaps
  // draws the template light with a dark outline.
  icon_ = IconPixmaps::of(image, asTemplate, asTemplate ? hooks_.foreground() : std::nullopt);
  // A named image whose icon the bundle carries is drawn by name too, as the host's icon theme and
  // size want; any other keeps to its pixmaps.
  const std::string name = image == nullptr ? "" : objc::text(objc::send<id, "name">(image));
  const std::filesystem::path folder = iconsFolder();
  std::error_code error;
  // A name with a slash would lead out of the icons folder, so it is not looked up. With the error
  // code, a file that cannot be examined counts as absent instead of throwing.
  const bool themed = !name.empty() && name.find('/') == std::string::npos &&
                      std::filesystem::is_regular_file(folder / (name + ".svg"), error);
  iconName_ = themed ? name : "";
  themePath_ = themed ? folder.string() : "";
  attention_ = attentionWanted(item_);
  // Without attention the list is empty, so the host is offered no attention picture.
  attentionIcon_ = attention_ ? icon_ : std::vector<Pixmap>{};
}

void NotifierItem::imageChanged() {
  // Taken first, because readPictures overwrites the attention flag that status depends on.
  const std::string before = status();
  readPictures();
  // Sent after the new pictures are stored, so a host that asks again at once gets those.
  signal("NewIcon");
  signal("NewAttentionIcon");
  if (status() != before) signal("NewStatus", [this](BusWriter& w) { w.string(status()); });
}

// Nothing has to be read again here, as writeToolTip takes the text from the native item on each
// request.
void NotifierItem::toolTipChanged() { signal("NewToolTip"); }

void NotifierItem::menuChanged() { menu_->refresh(); }

std::string NotifierItem::status() const { return attention_ ? "NeedsAttention" : "Active"; }

// An empty `fill` sends the signal without arguments.
void NotifierItem::signal(const char* member, const std::function<void(BusWriter&)>& fill) {
  DBusMessage* message = dbus_message_new_signal(kPath, kInterface, member);
  if (fill) {
    BusWriter writer(message);
    fill(writer);
  }
  bus_->send(message);
}

void NotifierItem::writePixmaps(BusWriter& into, const std::vector<Pixmap>& pixmaps) {
  into.array("(iiay)", [&](BusWriter& list) {
    // The size is written twice, as width and height, because the pictures are square.
    for (const Pixmap& p : pixmaps) list.structure([&](BusWriter& s) { s.int32(p.size).int32(p.size).bytes(p.argb); });
  });
}

// The first line is the title, the rest the description.
void NotifierItem::writeToolTip(BusWriter& into) const {
  const std::string text = objc::text(objc::send<id, "toolTip">(item_));
  const auto end = text.find('\n');
  into.structure([&](BusWriter& s) {
    s.string("");
    writePixmaps(s, {});
    // "Mail\n2 new" gives the title "Mail" and the description "2 new". Without a line break the
    // whole text is the title and the description is empty.
    s.string(text.substr(0, end)).string(end == std::string::npos ? "" : text.substr(end + 1));
  });
}

// Tries the properties first, then the methods, and gives nullptr for a call that is neither. The
// table is built anew for each call, and its functions read the members only when they write a
// value.
DBusMessage* NotifierItem::handle(DBusMessage* call) {
  const std::vector<BusProperty> properties = {
      {"Category", "s", [](BusWriter& v) { v.string("ApplicationStatus"); }},
      {"Id", "s", [](BusWriter& v) { v.string(processName()); }},
      {"Title", "s", [](BusWriter& v) { v.string(processName()); }},
      {"Status", "s", [this](BusWriter& v) { v.string(status()); }},
      {"WindowId", "i", [](BusWriter& v) { v.int32(0); }},
      {"IconName", "s", [this](BusWriter& v) { v.string(iconName_); }},
      {"IconPixmap", "a(iiay)", [this](BusWriter& v) { writePixmaps(v, icon_); }},
      {"OverlayIconName", "s", [](BusWriter& v) { v.string(""); }},
      {"OverlayIconPixmap", "a(iiay)", [](BusWriter& v) { writePixmaps(v, {}); }},
      {"AttentionIconName", "s", [](BusWriter& v) { v.string(""); }},
      {"AttentionIconPixmap", "a(iiay)", [this](BusWriter& v) { writePixmaps(v, attentionIcon_); }},
      {"AttentionMovieName", "s", [](BusWriter& v) { v.string(""); }},
      {"IconThemePath", "s", [this](BusWriter& v) { v.string(themePath_); }},
      {"ToolTip", "(sa(iiay)ss)", [this](BusWriter& v) { writeToolTip(v); }},
      {"ItemIsMenu", "b", [](BusWriter& v) { v.boolean(true); }},
      {"Menu", "o", [](BusWriter& v) { v.objectPath(ExportedMenu::kPath); }},
  };
  if (DBusMessage* reply = BusProperties::answer(call, kInterface, properties)) return reply;
  // All three kinds of click open the menu, in keeping with ItemIsMenu being true.
  const bool activate = dbus_message_is_method_call(call, kInterface, "Activate") ||
                        dbus_message_is_method_call(call, kInterface, "SecondaryActivate") ||
                        dbus_message_is_method_call(call, kInterface, "ContextMenu");
  if (activate) {
    // Start at 0 so that the hook gets defined values even if the call does not carry two
    // integers; the failure itself is not reported.
    dbus_int32_t x = 0, y = 0;
    dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_INVALID);
    // The reply is made only after the hook returns, so a hook that waits for the menu to close
    // keeps the caller waiting too.
    hooks_.popUp(x, y);
    return dbus_message_new_method_return(call);
  }
  // Scrolling is acknowledged without any effect, so the host gets an ordinary reply.
  if (dbus_message_is_method_call(call, kInterface, "Scroll")) return dbus_message_new_method_return(call);
  return nullptr;
}

}  // namespace tray
