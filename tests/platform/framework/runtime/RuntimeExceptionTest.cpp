#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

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

// An error held for later (as the updater's last error is) keeps its kind, number and message.
TEST(RuntimeException, ACloneIsOfTheSameKindAndNamesIt) {
  struct Case {
    std::shared_ptr<RuntimeException> error;
    const char* name;
  };
  const Case cases[] = {{std::make_shared<RuntimeException>("plain", 1), "RuntimeException"},
                        {std::make_shared<NetworkException>("offline", -1009), "NetworkException"},
                        {std::make_shared<NilObjectException>("nil", 2), "NilObjectException"},
                        {std::make_shared<XmlException>("bad", 7, 3), "XmlException"}};
  for (const Case& c : cases) {
    const RuntimeException& original = *c.error;
    const auto copy = original.Clone();
    EXPECT_EQ(typeid(*copy), typeid(original)) << c.name;
    EXPECT_EQ(copy->TypeName(), c.name);
    EXPECT_EQ(copy->Message(), original.Message()) << c.name;
    EXPECT_EQ(copy->ErrorNumber(), original.ErrorNumber()) << c.name;
  }
}

}  // namespace
