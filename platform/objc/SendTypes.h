// The shapes of the values a message is sent with, compared with the type encodings the runtime
// declares for the method that answers it.
#pragma once

#include <objc/runtime.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace objc {

enum class TypeKind : char { Void, Integer, Floating, Object, Pointer, AnyPointer, Structure };

// What a value is passed as: its kind and its size in bytes.
struct TypeShape {
  TypeKind kind;
  std::size_t size;
};

template <class T>
constexpr TypeShape shapeOf() {
  if constexpr (std::is_void_v<T>) return {TypeKind::Void, 0};
  else if constexpr (std::is_same_v<T, id> || std::is_same_v<T, Class>) return {TypeKind::Object, sizeof(T)};
  else if constexpr (std::is_same_v<T, void*> || std::is_same_v<T, const void*> ||
                     std::is_null_pointer_v<T>)
    return {TypeKind::AnyPointer, sizeof(void*)};
  else if constexpr (std::is_pointer_v<T> || std::is_function_v<std::remove_pointer_t<T>>)
    return {TypeKind::Pointer, sizeof(T)};
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return {TypeKind::Integer, sizeof(T)};
  else if constexpr (std::is_floating_point_v<T>) return {TypeKind::Floating, sizeof(T)};
  else return {TypeKind::Structure, sizeof(T)};
}

// The result's shape, then each argument's.
struct Signature {
  const TypeShape* shapes;
  std::size_t arguments;
};

template <class R, class... A>
inline constexpr TypeShape signatureShapes[] = {shapeOf<R>(), shapeOf<A>()...};

template <class R, class... A>
constexpr Signature signatureOf() {
  return {signatureShapes<R, A...>, sizeof...(A)};
}

// The shape an encoding such as "Q", "r*" or "{_NSRect={_NSPoint=dd}{_NSSize=dd}}" declares.
TypeShape declaredShape(const char* encoding);

// The size of the one whole type `encoding` names, as "i", "^v", "[4d]" or "{_NSPoint=dd}", or
// nothing for text that is not one (empty, unknown letters, unclosed structures): GNU libobjc ends
// the process when asked to size such text.
std::optional<std::size_t> sizeOfType(std::string_view encoding);

// How `signature` disagrees with the method `method` of `target` that answers `s`, or nothing
// when every shape agrees.
std::optional<std::string> signatureFault(Class target, SEL s, Method method, const Signature& signature);

// The shape of the result `receiver` declares for `s`; Void when it does not answer it.
TypeShape declaredResult(id receiver, SEL s);

// While a reporter is set, every message sent through `send` is checked once per receiver class,
// selector and signature; each disagreement, or a selector the receiver's class does not answer,
// is handed to the reporter.
using SendFaultReporter = void (*)(const std::string& fault);
void checkSentTypes(SendFaultReporter reporter);

// A message the program sends by name with one signature: each such pair in the program is recorded
// as the program starts, so every send can be checked against the runtime without being sent.
struct SendSite {
  const char* selector;
  Signature signature;
  const SendSite* next;
};
// The first of the recorded sites; the rest follow through `next`.
const SendSite* sendSites();
// Records one site; made once per selector and signature by `send`.
struct SendSiteRecord {
  SendSiteRecord(const char* selector, Signature signature);
  SendSite site;
};

// Called by `send` for each message while checking is on.
void checkSend(id receiver, SEL s, const Signature& signature);
extern SendFaultReporter sendFaultReporter;

}  // namespace objc
