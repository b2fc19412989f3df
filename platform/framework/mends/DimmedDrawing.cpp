#include "platform/framework/mends/DimmedDrawing.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

extern "C" void NSRectFillUsingOperation(appkit::Rect rect, unsigned long operation);

namespace {

constexpr unsigned long kCompositeSourceOver = 2;
// How much of the background colour covers a dimmed view.
constexpr double kWash = 0.5;

using DrawRect = void (*)(id, SEL, appkit::Rect);

std::unordered_map<id, std::function<bool()>>& dimmedViews() {
  static std::unordered_map<id, std::function<bool()>> views;
  return views;
}

// The classes whose drawRect: goes through the wrapper, with the implementation it replaced; none
// where the class inherited it (the wrapper then calls what its superclass answers).
std::unordered_map<Class, IMP>& wrapped() {
  static std::unordered_map<Class, IMP> classes;
  return classes;
}

// The views being drawn, each with the wrapped class whose drawing runs: a subclass's drawing that
// calls its superclass's reaches the wrapper again, for the next wrapped class up.
std::vector<std::pair<id, Class>>& drawing() {
  static std::vector<std::pair<id, Class>> stack;
  return stack;
}

Class nextWrapped(Class from) {
  while (from != nullptr && wrapped().find(from) == wrapped().end()) from = class_getSuperclass(from);
  return from;
}

bool isFieldEditor(id view) {
  return objc::responds(view, objc::sel<"isFieldEditor">()) && objc::send<BOOL, "isFieldEditor">(view) != 0;
}

void wash(id view, appkit::Rect dirty) {
  objc::guard([&] {
    // The field editor draws the text of the control it edits, as that control does.
    id drawn = dimmedViews().count(view) == 0 && isFieldEditor(view) ? objc::send<id, "delegate">(view) : view;
    auto found = dimmedViews().find(drawn);
    if (found == dimmedViews().end() || !found->second()) return;
    // A named colour of the theme keeps no alpha of its own: its RGB form does.
    id background = objc::send<id, "colorUsingColorSpaceName:">(
        objc::send<id, "windowBackgroundColor">(objc::cls<"NSColor">()), objc::string("NSCalibratedRGBColorSpace"));
    objc::send<void, "set">(objc::send<id, "colorWithAlphaComponent:">(background, kWash));
    NSRectFillUsingOperation(dirty, kCompositeSourceOver);
  });
}

void drawRect(id self, SEL selector, appkit::Rect dirty) {
  auto& stack = drawing();
  const bool inner = !stack.empty() && stack.back().first == self;
  const Class owner = nextWrapped(inner ? class_getSuperclass(stack.back().second) : object_getClass(self));
  if (owner == nullptr) return;
  IMP own = wrapped()[owner];
  IMP platform = own != nullptr ? own : class_getMethodImplementation(class_getSuperclass(owner), selector);
  stack.emplace_back(self, owner);
  struct Pop {
    ~Pop() { drawing().pop_back(); }
  } pop;
  reinterpret_cast<DrawRect>(reinterpret_cast<void (*)()>(platform))(self, selector, dirty);
  if (!inner) wash(self, dirty);
}

void wrap(Class viewClass) {
  if (wrapped().find(viewClass) != wrapped().end()) return;
  SEL selector = objc::sel<"drawRect:">();
  Method inherited = class_getInstanceMethod(viewClass, selector);
  const IMP implementation = objc::implementation(drawRect);
  // Added to a class that inherits it; replaced where the class has its own.
  if (class_addMethod(viewClass, selector, implementation, method_getTypeEncoding(inherited)))
    wrapped()[viewClass] = nullptr;
  else
    wrapped()[viewClass] = objc::replaceMethod(viewClass, "drawRect:", implementation);
}

}  // namespace

namespace appkit {

void drawDimmedWhen(id view, std::function<bool()> dimmed) {
  wrap(object_getClass(view));
  dimmedViews()[view] = std::move(dimmed);
}

void forgetDimmed(id view) { dimmedViews().erase(view); }

void redrawDimmed(id view) {
  objc::send<void, "setNeedsDisplay:">(view, appkit::yes);
  id editor = objc::responds(view, objc::sel<"currentEditor">()) ? objc::send<id, "currentEditor">(view) : nullptr;
  if (editor == nullptr) return;
  wrap(object_getClass(editor));
  objc::send<void, "setNeedsDisplay:">(editor, appkit::yes);
}

}  // namespace appkit
