/*
 * Stores each field as its own entry, duplicates included, and looks a name up by scanning from
 * the front.
 */
#include "platform/framework/net/InternetHeaders.h"

#include "platform/framework/runtime/AsciiCase.h"

void InternetHeaders::AppendHeader(const std::string& name, const std::string& value) {
  fields_.emplace_back(name, value);
}

std::string InternetHeaders::Value(const std::string& name) const {
  for (const auto& [field, value] : fields_) {
    if (ascii::same(field, name)) return value;
  }
  return {};
}
