/*
 * Builds the menus, images and action target that the tray tests share, and records what the
 * target receives. wire() points a whole menu tree at a target, whose action method appends to the
 * list behind choices(). Menus, items and images come back autoreleased, while a target belongs to
 * the caller. addStatusItemWithMenu() puts the pieces together on the installed status bar, and
 * removeStatusItem() takes them apart in the order their lifetimes need.
 */
#include "tests/platform/tray/StatusMenuFixture.h"

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/tray/StatusBar.h"

namespace tray_test {

namespace {

// Copies the title, tag and tool tip at the moment of the call, so later changes to the item do
// not alter the record. The sender is kept as a bare pointer for comparing identity and is not
// retained.
void menuAction(id, SEL, id sender) {
  choices().push_back({sender, objc::text(objc::send<id, "title">(sender)), objc::send<long, "tag">(sender),
                       objc::text(objc::send<id, "toolTip">(sender))});
}

Class targetClass() {
  // Registered on first use and kept, because the runtime accepts a class name only once per
  // process.
  static Class made = objc::ClassBuilder("GRTestStatusTarget", "NSObject")
                          .method("menuAction:", objc::implementation(menuAction), "v@:@")
                          .registerClass();
  return made;
}

}  // namespace

// One list for the whole process, created on first use. Entries stay until someone clears them, so
// a test must clear the list before it counts.
std::vector<Choice>& choices() {
  static std::vector<Choice> made;
  return made;
}

// The caller owns the result. Menu items do not retain their target, so it must outlive the menus
// wired to it or be detached from them first.
id makeTarget() { return objc::send<id, "new">(targetClass()); }

// The item starts with no action or target; wire() supplies both. An empty tool tip is left unset.
id menuItem(const std::string& title, long tag, const std::string& toolTip) {
  id item = objc::send<id, "initWithTitle:action:keyEquivalent:">(objc::send<id, "alloc">(objc::cls<"NSMenuItem">()),
                                                                  objc::string(title), static_cast<SEL>(nullptr),
                                                                  objc::string(""));
  objc::send<void, "setTag:">(item, tag);
  if (!toolTip.empty()) objc::send<void, "setToolTip:">(item, objc::string(toolTip));
  return objc::send<id, "autorelease">(item);
}

id separator() { return objc::send<id, "separatorItem">(objc::cls<"NSMenuItem">()); }

id menu(const std::string& title, const std::vector<id>& items) {
  id made = objc::send<id, "initWithTitle:">(objc::send<id, "alloc">(objc::cls<"NSMenu">()), objc::string(title));
  // With automatic enabling on, the menu would work out enabled states from targets and actions
  // and override what setEnabled: was told.
  objc::send<void, "setAutoenablesItems:">(made, static_cast<BOOL>(NO));
  for (id item : items) objc::send<void, "addItem:">(made, item);
  return objc::send<id, "autorelease">(made);
}

// Searches this menu's own items and not its submenus; returns null when no title matches.
id itemTitled(id parent, const std::string& title) {
  return objc::send<id, "itemWithTitle:">(parent, objc::string(title));
}

// The head item must already be in the parent, since it is looked up by title.
void attachSubmenu(id parent, const std::string& headTitle, id submenu) {
  objc::send<void, "setSubmenu:forItem:">(parent, submenu, itemTitled(parent, headTitle));
}

// All items share tag 15; the tool tip, built from the title, tells them apart.
id recentMenu(const std::vector<std::string>& titles) {
  std::vector<id> items;
  for (const auto& title : titles) items.push_back(menuItem(title, 15, "http://example.test/" + title));
  return menu("Recent", items);
}

// Returns ten top-level entries, not yet wired. The longest path, Help, More, Deep Item, is three
// levels deep.
id applicationMenu() {
  id top = menu("", {menuItem("Check Now"), separator(), menuItem("Last Update: - "), menuItem("Pause"), separator(),
                     menuItem("Recent"), menuItem("Mark as Read"), separator(), menuItem("Help"), menuItem("Quit")});
  objc::send<void, "setEnabled:">(itemTitled(top, "Last Update: - "), static_cast<BOOL>(NO));
  attachSubmenu(top, "Recent", recentMenu({"First Episode", "Second Episode"}));
  id help = menu("Help", {menuItem("Check for Updates"), separator(), menuItem("More")});
  attachSubmenu(help, "More", menu("More", {menuItem("Deep Item", 7, "deep")}));
  attachSubmenu(top, "Help", help);
  return top;
}

// Makes a 16 by 16 image whose first opaqueRows rows have the given colour and whose other rows
// are fully transparent. With 4, rows 0 to 3 are filled; 0 leaves it all clear, and 16 or more
// fills it.
id filledImage(Class kind, std::uint8_t red, std::uint8_t green, std::uint8_t blue, int opaqueRows) {
  struct Size {
    double width, height;
  };
  id rep = objc::send<id, "alloc">(objc::cls<"NSBitmapImageRep">());
  // Null planes make the representation allocate its own pixels, and zero bytes per row lets it
  // choose the row length, which is why that length is read back below.
  rep = objc::send<id, "initWithBitmapDataPlanes:pixelsWide:pixelsHigh:bitsPerSample:samplesPerPixel:hasAlpha:"
                       "isPlanar:colorSpaceName:bytesPerRow:bitsPerPixel:">(
      rep, static_cast<unsigned char**>(nullptr), 16L, 16L, 8L, 4L, static_cast<BOOL>(YES), static_cast<BOOL>(NO),
      objc::string("NSDeviceRGBColorSpace"), 0L, 0L);
  auto* data = objc::send<std::uint8_t*, "bitmapData">(rep);
  long rowBytes = objc::send<long, "bytesPerRow">(rep);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = data + y * rowBytes + x * 4;
      bool opaque = y < opaqueRows;
      // Alpha is either 0 with black or 255, so the bytes are the same whether or not colours are
      // premultiplied.
      p[0] = opaque ? red : 0, p[1] = opaque ? green : 0, p[2] = opaque ? blue : 0, p[3] = opaque ? 255 : 0;
    }
  id image = objc::send<id, "initWithSize:">(objc::send<id, "alloc">(kind), Size{16, 16});
  objc::send<void, "addRepresentation:">(image, rep);
  // The image holds its own reference to the representation, so the one from alloc is given up
  // here.
  objc::send<void, "release">(rep);
  return objc::send<id, "autorelease">(image);
}

