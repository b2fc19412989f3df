#include "platform/framework/mends/CommandKey.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "tests/support/UserLocales.h"

#include <gtest/gtest.h>

namespace {

// A letter's label is its capital, Shift named for a capital key, in every locale: Turkish's i too,
// and no byte of UTF-8 changed where a Latin-1 locale takes it for a small letter.
TEST(CommandKey, ShortcutLabelsAreTheSameInEveryLocale) {
  if (const auto missing = testing_support::UnbuiltLocales()) GTEST_SKIP() << *missing;
  const struct {
    const char* key;
    unsigned long modifiers;
    const char* label;
  } cases[] = {
      {"i", appkit::kCommandKeyMask, "Ctrl+I"},
      {"I", appkit::kCommandKeyMask, "Ctrl+Shift+I"},
      {"q", appkit::kCommandKeyMask | appkit::kShiftKeyMask, "Ctrl+Shift+Q"},
      {"w", appkit::kAlternateKeyMask, "Alt+W"},
      {"\xe2\x82\xac", appkit::kCommandKeyMask, "Ctrl+\xe2\x82\xac"},
      {"\xc3\xa4", appkit::kCommandKeyMask, "Ctrl+\xc3\xa4"},
      {"\x1b", appkit::kCommandKeyMask, "Ctrl+Esc"},
      {"\xef\x9c\x85", 0, "F2"},
  };
  for (const std::string& locale : testing_support::UserLocales()) {
    const testing_support::ScopedLocale in(locale);
    for (const auto& c : cases) EXPECT_EQ(appkit::shortcutLabel(c.key, c.modifiers), c.label) << c.key;
  }
}

}  // namespace
