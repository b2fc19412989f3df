// A shared library opened at the first look-up of one of its functions rather than linked: a
// service few runs use (media metadata, speech) costs the program no memory and no start-up time
// until it is used.
#pragma once

#include <string>

namespace services {

class SharedLibrary {
 public:
  // `file` is the library's soname, as "libespeak-ng.so.1".
  explicit SharedLibrary(std::string file) : file_(std::move(file)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The library's function `name`, of function type F; nullptr when the library or the function is
  // not there.
  template <class F>
  F* function(const char* name) {
    return reinterpret_cast<F*>(symbol(name));
  }

 private:
  void* symbol(const char* name);

  std::string file_;
  void* handle_ = nullptr;
  bool opened_ = false;
};

}  // namespace services
