// Ordinary objects of the native bridge core and Core Foundation wrapper classes.
#include "tests/native/sweep/Inputs.h"

#include "native/core/BadSystemException.h"
#include "native/core/DateExtended.h"
#include "native/core/DictionaryCaseSensitive.h"
#include "native/core/FSAliasRecord.h"
#include "native/core/NSException.h"
#include "native/core/NotificationObserver.h"
#include "native/core/durirezuException.h"
#include "native/core/Tuple.h"
#include "native/corefoundation/CFAttributedString.h"
#include "native/corefoundation/CFBoolean.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFDate.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFMutableArray.h"
#include "native/corefoundation/CFMutableData.h"
#include "native/corefoundation/CFMutableDictionary.h"
#include "native/corefoundation/CFMutableString.h"
#include "native/corefoundation/CFNull.h"
#include "native/corefoundation/CFNumber.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFUUID.h"
#include "platform/cf/CFBoolean.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Strings.h"

namespace sweep {

namespace {

// Supplies one ordinary object per wrapper class through overloads of sampleOf, where the type
// inside the Of tag picks the overload and the tag's value goes unused. Some samples are built
// from others: mutable data starts from the data sample, a generic CFType from a string, and the
// controls from a window that first needs the application. The application is created once and
// shared, while the windows and controls are new on each call. The three texts here serve both the
// array and the segmented control, and are filled during static initialization, so samples should
// not be requested before that is over.
const std::vector<std::string> three{"a", "b", "c"};

}  // namespace

std::shared_ptr<CoreFoundation::CFAttributedString> sampleOf(Of<CoreFoundation::CFAttributedString>) {
  // The explicit std::string settles the constructor. A bare literal is a char pointer, and
  // overload resolution prefers a standard conversion, such as pointer to bool, over the
  // conversion to std::string.
  return std::make_shared<CoreFoundation::CFAttributedString>(std::string("abc"));
}
std::shared_ptr<CoreFoundation::CFBoolean> sampleOf(Of<CoreFoundation::CFBoolean>) { return CoreFoundation::CFBoolean::GetTrue(); }
std::shared_ptr<CoreFoundation::CFBundle> sampleOf(Of<CoreFoundation::CFBundle>) { return CoreFoundation::CFBundle::Application(); }
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>) {
  MemoryBlock bytes(3);
  // Adding i to the letter gives a 64-bit integer, hence the cast back to a byte. The steps 0, 1
  // and 2 store 97, 98 and 99, the letters abc with no terminating zero.
  for (std::int64_t i = 0; i < 3; ++i) bytes.Byte(i, static_cast<std::uint8_t>('a' + i));
  return std::make_shared<CoreFoundation::CFData>(bytes);
}
// A fixed number instead of the current time keeps the date the same in each run.
std::shared_ptr<CoreFoundation::CFDate> sampleOf(Of<CoreFoundation::CFDate>) { return std::make_shared<CoreFoundation::CFDate>(1.0e8); }
std::shared_ptr<CoreFoundation::CFMutableArray> sampleOf(Of<CoreFoundation::CFMutableArray>) {
  // In Core Foundation a capacity of 0 puts no limit on a mutable array, so the three appends fit.
  auto array = std::make_shared<CoreFoundation::CFMutableArray>(0);
  for (const auto& text : three) array->Append(std::make_shared<CoreFoundation::CFString>(text));
  return array;
}
std::shared_ptr<CoreFoundation::CFMutableData> sampleOf(Of<CoreFoundation::CFMutableData>) {
  // The temporary sample lives until the end of this full expression, so the raw pointer is good
  // while the constructor runs. The new object must not rely on it later.
  return std::make_shared<CoreFoundation::CFMutableData>(sampleOf(Of<CoreFoundation::CFData>{}).get());
}
std::shared_ptr<CoreFoundation::CFMutableDictionary> sampleOf(Of<CoreFoundation::CFMutableDictionary>) {
  return std::make_shared<CoreFoundation::CFMutableDictionary>(sampleOf(Of<CoreFoundation::CFDictionary>{}).get());
}
std::shared_ptr<CoreFoundation::CFMutableString> sampleOf(Of<CoreFoundation::CFMutableString>) {
  return std::make_shared<CoreFoundation::CFMutableString>(std::string("abc"));
}
std::shared_ptr<CoreFoundation::CFNull> sampleOf(Of<CoreFoundation::CFNull>) { return std::make_shared<CoreFoundation::CFNull>(); }
std::shared_ptr<CoreFoundation::CFNumber> sampleOf(Of<CoreFoundation::CFNumber>) {
  return std::make_shared<CoreFoundation::CFNumber>(Variant(std::int64_t{2}));
}
std::shared_ptr<CoreFoundation::CFString> sampleOf(Of<CoreFoundation::CFString>) {
  return std::make_shared<CoreFoundation::CFString>(std::string("abc"));
}
std::shared_ptr<CoreFoundation::CFType> sampleOf(Of<CoreFoundation::CFType>) {
  // The string that lends its reference is a temporary and is released once the statement ends.
  // The object made from the reference needs a hold of its own by then.
  return CoreFoundation::CFType::NewObject(sampleOf(Of<CoreFoundation::CFString>{})->Reference(), false);
}
std::shared_ptr<CoreFoundation::CFUUID> sampleOf(Of<CoreFoundation::CFUUID>) { return std::make_shared<CoreFoundation::CFUUID>(); }
std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> sampleOf(Of<NativeSubclass::DictionaryCaseSensitive>) {
  return std::make_shared<NativeSubclass::DictionaryCaseSensitive>(sampleOf(Of<Dictionary>{}));
}
std::shared_ptr<NativeSubclass::DateExtended> sampleOf(Of<NativeSubclass::DateExtended>) {
  // The leap day exists because 2024 divides by 4 and not by 100, so date formatting meets a 29
  // February.
  return std::make_shared<NativeSubclass::DateExtended>(Date(2024, 2, 29, 12, 30, 15, 0.0));
}
std::shared_ptr<Tuple> sampleOf(Of<Tuple>) {
  // The elements are of three different types: text, a 64-bit integer and a boolean. The vector is
  // spelled out because make_shared cannot deduce a type from a bare braced list.
  return std::make_shared<Tuple>(std::vector<Variant>{Variant("a"), Variant(std::int64_t{1}), Variant(true)});
}
std::shared_ptr<BadSystemException> sampleOf(Of<BadSystemException>) {
  return std::make_shared<BadSystemException>("too old a system");
}
std::shared_ptr<durirezuException> sampleOf(Of<durirezuException>) {
  return std::make_shared<durirezuException>("no class");
}
std::shared_ptr<FileManager::FSAliasRecord> sampleOf(Of<FileManager::FSAliasRecord>) {
  // This relies on paths() having at least one entry, since the first is taken without a check.
  return std::make_shared<FileManager::FSAliasRecord>(paths()[0].make());
}
// The wrapper is given an NSError. The class method used here returns an object the caller does
// not own, so there is no release to match. The code is written 3L because NSInteger is a long on
// 64-bit macOS, and the null user info is cast so that an object pointer type is deduced.
std::shared_ptr<Cocoa::NSException> sampleOf(Of<Cocoa::NSException>) {
  ::id error = objc::send<::id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("domain"), 3L,
                                                                 static_cast<::id>(nullptr));
  return std::make_shared<Cocoa::NSException>(error);
}
std::shared_ptr<Application> sampleOf(Of<Application>) {
  // A function-local static is built on the first call, and later calls return the same object. It
  // also keeps the application alive when a caller drops its pointer.
  static const auto application = std::make_shared<Application>();
  return application;
}
std::shared_ptr<Window> sampleOf(Of<Window>) {
  // The result is ignored, as the call is made for its effect: AppKit wants the application object
  // to exist before a window is created.
  sampleOf(Of<Application>{});
  return std::make_shared<Window>();
}

