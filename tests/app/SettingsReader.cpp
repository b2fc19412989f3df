// A second process for the settings tests: prints, for each key given, what a store in domain mode
// reads for it, as "<type>:<value>" with arrays as [...] and dictionaries as {key=value;...} in the
// order of their sorted keys ("0:" for a key without value).
#include "app/QelSmartPreferences.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/objc/Process.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

std::string describe(const Variant& value) {
  std::string text;
  if (value.IsArray()) {
    for (const Variant& item : value.ArrayValue()->Items) text += (text.empty() ? "" : ",") + describe(item);
    return std::to_string(value.Type()) + ":[" + text + "]";
  }
  if (value.Type() == Variant::TypeDate) return "7:" + std::to_string(static_cast<long long>(value.DateValue()->TotalSeconds()));
  auto dictionary = value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
  if (dictionary == nullptr) return std::to_string(value.Type()) + ":" + value.StringValue();
  std::vector<std::string> keys;
  for (const Variant& key : dictionary->Keys()) keys.push_back(key.StringValue());
  std::sort(keys.begin(), keys.end());
  for (const std::string& key : keys) text += (text.empty() ? "" : ";") + key + "=" + describe(dictionary->Value(key));
  return "9:{" + text + "}";
}

}  // namespace

int main(int argc, char** argv) {
  objc::initialiseProcess(argc, argv);
  QelSmartPreferences store("", false);
  for (int i = 1; i < argc; ++i) std::printf("%s\n", describe(store.Value(argv[i], nullptr)).c_str());
  return 0;
}
