#include "platform/framework/mends/TextViewsWithoutLayout.h"

#include "platform/objc/InstanceVariable.h"
#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"

#include <type_traits>

namespace appkit {

namespace {

struct Range {
  unsigned long location;
  unsigned long length;
};

bool withoutLayout(id view) {
  id* manager = objc::instanceVariable<id>(view, "_layoutManager");
  return manager != nullptr && *manager == nullptr;
}

// GNUstep's method `N`, run only for a view that has a layout manager.
template <objc::Name N, class R, class... A>
struct Checked {
  static inline IMP original = nullptr;
  static R call(id self, SEL s, A... args) {
    if (withoutLayout(self)) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(original))(self, s, args...);
  }
  static void install() {
    original = objc::replaceMethod(objc::lookUpClass("NSTextView"), N.text, objc::implementation(call));
  }
};

}  // namespace

void installTextViewsWithoutLayout() {
  static const bool installed = [] {
    Checked<"typingAttributes", id>::install();
    Checked<"setTypingAttributes:", void, id>::install();
    Checked<"selectionGranularity", unsigned long>::install();
    Checked<"setSelectionGranularity:", void, unsigned long>::install();
    Checked<"selectionAffinity", unsigned long>::install();
    Checked<"setSelectionAffinity:", void, unsigned long>::install();
    Checked<"selectedRange", Range>::install();
    Checked<"setSelectedRange:affinity:stillSelecting:", void, Range, unsigned long, BOOL>::install();
    // These read the selection or the typing attributes where they are kept, not through their methods.
    Checked<"checkSpelling:", void, id>::install();
    Checked<"copy:", void, id>::install();
    Checked<"copyFont:", void, id>::install();
    Checked<"copyRuler:", void, id>::install();
    Checked<"cut:", void, id>::install();
    Checked<"alignment", long>::install();
    Checked<"setAlignment:", void, long>::install();
    Checked<"font", id>::install();
    Checked<"setFont:", void, id>::install();
    Checked<"textColor", id>::install();
    Checked<"setTextColor:", void, id>::install();
    Checked<"setString:", void, id>::install();
    Checked<"replaceCharactersInRange:withString:", void, Range, id>::install();
    // The X selection's: a middle click pastes it, a selection made by the mouse is copied to it.
    Checked<"pasteSelection", void>::install();
    Checked<"copySelection", void>::install();
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace appkit
