#include "platform/shims/Shims.h"

#include "platform/shims/AppKitSetters.h"
#include "platform/framework/mends/DisabledTemplates.h"
#include "platform/shims/ImageCGImage.h"
#include "platform/framework/mends/ImageRepresentations.h"
#include "platform/shims/ImageTemplate.h"
#include "platform/framework/mends/MutableContents.h"
#include "platform/framework/mends/RetiredToolbars.h"
#include "platform/framework/mends/TextContainerTies.h"
#include "platform/framework/mends/TextViewsWithoutLayout.h"
#include "platform/shims/TextShims.h"
#include "platform/framework/mends/ToolbarLayout.h"
#include "platform/framework/mends/ToolbarSelection.h"
#include "platform/shims/UserNotification.h"
#include "platform/shims/UserNotificationCenter.h"
#include "platform/shims/WorkspaceCenter.h"

#include "platform/objc/Message.h"
#include "platform/objc/MethodReplacement.h"
#include "platform/objc/Strings.h"
#include "platform/framework/runtime/Utf8.h"

#include <fstream>
#include <string>
#include <string_view>

namespace shims {

namespace {

struct Range {
  unsigned long location;
  unsigned long length;
};

constexpr unsigned long notFound = 0x7fffffffffffffffUL;

// A run loop and its Core Foundation run loop are one object here.
id getCFRunLoop(id self, SEL) { return self; }

// The length of the run of ASCII digits at `at`.
std::size_t digitsAt(const std::u32string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] >= U'0' && text[end] <= U'9') ++end;
  return end - at;
}

// Orders two runs of digits by value.
int compareNumbers(std::u32string_view a, std::u32string_view b) {
  while (a.size() > 1 && a.front() == U'0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == U'0') b.remove_prefix(1);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

// Letter case ignored and runs of digits ordered by value, as file names are sorted; texts
// that differ only in that way are then ordered literally. GNUstep's own compare with a
// locale or with numeric search answers 1 for every pair, so this is done here.
long localizedStandardCompare(id self, SEL, id other) {
  const std::string left = objc::text(self);
  const std::string right = objc::text(other);
  const std::u32string a = utf8::Fold(left);
  const std::u32string b = utf8::Fold(right);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const std::size_t da = digitsAt(a, i);
    const std::size_t db = digitsAt(b, j);
    if (da > 0 && db > 0) {
      if (int order = compareNumbers(std::u32string_view(a).substr(i, da), std::u32string_view(b).substr(j, db))) return order;
      i += da;
      j += db;
    } else if (a[i] != b[j]) {
      return a[i] < b[j] ? -1 : 1;
    } else {
      ++i;
      ++j;
    }
  }
  if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
  return left < right ? -1 : (left > right ? 1 : 0);
}

// The smallest range each unit takes in every period of the Gregorian calendar.
Range minimumRangeOfUnit(id self, SEL, unsigned long unit) {
  const std::string identifier = objc::text(objc::send<id, "calendarIdentifier">(self));
  // GNUstep's current calendar, Gregorian, names no identifier.
  if (!identifier.empty() && identifier != "gregorian") return objc::send<Range, "maximumRangeOfUnit:">(self, unit);
  switch (unit) {
    case 2: return {0, 2};                 // era
    case 4: return {1, 140742};            // year
    case 8: return {1, 12};                // month
    case 16: return {1, 28};               // day
    case 32: return {0, 24};               // hour
    case 64: return {0, 60};               // minute
    case 128: return {0, 60};              // second
    case 512: return {1, 7};               // weekday
    case 1024: return {1, 4};              // weekday ordinal
    case 2048: return {1, 4};              // quarter
    case 4096: return {1, 4};              // week of month
    case 8192: return {1, 52};             // week of year
    case 16384: return {1, 140742};        // year for week of year
    case 32768: return {0, 1000000000};    // nanosecond
    default: return {notFound, notFound};
  }
}

BOOL isLeapMonth(id self, SEL) { return objc::send<BOOL, "leapMonth">(self); }

id helpAnchor(id self, SEL) {
  return objc::send<id, "objectForKey:">(objc::send<id, "userInfo">(self), objc::string("NSHelpAnchor"));
}

id abbreviations = nullptr;
IMP platformAbbreviations = nullptr;

void setAbbreviationDictionary(id, SEL, id dictionary) {
  id copied = objc::send<id, "copy">(dictionary);
  objc::send<void, "release">(abbreviations);
  abbreviations = copied;
}

id abbreviationDictionary(id self, SEL s) {
  if (abbreviations != nullptr) return abbreviations;
  return reinterpret_cast<id (*)(id, SEL)>(reinterpret_cast<void (*)()>(platformAbbreviations))(self, s);
}

// The version the installed time-zone database names in its first line ("# version 2024a").
id timeZoneDataVersion(id, SEL) {
  std::ifstream data("/usr/share/zoneinfo/tzdata.zi");
  std::string line;
  const std::string prefix = "# version ";
  if (std::getline(data, line) && line.rfind(prefix, 0) == 0) return objc::string(line.substr(prefix.size()));
  return objc::string("");
}

template <class R, class... A>
void add(Class target, const char* name, R (*function)(id, SEL, A...), const char* types) {
  SEL selector = objc::selector(name);
  if (target == nullptr || class_getInstanceMethod(target, selector) != nullptr) return;
  class_addMethod(target, selector, objc::implementation(function), types);
}

void installAbbreviations(Class timeZone) {
  Class meta = object_getClass(objc::asId(timeZone));
  Method platform = class_getInstanceMethod(meta, objc::selector("abbreviationDictionary"));
  if (platform == nullptr || class_getInstanceMethod(meta, objc::selector("setAbbreviationDictionary:")) != nullptr) return;
  platformAbbreviations = method_getImplementation(platform);
  add(meta, "setAbbreviationDictionary:", setAbbreviationDictionary, "v@:@");
  objc::putMethod(meta, "abbreviationDictionary", objc::implementation(abbreviationDictionary), "@@:");
}

}  // namespace

void install() {
  static const bool installed = [] {
    add(objc::lookUpClass("NSRunLoop"), "getCFRunLoop", getCFRunLoop, "@@:");
    add(objc::lookUpClass("NSString"), "localizedStandardCompare:", localizedStandardCompare, "q@:@");
    add(objc::lookUpClass("NSCalendar"), "minimumRangeOfUnit:", minimumRangeOfUnit, "{_NSRange=QQ}@:Q");
    add(objc::lookUpClass("NSDateComponents"), "isLeapMonth", isLeapMonth, "C@:");
    add(objc::lookUpClass("NSError"), "helpAnchor", helpAnchor, "@@:");
    Class timeZone = objc::lookUpClass("NSTimeZone");
    if (timeZone != nullptr) {
      installAbbreviations(timeZone);
      add(object_getClass(objc::asId(timeZone)), "timeZoneDataVersion", timeZoneDataVersion, "@@:");
    }
    installAppKitSetters();
    installImageTemplate();
    installImageCGImage();
    appkit::installImageRepresentations();
    installTextShims();
    appkit::installTextContainerTies();
    appkit::installTextViewsWithoutLayout();
    installUserNotification();
    installUserNotificationCenter();
    installWorkspaceCenter();
    appkit::installToolbarLayout();
    appkit::installToolbarSelection();
    appkit::installDisabledTemplates();
    appkit::installRetiredToolbars();
    appkit::installMutableContents();
    return true;
  }();
  (void)installed;
}

}  // namespace shims
