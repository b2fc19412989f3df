/*
 * Builds and runs the modal window that takes a folder name, and creates the folder. freeName
 * supplies the first text of the field. Each run of the Create action passes the field's text to
 * make, which either sets `made`, so that the window closes, or returns a sentence that replaces
 * the label. Closing without a success leaves `made` empty, and Ask returns it as it is.
 */
#include "platform/framework/gui/NewFolderPrompt.h"

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/mends/ModalFocus.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/Window.h"

#include <memory>
#include <string>
#include <system_error>

namespace {

constexpr const char* kAsk = "Name of the new folder:";

// "New Folder", or the first of "New Folder 2", "New Folder 3", ... not in `parent`.
std::string freeName(const std::filesystem::path& parent) {
  std::error_code error;
  // With "New Folder" and "New Folder 2" present, n = 3 gives "New Folder 3". Once all 999
  // candidates are taken the plain name is offered, and make then answers that it is there
  // already.
  for (int n = 1; n < 1000; ++n) {
    std::string name = n == 1 ? std::string("New Folder") : "New Folder " + std::to_string(n);
    // The overload with `error` does not throw: a path that cannot be examined counts as free, and
    // the attempt to create it tells the problem.
    if (!std::filesystem::exists(parent / name, error)) return name;
  }
  return "New Folder";
}

// Makes the folder `name` in `parent`; the problem to tell, or "" once it is made.
std::string make(const std::filesystem::path& parent, const std::string& name, std::filesystem::path& made) {
  if (name.empty()) return "Type a name for the folder.";
  auto child = FolderItem(parent).Child(name);
  if (!child) return "A folder cannot be named \"" + name + "\": choose a name without \"/\".";
  std::error_code error;
  if (std::filesystem::exists(child->NativePath(), error)) return "\"" + name + "\" is there already: choose another name.";
  if (!std::filesystem::create_directory(child->NativePath(), error))
    return "\"" + name + "\" could not be made: " + error.message() + ".";
  made = child->NativePath();
  return "";
}

}  // namespace

std::filesystem::path NewFolderPrompt::Ask(const std::filesystem::path& parent) {
  auto window = std::make_shared<Window>();
  window->Title("New Folder");
  window->Width(360);
  window->Height(116);
  window->Resizeable(false);
  window->MinimizeButton(false);
  window->Placement = Window::PlacementParent;
  auto ask = std::make_shared<Label>(kAsk);
  ask->SetBounds(20, 14, 320, 36);
  auto name = std::make_shared<TextField>(freeName(parent));
  name->SetBounds(20, 50, 320, 24);
  auto cancel = std::make_shared<PushButton>("Cancel");
  cancel->SetBounds(160, 82, 86, 26);
  cancel->Cancel(true);
  auto create = std::make_shared<PushButton>("Create");
  create->SetBounds(254, 82, 86, 26);
  create->Default(true);
  std::filesystem::path made;
  // The handlers hold the locals by reference, so they may run only while Ask is on the stack.
  create->Action = [&] {
    const std::string problem = make(parent, name->Text(), made);
    if (problem.empty()) return window->Close();
    ask->Text(problem);
    name->SetFocus();
  };
  cancel->Action = [&] { window->Close(); };
  for (const auto& control : std::initializer_list<std::shared_ptr<Control>>{ask, name, cancel, create})
    window->AddControl(control);
  window->Open = [&] { name->SetFocus(); };
  const ModalFocus focus(window->Handle());
  window->ShowModal();
  return made;
}
