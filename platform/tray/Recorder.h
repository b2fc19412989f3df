// The headless back end: records what each status item would show, and lets a caller open an item's
// menu and choose in it by a path of titles, as a person would.
#pragma once

#include "platform/tray/BackEnd.h"
#include "platform/tray/MenuTree.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tray {

class Recorder : public BackEnd {
 public:
  struct Shown {
    id image = nullptr;  // identity only, not owned
    bool imageIsTemplate = false;
    bool needsAttention = false;
    std::string toolTip;
    std::vector<MenuEntry> menu;  // as read when the menu was last set or opened
    int menuShows = 0;            // how often the menu was read
  };

  void added(id item) override;
  void imageChanged(id item) override;
  void toolTipChanged(id item) override;
  void menuChanged(id item) override;
  void popUp(id item, id menu) override;
  void removed(id item) override;
  // Recorded counts as shown.
  bool showsItems() const override { return true; }

  // What is shown for `item`; nothing once it was removed or when it was never added.
  std::optional<Shown> shown(id item) const;
  // Opens the item's menu (reading it anew) and chooses the entry at `path`; answers whether an
  // action was sent. Nothing is chosen in a removed item.
  bool choose(id item, const std::vector<std::string>& path);

 private:
  std::map<id, Shown> items_;
};

}  // namespace tray
