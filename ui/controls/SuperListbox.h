// The program's list: the framework list with rows in alternating colours, keyboard navigation over
// folder rows and type-ahead, a record per row (indent, tag, extra tags), a selection kept across a
// contextual click, and a splitter on its right edge that resizes it, moves attached controls and
// remembers the width under PrefName. Each framework event it handles is raised again under the same
// name for the owner, who also gets Action (Return or Enter) and Moved (the width change of a drag).
#pragma once

#include "platform/framework/gui/Listbox.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ContainerControl;
class Dictionary;
class FolderItem;

class SuperListbox : public Listbox {
 public:
  // Where an attached control stood when its snapshot was taken.
  struct Snapshot {
    int Left;
    int Width;
  };
  // Attached controls with their snapshots, in the order they were first attached.
  using AttachedControlList = std::vector<std::pair<std::shared_ptr<RectControl>, Snapshot>>;

  std::string typeName() const override { return "SuperListbox"; }

  bool AlternatingRowColors = false;
  // While True a selection change is not handled: no restore, no Change.
  bool IgnoreChange = false;
  // The next selection change first puts the recorded selection back.
  bool RestoreOnChange = false;
  int MinWidth = 200;
  // The settings key of the remembered width; empty: not remembered.
  std::string PrefName;
  int MaxWidth = 600;
  bool IsFocused = false;
  // Turns the splitter on; also needed for applying the remembered width.
  bool Resizable = false;

  AttachedControlList& AttachedControls() { return mAttachedControls; }
  void AttachedControls(AttachedControlList controls) { mAttachedControls = std::move(controls); }

  std::function<void()> Action;
  std::function<void(int delta)> Moved;
  virtual void Event_Action() {
    if (Action) Action();
  }
  virtual void Event_Moved(int delta) {
    if (Moved) Moved(delta);
  }

  // The adders give each row its record; AddRow and AddFolder use the indent of the expansion running.
  void AddFolder(const std::string& text);
  void AddRow(const std::vector<std::string>& cells);
  template <class... Texts>
  void AddRow(const std::string& first, const Texts&... rest) {
    AddRow(std::vector<std::string>{first, std::string(rest)...});
  }
  void InsertFolder(int row, const std::string& text, int indent);
  void InsertRow(int row, const std::string& text, int indent);
  // The user's tag of the row; nothing for a negative row.
  std::any RowTag(int row) const override;
  void RowTag(int row, std::any tag) override;

  bool Event_CellBackgroundPaint(Graphics& g, int row, int column) override;
  bool Event_CellClick(int row, int column, int x, int y) override;
  void Event_Change() override;
  void Event_GotFocus() override;
  bool Event_KeyDown(const std::string& key) override;
  void Event_CollapseRow(int row) override;
  void Event_ExpandRow(int row) override;
  void Event_Close() override;
  void Event_LostFocus() override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseMove(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void Event_Open() override;

  // The existing files or folders whose paths the selected rows hold in column 1.
  std::vector<std::shared_ptr<FolderItem>> SelectedFolders() const;
  std::vector<int> SelectedRows() const;
  // A row without a record (added past the adders) reads as indent 0 without tags.
  int RowIndent(int row) const;
  std::any RowTagN(int row, int n) const;
  void RowTagN(int row, int n, std::any tag);
  // The nearest row above with a smaller indent, or -1.
  int ParentRowIndex(int row) const;
  // Width = LastWidth + delta and the attached controls follow; unbounded, no event.
  void VerticalDrag(int delta);
  // Attaches the control an embedded container is.
  void Attach(const std::shared_ptr<ContainerControl>& container, bool moveOnly);
  void AttachControl(const std::shared_ptr<RectControl>& control, bool moveOnly);
  // A resize from LastWidth kept within MinWidth .. MaxWidth; raises Moved unless the change is 0.
  void Drag(int delta);
  bool HasParent(int row) const;
  std::string ParentRowName(int row) const;

 protected:
  // The clock and the modifier keys of the type-ahead.
  virtual std::int64_t ticks() const;
  // Whether Control, Option or Command is held.
  virtual bool commandKeyHeld() const;

 private:
  using Record = std::vector<std::any>;
  // The row's record; one of indent 0 without tags for a row that has none. TypeMismatchException
  // for a framework tag of another kind.
  Record record(int row) const;
  void giveRecord(int row, int indent);
  bool typeAhead(const std::string& key);
  bool inSplitter(int x, int y) const;
  void RecordSelection();
  void RestoreSelection();
  void UpdateControls();

  std::string LastKeyPressed;
  std::int64_t LastKeyPressedAt = -1;
  std::shared_ptr<Dictionary> LastSelection;
  int indentWhenAdding = 0;
  int mXAnchor = -1;
  std::vector<std::shared_ptr<RectControl>> mCtrlsToMove;
  int LastWidth = 0;
  AttachedControlList mAttachedControls;
};
