/*
 * Implements the CFNumber functions on NSNumber, adding conversions that report whether they lost
 * anything. Creation reads the caller's memory according to the type's Layout and wraps the
 * resulting NSNumber in a TypedNumber along with the type. Reading goes the other way: valueOf
 * widens the stored number to a Value, and storeInteger or storeReal narrows it to the requested
 * type. Types must pass `known` before `layout` sees them on either path.
 */
#include "platform/cf/CFNumber.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"
#include "platform/cf/TypedNumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

enum class Storage { kSigned, kUnsigned, kFloat32, kFloat64 };

// How each number type is stored in memory.
struct Layout {
  Storage storage;
  unsigned size;
};

// Keeps the type within 1 to 16; `layout` would treat anything else as an 8-byte integer and read
// or write that much.
bool known(CFNumberType type) { return type >= kCFNumberSInt8Type && type <= kCFNumberMaxType; }

Layout layout(CFNumberType type) {
  switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType: return {Storage::kSigned, 1};
    case kCFNumberSInt16Type:
    case kCFNumberShortType: return {Storage::kSigned, 2};
    case kCFNumberSInt32Type:
    case kCFNumberIntType: return {Storage::kSigned, 4};
    case kCFNumberFloat32Type:
    case kCFNumberFloatType: return {Storage::kFloat32, 4};
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType:
    case kCFNumberCGFloatType: return {Storage::kFloat64, 8};
    // Covers SInt64, Long, LongLong, CFIndex and NSInteger, which takes long to be 64 bits wide.
    default: return {Storage::kSigned, 8};
  }
}

// A number's value in the widest form of its kind.
struct Value {
  // Says which one of the members below holds the value; the others stay 0.
  Storage storage;
  long long integer = 0;
  unsigned long long natural = 0;
  double real = 0;
};

// Reads through the signed type of that size so the sign survives widening: the byte 0xFF gives
// -1, not 255.
long long readSigned(const void* pointer, unsigned size) {
  switch (size) {
    case 1: return *static_cast<const int8_t*>(pointer);
    case 2: return *static_cast<const int16_t*>(pointer);
    case 4: return *static_cast<const int32_t*>(pointer);
    default: return *static_cast<const int64_t*>(pointer);
  }
}

id nsNumber(Layout shape, const void* pointer) {
  Class numbers = objc::cls<"NSNumber">();
  if (shape.storage == Storage::kFloat32)
    return objc::send<id, "numberWithFloat:">(numbers, *static_cast<const float*>(pointer));
  if (shape.storage == Storage::kFloat64)
    return objc::send<id, "numberWithDouble:">(numbers, *static_cast<const double*>(pointer));
  return objc::send<id, "numberWithLongLong:">(numbers, readSigned(pointer, shape.size));
}

Value valueOf(id number) {
  id stored = cf::TypedNumber::valueOf(number);
  const char* code = objc::send<const char*, "objCType">(stored);
  char kind = code ? code[0] : 'q';
  if (kind == 'f' || kind == 'd') return {Storage::kFloat64, 0, 0, objc::send<double, "doubleValue">(stored)};
  // Unsigned 64-bit values stay apart because those above 2^63 - 1 do not fit a long long; the
  // remaining codes are read as signed.
  if (kind == 'Q')
    return {Storage::kUnsigned, 0, objc::send<unsigned long long, "unsignedLongLongValue">(stored), 0};
  return {Storage::kSigned, objc::send<long long, "longLongValue">(stored), 0, 0};
}

template <class T>
bool storeInteger(const Value& value, void* out) {
  using Limits = std::numeric_limits<T>;
  T result = 0;
  bool exact = false;
  if (value.storage == Storage::kFloat64) {
    double real = value.real;
    // The upper bound is written as -min because the largest int64_t has no exact double, while
    // 2^63 has. For int8_t the range is -128 up to but not including 128. Casting a double outside
    // the type's range would be undefined, hence the test before the cast.
    bool inRange = std::isfinite(real) && real >= static_cast<double>(Limits::min()) &&
                   real < -static_cast<double>(Limits::min());
    // Out-of-range reals are clamped and NaN becomes 0: for int8_t, 300.0 stores 127 and -300.0
    // stores -128, both inexact. 127.5 is in range and stores 127, but its fraction makes it
    // inexact.
    result = inRange ? static_cast<T>(real) : (std::isnan(real) ? 0 : (real < 0 ? Limits::min() : Limits::max()));
    exact = inRange && std::trunc(real) == real;
  } else if (value.storage == Storage::kUnsigned) {
    result = static_cast<T>(value.natural);
    exact = value.natural <= static_cast<unsigned long long>(Limits::max());
  } else {
    // Integers are cut to their low bits and not clamped: 300 as int8_t stores 44 and answers
    // false.
    result = static_cast<T>(value.integer);
    exact = value.integer >= Limits::min() && value.integer <= Limits::max();
  }
  // Stores the result even when it is inexact, and by memcpy so that `out` need not be aligned for
  // T.
  std::memcpy(out, &result, sizeof result);
  return exact;
}

