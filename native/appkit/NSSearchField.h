// A canvas hosting a native search field. When it opens, the field gets a delegate object of a class
// made at run time that turns its editing callbacks, its Tab keys and the choices of its template
// menu's own items into the events below; the delegate goes when the field closes or the wrapper goes.
// Tab and Shift-Tab move the focus along the window's tab order (TabIndex among the controls whose
// TabStop is True), so the native field takes part in the framework's order.
//
// Before Open every setter changes nothing and every getter answers False, 0 or "" (FocusRing: True).
#pragma once

#include "native/appkit/NSControl.h"
#include "native/core/ObjectMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RectControl;

namespace Cocoa {

class NSMenuItem;
class NSNotification;
class NSText;

class NSSearchField : public NSControl {
 public:
  ~NSSearchField() override;

  std::string typeName() const override { return "NSSearchField"; }

  // Whether the field draws the default focus ring (type 0); False sets "no ring" (type 1).
  bool FocusRing() const;
  void FocusRing(bool value);
  std::int64_t MaxRecentSearches() const;
  void MaxRecentSearches(std::int64_t value);
  std::string PlaceholderText() const;
  void PlaceholderText(const std::string& value);
  bool SendSearchStringImmediately() const;
  void SendSearchStringImmediately(bool value);
  bool SendWholeSearchString() const;
  void SendWholeSearchString(bool value);
  // Whether the field has a template menu; True makes an empty one where there is none.
  bool ShowMenu() const;
  void ShowMenu(bool value);

  // Events, each with at most one handler. EditPrevent answering True refuses to begin editing,
  // EditCancel answering True keeps the field editing. GotFocus (inherited) is raised when the
  // window has made the native field its first responder.
  using NotifiedEvent = std::function<void(const std::shared_ptr<NSNotification>& notification)>;
  std::function<bool(const std::shared_ptr<NSText>& fieldEditor)> EditCancel;
  NotifiedEvent EditEnded;
  std::function<bool(const std::shared_ptr<NSText>& fieldEditor)> EditPrevent;
  NotifiedEvent EditStarted;
  std::function<void(const std::shared_ptr<NSMenuItem>& item)> MenuAction;
  NotifiedEvent TextChanged;

  // Installs the delegate and makes the cell scrollable before Open is raised. Raises
  // durirezuException when the delegate class cannot be made (later fields then open without one).
  void Event_Open() override;
  void Event_Close() override;
  void Event_GotFocus() override;
  std::string Event_NSClassName() const { return "NSSearchField"; }
  // Makes the native field the first responder of its top-level window; GotFocus when it accepts.
  // NilObjectException when the field is in no window.
  void SetFocus() override;

  // Appends an item whose choice raises MenuAction to the template menu.
  void AddMenuItem(const std::string& title);
  void AddMenuSeparator();
  std::string RecentsAutosaveName() const;
  void RecentsAutosaveName(const std::string& name);
  std::vector<std::string> RecentSearches() const;
  void RecentSearches(const std::vector<std::string>& values);
  // Performs the search as the search button would.
  void Search();
  void SelectAll();
  // Whether the template holds the recent-searches group; True puts a fresh group first, False
  // takes the group out. The template's other items keep their order.
  bool ShowRecentSearches() const;
  void ShowRecentSearches(bool value);

 private:
  using CocoaDelegateMap = ObjectMap<NSSearchField>;

  // The delegate class, made on the first call (tried once per process).
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  static std::shared_ptr<NSSearchField> FindObjectByID(::id delegate);
  // Raises `event` of the delegate's living wrapper with the notification.
  static void raiseNotified(::id delegate, NotifiedEvent NSSearchField::*event, ::id notification);
  static void DispatchMenuAction(::id delegate, SEL, ::id sender);
  static void DispatchcontrolTextDidEndEditing(::id delegate, SEL, ::id notification);
  static unsigned char DispatchcontrolTextShouldEndEditing(::id delegate, SEL, ::id control, ::id fieldEditor);
  static void DispatchcontrolTextDidChange(::id delegate, SEL, ::id notification);
  static unsigned char DispatchcontrolTextShouldBeginEditing(::id delegate, SEL, ::id control, ::id fieldEditor);
  static void DispatchcontrolTextDidBeginEditing(::id delegate, SEL, ::id notification);
  static unsigned char DispatchcontrolDoCommandBySelector(::id delegate, SEL, ::id control, ::id textView,
                                                          SEL command);

  void SetDelegate();
  // Takes the delegate object out of the field and the map and gives it back.
  void removeDelegate();
  ::id GetDelegate() const;

  // Moves the focus to the next (previous) stop of the tab order; whether a control was given it.
  bool InsertTab();
  bool InsertBackTab();
  bool moveFocus(int step);
  std::vector<std::shared_ptr<RectControl>> RectControls() const;
  static std::vector<std::shared_ptr<RectControl>> TabList(const std::vector<std::shared_ptr<RectControl>>& controls);

  static std::vector<::id> MakeRecentSearchesMenuItems();
  void SetMenu(const std::vector<::id>& items);
  // Copies of the template's items (owned by the caller) that `keep` accepts, in template order.
  template <class Keep>
  std::vector<::id> templateCopies(Keep&& keep) const;
  ::id searchMenuTemplate() const;
  void setSearchMenuTemplate(::id menu);
  static std::string ClearSearchesLocalizedText(const std::string& language);
  static std::string NoRecentSearchesLocalizedText(const std::string& language);
  static std::string RecentSearchesLocalizedText(const std::string& language);

  ::id delegate_ = nullptr;  // owned
};

}  // namespace Cocoa
