/*
 * Checks the wrapper around an Objective-C object, mostly by counting retains before, during and
 * after its life. With false as second argument the wrapper adds a retain of its own; with true it
 * takes over the caller's. In both cases its destructor gives back what it still holds. Further
 * tests cover wrappers of nil, comparison by address, sending messages, and the Variant that a
 * wrapper turns into.
 */
#include "native/core/NSObject.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Cocoa::NSObject;
using native_test::newObject;
using native_test::release;
using native_test::retainCount;

TEST(NSObject, EveryCreationPathBalancesItsRetains) {
  struct Case {
    const char* path;
    // Makes the object to wrap from `source` (which the test owns) and answers whether the
    // wrapper takes that reference over.
    std::function<::id(::id source, bool& owned)> reference;
  };
  // Retaining, copying and allocating each yield a reference that can be handed over, so they set
  // owned to true. The borrowed case has none to give, and the wrapper must add its own.
  const Case cases[] = {
      {"borrowed", [](::id source, bool& owned) { owned = false; return source; }},
      {"adopted", [](::id source, bool& owned) { owned = true; return objc::send<::id, "retain">(source); }},
      {"copy", [](::id source, bool& owned) { owned = true; return objc::send<::id, "mutableCopy">(source); }},
      {"alloc and init",
       [](::id, bool& owned) { owned = true; return NSObject::Initialize(NSObject::Allocate("NSMutableArray")); }},
  };
  for (const Case& c : cases) {
    ::id source = newObject("NSMutableArray");
    bool owned = false;
    ::id reference = c.reference(source, owned);
    objc::send<::id, "retain">(reference);  // keeps the object alive to count after the wrapper goes
    // Borrowed: the source's 1 and the extra retain make 2; the wrapper raises it to 3 and its end
    // brings back 2. Adopted: the additional retain makes it 3, the wrapper leaves it at 3, and
    // its end brings it to 2.
    const unsigned long before = retainCount(reference);
    {
      auto wrapper = std::make_shared<NSObject>(reference, owned);
      EXPECT_EQ(retainCount(reference), owned ? before : before + 1) << c.path;
      EXPECT_EQ(wrapper->Id(), reference) << c.path;
    }
    EXPECT_EQ(retainCount(reference), owned ? before - 1 : before) << c.path;
    release(reference);
    if (reference != source) release(source);
  }
}

TEST(NSObject, TwoWrappersOfOneObjectRetainTwiceAndCompareEqual) {
  ::id object = newObject("NSObject");
  {
    NSObject first(object, false), second(object, false);
    // One retain belongs to the test and one to each wrapper; two wrappers of the same object do
    // not share theirs.
    EXPECT_EQ(retainCount(object), 3u);
    EXPECT_EQ(first.Operator_Compare(&second), 0);
  }
  EXPECT_EQ(retainCount(object), 1u);
  release(object);
}

TEST(NSObject, PublicReleaseAndAutoreleaseNeverLeadToASecondRelease) {
  ::id object = newObject("NSObject");
  {
    auto wrapper = std::make_shared<NSObject>(object, false);
    // The count goes from 1 for the test to 2 with the wrapper and 3 after Retain. The first
    // Release brings it to 2, the second to 1 and clears the Id, so the third has nothing left to
    // release.
    EXPECT_EQ(wrapper->Retain(), wrapper);
    EXPECT_EQ(retainCount(object), 3u);
    wrapper->Release();
    EXPECT_EQ(wrapper->Id(), object) << "the wrapper still owns its first retain";
    wrapper->Release();
    EXPECT_EQ(wrapper->Id(), nullptr) << "a wrapper without retains forgets its reference";
    wrapper->Release();
    EXPECT_EQ(retainCount(object), 1u);
  }
  EXPECT_EQ(retainCount(object), 1u);

  {
    objc::AutoreleasePool pool;
    NSObject wrapper(object, false);
    // The wrapper's retain passes to the pool, so the Id is cleared at once while the count stays
    // at 2. The wrapper was declared after the pool and is destroyed before it; without the
    // cleared Id, both would release the same retain.
    wrapper.Autorelease();
    EXPECT_EQ(wrapper.Id(), nullptr);
    EXPECT_EQ(retainCount(object), 2u) << "released when the pool drains";
  }
  EXPECT_EQ(retainCount(object), 1u);
  release(object);
}