template <class T>
bool storeReal(const Value& value, void* out) {
  T result = 0;
  bool exact = false;
  if (value.storage == Storage::kFloat64) {
    result = static_cast<T>(value.real);
    // NaN differs from itself, so it is let through by name. Otherwise the value must survive the
    // trip back: 0.5 fits a float exactly, 0.1 does not.
    exact = std::isnan(value.real) || static_cast<double>(result) == value.real;
  } else if (value.storage == Storage::kUnsigned) {
    result = static_cast<T>(value.natural);
    // Compares in long double because, where that is wider than double, it shows rounding that a
    // double would hide: 2^53 + 1 stored as a double becomes 2^53.
    exact = static_cast<long double>(result) == static_cast<long double>(value.natural);
  } else {
    result = static_cast<T>(value.integer);
    exact = static_cast<long double>(result) == static_cast<long double>(value.integer);
  }
  std::memcpy(out, &result, sizeof result);
  return exact;
}

// CFNumber has no unsigned types, so small unsigned codes go to the next wider signed type: an
// unsigned char of 200 would not fit SInt8 and is reported as SInt16. Unsigned int reaches SInt64
// through the default.
CFNumberType typeOfStorage(id number) {
  const char* code = objc::send<const char*, "objCType">(cf::TypedNumber::valueOf(number));
  switch (code ? code[0] : 0) {
    case 'c': return kCFNumberSInt8Type;
    case 'C':
    case 's': return kCFNumberSInt16Type;
    case 'S':
    case 'i': return kCFNumberSInt32Type;
    case 'f': return kCFNumberFloat32Type;
    case 'd': return kCFNumberFloat64Type;
    default: return kCFNumberSInt64Type;
  }
}

CFNumberRef special(double value) {
  return cf::madeAtStartUp([value] { return CFNumberCreate(kCFAllocatorDefault, kCFNumberFloat64Type, &value); });
}

}  // namespace

extern "C" {

const CFNumberRef kCFNumberNaN = special(std::numeric_limits<double>::quiet_NaN());
const CFNumberRef kCFNumberNegativeInfinity = special(-std::numeric_limits<double>::infinity());
const CFNumberRef kCFNumberPositiveInfinity = special(std::numeric_limits<double>::infinity());

CFTypeID CFNumberGetTypeID(void) { return cf::kNumberTypeId; }

CFNumberRef CFNumberCreate(CFAllocatorRef, CFNumberType type, const void* valuePtr) {
  if (!known(type) || valuePtr == nullptr) return nullptr;
  // The type is kept alongside because the NSNumber cannot tell it: nsNumber widens each integer
  // to long long, and Int and SInt32 share one layout.
  return cf::reference<CFNumberRef>(cf::TypedNumber::make(nsNumber(layout(type), valuePtr), type));
}

CFNumberType CFNumberGetType(CFNumberRef number) {
  id value = cf::object(number);
  if (value == nullptr) return 0;
  CFNumberType made = cf::TypedNumber::typeOf(value);
  // 0 is no valid type, so it marks a number without a recorded one.
  return made != 0 ? made : typeOfStorage(value);
}

Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* valuePtr) {
  if (number == nullptr || valuePtr == nullptr || !known(type)) return false;
  Value value = valueOf(cf::object(number));
  Layout target = layout(type);
  // Real types must be settled before the switch on size, since a float and an int32_t are both 4
  // bytes.
  switch (target.storage) {
    case Storage::kFloat32: return storeReal<float>(value, valuePtr);
    case Storage::kFloat64: return storeReal<double>(value, valuePtr);
    default: break;
  }
  switch (target.size) {
    case 1: return storeInteger<int8_t>(value, valuePtr);
    case 2: return storeInteger<int16_t>(value, valuePtr);
    case 4: return storeInteger<int32_t>(value, valuePtr);
    default: return storeInteger<int64_t>(value, valuePtr);
  }
}

Boolean CFNumberIsFloatType(CFNumberRef number) {
  if (number == nullptr) return false;
  Storage storage = layout(CFNumberGetType(number)).storage;
  return storage == Storage::kFloat32 || storage == Storage::kFloat64;
}

CFComparisonResult CFNumberCompare(CFNumberRef number, CFNumberRef other, void*) {
  // The values of compare: (-1, 0, 1) match those of CFComparisonResult, so a cast is enough; the
  // fallback 0 means equal.
  return cf::attempt(CFComparisonResult{0}, [&] {
    return static_cast<CFComparisonResult>(objc::send<long, "compare:">(cf::object(number), cf::object(other)));
  });
}

}  // extern "C"
