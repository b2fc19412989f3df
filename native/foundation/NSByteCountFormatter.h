// Human-readable texts for byte counts. GNUstep's formatter gets them wrong, so they are made here.
#pragma once

#include "native/foundation/NSString.h"

#include <cstdint>
#include <memory>

namespace Cocoa::NSByteCountFormatter {

// The platform's count styles.
enum CountStyle : std::int64_t { File = 0, Memory = 1, Decimal = 2, Binary = 3 };

// "Zero KB", "1 byte", "999 bytes", "1 KB", "1.5 MB", "1.25 GB": file and decimal counts have
// 1000 bytes to the kilobyte, memory and binary counts 1024. Kilobytes show no fraction,
// megabytes one digit and larger units two, with trailing zeros dropped.
std::shared_ptr<NSString> ByteCountWithStyle(std::int64_t byteCount, CountStyle style);

}  // namespace Cocoa::NSByteCountFormatter
