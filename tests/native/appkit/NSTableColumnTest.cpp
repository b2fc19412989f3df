/*
 * Sets values through the table column wrapper and reads them back by raw Objective-C messages or
 * the wrapper's own getter. Retain counts of 1 show that a wrapper holds the single reference to
 * its native object. A subclass registered at run time stands for a column that has no header
 * cell.
 */
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSTableColumn.h"
#include "native/appkit/NSTableHeaderView.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cocoa::NSTableColumn;

unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }
std::string headerText(const NSTableColumn& column) {
  return objc::text(objc::send<::id, "stringValue">(objc::send<::id, "headerCell">(column.Id())));
}

::id noHeader(::id, SEL) { return nullptr; }

// Header cells take their font from the application's defaults.
class NSTableColumnTest : public testing::Test {
 protected:
  NSTableColumnTest() { Cocoa::NSApplication::App(); }
};

TEST_F(NSTableColumnTest, MadeWithItsIdentifierAndOwned) {
  for (const std::string identifier : {"title", ""}) {
    NSTableColumn column(identifier);
    ASSERT_NE(column.Id(), nullptr);
    ::id native = objc::send<::id, "identifier">(column.Id());
    EXPECT_EQ(objc::text(native), identifier);
    EXPECT_EQ(retainCount(column.Id()), 1U);
  }
  Cocoa::NSTableHeaderView header;
  ASSERT_NE(header.Id(), nullptr);
  BOOL isHeader = objc::send<BOOL, "isKindOfClass:">(header.Id(), objc::cls<"NSTableHeaderView">());
  EXPECT_TRUE(isHeader);
  EXPECT_EQ(retainCount(header.Id()), 1U);
}

TEST_F(NSTableColumnTest, TitleGoesToTheHeaderCell) {
  NSTableColumn column("feed");
  column.Title("Feed name");
  EXPECT_EQ(headerText(column), "Feed name");
  column.Title("");
  EXPECT_EQ(headerText(column), "");

  // The class is held in a static because a name can be registered once per process; a repeated
  // run of this test reuses it.
  static Class headless = objc::ClassBuilder("GRTestHeadlessColumn", "NSTableColumn")
                              .method("headerCell", objc::implementation(noHeader), "@16@0:8")
                              .registerClass();
  NSTableColumn bare(objc::send<::id, "initWithIdentifier:">(objc::send<::id, "alloc">(headless), objc::string("x")),
                     true);
  EXPECT_NO_THROW(bare.Title("ignored"));
}

TEST_F(NSTableColumnTest, WidthIsKeptAtSinglePrecision) {
  NSTableColumn column("w");
  struct Case {
    double set;
    double read;
  };
  // The width passes through a float: 100.1 has no exact float and comes back as
  // 100.0999984741211, while 120.5 is exact in binary and returns unchanged.
  for (const Case& c : {Case{100.1, 100.0999984741211}, Case{120.5, 120.5}}) {
    column.Width(c.set);
    EXPECT_DOUBLE_EQ(column.Width(), c.read) << c.set;
  }
}

}  // namespace
