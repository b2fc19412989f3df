/*
 * Pairs a GNUstep number with a Core Foundation type in an object of a run-time subclass of
 * NSNumber. Value methods pass through to the number held in the object's State, while comparisons
 * first unwrap their argument, so a typed number behaves like the plain one inside it. The
 * object's exact class is what tells typed numbers from others, and typeOf and valueOf rest on
 * that test.
 */
#include "platform/cf/TypedNumber.h"

#include "platform/cf/Bridge.h"
#include "platform/objc/ClassBuilder.h"

namespace cf {

namespace {

// The value is a reference owned by the object: make retains it and dealloc releases it.
struct State {
  id value;
  CFNumberType type;
};

State& state(id self) { return stateOf<State>(self); }

template <class R, objc::Name N>
R forward(id self, SEL) {
  return objc::send<R, N>(state(self).value);
}

// The argument is unwrapped too, so comparing two typed numbers compares the two plain numbers
// inside. An argument that is not a typed number, such as a locale, passes unchanged.
template <class R, objc::Name N, class A>
R forwardWith(id self, SEL, A argument) {
  return objc::send<R, N>(state(self).value, TypedNumber::valueOf(argument));
}

void getValue(id self, SEL, void* buffer) { objc::send<void, "getValue:">(state(self).value, buffer); }

// A copy is the same object with one more reference, so it keeps its type; the zone is ignored.
id copyWithZone(id self, SEL, void*) { return objc::send<id, "retain">(self); }

// The held number must be released first, while the object's State can still be read.
void dealloc(id self, SEL s) {
  objc::send<void, "release">(state(self).value);
  deallocAs(objc::cls<"NSNumber">(), self, s);
}

// The class is registered on the first call and kept in a static, since a class name can be
// registered only once. Each type string gives the return type, then self and the selector ("@:"),
// then arguments, and must agree with the function beside it. Both hash and isEqual: are
// forwarded, so equal numbers keep equal hashes.
Class numberClass() {
  static const Class made = [] {
    using objc::implementation;
    objc::ClassBuilder builder("GullrakeTypedNumber", "NSNumber");
    builder.method("objCType", implementation(forward<const char*, "objCType">), "*@:")
        .method("getValue:", implementation(getValue), "v@:^v")
        .method("boolValue", implementation(forward<BOOL, "boolValue">), "C@:")
        .method("charValue", implementation(forward<signed char, "charValue">), "c@:")
        .method("unsignedCharValue", implementation(forward<unsigned char, "unsignedCharValue">), "C@:")
        .method("shortValue", implementation(forward<short, "shortValue">), "s@:")
        .method("unsignedShortValue", implementation(forward<unsigned short, "unsignedShortValue">), "S@:")
        .method("intValue", implementation(forward<int, "intValue">), "i@:")
        .method("unsignedIntValue", implementation(forward<unsigned, "unsignedIntValue">), "I@:")
        .method("longValue", implementation(forward<long, "longValue">), "l@:")
        .method("unsignedLongValue", implementation(forward<unsigned long, "unsignedLongValue">), "L@:")
        .method("longLongValue", implementation(forward<long long, "longLongValue">), "q@:")
        .method("unsignedLongLongValue", implementation(forward<unsigned long long, "unsignedLongLongValue">), "Q@:")
        .method("integerValue", implementation(forward<long, "integerValue">), "q@:")
        .method("unsignedIntegerValue", implementation(forward<unsigned long, "unsignedIntegerValue">), "Q@:")
        .method("floatValue", implementation(forward<float, "floatValue">), "f@:")
        .method("doubleValue", implementation(forward<double, "doubleValue">), "d@:")
        .method("stringValue", implementation(forward<id, "stringValue">), "@@:")
        .method("description", implementation(forward<id, "description">), "@@:")
        .method("descriptionWithLocale:", implementation(forwardWith<id, "descriptionWithLocale:", id>), "@@:@")
        .method("hash", implementation(forward<unsigned long, "hash">), "Q@:")
        .method("compare:", implementation(forwardWith<long, "compare:", id>), "q@:@")
        .method("isEqualToNumber:", implementation(forwardWith<BOOL, "isEqualToNumber:", id>), "C@:@")
        .method("isEqual:", implementation(forwardWith<BOOL, "isEqual:", id>), "C@:@")
        .method("copyWithZone:", implementation(copyWithZone), "@@:^v")
        .method("dealloc", implementation(dealloc), "v@:");
    return builder.registerClass();
  }();
  return made;
}

// Only the exact class counts, because state may be read only from an object that make allocated.
bool isTyped(id number) { return number != nullptr && object_getClass(number) == numberClass(); }

}  // namespace

// Pass a plain number: valueOf removes one wrapper only, so a typed number inside another would
// stay wrapped.
id TypedNumber::make(id value, CFNumberType type) {
  return allocateWith(numberClass(), State{objc::send<id, "retain">(value), type});
}

CFNumberType TypedNumber::typeOf(id number) { return isTyped(number) ? state(number).type : 0; }

id TypedNumber::valueOf(id number) { return isTyped(number) ? state(number).value : number; }

}  // namespace cf
