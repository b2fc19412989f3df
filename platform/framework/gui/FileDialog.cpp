#include "platform/framework/gui/FileDialog.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/mends/ModalFocus.h"
#include "platform/framework/gui/NewFolderPrompt.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern "C" id GSCurrentServer(void);

namespace {

constexpr long kOK = 1;

// The button in the panel's views whose action is `action`: GNUstep offers no getters for them.
id buttonWithAction(id view, SEL action) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSButton">()) &&
      sel_isEqual(objc::send<SEL, "action">(view), action))
    return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = buttonWithAction(objc::send<id, "objectAtIndex:">(subviews, i), action)) return found;
  return nullptr;
}

// The panel offers to mount and unmount media, which the desktop does for the user: those buttons
// go, and the home button takes the place beside Cancel.
void hideMediaButtons(id content) {
  id home = buttonWithAction(content, objc::sel<"_setHomeDirectory">());
  id unmount = buttonWithAction(content, objc::sel<"_unmountMedia">());
  if (home == nullptr || unmount == nullptr || objc::send<BOOL, "isHidden">(unmount) != 0) return;
  objc::send<void, "setFrame:">(home, objc::send<appkit::Rect, "frame">(unmount));
  for (id media : {buttonWithAction(content, objc::sel<"_mountMedia">()), unmount})
    if (media != nullptr) objc::send<void, "setHidden:">(media, appkit::yes);
}

// The first view of class `name` among `view` and its subviews, depth first, or nil.
id viewOfClass(id view, Class name) {
  if (objc::send<BOOL, "isKindOfClass:">(view, name)) return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = viewOfClass(objc::send<id, "objectAtIndex:">(subviews, i), name)) return found;
  return nullptr;
}

// A column's list is white also while it is empty: GNUstep gives every column's matrix the control
// grey, which only the rows it draws (Theme) cover.
void whiteBackground(id self, SEL selector, id) {
  objc::guard([&] {
    objc::sendSuper<void>(self, selector, objc::send<id, "controlBackgroundColor">(objc::cls<"NSColor">()));
  });
}

Class whiteColumnMatrix() {
  static const Class made = objc::ClassBuilder("GRFileColumnMatrix", "NSMatrix")
                                .method("setBackgroundColor:", objc::implementation(whiteBackground), "v@:@")
                                .registerClass();
  return made;
}

// The folder New Folder makes its folder in: the folder selected in the columns, else the one shown.
std::filesystem::path folderForNew(id panel) {
  if (id browser = viewOfClass(objc::send<id, "contentView">(panel), objc::cls<"NSBrowser">())) {
    id selected = objc::send<id, "selectedCell">(browser);
    if (selected != nullptr && objc::responds(selected, objc::sel<"isLeaf">()) &&
        objc::send<BOOL, "isLeaf">(selected) == 0) {
      const std::filesystem::path path = objc::text(objc::send<id, "path">(browser));
      std::error_code error;
      if (std::filesystem::is_directory(path, error)) return path;
    }
  }
  return objc::text(objc::send<id, "directory">(panel));
}

// New Folder: a folder of the name the user gives, in the selected folder, which the panel then shows.
void makeNewFolder(id, SEL, id sender) {
  objc::guard([&] {
    id panel = objc::send<id, "window">(sender);
    const std::filesystem::path made = NewFolderPrompt::Ask(folderForNew(panel));
    if (!made.empty()) objc::send<void, "setDirectory:">(panel, objc::string(made.string()));
  });
}

// The panel's New Folder button, at the left of its button row (an accessory view would change the
// panel's size).
id newFolderButton(id content) {
  static id target = objc::send<id, "new">(objc::ClassBuilder("GRNewFolderTarget", "NSObject")
                                               .method("makeNewFolder:", objc::implementation(makeNewFolder), "v@:@")
                                               .registerClass());
  if (id made = buttonWithAction(content, objc::sel<"makeNewFolder:">())) return made;
  id home = buttonWithAction(content, objc::sel<"_setHomeDirectory">());
  if (home == nullptr) return nullptr;
  const appkit::Rect beside = objc::send<appkit::Rect, "frame">(home);
  id made = objc::send<id, "initWithFrame:">(appkit::alloc<"NSButton">(),
                                             appkit::Rect{{8, beside.origin.y}, {100, beside.size.height}});
  objc::send<void, "setTitle:">(made, objc::string("New Folder"));
  objc::send<void, "setTarget:">(made, target);
  objc::send<void, "setAction:">(made, objc::sel<"makeNewFolder:">());
  objc::send<void, "setAutoresizingMask:">(made, appkit::kMaxXMargin | appkit::kMaxYMargin);
  objc::send<void, "addSubview:">(objc::send<id, "superview">(home), made);
  objc::send<void, "release">(made);
  return made;
}

