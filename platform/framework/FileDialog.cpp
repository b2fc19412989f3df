#include "platform/framework/FileDialog.h"

#include "platform/framework/AppKitTypes.h"

#include <cstdint>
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

// The panel is shared: what a dialog sets on it (title, message, prompt, Cancel caption, allowed
// file types) is put back after its run, so the next dialog starts from the panel's own texts.
class KeptSettings {
 public:
  void keep(id target, SEL getter, SEL setter) {
    if (target == nullptr || !objc::responds(target, getter)) return;
    kept_.push_back({target, setter, objc::send<id, "retain">(objc::send<id>(target, getter))});
  }
  ~KeptSettings() {
    for (const Kept& kept : kept_) {
      objc::send<void>(kept.target, kept.setter, kept.value);
      objc::send<void, "release">(kept.value);
    }
  }

 private:
  struct Kept {
    id target;
    SEL setter;
    id value;
  };
  std::vector<Kept> kept_;
};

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
  return run(panel(), suggestedName);
}

std::filesystem::path FileDialog::run(id panel, const std::string& suggestedName) const {
  KeptSettings kept;
  kept.keep(panel, objc::sel<"title">(), objc::sel<"setTitle:">());
  kept.keep(panel, objc::sel<"message">(), objc::sel<"setMessage:">());
  kept.keep(panel, objc::sel<"prompt">(), objc::sel<"setPrompt:">());
  kept.keep(panel, objc::sel<"allowedFileTypes">(), objc::sel<"setAllowedFileTypes:">());
  id content = objc::send<id, "contentView">(panel);
  hideMediaButtons(content);
  id cancel = CancelButtonCaption.empty() ? nullptr : buttonWithAction(content, objc::sel<"cancel:">());
  kept.keep(cancel, objc::sel<"title">(), objc::sel<"setTitle:">());
  configure(panel);
  if (!Title.empty()) objc::send<void, "setTitle:">(panel, objc::string(Title));
  if (!PromptText.empty() && objc::responds(panel, objc::sel<"setMessage:">()))
    objc::send<void, "setMessage:">(panel, objc::string(PromptText));
  if (!ActionButtonCaption.empty()) objc::send<void, "setPrompt:">(panel, objc::string(ActionButtonCaption));
  objc::send<void, "setTitle:">(cancel, objc::string(CancelButtonCaption));
  std::filesystem::path chosen;
  id folder = InitialFolder.empty() ? static_cast<id>(nullptr) : objc::string(InitialFolder.string());
  long answer = objc::send<long, "runModalForDirectory:file:">(panel, folder, objc::string(suggestedName));
  if (answer == kOK) chosen = objc::text(objc::send<id, "filename">(panel));
  objc::send<void, "orderOut:">(panel, static_cast<id>(nullptr));
  return chosen;
}
