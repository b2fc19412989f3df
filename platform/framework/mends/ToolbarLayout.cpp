/*
 * Wraps the toolbar view's share-out of flexible space: the platform's method runs first, then the
 * frames it left are measured and corrected. The correction gathers the items' views in order,
 * narrows flexible ones if the row is slightly too wide, and lays the row out again from the left.
 */
#include "platform/framework/mends/ToolbarLayout.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <algorithm>
#include <vector>

namespace appkit {

namespace {

IMP platformShareOut = nullptr;

// The toolbar's items as they stand in its view: each item's view in the row, and whether it is a
// flexible space.
struct Placed {
  id view;
  bool flexible;
};

std::vector<Placed> placedItems(id toolbarView) {
  std::vector<Placed> placed;
  id items = objc::send<id, "items">(objc::send<id, "toolbar">(toolbarView));
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(items); ++i) {
    id item = objc::send<id, "objectAtIndex:">(items, i);
    // An item without a back view takes no part in the sum or the layout.
    if (id view = objc::send<id, "_backView">(item))
      placed.push_back({view, objc::send<BOOL, "_isFlexibleSpace">(item) != 0});
  }
  return placed;
}

void fitFlexibleSpaces(id toolbarView) {
  std::vector<Placed> placed = placedItems(toolbarView);
  double total = 0;
  long flexible = 0;
  for (const Placed& item : placed) {
    total += objc::send<appkit::Rect, "frame">(item.view).size.width;
    flexible += item.flexible ? 1 : 0;
  }
  double overrun = total - objc::send<appkit::Rect, "frame">(toolbarView).size.width;
  // With two flexible spaces, an overrun of 1.5 is corrected and one of 3 is left alone, since
  // rounding adds under a point per space.
  if (overrun <= 0 || overrun > static_cast<double>(flexible)) return;  // fits, or no rounding
  for (auto item = placed.rbegin(); item != placed.rend() && overrun > 0; ++item) {
    if (!item->flexible) continue;
    appkit::Rect frame = objc::send<appkit::Rect, "frame">(item->view);
    // Never below zero width: an overrun of 1.5 takes 1 from the last space and 0.5 from the one
    // before.
    const double cut = std::min({overrun, 1.0, frame.size.width});
    frame.size.width -= cut;
    overrun -= cut;
    objc::send<void, "setFrame:">(item->view, frame);
  }
  // Narrowing a space leaves a gap after it, so every view is placed again, edge to edge.
  double x = 0;
  for (const Placed& item : placed) {
    appkit::Rect frame = objc::send<appkit::Rect, "frame">(item.view);
    frame.origin.x = x;
    x += frame.size.width;
    objc::send<void, "setFrame:">(item.view, frame);
  }
}

void shareOut(id toolbarView, SEL selector) {
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(platformShareOut))(toolbarView, selector);
  objc::guard([&] { fitFlexibleSpaces(toolbarView); });
}

}  // namespace

void installToolbarLayout() {
  // A second replacement would store shareOut as its own original and make it call itself
  // endlessly.
  if (platformShareOut != nullptr) return;
  platformShareOut = objc::replaceMethod(objc::lookUpClass("GSToolbarView"), "_takeInAccountFlexibleSpaces", objc::implementation(shareOut));
}

}  // namespace appkit