TEST(NSObject, AWrapperOfNilAnswersZeroAndSendsNothing) {
  NSObject empty(nullptr, false);
  EXPECT_EQ(empty.Retain(), nullptr);
  EXPECT_EQ(empty.Description(), "");
  EXPECT_EQ(empty.ClassObjectID(), nullptr);
  EXPECT_EQ(empty.Superclass(), nullptr);
  EXPECT_EQ(empty.Copy_(), nullptr);
  EXPECT_FALSE(empty.RespondsToSelector("description"));
  // Nil counts as address 0, so a null argument and another wrapper of nil both compare as equal.
  EXPECT_EQ(empty.Operator_Compare(nullptr), 0);
  NSObject other(nullptr, true);
  EXPECT_EQ(empty.Operator_Compare(&other), 0);
  empty.Release();
  empty.Autorelease();
}

TEST(NSObject, ComparesByTheAddressesOfTheWrappedObjects) {
  ::id a = newObject("NSObject"), b = newObject("NSObject");
  {
    // Both wrappers take over the references made above, so the end of the block releases a and b
    // and no release follows.
    NSObject left(a, true), right(b, true), empty(nullptr, false);
    const auto address = [](::id o) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(o)); };
    // The result is the signed distance between addresses: 0x1040 against 0x1000 gives 64, the
    // reverse gives -64. It needs 64 bits, because a shortened difference could lose its sign. A
    // null argument or a wrapper of nil counts as 0, which leaves the left address itself.
    EXPECT_EQ(left.Operator_Compare(&right), address(a) - address(b));
    EXPECT_EQ(left.Operator_Compare(nullptr), address(a));
    EXPECT_EQ(left.Operator_Compare(&empty), address(a));
    EXPECT_EQ(left.Operator_Compare(&right) < 0, address(a) < address(b));
  }
}

TEST(NSObject, MembersSendToTheWrappedObject) {
  NSObject array(NSObject::Initialize(NSObject::Allocate("NSMutableArray")), true);
  EXPECT_EQ(array.ClassObjectID(), (objc::send<Class, "class">(array.Id())));
  EXPECT_TRUE(array.RespondsToSelector("addObject:"));
  EXPECT_FALSE(array.RespondsToSelector("noSuchSelectorAnywhere:"));
  EXPECT_FALSE(array.RespondsToSelector(""));

  auto element = std::make_shared<NSObject>(objc::string("element"), false);
  // The last argument asks to wait until the message has been performed, so the element is in the
  // array when the description is read.
  array.PerformSelectorOnMainThread("addObject:", element, true);
  EXPECT_EQ(array.Description(), "(element)");
  // A null wrapper is refused before anything is sent, which is why the count is still 1
  // afterwards.
  EXPECT_THROW(array.PerformSelectorOnMainThread("addObject:", nullptr, true), NilObjectException);
  EXPECT_EQ((objc::send<unsigned long, "count">(array.Id())), 1u);

  // The copy arrives with a reference that the caller owns. Passing true adopts it, and the count
  // of 1 shows that no retain is left over.
  NSObject copy(array.Copy_(), true);
  EXPECT_NE(copy.Id(), array.Id());
  EXPECT_EQ(retainCount(copy.Id()), 1u);
  EXPECT_EQ(NSObject::Allocate("NoSuchClassAnywhere"), nullptr);
  EXPECT_EQ(NSObject::Allocate(static_cast<Class>(nullptr)), nullptr);
}

TEST(NSObject, ItsValueIsTheWrapperItselfAlsoThroughTheInterface) {
  ::id object = newObject("NSObject");
  auto wrapper = std::make_shared<NSObject>(object, true);
  // The call goes through a reference to the interface, to show that it reaches the wrapper's own
  // answer.
  const Cocoa::objHasVariantValue& valued = *wrapper;
  const Variant value = valued.VariantValue();
  EXPECT_EQ(value.Type(), Variant::TypeObject);
  EXPECT_EQ(value.As<NSObject>(), wrapper);

  // This wrapper lives on the stack and wraps nil, with no shared_ptr that a Variant could hold,
  // so its value is null.
  NSObject unshared(nullptr, false);
  EXPECT_TRUE(unshared.VariantValue().IsNull());
}

}  // namespace

namespace {

TEST(NSObject, TheRootsValueIsTheWrapperItself) {
  objc::AutoreleasePool pool;
  ::id object = native_test::newObject("NSObject");
  auto wrapper = std::make_shared<Cocoa::NSObject>(object, true);
  const Variant value = wrapper->VariantValue();
  EXPECT_EQ(value.Type(), Variant::TypeObject);
  EXPECT_EQ(value.As<Cocoa::NSObject>(), wrapper);
  EXPECT_EQ(wrapper->Retain(), wrapper);
  // Pairs with the Retain above, leaving the destructor just the reference adopted at
  // construction.
  wrapper->Release();
  Cocoa::NSObject unheld(nullptr, false);
  EXPECT_TRUE(unheld.VariantValue().IsNull());
}

}  // namespace
