/*
 * Hosts a native control inside a canvas and routes its action back to C++. Opening builds the
 * control, inserts it into the canvas's view, and gives it a small target object whose "action:"
 * method looks up a handler by receiver. Two process-wide maps, one keyed by control and one by
 * target, hold shared pointers to the wrapper, so it stays alive until closing or reopening
 * detaches it. A separate counter tracks the native references the wrapper must release.
 */
#include "native/appkit/NSControl.h"

#include "native/text/NSFont.h"
#include "native/text/NSFontManager.h"
#include "native/core/ClassNames.h"
#include "native/core/durirezuException.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

#include <stdexcept>
#include <utility>

namespace Cocoa {

namespace {

// Width- plus height-sizable.
constexpr unsigned long followsSuperviewSize = 18;

std::intptr_t address(::id reference) { return reinterpret_cast<std::intptr_t>(reference); }

}  // namespace

NSControl::NSControl(int left, int top, int width, int height) {
  create(nsClassName(), {{static_cast<double>(left), static_cast<double>(top)},
                         {static_cast<double>(width), static_cast<double>(height)}});
}

NSControl::NSControl(::id reference, bool hasOwnership) { adopt(reference, hasOwnership); }

NSControl::~NSControl() {
  // Map entries share ownership of the wrapper, so none can still name it here; only the counted
  // native references remain to be returned.
  for (; retains_ > 0; --retains_) objc::send<void, "release">(m_id);
}

std::int64_t NSControl::Operator_Compare(const NSControl* other) const {
  if (other == nullptr) return 1;
  // The sign follows the address order: 0x1000 against 0x1010 gives -16, and equal addresses give
  // 0.
  return address(m_id) - address(other->m_id);
}

std::shared_ptr<NSControl> NSControl::Retain() {
  if (m_id == nullptr) return nullptr;
  objc::send<::id, "retain">(m_id);
  ++retains_;
  // The lock yields nullptr when no shared_ptr owns the wrapper, yet the native reference is still
  // taken and counted.
  return std::static_pointer_cast<NSControl>(weak_from_this().lock());
}

void NSControl::Release() {
  if (retains_ == 0) return;
  objc::send<void, "release">(m_id);
  // For example, an adopted control with one Retain counts 2; the first Release leaves 1 and keeps
  // m_id, the second clears it.
  if (--retains_ == 0) m_id = nullptr;  // what is left is no longer the wrapper's to use
}

void NSControl::adopt(::id reference, bool hasOwnership) {
  // Retained before the earlier one is given back: it may be the same object.
  if (reference != nullptr && !hasOwnership) objc::send<::id, "retain">(reference);
  for (; retains_ > 0; --retains_) objc::send<void, "release">(m_id);
  m_id = reference;
  retains_ = reference != nullptr ? 1 : 0;
}

void NSControl::create(const std::string& className, NSRect frame) {
  ::id made = objc::send<::id, "initWithFrame:">(Allocate(className), frame);
  // The reference from alloc passes through the initializer to the wrapper, so adopting it with
  // another retain would leak one.
  adopt(made, true);
}

std::string NSControl::nsClassName() const {
  std::string name = NSClassName ? NSClassName() : std::string();
  // During base construction the hook is empty and typeName() resolves to this class's own, giving
  // "NSControl".
  return name.empty() ? typeName() : name;
}

::id NSControl::initialize(::id object) {
  if (object == nullptr) return nullptr;
  if (::id answer = Initialize ? Initialize(object) : nullptr) return answer;
  return objc::send<::id, "init">(object);
}

::id NSControl::Allocate(Class classObject) { return objc::send<::id, "alloc">(classObject); }

::id NSControl::Allocate(const std::string& className) { return Allocate(NSClassFromString(className)); }

bool NSControl::AddInstanceMethod(Class target, const std::string& selectorName, IMP implementation,
                                  const std::string& types) {
  return class_addMethod(target, objc::selector(selectorName), implementation, types.c_str());
}

Class NSControl::MakeTargetClass(const std::string& className, const std::string& superclassName) {
  Class made = nullptr;
  try {
    made = objc::ClassBuilder(className, superclassName).registerClass();
  } catch (const std::invalid_argument&) {
    throw durirezuException("Unable to create ObjC subclass " + className + " from " + superclassName);
  }
  // The encoding "v@:@" describes a void method taking the receiver, the selector and one object,
  // matching DispatchHandleAction.
  if (!AddInstanceMethod(made, "action:", objc::implementation(DispatchHandleAction), "v@:@")) return nullptr;
  return made;
}

Class NSControl::TargetClass() {
  static Class made = nullptr;
  // A null result is not kept as final: the next call tries again.
  if (made == nullptr) made = MakeTargetClass("NSControlTarget", "NSObject");
  return made;
}

std::map<::id, std::shared_ptr<NSControl>>& NSControl::ControlMap() {
  static auto* map = new std::map<::id, std::shared_ptr<NSControl>>;
  return *map;
}

std::map<::id, std::function<void()>>& NSControl::TargetMap() {
  static auto* map = new std::map<::id, std::function<void()>>;
  return *map;
}

std::shared_ptr<NSControl> NSControl::FindByID(::id nativeControl) {
  auto found = ControlMap().find(nativeControl);
  return found == ControlMap().end() ? nullptr : found->second;
}

void NSControl::DispatchHandleAction(::id receiver, SEL, ::id) {
  objc::guard([receiver] {
    auto found = TargetMap().find(receiver);
    if (found == TargetMap().end()) return;
    // The copy also holds the captured wrapper, which keeps it alive until the handler returns.
    auto handler = found->second;  // a handler that closes the control removes the entry
    handler();
  });
}

void NSControl::HandleAction() {
  if (Action) Action();
}

void NSControl::Event_Open() {
  const NSRect frame{{0, 0}, {static_cast<double>(Width()), static_cast<double>(Height())}};
  // A reopened canvas replaces the control of its earlier opening.
  ::id earlier = m_id;
  if (earlier != nullptr && objc::send<::id, "superview">(earlier) == Handle())
    objc::send<void, "removeFromSuperview">(earlier);
  // Must precede create, because detach clears the target on the control m_id still names.
  detach();
  create(nsClassName(), frame);
  if (m_id == nullptr) return;

  ::id inserted = CreateSubview ? CreateSubview(frame) : nullptr;
  if (inserted == nullptr) inserted = m_id;
  // The superview retains what it is given, independently of the wrapper's own count.
  objc::send<void, "addSubview:">(Handle(), inserted);
  objc::send<void, "setAutoresizingMask:">(inserted, followsSuperviewSize);
  objc::send<void, "setAutoresizingMask:">(m_id, followsSuperviewSize);

  TargetID = objc::send<::id, "init">(Allocate(TargetClass()));
  objc::send<void, "setAction:">(m_id, objc::selector("action:"));
  objc::send<void, "setTarget:">(m_id, TargetID);
  // Requires a wrapper owned by a shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr.
  auto self = std::static_pointer_cast<NSControl>(shared_from_this());
  // The handler owns the wrapper that owns the target, a cycle that lasts until detach erases the
  // entry.
  if (TargetID != nullptr) TargetMap()[TargetID] = [self] { self->HandleAction(); };
  ControlMap()[m_id] = self;
  InvalidateFont();
  ::Canvas::Event_Open();
}

void NSControl::detach() {
  // Keep the wrapper alive until its entries are gone.
  auto self = std::static_pointer_cast<NSControl>(weak_from_this().lock());
  // Matches by wrapper rather than by key, so entries go even if m_id has changed since opening.
  std::erase_if(ControlMap(), [this](const auto& entry) { return entry.second.get() == this; });
  if (TargetID == nullptr) return;
  TargetMap().erase(TargetID);
  // No late action may reach the target once it is gone.
  objc::send<void, "setTarget:">(m_id, static_cast<::id>(nullptr));
  objc::send<void, "setAction:">(m_id, static_cast<SEL>(nullptr));
  objc::send<void, "release">(TargetID);
  TargetID = nullptr;
}

void NSControl::Event_Close() {
  ::Canvas::Event_Close();
  // The native control itself stays owned and readable after closing; only its registration and
  // target go.
  detach();
}

void NSControl::Event_Paint(Graphics& g) {
  const bool enabled = Enabled();
  if ((objc::send<BOOL, "isEnabled">(m_id) != 0) != enabled)
    objc::send<void, "setEnabled:">(m_id, static_cast<BOOL>(enabled));
  ::Canvas::Event_Paint(g);
}

void NSControl::InvalidateFont() {
  auto font = NSFontManager().GetFont(TextFont, TextSize, Bold, Italic);
  // Without a matching font the control keeps the one it has.
  if (font != nullptr && font->Id() != nullptr) objc::send<void, "setFont:">(m_id, font->Id());
}

}  // namespace Cocoa
