// A pop-up menu over NSPopUpButton. Change is raised when the chosen row changes, by a choice or by code.
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <functional>
#include <string>

class PopupMenu : public RectControl {
 public:
  PopupMenu();
  std::string typeName() const override { return "PopupMenu"; }

  void AddRow(const std::string& text);
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  std::string List(int row) const;
  // -1 when no row is chosen.
  int ListIndex() const;
  void ListIndex(int row);
  // The chosen row's text.
  std::string Text() const;

  std::function<void()> Change;
  virtual void Event_Change() {
    if (Change) Change();
  }
  void nativeAction() override { Event_Change(); }

 private:
  void checkRow(int row, int count) const;
};
