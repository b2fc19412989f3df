/*
 * Mirrors a status item's menu as a tree of numbered nodes and serves it to a D-Bus host. `read`
 * builds a tree from the live menu; `update` compares it with the kept one, replaces that and
 * sends at most one signal. Layout and property calls are answered from the kept tree, whose root
 * is 0. Menu notifications schedule a reading for later, while AboutToShow reads at once. Clicks
 * come back by number and lead to the item that the node retains, so an item keeps its number for
 * as long as readings find it.
 */
#include "platform/tray/ExportedMenu.h"

#include "platform/framework/bus/BusWriter.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/bus/SessionBus.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/tray/BusProperties.h"
#include "platform/tray/IconPixmaps.h"

#include <algorithm>
#include <cstring>

namespace tray {

namespace {

constexpr int kMenuIconSize = 16;
constexpr const char* kChangeNotifications[] = {"NSMenuDidChangeItemNotification", "NSMenuDidAddItemNotification",
                                                "NSMenuDidRemoveItemNotification"};

// The exported menu each change observer belongs to.
std::map<id, ExportedMenu*>& observed() {
  static std::map<id, ExportedMenu*> table;
  return table;
}

// The observer object carries no pointer to its menu, so the table leads from one to the other. An
// observer no longer in the table is ignored.
void menuDidChange(id self, SEL, id) {
  objc::guard([self] {
    auto found = observed().find(self);
    if (found != observed().end()) found->second->refreshLater();
  });
}

Class observerClass() {
  // The static makes the registration happen once, as the Objective-C runtime takes a class name
  // only once.
  static Class made = objc::ClassBuilder("GRExportedMenuObserver", "NSObject")
                          .method("menuDidChange:", objc::implementation(menuDidChange), "v@:@")
                          .registerClass();
  return made;
}

id notificationCenter() { return objc::send<id, "defaultCenter">(objc::cls<"NSNotificationCenter">()); }

// A title as a dbusmenu label: an underscore there marks a mnemonic, a doubled one shows as itself.
std::string label(const std::string& title) {
  // Copying byte by byte leaves UTF-8 intact, since no byte of a multi-byte character equals an
  // underscore. "my_file" becomes "my__file".
  std::string made;
  for (char c : title) {
    made += c;
    if (c == '_') made += '_';
  }
  return made;
}

// The caller must have checked that the iterator stands at an array. The loop stops at the first
// element that is not an int32, so an empty array or one of another type gives an empty list.
std::vector<std::int32_t> readIds(DBusMessageIter* array) {
  std::vector<std::int32_t> ids;
  DBusMessageIter each;
  dbus_message_iter_recurse(array, &each);
  for (; dbus_message_iter_get_arg_type(&each) == DBUS_TYPE_INT32; dbus_message_iter_next(&each)) {
    dbus_int32_t value = 0;
    dbus_message_iter_get_basic(&each, &value);
    ids.push_back(value);
  }
  return ids;
}

}  // namespace

ExportedMenu::ExportedMenu(SessionBus& bus, id statusItem, std::function<void(id)> choose)
    : bus_(bus),
      statusItem_(statusItem),
      choose_(std::move(choose)),
      later_(std::make_unique<RunLoopTimer>([this] { refresh(); })) {
  reading_ = true;
  // The first tree is only stored: there is no earlier one to compare it with, hence no signal. It
  // is in place before the object is exported, so the first call finds at least the root.
  nodes_ = read();
  reading_ = false;
  bus_.exportObject(kPath, [this](DBusMessage* call) { return handle(call); });
  observer_ = objc::send<id, "new">(observerClass());
  observed()[observer_] = this;
  // With nil as the object, the observer hears of changes in any menu, submenus included. A change
  // elsewhere costs one more reading, which finds no difference and signals nothing.
  for (const char* name : kChangeNotifications)
    objc::send<void, "addObserver:selector:name:object:">(notificationCenter(), observer_,
                                                          objc::sel<"menuDidChange:">(), objc::string(name),
                                                          static_cast<id>(nullptr));
}

ExportedMenu::~ExportedMenu() {
  // Notifications stop before the table entry and the observer go, so none can reach a menu that
  // is being destroyed.
  objc::send<void, "removeObserver:">(notificationCenter(), observer_);
  observed().erase(observer_);
  objc::send<void, "release">(observer_);
  for (auto& [number, node] : nodes_) objc::send<void, "release">(node.item);
}

std::int32_t ExportedMenu::idOf(id item) {
  // A number is used up only when the item is new. Counting starts at 1, as 0 is the root: two new
  // items get 1 and 2, and the next reading finds the same numbers. Numbers given up are not
  // handed out again, so a late click on a row that is gone cannot hit another item.
  auto [found, added] = ids_.try_emplace(item, nextId_);
  if (added) ++nextId_;
  return found->second;
}

void ExportedMenu::add(Nodes& nodes, std::int32_t at, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    const std::int32_t number = idOf(entry.item);
    Node node;
    // Keeps the item alive until a later `update` or the destructor releases it, even if the menu
    // drops it meanwhile.
    node.item = objc::send<id, "retain">(entry.item);
    Properties& p = node.properties;
    if (entry.separator) {
      p["type"] = std::string("separator");
    } else {
      p["label"] = label(entry.title);
      p["enabled"] = entry.enabled;
      if (entry.state != 0) {
        p["toggle-type"] = std::string("checkmark");
        // A state of 1 is a tick; any other state but 0, such as -1 for mixed, becomes 2, which
        // dbusmenu hosts take as neither on nor off. State 0 leaves both toggle properties out.
        p["toggle-state"] = static_cast<std::int32_t>(entry.state == 1 ? 1 : 2);
      }
      // An image that yields no PNG leaves the property out rather than sending empty data.
      if (auto icon = IconPixmaps::png(entry.image, kMenuIconSize); !icon.empty()) p["icon-data"] = std::move(icon);
      if (entry.hasSubmenu) {
        p["children-display"] = std::string("submenu");
        node.submenu = objc::send<id, "submenu">(entry.item);
      }
    }
    p["visible"] = !entry.hidden;
    nodes[at].children.push_back(number);
    // The node must be stored before the submenu is read: the recursion appends to
    // `nodes[number].children`, and storing it afterwards would overwrite that list.
    nodes[number] = std::move(node);
    if (entry.hasSubmenu) add(nodes, number, entry.submenu);
  }
}

