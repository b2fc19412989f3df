// A host on the network, known by names and addresses. A host compares equal only to a host the
// platform calls the same machine; no host compares equal to nullptr.
#pragma once

#include "native/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSArray;

class NSHost : public NSObject {
 public:
  using NSObject::NSObject;

  // Never nullptr.
  static std::shared_ptr<NSHost> CurrentHost();
  // nullptr for a name or address the platform does not resolve.
  static std::shared_ptr<NSHost> GetByName(const std::string& name);
  static std::shared_ptr<NSHost> CreateWithName(const std::string& name);
  static std::shared_ptr<NSHost> GetByAddress(const std::string& address);
  static std::shared_ptr<NSHost> CreateWithAddress(const std::string& address);

  std::vector<std::string> Addresses() const;
  std::vector<std::string> Names() const;
  // nullptr when the platform answers nothing.
  std::shared_ptr<NSArray> AddressesArray() const;
  std::shared_ptr<NSArray> NamesArray() const;
  std::string Address() const;
  std::string LocalizedName() const;
  std::string Name() const;

  // 0 for the same machine, 1 otherwise (also for nullptr).
  std::int64_t Operator_Compare(const std::shared_ptr<NSHost>& other) const;
  std::string Operator_Convert() const { return Address(); }
  Variant VariantValue() const override;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
