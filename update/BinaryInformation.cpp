#include "update/BinaryInformation.h"

#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/TideLocale.h"

namespace Tide {

BinaryInformation::BinaryInformation(bool required) : IsExecutableNameRequired(required) {}

BinaryInformation::BinaryInformation(bool required, const JSONItem& data) : BinaryInformation(required) {
  JSONToProperties(data, *this);
}

BinaryInformation::BinaryInformation(const Information& other) : BinaryInformation() { CopyFrom(other); }

const TypeInfo& BinaryInformation::GetType() const {
  using namespace Properties;
  static const TypeInfo type{
      "Tide.BinaryInformation",
      {Stored("URL", "String", &BinaryInformation::URL), Stored("Hash", "String", &BinaryInformation::Hash),
       Stored("ExecutableName", "String", &BinaryInformation::ExecutableName),
       Stored("IsExecutableNameRequired", "Boolean", &BinaryInformation::IsExecutableNameRequired, false),
       Computed("FileName", "String",
                [](Information& record) { return Variant(static_cast<BinaryInformation&>(record).FileName()); })},
      [](const Information& other) { return std::make_shared<BinaryInformation>(other); }};
  return type;
}

bool BinaryInformation::Event_IsInvalid(std::string& reason) {
  if (Trim(Hash).empty()) {
    reason = TideLocale::kMissingReason() + " Hash";
  } else if (Trim(URL).empty()) {
    reason = TideLocale::kMissingReason() + " URL";
  } else if (IsExecutableNameRequired && Trim(ExecutableName).empty()) {
    reason = TideLocale::kMissingReason() + " Executable Name";
  } else {
    return false;
  }
  return true;
}

std::shared_ptr<JSONItem> BinaryInformation::ToJSON() const {
  auto json = std::make_shared<JSONItem>();
  json->SetValue("Hash", Hash);
  json->SetValue("URL", URL);
  if (!ExecutableName.empty()) json->SetValue("ExecutableName", ExecutableName);
  return json;
}

std::string BinaryInformation::FileName() const {
  if (URL.empty()) return "";
  std::string name = DecodeURLComponent(URL.substr(URL.rfind('/') + 1));
  const auto separator = name.find_last_of("/\\");
  if (separator != std::string::npos) name.erase(0, separator + 1);
  std::erase_if(name, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  name.erase(0, name.find_first_not_of('.'));
  return name;
}

}  // namespace Tide
