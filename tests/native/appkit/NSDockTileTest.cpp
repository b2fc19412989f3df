/*
 * Checks the dock tile wrapper over nil and over a new native tile, then checks how several AppKit
 * wrappers share one native object with its creator. Ownership is judged by retain counts: a
 * wrapper built with false as its second argument adds a retain of its own and gives it back when
 * it is destroyed.
 */
#include "native/appkit/NSDockTile.h"

#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSButtonCell.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSDocument.h"
#include "native/appkit/NSDrawer.h"
#include "native/core/WrapperFactory.h"
#include "tests/native/core/Retains.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Cocoa::NSDockTile;

TEST(NSDockTileTest, AWrapperOfNilAnswersNeutralValues) {
  NSDockTile none(nullptr, false);
  // The setters run first, so the reads below also show that the wrapper keeps nothing itself: the
  // badge comes back empty, not as 3 or 7.
  none.BadgeLabel("3");
  none.BadgeValue(7);
  none.ContentView(nullptr);
  none.ShowsApplicationBadge(true);
  none.Display();
  EXPECT_EQ(none.BadgeLabel(), "");
  EXPECT_EQ(none.BadgeValue(), 0);
  EXPECT_EQ(none.ContentView(), nullptr);
  EXPECT_EQ(none.Owner(), nullptr);
  EXPECT_FALSE(none.ShowsApplicationBadge());
  EXPECT_EQ(none.Size().width, 0);
  EXPECT_EQ(none.Size().height, 0);
}

TEST(NSDockTileTest, ANewTileKeepsItsBadgeAndView) {
  NSDockTile tile;
  ASSERT_NE(tile.Id(), nullptr);
  EXPECT_EQ(native_test::retainCount(tile.Id()), 1u);
  // The number is stored as label text, so 0 shows as "0" and does not clear the badge.
  for (std::int64_t value : {7, 0, -3}) {
    tile.BadgeValue(value);
    EXPECT_EQ(tile.BadgeLabel(), std::to_string(value));
  }
  // Reading the number takes the leading number of the label and cuts it toward zero: -2.7 gives
  // -2, where rounding down would give -3. Text behind the number is ignored, and 1e300, far
  // beyond 64 bits, gives 0.
  const struct {
    const char* text;
    std::int64_t value;
  } reads[] = {{"", 0}, {"2.7", 2}, {"-2.7", -2}, {"12 new", 12}, {"1e300", 0}};
  for (const auto& read : reads) {
    tile.BadgeLabel(read.text);
    EXPECT_EQ(tile.BadgeValue(), read.value) << read.text;
  }
  ::id view = native_test::newObject("NSView");
  tile.ContentView(view);
  EXPECT_EQ(tile.ContentView(), view);
  tile.ContentView(nullptr);
  EXPECT_EQ(tile.ContentView(), nullptr);
  native_test::release(view);
  tile.ShowsApplicationBadge(false);
  EXPECT_FALSE(tile.ShowsApplicationBadge());
  tile.ShowsApplicationBadge(true);
  EXPECT_TRUE(tile.ShowsApplicationBadge());
  EXPECT_GT(tile.Size().width, 0);
  EXPECT_EQ(tile.Owner(), nullptr);
  EXPECT_NO_THROW(tile.Display());
}

TEST(NSDockTileTest, CellDocumentAndDrawerWrappersAreRootWrappers) {
  gui_testing::app();
  Cocoa::RegisterAppKitWrappers();
  ::id buttonCell = native_test::newObject("NSButtonCell");
  ::id drawer = native_test::newObject("NSDrawer");
  ::id document = native_test::newObject("NSDocument");
  {
    auto cell = std::make_shared<Cocoa::NSButtonCell>(buttonCell, false);
    Cocoa::NSObject plain(buttonCell, false);
    // One retain from newObject and one from each of the two wrappers make 3.
    EXPECT_EQ(native_test::retainCount(buttonCell), 3u);
    EXPECT_EQ(cell->Operator_Compare(&plain), 0);
    EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSActionCell>(cell), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSCell>(cell), nullptr);
    auto fromFactory = Cocoa::NSObjectFromNSPtr(buttonCell, false, true);
    EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSCell>(fromFactory), nullptr);
    // The factory answers with a general cell wrapper even though the native object is a button
    // cell, so a cast down to NSButtonCell gives null.
    EXPECT_EQ(std::dynamic_pointer_cast<Cocoa::NSButtonCell>(fromFactory), nullptr);
    std::shared_ptr<Cocoa::NSResponder> responder = std::make_shared<Cocoa::NSDrawer>(drawer, false);
    EXPECT_EQ(responder->Operator_Convert(), drawer);
    Cocoa::NSDocument wrapped(document, false);
    EXPECT_EQ(native_test::retainCount(document), 2u);
  }
  // The wrappers died with the block above, so only the retain from newObject is left to give
  // back.
  for (::id object : {buttonCell, drawer, document}) {
    EXPECT_EQ(native_test::retainCount(object), 1u);
    native_test::release(object);
  }
}

}  // namespace
