#include "platform/framework/mends/ToolTipRoom.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

namespace appkit {

namespace {

// More than the rounding loses; the text stays where it was, the room is on its right.
constexpr double kRoom = 4;

using SetFrame = void (*)(id, SEL, Rect, BOOL);
IMP platformSetFrame = nullptr;

// GNUstep makes one panel for every tool tip and gives it each tip's frame.
void setFrameWithRoom(id self, SEL selector, Rect frame, BOOL display) {
  frame.size.width += kRoom;
  reinterpret_cast<SetFrame>(reinterpret_cast<void (*)()>(platformSetFrame))(self, selector, frame, display);
}

}  // namespace

void giveToolTipsRoom() {
  Class panel = objc::lookUpClass("GSTTPanel");
  if (panel == nullptr || platformSetFrame != nullptr) return;
  SEL selector = objc::sel<"setFrame:display:">();
  Method inherited = class_getInstanceMethod(panel, selector);
  if (inherited == nullptr) return;
  platformSetFrame = method_getImplementation(inherited);
  // Added to the tool tips' panel class only; a method of its own is replaced.
  if (!class_addMethod(panel, selector, objc::implementation(setFrameWithRoom), method_getTypeEncoding(inherited)))
    objc::replaceMethod(panel, "setFrame:display:", objc::implementation(setFrameWithRoom));
}

}  // namespace appkit
