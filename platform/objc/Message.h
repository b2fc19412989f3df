// Message sending over the Objective-C runtime: the one way the program talks to native objects.
#pragma once

#include "platform/objc/NativeException.h"
#include "platform/objc/SendTypes.h"

#include <objc/message.h>
#include <objc/runtime.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace objc {

// A selector or class name given as a template argument, so each one is looked up once.
template <std::size_t N>
struct Name {
  char text[N];
  consteval Name(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// The selector of a name; "" and nullptr have no selector.
SEL selector(std::string_view name);
// The class of a name, or nullptr when no such class is registered.
Class lookUpClass(std::string_view name);

template <Name N>
SEL sel() {
  static const SEL s = selector(N.text);
  return s;
}

template <Name N>
Class cls() {
  static const Class c = lookUpClass(N.text);
  return c;
}

inline id asId(Class c) { return reinterpret_cast<id>(c); }

// GNUstep declares most of its enumerations (string encodings, button, box and bezel styles, font
// traits, drawing options) as 4-byte unsigned integers: such arguments are sent at that width.
using NativeEnum = unsigned int;

// Calls the implementation that `lookUp` answers with the exact function type: the one call into
// native code that every message goes through. An Objective-C exception either raises arrives as
// the framework's exception (NativeException.h): for a selector nothing answers, GNUstep's
// forwarding raises in the look-up itself. The guard holds inside a caller's catch handler too.
template <class R, class LookUp, class... A>
R lookUpAndCall(LookUp lookUp, id self, SEL s, A... args) {
  const auto call = [&] {
    IMP imp = lookUp();
    return reinterpret_cast<R (*)(id, SEL, A...)>(reinterpret_cast<void (*)()>(imp))(self, s, args...);
  };
  if constexpr (std::is_void_v<R>) {
    guarded(call);
  } else {
    R result{};
    guarded([&] { result = call(); });
    return result;
  }
}

// Calls an implementation already at hand, guarded as `lookUpAndCall`.
template <class R, class... A>
R callImplementation(IMP imp, id self, SEL s, A... args) {
  return lookUpAndCall<R>([imp] { return imp; }, self, s, args...);
}

// Sends `s` to `receiver` with the exact function type of the method. A nil receiver or
// an absent selector answers a zeroed R (the runtime itself leaves doubles and structs undefined).
template <class R, class... A>
R send(id receiver, SEL s, A... args) {
  if (receiver == nullptr || s == nullptr) {
    if constexpr (std::is_void_v<R>) return;
    else return R{};
  }
  if (sendFaultReporter != nullptr) checkSend(receiver, s, signatureOf<R, A...>());
  return lookUpAndCall<R>([receiver, s] { return objc_msg_lookup(receiver, s); }, receiver, s, args...);
}

template <class R, class... A>
R send(Class receiver, SEL s, A... args) {
  return send<R>(asId(receiver), s, args...);
}

template <Name N, class R, class... A>
inline const SendSiteRecord sendSite{N.text, signatureOf<R, A...>()};

template <class R, Name N, class Receiver, class... A>
R send(Receiver receiver, A... args) {
  static_cast<void>(&sendSite<N, R, A...>);
  return send<R>(receiver, sel<N>(), args...);
}

// A C++ function as the implementation of a native method.
template <class R, class... A>
IMP implementation(R (*function)(id, SEL, A...)) {
  return reinterpret_cast<IMP>(reinterpret_cast<void (*)()>(function));
}


// Whether `receiver` answers `s`.
bool responds(id receiver, SEL s);

}  // namespace objc
