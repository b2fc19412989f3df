/*
 * Keeps a record per item and refreshes it by asking the item again at each change call. Calls for
 * an item without a record do nothing.
 */
#include "platform/tray/Recorder.h"

#include "platform/objc/Strings.h"

namespace tray {

// Adding an item again starts its record over, `menuShows` included.
void Recorder::added(id item) { items_[item] = Shown{}; }

void Recorder::imageChanged(id item) {
  auto found = items_.find(item);
  if (found == items_.end()) return;
  id image = objc::send<id, "image">(item);
  found->second.image = image;
  found->second.imageIsTemplate = isTemplate(image);
  found->second.needsAttention = objc::send<BOOL, "needsAttention">(item);
}

void Recorder::toolTipChanged(id item) {
  auto found = items_.find(item);
  if (found != items_.end()) found->second.toolTip = objc::text(objc::send<id, "toolTip">(item));
}

void Recorder::menuChanged(id item) { popUp(item, objc::send<id, "menu">(item)); }

void Recorder::popUp(id item, id menu) {
  auto found = items_.find(item);
  if (found == items_.end()) return;
  found->second.menu = MenuTree::read(menu);
  ++found->second.menuShows;
}

void Recorder::removed(id item) { items_.erase(item); }

std::optional<Recorder::Shown> Recorder::shown(id item) const {
  auto found = items_.find(item);
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

bool Recorder::choose(id item, const std::vector<std::string>& path) {
  if (items_.find(item) == items_.end()) return false;
  // Reading anew makes the entries match the present menu. It also raises `menuShows` by one, even
  // when `path` then leads nowhere.
  menuChanged(item);
  const MenuEntry* entry = MenuTree::find(items_[item].menu, path);
  return entry != nullptr && BackEnd::choose(entry->item);
}

}  // namespace tray
