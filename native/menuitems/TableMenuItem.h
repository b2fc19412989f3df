// Menu-item classes that differ only by data: one row each of class name, English title, action
// selector, check-mark query, tag and enabling rule, bound to the hooks of the class's base.
#pragma once

#include "native/menuitems/CocoaMenuItemSupermenu.h"
#include "native/menuitems/CocoaMenuItemToggle.h"
#include "platform/framework/files/LocalizedText.h"

#include <cstdint>
#include <string>

enum class EnablingRule {
  Standard,
  // Enabled exactly when the validator's undo manager can redo.
  UndoManager,
};

struct MenuItemRow {
  const char* className;
  const char* title;   // English; "" for a class in no menu
  const char* action;  // "" keeps the base's
  const char* query;   // the check-mark query of a toggle
  std::int64_t tag;
  EnablingRule rule;
};

// Whether the validator has an undo manager that can redo.
bool CanRedo(id validator);

template <class Base, const MenuItemRow& Row>
class QueryHook : public Base {};

template <const MenuItemRow& Row>
class QueryHook<CocoaMenuItemToggle, Row> : public CocoaMenuItemToggle {
 protected:
  std::string Event_TestMethodName() override { return Row.query; }
};

template <class Base, const MenuItemRow& Row>
class RowHooks : public QueryHook<Base, Row> {
 public:
  using Base::Event_EnableMenu;

 protected:
  std::string Event_ActionSelectorName() override {
    return *Row.action != '\0' ? std::string(Row.action) : Base::Event_ActionSelectorName();
  }
  std::int64_t Event_CocoaTag() override { return Row.tag != 0 ? Row.tag : Base::Event_CocoaTag(); }
  void Event_EnableMenu(id validator) override {
    if (Row.rule == EnablingRule::UndoManager) this->Enabled(CanRedo(validator));
    else Base::Event_EnableMenu(validator);
  }
};

// A plain framework item (a menu head): a title and nothing else.
template <const MenuItemRow& Row>
class RowHooks<MenuItem, Row> : public MenuItem {};

template <class Base, const MenuItemRow& Row>
class TableMenuItem : public RowHooks<Base, Row> {
 public:
  // The title under "<class>.LocalizedText", the English title by default; "" is the current language.
  static std::string LocalizedText(const std::string& language)
    requires(*Row.title != '\0')
  {
    return System::GetLocalizedString(std::string(Row.className).append(".LocalizedText"), Row.title, language);
  }
};

// Declares the class of a row and the row, as menu_rows::<class>.
#define GULLRAKE_MENU_ROW_CLASS(Class, Base, title, action, query, tag, rule)                               \
  namespace menu_rows {                                                                                     \
  inline constexpr MenuItemRow Class{#Class, title, action, query, tag, EnablingRule::rule};                \
  }                                                                                                         \
  class Class : public TableMenuItem<Base, menu_rows::Class> {};
