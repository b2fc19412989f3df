/*
 * Defines the status item class at run time, with the data of each item kept outside the object in
 * a table keyed by its address. Setters store into that table, and those for picture, tool tip,
 * menu and attention then tell the back end, which reads the new value back through the getters.
 * `make` fills the entry and announces the item, `detach` takes it from its back end, and
 * `dealloc` detaches if need be, releases what the entry owns and erases it.
 */
#include "platform/tray/StatusItem.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/tray/BackEnd.h"
#include "platform/tray/MenuTree.h"

#include <unordered_map>
#include <utility>

namespace tray {

namespace {

constexpr long kLeftMouseUpMask = 1 << 2;

// Passed by value in the place of an NSRect, so it must keep that layout of four doubles, as the
// type string in `makeClass` spells it.
struct Rect {
  double x, y, width, height;
};

// Fields set through `retainInto` or `copyInto` are owned and must also be in the release list in
// `dealloc`. The others are plain values or unowned pointers.
struct State {
  id bar = nullptr;  // not owned: the bar outlives its items
  // nullptr before `make` sets it and again after `detach`; setters then still store but tell
  // nobody.
  BackEnd* backEnd = nullptr;
  double length = 0;
  BOOL highlightMode = NO;
  BOOL enabled = YES;
  BOOL needsAttention = NO;
  long actionMask = kLeftMouseUpMask;
  SEL action = nullptr;
  SEL doubleAction = nullptr;
  id target = nullptr;  // not owned, as every target
  id image = nullptr;
  id alternateImage = nullptr;
  id menu = nullptr;
  id view = nullptr;
  id title = nullptr;
  id attributedTitle = nullptr;
  id toolTip = nullptr;
};

std::unordered_map<id, State>& states() {
  static std::unordered_map<id, State> table;
  return table;
}

// Creates an entry with the defaults when there is none, which is how a new item gets its state.
State& state(id self) { return states()[self]; }

void retainInto(id& field, id value) {
  // Retained before the old value is released: setting the same object again must not free it in
  // between.
  objc::send<id, "retain">(value);
  objc::send<void, "release">(field);
  field = value;
}

void copyInto(id& field, id value) {
  // A copy, so that changing a mutable string afterwards does not change the item.
  id copy = objc::send<id, "copy">(value);
  objc::send<void, "release">(field);
  field = copy;
}

// One object property: its getter and setter over one field of State; `Changed` tells the back end.
template <id State::*Field, void (*Store)(id&, id), void (BackEnd::*Changed)(id) = nullptr>
struct ObjectProperty {
  static id get(id self, SEL) {
    return objc::guard<id>(nullptr, [self] { return state(self).*Field; });
  }
  static void set(id self, SEL, id value) {
    objc::guard([self, value] {
      State& s = state(self);
      // Stored before the back end is told, because back ends such as Recorder ask the item for
      // the value during the call.
      Store(s.*Field, value);
      if constexpr (Changed != nullptr)
        if (s.backEnd) (s.backEnd->*Changed)(self);
    });
  }
};

// Plain assignment: nothing is retained, which keeps `target` unowned, and the back end is not
// told.
template <class T, T State::*Field>
struct ValueProperty {
  static T get(id self, SEL) {
    return objc::guard<T>(T{}, [self] { return state(self).*Field; });
  }
  static void set(id self, SEL, T value) {
    objc::guard([self, value] { state(self).*Field = value; });
  }
};

// Whether the item asks for the user's attention (new items): a host may show it so.
BOOL needsAttention(id self, SEL) {
  return objc::guard<BOOL>(NO, [self] { return state(self).needsAttention; });
}

void setNeedsAttention(id self, SEL, BOOL value) {
  objc::guard([self, value] {
    State& s = state(self);
    if (s.needsAttention == value) return;
    s.needsAttention = value;
    // Attention has no call of its own; Recorder, for one, reads it again in `imageChanged`.
    if (s.backEnd) s.backEnd->imageChanged(self);
  });
}

long sendActionOn(id self, SEL, long mask) {
  // Answers the mask that was in force before.
  return objc::guard<long>(0, [self, mask] { return std::exchange(state(self).actionMask, mask); });
}

id statusBar(id self, SEL) {
  return objc::guard<id>(nullptr, [self] { return state(self).bar; });
}

void drawBackground(id, SEL, Rect, BOOL) {}

void popUpMenu(id self, SEL, id menu) {
  objc::guard([self, menu] {
    State& s = state(self);
    // The menu is handed on for this one showing and does not replace the item's own.
    if (s.backEnd && menu) s.backEnd->popUp(self, menu);
  });
}

void dealloc(id self, SEL selector) {
  objc::guard([self] {
    // Comes before the releases, as `detach` still needs the item's menu and the back end must let
    // go while the item can answer.
    StatusItem::detach(self);
    State& s = state(self);
    for (id field : {s.image, s.alternateImage, s.menu, s.view, s.title, s.attributedTitle, s.toolTip})
      objc::send<void, "release">(field);
    states().erase(self);
  });
  // Starts from the superclass of this very class, not of the object's class: for an instance of a
  // subclass that would find this method again, without end.
  objc_super parent{self, class_getSuperclass(StatusItem::nativeClass())};
  reinterpret_cast<void (*)(id, SEL)>(reinterpret_cast<void (*)()>(objc_msg_lookup_super(&parent, selector)))(self, selector);
}

// Type strings for the runtime: `@` is an object, `:` a selector, `C` a BOOL, `d` a double and `v`
// no result. The `@:` after the result stands for self and the selector that every method
// receives.
constexpr const char* kObject = "@@:";
constexpr const char* kSetObject = "v@:@";
constexpr const char* kBool = "C@:";
constexpr const char* kSetBool = "v@:C";
constexpr const char* kSelector = ":@:";
constexpr const char* kSetSelector = "v@::";
constexpr const char* kDouble = "d@:";
constexpr const char* kSetDouble = "v@:d";

template <class P>
void addObjectProperty(objc::ClassBuilder& builder, const char* getter, const char* setter) {
  builder.method(getter, objc::implementation(P::get), kObject).method(setter, objc::implementation(P::set), kSetObject);
}

template <class P>
void addValueProperty(objc::ClassBuilder& builder, const char* getter, const char* setter, const char* getType,
                      const char* setType) {
  builder.method(getter, objc::implementation(P::get), getType).method(setter, objc::implementation(P::set), setType);
}

Class makeClass() {
  objc::ClassBuilder builder("GRStatusItem", "NSObject");
  // The first three properties name a BackEnd call and so reach the screen when set; the ones
  // after them are just stored.
  addObjectProperty<ObjectProperty<&State::image, retainInto, &BackEnd::imageChanged>>(builder, "image", "setImage:");
  addObjectProperty<ObjectProperty<&State::toolTip, copyInto, &BackEnd::toolTipChanged>>(builder, "toolTip",
                                                                                            "setToolTip:");
  addObjectProperty<ObjectProperty<&State::menu, retainInto, &BackEnd::menuChanged>>(builder, "menu", "setMenu:");
  addObjectProperty<ObjectProperty<&State::alternateImage, retainInto>>(builder, "alternateImage",
                                                                       "setAlternateImage:");
  addObjectProperty<ObjectProperty<&State::view, retainInto>>(builder, "view", "setView:");
  addObjectProperty<ObjectProperty<&State::title, copyInto>>(builder, "title", "setTitle:");
  addObjectProperty<ObjectProperty<&State::attributedTitle, copyInto>>(builder, "attributedTitle",
                                                                       "setAttributedTitle:");
  addValueProperty<ValueProperty<id, &State::target>>(builder, "target", "setTarget:", kObject, kSetObject);
  addValueProperty<ValueProperty<SEL, &State::action>>(builder, "action", "setAction:", kSelector, kSetSelector);
  addValueProperty<ValueProperty<SEL, &State::doubleAction>>(builder, "doubleAction", "setDoubleAction:", kSelector,
                                                            kSetSelector);
  addValueProperty<ValueProperty<BOOL, &State::highlightMode>>(builder, "highlightMode", "setHighlightMode:", kBool,
                                                              kSetBool);
  addValueProperty<ValueProperty<BOOL, &State::enabled>>(builder, "isEnabled", "setEnabled:", kBool, kSetBool);
  addValueProperty<ValueProperty<double, &State::length>>(builder, "length", "setLength:", kDouble, kSetDouble);
  builder.method("sendActionOn:", objc::implementation(sendActionOn), "q@:q")
      .method("needsAttention", objc::implementation(needsAttention), kBool)
      .method("setNeedsAttention:", objc::implementation(setNeedsAttention), kSetBool)
      .method("statusBar", objc::implementation(statusBar), kObject)
      .method("drawStatusBarBackgroundInRect:withHighlight:", objc::implementation(drawBackground),
              "v@:{_NSRect={_NSPoint=dd}{_NSSize=dd}}C")
      .method("popUpStatusItemMenu:", objc::implementation(popUpMenu), kSetObject)
      .method("dealloc", objc::implementation(dealloc), "v@:");
  return builder.registerClass();
}

}  // namespace

Class StatusItem::nativeClass() {
  // Registered once, on first use, since a class name can be registered a single time.
  static Class made = makeClass();
  return made;
}

id StatusItem::make(id bar, double length, BackEnd& backEnd) {
  id item = objc::send<id, "new">(nativeClass());
  State& s = state(item);
  s.bar = bar;
  s.length = length;
  s.backEnd = &backEnd;
  // Last, because the back end may ask the item for its values at once. The count from `new`
  // passes to the caller.
  backEnd.added(item);
  return item;
}

void StatusItem::detach(id item) {
  auto found = states().find(item);
  // Makes a second call harmless: after `removeStatusItem:` has detached an item, its `dealloc`
  // calls here again and stops at the null back end.
  if (found == states().end() || found->second.backEnd == nullptr) return;
  found->second.backEnd->removed(item);
  found->second.backEnd = nullptr;
  MenuTree::clearTargets(found->second.menu);
}

}  // namespace tray
