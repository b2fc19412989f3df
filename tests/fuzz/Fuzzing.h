// What the fuzz targets share: the native runtime started once, and a property that must hold.
#pragma once

#include "platform/objc/Process.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

inline std::string bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run as a crash, so that libFuzzer keeps the input.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace fuzzing

// Targets that reach GNUstep start its runtime before the first input.
#define FUZZ_STARTS_NATIVE_RUNTIME                                 \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
    objc::initialiseProcess(*argc, *argv);                         \
    return 0;                                                      \
  }
