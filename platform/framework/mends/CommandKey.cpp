#include "platform/framework/mends/CommandKey.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/MethodReplacement.h"

#include <string_view>
#include <utility>

namespace appkit {

namespace {

// The key of a function key (AppKit's private-use characters) or a control character, by name.
std::string keyName(const std::string& key) {
  static const std::pair<std::string_view, const char*> names[] = {
      {"\r", "Return"}, {"\x1b", "Esc"}, {"\t", "Tab"}, {" ", "Space"}, {"\x7f", "Backspace"}, {"\b", "Backspace"},
      {"\xef\x9c\x80", "Up"}, {"\xef\x9c\x81", "Down"}, {"\xef\x9c\x82", "Left"}, {"\xef\x9c\x83", "Right"},
      {"\xef\x9c\xa8", "Delete"}, {"\xef\x9c\xa9", "Home"}, {"\xef\x9c\xab", "End"},
  };
  for (const auto& [character, name] : names)
    if (key == character) return name;
  // F1 to F12: U+F704 onwards, three bytes in UTF-8.
  if (key.size() == 3 && key.compare(0, 2, "\xef\x9c") == 0) {
    int number = static_cast<unsigned char>(key[2]) - 0x84 + 1;
    if (number >= 1 && number <= 12) return "F" + std::to_string(number);
  }
  return ascii::uppered(key);
}

id keyEquivalentString(id cell, SEL) {
  return objc::guard(static_cast<id>(nullptr), [cell] {
    id item = objc::send<id, "menuItem">(cell);
    std::string key = item == nullptr ? "" : objc::text(objc::send<id, "keyEquivalent">(item));
    if (key.empty()) return static_cast<id>(nullptr);
    return objc::string(shortcutLabel(key, objc::send<unsigned long, "keyEquivalentModifierMask">(item)));
  });
}

}  // namespace

std::string shortcutLabel(const std::string& key, unsigned long modifiers) {
  // An upper-case letter as key equivalent is typed with Shift.
  const bool upper = key.size() == 1 && ascii::isUpper(key[0]);
  std::string label;
  if (modifiers & kCommandKeyMask) label += "Ctrl+";
  if (modifiers & kControlKeyMask) label += "Super+";
  if (modifiers & kAlternateKeyMask) label += "Alt+";
  if ((modifiers & kShiftKeyMask) || upper) label += "Shift+";
  return label + keyName(key);
}

void registerCommandKeyDefaults() {
  // The keys GNUstep's command, control and alternate modifiers come from; Super takes control's
  // place, so no key makes two modifiers.
  const std::pair<const char*, const char*> keys[] = {
      {"GSFirstCommandKey", "Control_L"}, {"GSSecondCommandKey", "Control_R"},
      {"GSFirstControlKey", "Super_L"},   {"GSSecondControlKey", "Super_R"},
      {"GSFirstAlternateKey", "Alt_L"},   {"GSSecondAlternateKey", "Alt_R"},
  };
  id defaults = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  for (const auto& [key, value] : keys)
    objc::send<void, "setObject:forKey:">(defaults, objc::string(value), objc::string(key));
  objc::send<void, "registerDefaults:">(objc::send<id, "standardUserDefaults">(objc::cls<"NSUserDefaults">()), defaults);
}

void labelShortcutsAsLinux() {
  static const bool labelled = [] {
    objc::replaceMethod(objc::cls<"NSMenuItemCell">(), "_keyEquivalentString", objc::implementation(keyEquivalentString));
    return true;
  }();
  (void)labelled;
}

}  // namespace appkit