ExportedMenu::Nodes ExportedMenu::read() {
  Nodes nodes;
  id menu = objc::send<id, "menu">(statusItem_);
  // The root is made even for a menu without rows, so each tree has a node 0 and `update` can rely
  // on it.
  nodes[0].submenu = menu;
  nodes[0].properties["children-display"] = std::string("submenu");
  add(nodes, 0, MenuTree::read(menu));
  return nodes;
}

void ExportedMenu::refreshLater() {
  // Changes noticed during a reading are dropped; otherwise a reading that alters items would
  // schedule the next one without end.
  if (!reading_) later_->schedule(0, false);
}

void ExportedMenu::refresh() { update(false); }

bool ExportedMenu::update(bool opening) {
  id menu = nodes_[0].submenu;
  id delegate = opening && menu != nullptr ? objc::send<id, "delegate">(menu) : nullptr;
  // The delegate is told before the reading, so rows it adds or changes now are already in the
  // fresh tree.
  if (objc::responds(delegate, objc::sel<"menuWillOpen:">())) objc::send<void, "menuWillOpen:">(delegate, menu);
  reading_ = true;  // bringing the menus up to date changes items: no new reading for that
  Nodes fresh = read();
  reading_ = false;
  // Equal sizes do not prove equal layouts. If nodes 0, 1, 2 become 0, 1, 3, both trees have three
  // nodes, but 3 is not found in the old one, and the root's children differ as well. Reordered
  // rows show up through the children lists.
  bool layoutChanged = fresh.size() != nodes_.size();
  std::vector<std::int32_t> changed;
  for (auto& [number, node] : fresh) {
    auto old = nodes_.find(number);
    if (old == nodes_.end() || old->second.children != node.children) layoutChanged = true;
    else if (old->second.properties != node.properties) changed.push_back(number);
  }
  // Items that left the menu give up their numbers.
  for (auto it = ids_.begin(); it != ids_.end();)
    it = fresh.count(it->second) ? std::next(it) : ids_.erase(it);
  // After the swap `fresh` holds the old tree, whose references are released. Items in both trees
  // survive, as the new tree has retained them already. Numbers were given up before this release,
  // so a new object at a freed address cannot inherit an old number.
  std::swap(nodes_, fresh);
  for (auto& [number, old] : fresh) objc::send<void, "release">(old.item);
  if (layoutChanged) {
    // GetLayout reports the same revision, which lets the host match a layout to the signal. The 0
    // in the signal names the root, so the whole tree is to be fetched again; that covers changed
    // properties too, and they get no signal of their own.
    ++revision_;
    signal("LayoutUpdated", [this](BusWriter& w) { w.uint32(revision_).int32(0); });
  } else if (!changed.empty()) {
    signal("ItemsPropertiesUpdated", [&](BusWriter& w) {
      w.array("(ia{sv})", [&](BusWriter& list) {
        for (std::int32_t number : changed)
          list.structure([&](BusWriter& s) { writeProperties(s.int32(number), nodes_[number].properties); });
      });
      w.array("(ias)", [](BusWriter&) {});
    });
  }
  return layoutChanged;
}

