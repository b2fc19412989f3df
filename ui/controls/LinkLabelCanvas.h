// A hyperlink drawn on a canvas: a follow-link icon and a text. Over it the link shows a grey pill
// behind white bold text, a darker pill while the button is held; a press and a release on the link
// open URL (as "mailto:" + URL for an e-mail link). A contextual click offers "Copy Link".
#pragma once

#include "app/LocalizableText.h"
#include "platform/framework/gui/Canvas.h"

#include <memory>
#include <string>

class MenuItem;

class LinkLabelCanvas : public Canvas {
 public:
  static constexpr LocalizableText kCopyLink{"LinkLabelCanvas.kCopyLink", "Copy Link"};

  std::string typeName() const override { return "LinkLabelCanvas"; }

  // 0 normal, 1 hover, 2 pressed; any other look paints nothing.
  int MyState = 0;
  // Measured at a paint while 0 or less: the text's height at StringWidth, and 25 + the text's width
  // + 5, which bounds the link.
  int StringHeight = 0;
  int StringWidth = 0;
  std::string Text;
  // For an e-mail link the bare address.
  std::string URL = "http://";
  bool email = false;

  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  void Event_MouseUp(int x, int y) override;
  void Event_Paint(Graphics& g) override;

 protected:
  // Shows the contextual menu; the item chosen, or nullptr.
  virtual std::shared_ptr<MenuItem> popUp(MenuItem& menu);
  // Opens the link with the system's default handler.
  virtual void open(const std::string& url);

 private:
  void look(int state);
  void paintHighlighted(Graphics& g, Color pill, Color shadow);
};