// The window of the program in front: the key window, else the main one, else the frontmost shown.
id frontWindow(id app) {
  if (id key = objc::send<id, "keyWindow">(app)) return key;
  if (id main = objc::send<id, "mainWindow">(app)) return main;
  id windows = objc::send<id, "orderedWindows">(app);
  for (unsigned long i = 0, n = objc::send<unsigned long, "count">(windows); i < n; ++i) {
    id window = objc::send<id, "objectAtIndex:">(windows, i);
    if (objc::send<BOOL, "isVisible">(window) && objc::send<long, "level">(window) == 0) return window;
  }
  return nullptr;
}

// The X window of the program's front window, which the chooser is put over; 0 when there is none.
unsigned long parentWindow() {
  id app = appkit::application();
  id window = frontWindow(app);
  id server = GSCurrentServer();
  const long number = window == nullptr ? 0 : objc::send<long, "windowNumber">(window);
  if (number <= 0 || server == nullptr || !objc::responds(server, objc::sel<"windowDevice:">())) return 0;
  return reinterpret_cast<std::uintptr_t>(objc::send<void*, "windowDevice:">(server, static_cast<int>(number)));
}

}  // namespace

std::filesystem::path FileDialog::show(PortalFileChooser::Mode mode, const std::string& suggestedName,
                                       const std::vector<std::string>& extensions) const {
  PortalFileChooser chooser;
  chooser.Kind = mode;
  // The chooser is known by its title: one is always given, the panel's own words when the dialog has none.
  static const char* const ownTitles[] = {"Open", "Choose a Folder", "Save"};
  chooser.Title = !Title.empty() ? Title : !PromptText.empty() ? PromptText : ownTitles[static_cast<int>(mode)];
  chooser.AcceptLabel = ActionButtonCaption;
  chooser.CurrentFolder = InitialFolder;
  chooser.CurrentName = suggestedName;
  chooser.Extensions = extensions;
  if (auto chosen = chooser.Choose(parentWindow())) return *chosen;
  // GNUstep's shared panel, shown again, is put on the screen at the size of its frame with the window
  // manager's border on top of that: the content slides down under a black band. A panel of its own
  // is placed whole.
  id panel = newPanel();
  // What +openPanel and +savePanel do to the shared one: the panel's own title, the current folder.
  if (objc::responds(panel, objc::sel<"_resetDefaults">())) objc::send<void, "_resetDefaults">(panel);
  std::filesystem::path chosen;
  try {
    chosen = run(panel, suggestedName);
  } catch (...) {
    objc::send<void, "release">(panel);
    throw;
  }
  objc::send<void, "release">(panel);
  return chosen;
}

std::filesystem::path FileDialog::run(id panel, const std::string& suggestedName) const {
  id content = objc::send<id, "contentView">(panel);
  hideMediaButtons(content);
  id cancel = buttonWithAction(content, objc::sel<"cancel:">());
  id ok = buttonWithAction(content, objc::sel<"ok:">());
  id form = viewOfClass(content, objc::cls<"NSForm">());
  id label = form == nullptr ? nullptr : objc::send<id, "cellAtIndex:">(form, 0L);
  if (id browser = viewOfClass(content, objc::cls<"NSBrowser">()))
    objc::send<void, "setMatrixClass:">(browser, whiteColumnMatrix());
  configure(panel);
  if (!Title.empty()) objc::send<void, "setTitle:">(panel, objc::string(Title));
  if (!PromptText.empty() && objc::responds(panel, objc::sel<"setMessage:">()))
    objc::send<void, "setMessage:">(panel, objc::string(PromptText));
  // GNUstep puts the prompt before the name field: it belongs on the action button, and the field
  // keeps its own label.
  id ownLabel = label == nullptr ? nullptr : objc::send<id, "retain">(objc::send<id, "title">(label));
  if (!ActionButtonCaption.empty()) {
    objc::send<void, "setPrompt:">(panel, objc::string(ActionButtonCaption));
    objc::send<void, "setTitle:">(ok, objc::string(ActionButtonCaption));
  }
  if (ownLabel != nullptr) {
    objc::send<void, "setTitle:">(label, ownLabel);
    objc::send<void, "release">(ownLabel);
  }
  if (!CancelButtonCaption.empty()) objc::send<void, "setTitle:">(cancel, objc::string(CancelButtonCaption));
  // A folder is chosen in the columns: no name is typed.
  objc::send<void, "setHidden:">(form, namesFiles() ? appkit::no : appkit::yes);
  objc::send<void, "setHidden:">(newFolderButton(content), makesFolders() ? appkit::no : appkit::yes);
  std::filesystem::path chosen;
  id folder = InitialFolder.empty() ? static_cast<id>(nullptr) : objc::string(InitialFolder.string());
  const ModalFocus focus(panel);
  long answer = objc::send<long, "runModalForDirectory:file:">(panel, folder, objc::string(suggestedName));
  if (answer == kOK) chosen = objc::text(objc::send<id, "filename">(panel));
  appkit::resignKeyAndMain(panel);
  objc::send<void, "orderOut:">(panel, static_cast<id>(nullptr));
  return chosen;
}
