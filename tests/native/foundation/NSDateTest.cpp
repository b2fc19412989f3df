#include "native/foundation/NSDate.h"

#include "native/foundation/NSObjectFromVariant.h"
#include "platform/framework/Exceptions.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using Cocoa::NSDate;

class NSDateInBerlin : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
};

TEST_F(NSDateInBerlin, FrameworkDatesCrossAsTheirMoment) {
  objc::AutoreleasePool pool;
  struct Case {
    const char* what;
    std::shared_ptr<Date> date;
    double since1970;
    double offset;
  };
  const Case cases[] = {
      {"summer, local", std::make_shared<Date>(2024, 7, 1, 12, 0, 0), 1719828000, 2},
      {"winter, local", std::make_shared<Date>(2024, 1, 15, 8, 30, 0), 1705303800, 1},
      {"in another offset", std::make_shared<Date>(2024, 7, 1, 5, 0, 0, -5.0), 1719828000, 2},
      {"before 1970", std::make_shared<Date>(1969, 12, 31, 23, 0, 0, 0.0), -3600, 1},
  };
  for (const Case& c : cases) {
    NSDate date(c.date);
    EXPECT_EQ(date.TimeIntervalSince1970(), c.since1970) << c.what;
    const auto back = date.VariantValue().DateValue();
    ASSERT_NE(back, nullptr) << c.what;
    EXPECT_EQ(back->Compare(*c.date), 0) << c.what;
    EXPECT_EQ(back->GMTOffset(), c.offset) << c.what;
  }
  const auto viaFactory = std::dynamic_pointer_cast<NSDate>(Cocoa::NSObjectFromVariant(Variant(cases[0].date)));
  ASSERT_NE(viaFactory, nullptr);
  EXPECT_EQ(viaFactory->TimeIntervalSince1970(), 1719828000);
  EXPECT_EQ(NSDate::CreateWithTimeIntervalSince1970(0)->DateValue()->SQLDateTime(), "1970-01-01 01:00:00");
  EXPECT_THROW(NSDate(std::shared_ptr<Date>()), NilObjectException);
}

TEST_F(NSDateInBerlin, ANewDateIsNow) {
  objc::AutoreleasePool pool;
  const double now = static_cast<double>(std::time(nullptr));
  EXPECT_NEAR(NSDate().TimeIntervalSince1970(), now, 2);
}

}  // namespace
