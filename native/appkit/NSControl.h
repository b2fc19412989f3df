// A canvas hosting a native control. When the canvas opens it makes a native control of the class
// NSClassName names (the type name without an answer), places it in the canvas's view so that it
// follows the canvas's size, and turns its action into Action; each paint brings its enabled state
// in line with Enabled. From Open until Close the wrapper is registered under its native control
// (FindByID) and its action target, and is kept alive by those entries.
//
// The wrapper owns the references it took on its native control (the one it made or adopted,
// and those Retain added) and gives them back when it goes.
#pragma once

#include "native/core/NSRect.h"
#include "platform/framework/gui/Canvas.h"
#include "platform/objc/Message.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Cocoa {

class NSAttributedString;
class NSCell;
class NSFont;
class NSFormatter;
class NSObject;
class NSView;

class NSControl : public ::Canvas {
 public:
  // The platform's text alignments, their numbers unchanged.
  enum class NSTextAlignment : std::int64_t { Left = 0, Right = 1, Center = 2, Justified = 3, Natural = 4 };

  NSControl() = default;
  // A native control of this class's NSClassName with that frame, inserted nowhere: no target,
  // no maps, no font. A subclass's hooks are not seen while the base is being built.
  NSControl(int left, int top, int width, int height);
  // Takes `reference`, retaining it unless hasOwnership.
  NSControl(::id reference, bool hasOwnership);
  ~NSControl() override;

  std::string typeName() const override { return "NSControl"; }

  // Font applied to the native control when the canvas opens ("System" and "SmallSystem" are the
  // system fonts; size 0 is the standard size). Underlined is kept only.
  bool Bold = false;
  bool Italic = false;
  std::string TextFont = "System";
  double TextSize = 0;
  bool Underlined = false;

  // The native control; nil before Open and after a failed creation.
  ::id id() const { return m_id; }
  ::id Operator_Convert() const { return m_id; }
  // Two wrappers of one native control compare equal; against nullptr never.
  std::int64_t Operator_Compare(const NSControl* other) const;
  // One more reference, owned by the wrapper; nullptr and nothing sent for no native control.
  std::shared_ptr<NSControl> Retain();
  // Gives back one reference the wrapper owns.
  void Release();
  void InvalidateFont();

  // The open hosted control of a native control, or nullptr.
  static std::shared_ptr<NSControl> FindByID(::id nativeControl);

  // Events. CreateSubview may answer a view to insert in place of the native control (which
  // the handler then places); NSClassName names the native class ("" for the type name).
  std::function<void()> Action;
  std::function<::id(NSRect frame)> CreateSubview;
  std::function<::id(::id object)> Initialize;
  std::function<std::string()> NSClassName;

  void Event_Open() override;
  void Event_Close() override;
  void Event_Paint(Graphics& g) override;
  bool Event_KeyDown(const std::string&) override { return false; }
  void Event_KeyUp(const std::string&) override {}

  // Accessors of the native control; without one, getters answer the defaults ("", -1, 4, 0,
  // zero rectangles, nullptr) and setters send nothing. Object arguments must not be nullptr.
  NSTextAlignment Alignment() const;
  void Alignment(NSTextAlignment value);
  bool AllowsExpansionToolTips() const;
  void AllowsExpansionToolTips(bool value);
  // Without a native control, a new empty styled string.
  std::shared_ptr<NSAttributedString> AttributedStringValue() const;
  void AttributedStringValue(const std::shared_ptr<NSAttributedString>& value);
  bool autoresizesSubviews() const;
  NSRect Bounds() const;
  void Bounds(NSRect value);
  std::string Description() const;
  double DoubleValue() const;
  void DoubleValue(double value);
  double FloatValue() const;
  void FloatValue(double value);
  // Always a wrapper, around nil without a native control or font.
  std::shared_ptr<NSFont> Font() const;
  void Font(const std::shared_ptr<NSFont>& value);
  std::shared_ptr<NSFormatter> Formatter() const;
  void Formatter(const std::shared_ptr<NSFormatter>& value);
  NSRect Frame() const;
  void Frame(NSRect value);
  std::int64_t IntegerValue() const;
  void IntegerValue(std::int64_t value);
  bool IsFlipped() const;
  // A wrapper of the native control itself. The setter makes the value's object the native
  // control (retained, the earlier one given back); nullptr or a wrapper of nil changes nothing.
  std::shared_ptr<NSObject> ObjectValue() const;
  void ObjectValue(const std::shared_ptr<NSObject>& value);
  std::string StringValue() const;
  void StringValue(const std::string& value);
  std::shared_ptr<NSView> View() const;

  void CalcSize();
  // The native cell, not retained.
  ::id Cell() const;
  void DrawCell(const std::shared_ptr<NSCell>& cell);
  void DrawCellInside(const std::shared_ptr<NSCell>& cell);
  void SelectCell(const std::shared_ptr<NSCell>& cell);
  void UpdateCell(const std::shared_ptr<NSCell>& cell);
  void UpdateCellInside(const std::shared_ptr<NSCell>& cell);
  void SizeToFit();
  // Marks the native control for redrawing.
  void NeedsDisplay();

 private:
  // Process-wide, never destroyed (nothing is released after the platform's exit handlers).
  static std::map<::id, std::shared_ptr<NSControl>>& ControlMap();
  static std::map<::id, std::function<void()>>& TargetMap();
  // The target class "NSControlTarget", made on the first call that succeeds.
  static Class TargetClass();
  static Class MakeTargetClass(const std::string& className, const std::string& superclassName);
  static bool AddInstanceMethod(Class target, const std::string& selectorName, IMP implementation,
                                const std::string& types);
  static ::id Allocate(Class classObject);
  static ::id Allocate(const std::string& className);
  // The native "action:" of every target object.
  static void DispatchHandleAction(::id receiver, SEL selector, ::id sender);

  NSRect debugFrame() const;
  std::string nsClassName() const;
  void HandleAction();
  // The Initialize hook; "init" without an answer. Creation itself uses "initWithFrame:".
  ::id initialize(::id object);
  // Makes the native control of `className` with `frame` and owns it (nil when it cannot be made).
  void create(const std::string& className, NSRect frame);
  // Takes `reference` as the native control, giving back the references owned on the earlier one.
  void adopt(::id reference, bool hasOwnership);
  // Leaves the maps and gives the target back, once the native control no longer points at it.
  void detach();
  template <objc::Name N>
  void sendCell(const std::shared_ptr<NSCell>& cell, const char* member);

  ::id m_id = nullptr;
  ::id TargetID = nullptr;
  int retains_ = 0;
};

}  // namespace Cocoa
