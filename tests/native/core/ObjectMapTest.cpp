/*
 * Checks that the map from native objects to wrappers holds them weakly: a wrapper is found while
 * someone else owns it and no longer once that owner lets go.
 */
#include "native/core/ObjectMap.h"

#include "native/core/NSObject.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

using Map = Cocoa::ObjectMap<Cocoa::NSObject>;

TEST(ObjectMap, FindsOnlyLivingWrappersAndKeepsNoneAlive) {
  ::id native = native_test::newObject("NSObject");
  auto wrapper = std::make_shared<Cocoa::NSObject>(native, true);
  Map::Add(native, wrapper);
  EXPECT_EQ(Map::Find(native), wrapper);
  EXPECT_EQ(Map::Find(nullptr), nullptr);
  std::weak_ptr<Cocoa::NSObject> watch = wrapper;
  // This is the only strong owner, so the reset destroys the wrapper.
  wrapper.reset();
  EXPECT_TRUE(watch.expired()) << "the map holds no strong reference";
  EXPECT_EQ(Map::Find(native), nullptr);
  Map::Remove(native);
}

}  // namespace
