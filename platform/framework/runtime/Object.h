// The root of the framework's reference types. Objects are held by std::shared_ptr;
// a weak reference to one is a std::weak_ptr.
#pragma once

#include <memory>

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

using WeakRef = std::weak_ptr<Object>;
