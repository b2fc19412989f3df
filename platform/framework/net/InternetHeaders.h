// The header fields of an HTTP message in the order received; names compare without regard to case.
#pragma once

#include <string>
#include <utility>
#include <vector>

class InternetHeaders {
 public:
  void AppendHeader(const std::string& name, const std::string& value);
  void Clear() { fields_.clear(); }
  int Count() const { return static_cast<int>(fields_.size()); }
  // The first field of that name; "" when absent.
  std::string Value(const std::string& name) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};
