// The sweep's inputs per parameter type, the ordinary one first, and its receivers per class.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"
#include "platform/cf/CFBase.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/Variant.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace sweep {

template <class T>
struct Input {
  std::string name;
  std::function<T()> make;
};

template <class T>
struct Of {};

// Keeps an object for the rest of the call's process, for inputs that are bare references.
void keep(std::shared_ptr<void> object);
// Whether this is a child process that runs calls (the test's own process only builds the table).
bool inChildProcess();

// An ordinary object of a class, or nullptr where the sweep has none; Samples.cpp has the classes'.
template <class X>
std::shared_ptr<X> sampleOf(Of<X>) {
  if constexpr (std::is_default_constructible_v<X>) return std::make_shared<X>();
  return nullptr;
}

// True for the classes whose ordinary object is made only in the call's own process (making one
// starts the application there), so that the sweep knows it has one without making it.
template <class X>
inline constexpr bool sampleMadeInCall = false;

}  // namespace sweep

#include "tests/native/sweep/Samples.h"

namespace sweep {

template <class X>
std::shared_ptr<X> sample() {
  return sampleOf(Of<X>{});
}

// A wrapper around no reference, where the class can be built around one.
template <class X>
std::shared_ptr<X> nilWrapper() {
  if constexpr (std::is_constructible_v<X, ::id, bool>)
    return std::make_shared<X>(static_cast<::id>(nullptr), false);
  else if constexpr (std::is_constructible_v<X, CFTypeRef, bool>)
    return std::make_shared<X>(static_cast<CFTypeRef>(nullptr), false);
  return nullptr;
}

// Ordinary objects of a class in further states its members must hold in (a text view that lost its
// container); none by default.
template <class X>
std::vector<Input<std::shared_ptr<X>>> statesOf(Of<X>) {
  return {};
}

template <class X>
std::vector<Input<std::shared_ptr<X>>> objects() {
  std::vector<Input<std::shared_ptr<X>>> all;
  if (sampleMadeInCall<X> || sample<X>() != nullptr) all.push_back({"an ordinary object", [] { return sample<X>(); }});
  for (auto& state : statesOf(Of<X>{})) all.push_back(std::move(state));
  if (nilWrapper<X>() != nullptr) all.push_back({"a wrapper of nil", [] { return nilWrapper<X>(); }});
  all.push_back({"Nil", [] { return std::shared_ptr<X>(); }});
  return all;
}

// The receivers of a class's methods.
template <class C>
std::vector<Input<std::shared_ptr<C>>> receivers() {
  auto all = objects<C>();
  all.pop_back();
  return all;
}

std::vector<Input<std::string>> texts();
std::vector<Input<std::filesystem::path>> paths();
std::vector<Input<Cocoa::NSRange>> ranges();
// GeometryInputs.cpp has these.
std::vector<Input<Cocoa::NSPoint>> points();
std::vector<Input<Cocoa::NSSize>> sizes();
std::vector<Input<Cocoa::NSRect>> rectangles();
std::vector<Input<Variant>> variants();
std::vector<Input<::id>> references();
std::vector<Input<CFTypeRef>> coreReferences();
std::vector<Input<Class>> classes();
std::vector<Input<TextEncoding>> encodings();

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
  using Element = E;
};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {
  using Element = E;
};

template <class T>
std::vector<Input<T>> numbers() {
  using L = std::numeric_limits<T>;
  std::vector<Input<T>> all{{"1", [] { return T(1); }}, {"0", [] { return T(0); }}};
  if constexpr (std::is_floating_point_v<T>) {
    all.push_back({"NaN", [] { return L::quiet_NaN(); }});
    all.push_back({"infinity", [] { return L::infinity(); }});
    all.push_back({"minus infinity", [] { return -L::infinity(); }});
  } else {
    all.push_back({"one past the end", [] { return T(3); }});
    all.push_back({"the largest", [] { return L::max(); }});
    if constexpr (std::is_signed_v<T>) {
      all.push_back({"-1", [] { return T(-1); }});
      all.push_back({"the smallest", [] { return L::min(); }});
    }
    if constexpr (sizeof(T) >= 8) {
      all.push_back({"2^32", [] { return T(std::uint64_t{1} << 32); }});
      all.push_back({"NSNotFound", [] { return T(std::numeric_limits<std::int64_t>::max()); }});
      all.push_back({"2^63", [] { return T(std::uint64_t{1} << 63); }});
    }
  }
  return all;
}

template <class T>
std::vector<Input<T>> inputs() {
  if constexpr (std::is_same_v<T, bool>) {
    return {{"true", [] { return true; }}, {"false", [] { return false; }}};
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    std::vector<Input<T>> all;
    for (const auto& number : numbers<U>()) all.push_back({number.name, [make = number.make] { return T(make()); }});
    return all;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return numbers<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return texts();
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    return paths();
  } else if constexpr (std::is_same_v<T, Cocoa::NSRange>) {
    return ranges();
  } else if constexpr (std::is_same_v<T, Cocoa::NSPoint>) {
    return points();
  } else if constexpr (std::is_same_v<T, Cocoa::NSSize>) {
    return sizes();
  } else if constexpr (std::is_same_v<T, Cocoa::NSRect>) {
    return rectangles();
  } else if constexpr (std::is_same_v<T, Variant>) {
    return variants();
  } else if constexpr (std::is_same_v<T, ::id>) {
    return references();
  } else if constexpr (std::is_same_v<T, CFTypeRef>) {
    return coreReferences();
  } else if constexpr (std::is_same_v<T, Class>) {
    return classes();
  } else if constexpr (std::is_same_v<T, TextEncoding>) {
    return encodings();
  } else if constexpr (std::is_same_v<T, std::nullopt_t>) {
    return {{"no value", [] { return std::nullopt; }}};
  } else if constexpr (IsShared<T>::value) {
    return objects<typename IsShared<T>::Element>();
  } else if constexpr (IsVector<T>::value) {
    // One ordinary element, none, and the ordinary element with each other input after it (for two
    // lists side by side this gives lists of different lengths).
    using E = typename IsVector<T>::Element;
    const auto each = inputs<E>();
    std::vector<Input<T>> all{{"a list of one", [first = each[0].make] { return T{first()}; }},
                              {"an empty list", [] { return T{}; }}};
    for (std::size_t i = 1; i < each.size(); ++i)
      all.push_back({"a list with " + each[i].name, [first = each[0].make, other = each[i].make] {
                       return T{first(), other()};
                     }});
    return all;
  } else if constexpr (std::is_pointer_v<T> && requires { sizeof(std::remove_pointer_t<T>); } &&
                       std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>) {
    // An ordinary object, kept for the rest of the call's process, where the sweep has one.
    using E = std::remove_cv_t<std::remove_pointer_t<T>>;
    std::vector<Input<T>> all;
    if (sample<E>() != nullptr) all.push_back({"an ordinary object", [] {
                                                 const auto made = sample<E>();
                                                 keep(made);
                                                 return T(made.get());
                                               }});
    all.push_back({"a null pointer", [] { return T(nullptr); }});
    return all;
  } else if constexpr (std::is_pointer_v<T>) {
    return {{"a null pointer", [] { return T(nullptr); }}};
  } else {
    return {{"a default value", [] { return T{}; }}};
  }
}

}  // namespace sweep
