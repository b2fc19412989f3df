// A second process for the preferences tests: prints, for each key given, the type code and text of
// the value that the current application's preferences hold ("<none>" for a key without value).
#include "native/corefoundation/CFPreferences.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Process.h"

#include <cstdio>
#include <string>

namespace {

// A dictionary as "key=value;key=value", other values as their text.
std::string text(const Variant& value) {
  if (value.Type() != Variant::TypeObject) return value.StringValue();
  auto dictionary = value.As<Dictionary>();
  if (dictionary == nullptr) return "<object>";
  std::string entries;
  for (const Variant& key : dictionary->Keys()) {
    entries += (entries.empty() ? "" : ";") + key.StringValue() + "=" + text(dictionary->Value(key));
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  for (int i = 1; i < argc; ++i) {
    Variant value = CoreFoundation::CFPreferences::VariantValue(argv[i], "<none>");
    std::printf("%d %s\n", value.Type(), text(value).c_str());
  }
  return 0;
}
