#include "ui/controls/SuperListbox.h"

#include "native/graphics/NSColor.h"
#include "native/menuitems/EditMenuItems.h"
#include "platform/framework/gui/EventLoop.h"
#include "platform/framework/gui/Keyboard.h"
#include "ui/controls/EditSelectAll.h"

#include <algorithm>
#include <vector>

namespace {

// A stripe must stay light under black text; a darker platform colour is taken three quarters
// toward white.
Color stripe(Color c) {
  if (std::max({c.Red, c.Green, c.Blue}) >= 0xE0) return c;
  auto lighter = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 4); };
  return {lighter(c.Red), lighter(c.Green), lighter(c.Blue), c.Alpha};
}

// The two stripe colours: the platform's alternating row colours, or white and a light grey when it
// has fewer than two.
std::vector<Color> stripes() {
  std::vector<Color> colours;
  for (const auto& c : Cocoa::NSColor::ControlAlternatingRowBackgroundColors()) colours.push_back(stripe(c->ColorValue()));
  if (colours.size() < 2) colours = {Color::FromHex(0xFFFFFF), Color::FromHex(0xF0F0F0)};
  return colours;
}

}  // namespace

bool SuperListbox::Event_CellBackgroundPaint(Graphics& g, int row, int column) {
  if (AlternatingRowColors && row < ListCount() && !Selected(row)) {
    static const std::vector<Color> colours = stripes();
    g.ForeColor = colours[static_cast<std::size_t>(row % 2)];
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  return Listbox::Event_CellBackgroundPaint(g, row, column) || AlternatingRowColors;
}

void SuperListbox::Event_GotFocus() {
  if (auto selectAll = EditSelectAll(Window())) selectAll->Enabled(true);
  IsFocused = true;
  Listbox::Event_GotFocus();
}

void SuperListbox::Event_LostFocus() {
  IsFocused = false;
  Listbox::Event_LostFocus();
}

std::int64_t SuperListbox::ticks() const { return Ticks(); }

bool SuperListbox::commandKeyHeld() const {
  return Keyboard::AsyncControlKey() || Keyboard::AsyncAltKey() || Keyboard::AsyncCommandKey();
}