// Overrides isTemplate to answer YES, so an image counts as a template through its class alone.
Class templateImageClass() {
  static Class made = objc::ClassBuilder("GRTestTemplateImage", "NSImage")
                          .method("isTemplate", objc::implementation(+[](id, SEL) -> BOOL { return YES; }), "C@:")
                          .registerClass();
  return made;
}

id startApplicationWithStatusBar() {
  id defaults = objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">());
  // Set before the shared application is created, so that the setting is in place when the
  // application starts up.
  objc::send<void, "setBool:forKey:">(defaults, static_cast<BOOL>(YES), objc::string("GSSuppressAppIcon"));
  id app = objc::send<id, "sharedApplication">(objc::cls<"NSApplication">());
  tray::installStatusBar();
  return app;
}

// Expects the status bar to be installed already. Pass the result to removeStatusItem(), which
// releases the target.
StatusItemWithMenu addStatusItemWithMenu() {
  StatusItemWithMenu shown;
  shown.item = objc::send<id, "statusItemWithLength:">(tray::StatusBar::shared(), -1.0);
  shown.target = makeTarget();
  shown.top = applicationMenu();
  wire(shown.top, shown.target);
  objc::send<void, "setMenu:">(shown.item, shown.top);
  choices().clear();
  return shown;
}

// Removes the item while the target is still alive, then resets the struct, so a second call finds
// only nulls and does nothing.
void removeStatusItem(StatusItemWithMenu& shown) {
  if (shown.item) objc::send<void, "removeStatusItem:">(tray::StatusBar::shared(), shown.item);
  objc::send<void, "release">(shown.target);
  shown = {};
}

// Goes depth first through the submenus, giving submenu heads and separators the target too. It
// covers just the items present now; ones added later need another call.
void wire(id parent, id target) {
  long count = objc::send<long, "numberOfItems">(parent);
  for (long i = 0; i < count; ++i) {
    id item = objc::send<id, "itemAtIndex:">(parent, i);
    objc::send<void, "setTarget:">(item, target);
    objc::send<void, "setAction:">(item, objc::sel<"menuAction:">());
    if (objc::send<BOOL, "hasSubmenu">(item)) wire(objc::send<id, "submenu">(item), target);
  }
}

}  // namespace tray_test