void ExportedMenu::signal(const char* member, const std::function<void(BusWriter&)>& fill) {
  DBusMessage* message = dbus_message_new_signal(kPath, kInterface, member);
  BusWriter writer(message);
  fill(writer);
  bus_.send(message);
}

void ExportedMenu::writeProperties(BusWriter& into, const Properties& properties) {
  into.array("{sv}", [&](BusWriter& dict) {
    for (const auto& [name, value] : properties) dict.entry(name, signatureOf(value), [&](BusWriter& v) { write(v, value); });
  });
}

const char* ExportedMenu::signatureOf(const Value& value) {
  static constexpr const char* kSignatures[] = {"b", "i", "s", "ay"};  // in the order of Value's types
  // The variant's index picks the signature: a bool has index 0 and gives "b", a string has index
  // 2 and gives "s". A type added to `Value` needs an entry here and a branch in `write`, whose
  // last branch takes whatever is left for bytes.
  return kSignatures[value.index()];
}

void ExportedMenu::write(BusWriter& into, const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) into.boolean(*flag);
  else if (const auto* number = std::get_if<std::int32_t>(&value)) into.int32(*number);
  else if (const auto* text = std::get_if<std::string>(&value)) into.string(*text);
  else into.bytes(std::get<std::vector<std::uint8_t>>(value));
}

void ExportedMenu::writeLayout(BusWriter& into, std::int32_t number, int depth) const {
  // `at` throws for an unknown number, so `getLayout` checks the parent first. The children need
  // no check, as `add` stores a node for each number it lists.
  const Node& node = nodes_.at(number);
  into.structure([&](BusWriter& s) {
    writeProperties(s.int32(number), node.properties);
    s.array("v", [&](BusWriter& children) {
      // Depth 0 gives the node with an empty child list, and depth 1 adds its direct children. A
      // start of -1 only moves further from 0, so it gives the whole subtree.
      if (depth == 0) return;
      for (std::int32_t child : node.children)
        children.variant("(ia{sv}av)", [&](BusWriter& v) { writeLayout(v, child, depth - 1); });
    });
  });
}

