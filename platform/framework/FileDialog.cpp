#include "platform/framework/FileDialog.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/NativeException.h"

namespace {

constexpr long kOK = 1;

// The panel's Cancel button: GNUstep offers no setter for its title, and the button is the one in the
// panel's views whose action is cancel:.
id cancelButton(id view) {
  if (objc::send<BOOL, "isKindOfClass:">(view, objc::cls<"NSButton">()) &&
      sel_isEqual(objc::send<SEL, "action">(view), objc::sel<"cancel:">()))
    return view;
  id subviews = objc::send<id, "subviews">(view);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(subviews); ++i)
    if (id found = cancelButton(objc::send<id, "objectAtIndex:">(subviews, i))) return found;
  return nullptr;
}

}  // namespace

std::filesystem::path FileDialog::run(id panel, const std::string& suggestedName) const {
  if (!Title.empty()) objc::send<void, "setTitle:">(panel, objc::string(Title));
  if (!PromptText.empty() && objc::responds(panel, objc::sel<"setMessage:">()))
    objc::send<void, "setMessage:">(panel, objc::string(PromptText));
  if (!ActionButtonCaption.empty()) objc::send<void, "setPrompt:">(panel, objc::string(ActionButtonCaption));
  // The panel is shared: its own caption comes back after the run.
  struct Caption {
    id button, own;
    ~Caption() {
      objc::send<void, "setTitle:">(button, own);
      objc::send<void, "release">(own);
    }
  } cancel{CancelButtonCaption.empty() ? nullptr : cancelButton(objc::send<id, "contentView">(panel)), nullptr};
  cancel.own = objc::send<id, "retain">(objc::send<id, "title">(cancel.button));
  objc::send<void, "setTitle:">(cancel.button, objc::string(CancelButtonCaption));
  std::filesystem::path chosen;
  objc::catchNative([&] {
    id folder = InitialFolder.empty() ? static_cast<id>(nullptr) : objc::string(InitialFolder.string());
    long answer = objc::send<long, "runModalForDirectory:file:">(panel, folder, objc::string(suggestedName));
    if (answer == kOK) chosen = objc::text(objc::send<id, "filename">(panel));
  });
  objc::send<void, "orderOut:">(panel, static_cast<id>(nullptr));
  return chosen;
}
