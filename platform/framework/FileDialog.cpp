#include "platform/framework/FileDialog.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/objc/NativeException.h"

namespace {

constexpr long kOK = 1;

}  // namespace

std::filesystem::path FileDialog::run(id panel, const std::string& suggestedName) const {
  if (!Title.empty()) objc::send<void, "setTitle:">(panel, objc::string(Title));
  if (!PromptText.empty() && objc::responds(panel, objc::sel<"setMessage:">()))
    objc::send<void, "setMessage:">(panel, objc::string(PromptText));
  if (!ActionButtonCaption.empty()) objc::send<void, "setPrompt:">(panel, objc::string(ActionButtonCaption));
  std::filesystem::path chosen;
  objc::catchNative([&] {
    id folder = InitialFolder.empty() ? static_cast<id>(nullptr) : objc::string(InitialFolder.string());
    long answer = objc::send<long, "runModalForDirectory:file:">(panel, folder, objc::string(suggestedName));
    if (answer == kOK) chosen = objc::text(objc::send<id, "filename">(panel));
  });
  objc::send<void, "orderOut:">(panel, static_cast<id>(nullptr));
  return chosen;
}
