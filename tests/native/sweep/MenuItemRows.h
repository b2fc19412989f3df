// The rows of a menu-item class of the program: made, and for an action item its events and
// selector with the item in the menu bar; its localized title where it has one.
#pragma once

#include "native/menuitems/CocoaMenuItem.h"
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"
#include "tests/platform/framework/GuiTesting.h"

#include <string>
#include <type_traits>

namespace sweep {

// Ends the modal session an action opens (Page Setup's does) once its window is up; looked for
// while a loop runs, so never after an action that runs none.
inline void endModalWhenUp() {
  gui_testing::after(0.05, [] {
    if (objc::send<::id, "modalWindow">(gui_testing::app()) == nullptr) return endModalWhenUp();
    objc::send<void, "stopModal">(gui_testing::app());
    appkit::wakeEventLoop();
  });
}

template <class C>
Rows<C>& addItem(Table& table, const std::string& name, const std::string& base) {
  auto& c = table.of<C>(name, {base});
  c.constructor("Constructor", [] { C made; });
  if constexpr (std::is_base_of_v<CocoaMenuItem, C>) {
    c.method("Event_Action", [](C& self) {
      endModalWhenUp();
      (void)self.Event_Action();
    });
    c.method("Event_EnableMenu", [](C& self) { self.Event_EnableMenu(); });
    c.method("ActionSelector", [](C& self) { (void)self.ActionSelector(); });
  }
  if constexpr (requires { C::LocalizedText(std::string()); })
    c.function("LocalizedText", [](const std::string& language) { (void)C::LocalizedText(language); });
  return c;
}

}  // namespace sweep

#define GULLRAKE_SWEEP_ITEM(Class, Base, title, action, query, tag, rule) sweep::addItem<Class>(table, #Class, #Base);
