/*
 * Turns the properties and commands of a wrapped control into Objective-C messages to its native
 * object, converting enums, flags, strings and wrapped objects on the way. Many accessors go
 * through answerOr or assign, which test m_id first, so a wrapper without a native control still
 * answers a fixed value and ignores writes. Setters that take a wrapped object also insist on a
 * native object in it once the control exists. ObjectValue stands apart: its setter exchanges the
 * native control itself and carries the entry in ControlMap over to the new key.
 */
#include "native/text/NSAttributedString.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSControl.h"
#include "native/text/NSFont.h"
#include "native/appkit/NSView.h"
#include "native/appkit/Wrapping.h"
#include "native/foundation/NSFormatter.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The answer of a getter, `fallback` without a native control.
template <class R, objc::Name N>
R answerOr(::id control, R fallback) {
  // The fallback covers a missing control only. A control that exists but does not answer the
  // message yields the empty value of sendIfAnswered, so IntegerValue gives -1 without a control
  // but 0 from a control lacking integerValue.
  return control == nullptr ? fallback : sendIfAnswered<R, N>(control);
}

// A setter sends nothing without a native control.
template <objc::Name N, class A>
void assign(::id control, A value) {
  // A is deduced from the argument, so the C++ type a caller passes is the type sent. That is why
  // callers cast to BOOL, float or std::int64_t first.
  if (control != nullptr) sendIfAnswered<void, N>(control, value);
}

}  // namespace

NSControl::NSTextAlignment NSControl::Alignment() const {
  return static_cast<NSTextAlignment>(
      answerOr<std::int64_t, "alignment">(m_id, static_cast<std::int64_t>(NSTextAlignment::Natural)));
}
void NSControl::Alignment(NSTextAlignment value) { assign<"setAlignment:">(m_id, static_cast<std::int64_t>(value)); }

bool NSControl::AllowsExpansionToolTips() const {
  return answerOr<BOOL, "allowsExpansionToolTips">(m_id, NO) != 0;
}
void NSControl::AllowsExpansionToolTips(bool value) {
  assign<"setAllowsExpansionToolTips:">(m_id, static_cast<BOOL>(value));
}

std::shared_ptr<NSAttributedString> NSControl::AttributedStringValue() const {
  if (m_id == nullptr) return std::make_shared<NSAttributedString>("");
  return wrapAlways<NSAttributedString>(objc::send<::id, "attributedStringValue">(m_id));
}
void NSControl::AttributedStringValue(const std::shared_ptr<NSAttributedString>& value) {
  // The test on m_id comes first because requiredIdOf runs before assign is entered and raises
  // NilObjectException for nullptr. Without a native control even a nullptr value is ignored; with
  // one it raises. Font and Formatter follow the same rule.
  if (m_id != nullptr) assign<"setAttributedStringValue:">(m_id, requiredIdOf(value, "AttributedStringValue"));
}

bool NSControl::autoresizesSubviews() const { return answerOr<BOOL, "autoresizesSubviews">(m_id, NO) != 0; }

NSRect NSControl::Bounds() const { return answerOr<NSRect, "bounds">(m_id, {}); }
void NSControl::Bounds(NSRect value) { assign<"setBounds:">(m_id, value); }

std::string NSControl::Description() const { return objc::text(objc::send<::id, "description">(m_id)); }

double NSControl::DoubleValue() const { return answerOr<double, "doubleValue">(m_id, 0); }
void NSControl::DoubleValue(double value) { assign<"setDoubleValue:">(m_id, value); }

double NSControl::FloatValue() const { return answerOr<float, "floatValue">(m_id, 0); }
void NSControl::FloatValue(double value) { assign<"setFloatValue:">(m_id, static_cast<float>(value)); }

std::shared_ptr<NSFont> NSControl::Font() const { return wrapAlways<NSFont>(objc::send<::id, "font">(m_id)); }
void NSControl::Font(const std::shared_ptr<NSFont>& value) {
  if (m_id != nullptr) assign<"setFont:">(m_id, requiredIdOf(value, "Font"));
}

