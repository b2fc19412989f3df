// One downloadable archive of an offered version: its address, its MD5 digest and the name of the
// executable inside it.
#pragma once

#include "update/Information.h"

#include <memory>
#include <string>

class JSONItem;

namespace Tide {

class BinaryInformation : public Information {
 public:
  explicit BinaryInformation(bool required);
  // The archive of the JSON object {"URL", "Hash", "ExecutableName"}.
  BinaryInformation(bool required, const JSONItem& data);
  // The clone constructor.
  explicit BinaryInformation(const Information& other);

  std::string URL;
  std::string Hash;
  std::string ExecutableName;

  // The last part of URL, percent escapes decoded, reduced to a plain file name: nothing up to
  // the last "/" or "\", no leading dots, no control characters. "" when nothing is left.
  std::string FileName() const;
  // The wire form: "Hash", "URL" and, when not empty, "ExecutableName".
  std::shared_ptr<JSONItem> ToJSON() const;

  const TypeInfo& GetType() const override;

 protected:
  bool Event_IsInvalid(std::string& reason) override;

 private:
  BinaryInformation() = default;

  bool IsExecutableNameRequired = false;
};

}  // namespace Tide
