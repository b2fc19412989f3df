#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(RuntimeException, CarriesNumberMessageAndStackAndIsCaughtByKind) {
  try {
    throw KeyNotFoundException("no such key", 42);
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.ErrorNumber(), 42);
    EXPECT_EQ(e.Message(), "no such key");
    EXPECT_STREQ(e.what(), "no such key");
    EXPECT_FALSE(e.Stack().empty());
    EXPECT_NE(dynamic_cast<const KeyNotFoundException*>(&e), nullptr);
    EXPECT_EQ(dynamic_cast<const NilObjectException*>(&e), nullptr);
  }
}

}  // namespace