std::shared_ptr<NSFormatter> NSControl::Formatter() const {
  return wrapAlways<NSFormatter>(objc::send<::id, "formatter">(m_id));
}
void NSControl::Formatter(const std::shared_ptr<NSFormatter>& value) {
  if (m_id != nullptr) assign<"setFormatter:">(m_id, requiredIdOf(value, "Formatter"));
}

NSRect NSControl::Frame() const { return answerOr<NSRect, "frame">(m_id, {}); }
NSRect NSControl::debugFrame() const { return Frame(); }
void NSControl::Frame(NSRect value) { assign<"setFrame:">(m_id, value); }

// Without a control the answer is -1, not the 0 of DoubleValue and FloatValue, so callers must not
// take 0 as the sign of a missing control.
std::int64_t NSControl::IntegerValue() const { return answerOr<std::int64_t, "integerValue">(m_id, -1); }
void NSControl::IntegerValue(std::int64_t value) { assign<"setIntegerValue:">(m_id, value); }

bool NSControl::IsFlipped() const { return objc::send<BOOL, "isFlipped">(m_id) != 0; }

// Wraps the native control itself; no objectValue message is sent.
std::shared_ptr<NSObject> NSControl::ObjectValue() const { return wrapOrNil<NSObject>(m_id); }
void NSControl::ObjectValue(const std::shared_ptr<NSObject>& value) {
  // A nullptr or a wrapper of nil leaves the control and its registration untouched, so this
  // setter cannot be used to clear the control.
  if (value == nullptr || value->Id() == nullptr) return;
  ::id earlier = m_id;
  // The old id is saved above because ControlMap is still keyed by it once m_id has changed.
  adopt(value->Id(), false);
  auto registered = ControlMap().extract(earlier);
  if (registered.empty()) return;
  // Extracting the node lets the key change while the mapped value stays in place. A control
  // registered under id A and given object B is afterwards found under B and no longer under A. A
  // control that was not registered stays unregistered.
  registered.key() = m_id;
  ControlMap().insert(std::move(registered));
}

std::string NSControl::StringValue() const {
  return m_id == nullptr ? std::string() : objc::text(objc::send<::id, "stringValue">(m_id));
}
void NSControl::StringValue(const std::string& value) { assign<"setStringValue:">(m_id, objc::string(value)); }

std::shared_ptr<NSView> NSControl::View() const { return wrapOrNil<NSView>(m_id); }

void NSControl::CalcSize() { sendIfAnswered<void, "calcSize">(m_id); }

::id NSControl::Cell() const { return answerOr<::id, "cell">(m_id, nullptr); }

// Shared path of the five cell commands. The cell is checked before m_id plays a part, so a
// nullptr cell raises even without a native control, unlike the object setters above. As the
// template is defined in this source file, its uses must stay here too.
template <objc::Name N>
void NSControl::sendCell(const std::shared_ptr<NSCell>& cell, const char* member) {
  ::id given = requiredIdOf(cell, member);
  sendIfAnswered<void, N>(m_id, given);
}
void NSControl::DrawCell(const std::shared_ptr<NSCell>& cell) { sendCell<"drawCell:">(cell, "DrawCell"); }
void NSControl::DrawCellInside(const std::shared_ptr<NSCell>& cell) {
  sendCell<"drawCellInside:">(cell, "DrawCellInside");
}
void NSControl::SelectCell(const std::shared_ptr<NSCell>& cell) { sendCell<"selectCell:">(cell, "SelectCell"); }
void NSControl::UpdateCell(const std::shared_ptr<NSCell>& cell) { sendCell<"updateCell:">(cell, "UpdateCell"); }
void NSControl::UpdateCellInside(const std::shared_ptr<NSCell>& cell) {
  sendCell<"updateCellInside:">(cell, "UpdateCellInside");
}

void NSControl::SizeToFit() { sendIfAnswered<void, "sizeToFit">(m_id); }

// Sends YES and takes no argument, so a caller can request a redraw but not withdraw one.
void NSControl::NeedsDisplay() { assign<"setNeedsDisplay:">(m_id, YES); }

}  // namespace Cocoa