DBusMessage* ExportedMenu::handle(DBusMessage* call) {
  struct Method {
    const char* interface;
    const char* name;
    DBusMessage* (ExportedMenu::*answer)(DBusMessage*);
  };
  static constexpr Method kMethods[] = {
      {kInterface, "GetLayout", &ExportedMenu::getLayout},
      {kInterface, "GetGroupProperties", &ExportedMenu::getGroupProperties},
      {kInterface, "GetProperty", &ExportedMenu::getProperty},
      {kInterface, "Event", &ExportedMenu::event},
      {kInterface, "EventGroup", &ExportedMenu::eventGroup},
      {kInterface, "AboutToShow", &ExportedMenu::aboutToShow},
      {kInterface, "AboutToShowGroup", &ExportedMenu::aboutToShowGroup},
      {"org.freedesktop.DBus.Properties", "Get", &ExportedMenu::properties},
      {"org.freedesktop.DBus.Properties", "GetAll", &ExportedMenu::properties},
  };
  // The handlers share one signature, so serving another method takes only a row in the table. A
  // handler that cannot read its arguments answers nullptr, just as an unknown method does here.
  for (const Method& method : kMethods)
    if (dbus_message_is_method_call(call, method.interface, method.name)) {
      DBusMessage* reply = nullptr;
      objc::guard([&] { reply = (this->*method.answer)(call); });
      return reply;
    }
  return nullptr;
}

DBusMessage* ExportedMenu::getLayout(DBusMessage* call) {
  dbus_int32_t parent = 0, depth = -1;
  if (!dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &parent, DBUS_TYPE_INT32, &depth, DBUS_TYPE_INVALID))
    return nullptr;
  if (nodes_.find(parent) == nodes_.end())
    return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "No such menu item");
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter writer(reply);
  writer.uint32(revision_);
  writeLayout(writer, parent, depth);
  return reply;
}

