// A localizable text constant: a fixed key and its English text. Calling it looks the key up among
// the bundle's translations in the given language ("" for the user's current one) every time, and
// answers the English text when there is no translation.
#pragma once

#include <string>

class LocalizableText {
 public:
  constexpr LocalizableText(const char* key, const char* english) : key_(key), english_(english) {}

  std::string operator()(const std::string& language = "") const;
  const char* Key() const { return key_; }
  const char* English() const { return english_; }

 private:
  const char* key_;
  const char* english_;
};
