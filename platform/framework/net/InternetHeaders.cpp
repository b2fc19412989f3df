#include "platform/framework/net/InternetHeaders.h"

#include <strings.h>

void InternetHeaders::AppendHeader(const std::string& name, const std::string& value) {
  fields_.emplace_back(name, value);
}

std::string InternetHeaders::Value(const std::string& name) const {
  for (const auto& [field, value] : fields_) {
    if (strcasecmp(field.c_str(), name.c_str()) == 0) return value;
  }
  return {};
}