DBusMessage* ExportedMenu::getGroupProperties(DBusMessage* call) {
  DBusMessageIter arguments;
  if (!dbus_message_iter_init(call, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY)
    return nullptr;
  std::vector<std::int32_t> wanted = readIds(&arguments);
  // An empty list asks for all nodes, the root among them.
  if (wanted.empty())
    for (const auto& [number, node] : nodes_) wanted.push_back(number);
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter writer(reply);
  writer.array("(ia{sv})", [&](BusWriter& list) {
    for (std::int32_t number : wanted) {
      auto found = nodes_.find(number);
      // Numbers no longer in the tree are passed over, so the reply can be shorter than the
      // request.
      if (found != nodes_.end())
        list.structure([&](BusWriter& s) { writeProperties(s.int32(number), found->second.properties); });
    }
  });
  return reply;
}

DBusMessage* ExportedMenu::getProperty(DBusMessage* call) {
  dbus_int32_t number = 0;
  const char* name = nullptr;
  if (!dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &number, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
    return nullptr;
  auto node = nodes_.find(number);
  // The node is tested first, so its properties are looked at only when it exists.
  if (node == nodes_.end() || node->second.properties.count(name) == 0)
    return dbus_message_new_error(call, DBUS_ERROR_INVALID_ARGS, "No such menu item or property");
  DBusMessage* reply = dbus_message_new_method_return(call);
  const Value& value = node->second.properties.at(name);
  BusWriter(reply).variant(signatureOf(value), [&](BusWriter& v) { write(v, value); });
  return reply;
}

void ExportedMenu::perform(std::int32_t number, const std::string& kind) {
  auto node = nodes_.find(number);
  if (node == nodes_.end()) return;
  // The root has no item, so a click on 0 chooses nothing.
  if (kind == "clicked" && node->second.item != nullptr) {
    choose_(node->second.item);
  } else if (number == 0 && (kind == "opened" || kind == "closed")) {
    id menu = node->second.submenu;
    id delegate = menu == nullptr ? nullptr : objc::send<id, "delegate">(menu);
    // The delegate hears of a closing only after an opening was reported, so a repeated "closed"
    // is not passed on.
    if (kind == "closed" && open_ && objc::responds(delegate, objc::sel<"menuDidClose:">()))
      objc::send<void, "menuDidClose:">(delegate, menu);
    // `aboutToShow` and `aboutToShowGroup` read this flag, so as not to announce an opening again
    // while the menu is open.
    open_ = kind == "opened";
  }
}

DBusMessage* ExportedMenu::event(DBusMessage* call) {
  DBusMessageIter arguments;
  dbus_int32_t number = 0;
  const char* kind = nullptr;
  // Only the number and the kind are read; stepping through by iterator leaves the arguments after
  // them untouched. An event for an unknown number still gets an empty reply.
  if (!dbus_message_iter_init(call, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_INT32)
    return nullptr;
  dbus_message_iter_get_basic(&arguments, &number);
  if (!dbus_message_iter_next(&arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_STRING)
    return nullptr;
  dbus_message_iter_get_basic(&arguments, &kind);
  perform(number, kind);
  return dbus_message_new_method_return(call);
}

DBusMessage* ExportedMenu::eventGroup(DBusMessage* call) {
  DBusMessageIter arguments, events;
  if (!dbus_message_iter_init(call, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY)
    return nullptr;
  std::vector<std::int32_t> unknown;
  dbus_message_iter_recurse(&arguments, &events);
  for (; dbus_message_iter_get_arg_type(&events) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&events)) {
    DBusMessageIter fields;
    dbus_message_iter_recurse(&events, &fields);
    dbus_int32_t number = 0;
    const char* kind = "";
    dbus_message_iter_get_basic(&fields, &number);
    if (dbus_message_iter_next(&fields) && dbus_message_iter_get_arg_type(&fields) == DBUS_TYPE_STRING)
      dbus_message_iter_get_basic(&fields, &kind);
    // Unknown numbers are collected for the reply and the rest are carried out in order. With
    // events for 3 and 99 and only 3 in the tree, 3 is performed and the reply lists 99.
    if (nodes_.count(number) == 0) unknown.push_back(number);
    else perform(number, kind);
  }
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter writer(reply);
  writer.array("i", [&](BusWriter& list) {
    for (std::int32_t number : unknown) list.int32(number);
  });
  return reply;
}

DBusMessage* ExportedMenu::aboutToShow(DBusMessage* call) {
  dbus_int32_t number = 0;
  if (!dbus_message_get_args(call, nullptr, DBUS_TYPE_INT32, &number, DBUS_TYPE_INVALID)) return nullptr;
  // Only the root, and only while it is not open, counts as an opening that the delegate is told
  // of; a submenu just causes a new reading. The answer is true when rows came or went, while a
  // change of properties alone answers false and goes out as a signal.
  const bool changed = update(number == 0 && !open_);
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter(reply).boolean(changed);
  return reply;
}

DBusMessage* ExportedMenu::aboutToShowGroup(DBusMessage* call) {
  DBusMessageIter arguments;
  if (!dbus_message_iter_init(call, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY)
    return nullptr;
  const std::vector<std::int32_t> wanted = readIds(&arguments);
  // One reading serves the whole group, and the delegate is told at most once, if the root is
  // among the numbers.
  const bool changed = update(!open_ && std::find(wanted.begin(), wanted.end(), 0) != wanted.end());
  DBusMessage* reply = dbus_message_new_method_return(call);
  BusWriter writer(reply);
  writer.array("i", [&](BusWriter& list) {
    // `update` tells only that the layout changed, not where, so either all the numbers asked
    // about are returned or none.
    if (changed)
      for (std::int32_t number : wanted) list.int32(number);
  });
  writer.array("i", [](BusWriter&) {});
  return reply;
}

DBusMessage* ExportedMenu::properties(DBusMessage* call) {
  // The values are fixed and the writers capture nothing, so one static table serves each exported
  // menu.
  static const std::vector<BusProperty> kProperties = {
      {"Version", "u", [](BusWriter& v) { v.uint32(3); }},
      {"TextDirection", "s", [](BusWriter& v) { v.string("ltr"); }},
      {"Status", "s", [](BusWriter& v) { v.string("normal"); }},
      {"IconThemePath", "as", [](BusWriter& v) { v.array("s", [](BusWriter&) {}); }},
  };
  return BusProperties::answer(call, kInterface, kProperties);
}

}  // namespace tray
