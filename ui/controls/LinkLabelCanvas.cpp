/*
 * Draws the link and turns mouse events into looks and, on a release over it, an opened URL. The
 * mouse handlers choose a look through look(), which stores it in MyState and asks for a repaint;
 * Event_Paint draws whichever look is stored. Painting also measures StringWidth, which
 * Event_MouseUp needs for its hit test, so that test depends on a paint having run.
 */
#include "ui/controls/LinkLabelCanvas.h"

#include "common/ColorLib.h"
#include "native/core/SystemIcons.h"
#include "platform/framework/gui/Clipboard.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/framework/gui/MouseCursor.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/gui/Picture.h"

namespace {

constexpr int kTextLeft = 25, kIconLeft = 2, kIconSide = 16, kPillHeight = 20;

// The follow-link icon in one colour; nullptr without the platform's image.
std::shared_ptr<Picture> icon(Color colour) {
  auto shape = SystemIcons::FollowLinkFreestandingTemplate(kIconSide, kIconSide);
  return shape ? SystemIcons::IconTemplateSetColor(shape, colour) : nullptr;
}

void drawIcon(Graphics& g, const std::shared_ptr<Picture>& picture) {
  if (picture) g.DrawPicture(*picture, kIconLeft, static_cast<int>(g.Height() / 2.0 - 8), kIconSide, kIconSide);
}

}  // namespace

void LinkLabelCanvas::Event_Paint(Graphics& g) {
  // The width comes first because the height is measured at that width. Both are kept: after a
  // change of Text, set them to 0 to have them measured again.
  if (StringWidth <= 0) StringWidth = static_cast<int>(kTextLeft + g.StringWidth(Text) + 5);
  if (StringHeight <= 0) StringHeight = static_cast<int>(g.StringHeight(Text, StringWidth));
  g.AntiAlias = true;
  switch (MyState) {
    case 0: {
      g.Bold = false;
      drawIcon(g, icon(ColorLib::HSL(0, 0, 60, 100)));
      g.ForeColor = Color{};
      double textHeight = g.StringHeight(Text, g.Width() - kTextLeft);
      // The y passed is the baseline. With height 20, ascent 12 and text height 16 it is 10 + 12 -
      // 8 = 14, so the text spans 2 to 18, centred.
      g.DrawString(Text, kTextLeft, static_cast<int>(g.Height() / 2.0 + g.TextAscent() - textHeight / 2));
      break;
    }
    case 1: return paintHighlighted(g, ColorLib::HSL(0, 0, 66, 100), ColorLib::HSL(0, 0, 0, 20));
    case 2: return paintHighlighted(g, ColorLib::HSL(0, 0, 33, 100), ColorLib::HSL(0, 0, 0, 100));
    default: break;
  }
}

// The pill, the white icon, and the white bold text over its shadow one pixel lower.
void LinkLabelCanvas::paintHighlighted(Graphics& g, Color pill, Color shadow) {
  // Set before anything is measured, so that the pill is sized for the bold text.
  g.Bold = true;
  g.ForeColor = pill;
  g.FillRoundRect(0, 0, static_cast<int>(kTextLeft + g.StringWidth(Text) + 10), kPillHeight, 20, 20);
  drawIcon(g, icon(ColorLib::HSL(0, 100, 100, 100)));
  double baseline = g.Height() / 2.0 + g.TextAscent() - g.StringHeight(Text, StringWidth) / 2;
  g.ForeColor = shadow;
  g.DrawString(Text, kTextLeft, static_cast<int>(baseline + 1));
  g.ForeColor = ColorLib::HSL(0, 0, 100, 100);
  g.DrawString(Text, kTextLeft, static_cast<int>(baseline));
}

void LinkLabelCanvas::look(int state) {
  MyState = state;
  Refresh(true);
}

void LinkLabelCanvas::Event_MouseEnter() {
  look(1);
  MouseCursor(Cursors::FingerPointer());
}

void LinkLabelCanvas::Event_MouseExit() {
  look(0);
  MouseCursor(Cursors::StandardPointer());
}

bool LinkLabelCanvas::Event_MouseDown(int, int) {
  if (!IsContextualClick()) {
    look(2);
    return true;
  }
  MenuItem menu;
  menu.Append(std::make_shared<MenuItem>(kCopyLink()));
  auto chosen = popUp(menu);
  // No choice gives nullptr. An e-mail link copies the bare address, without "mailto:".
  if (chosen && chosen->Text() == kCopyLink()) Clipboard().Text(URL);
  return false;
}

void LinkLabelCanvas::Event_MouseDrag(int x, int y) { look(x < 0 || x > Width() || y < 0 || y > Height() ? 0 : 2); }

void LinkLabelCanvas::Event_MouseUp(int x, int y) {
  // A text measured 100 wide gives StringWidth 130 and a limit of 135, the same sum as the pill's
  // 25 + 100 + 10.
  if (!(x > 0 && x < StringWidth + 5 && y > 0 && y < kPillHeight)) return look(0);
  look(1);
  open(email ? "mailto:" + URL : URL);
}

std::shared_ptr<MenuItem> LinkLabelCanvas::popUp(MenuItem& menu) { return menu.PopUp(); }

void LinkLabelCanvas::open(const std::string& url) { ShowURL(url); }