namespace {

// The control placed on a window of its own, which lives as long as the call's process.
template <class C>
std::shared_ptr<C> onAWindow(std::shared_ptr<C> control) {
  auto window = sampleOf(Of<Window>{});
  window->AddControl(control);
  // Callers receive the control alone, and the local pointer ends with this function, so the
  // window needs another holder to outlast the return.
  keep(window);
  return control;
}

}  // namespace

// The push button stands in for its base class, so this sample also sits on a window of its own.
std::shared_ptr<Control> sampleOf(Of<Control>) { return sampleOf(Of<PushButton>{}); }
std::shared_ptr<PushButton> sampleOf(Of<PushButton>) { return onAWindow(std::make_shared<PushButton>("abc")); }
std::shared_ptr<SegmentedControl> sampleOf(Of<SegmentedControl>) {
  auto control = std::make_shared<SegmentedControl>();
  // The segments go in before the control is placed on its window, one for each of the three
  // texts.
  for (const auto& label : three) control->AddSegment(label);
  return onAWindow(control);
}
std::shared_ptr<TextArea> sampleOf(Of<TextArea>) { return onAWindow(std::make_shared<TextArea>()); }
std::shared_ptr<Cocoa::NotificationObserver> sampleOf(Of<Cocoa::NotificationObserver>) {
  return Cocoa::NotificationObserver::Create();
}

}  // namespace sweep
