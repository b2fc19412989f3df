/*
 * Exercises text blocks, tables, lists and attachments through their wrappers. A recording class
 * checks which native message an assigning call sends and in what order its arguments go, while
 * the other tests set values on real objects and read them back. The cases about nil tell apart a
 * wrapper around nil, which answers with zeros, and a null pointer, which some calls accept and
 * others refuse. The recorder's log is shared and is emptied whenever a recording block is made.
 */
#include "native/graphics/NSColor.h"
#include "native/system/NSFileWrapper.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSTextAttachment.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextList.h"
#include "native/text/NSTextTable.h"
#include "native/text/NSTextTableBlock.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/text/TextFixture.h"

#include <string>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSTextBlock;

class NSTextBlockTest : public text_test::TextTest {};

// A stand-in block that records the arguments of the assigning messages, in the order sent.
struct RecordingBlock {
  // Static because the recorded methods are plain functions that have nowhere else to keep state.
  static std::vector<std::string>& log() {
    static std::vector<std::string> sent;
    return sent;
  }
  // The cast drops the decimals, so 40.0 is logged as "40" and not as "40.000000". That suits the
  // whole numbers used here; a fraction would be lost from the log.
  static std::string number(double value) { return std::to_string(static_cast<long>(value)); }
  static void widthForEdge(::id, SEL s, double width, unsigned int type, unsigned int layer, unsigned long edge) {
    log().push_back(std::string(sel_getName(s)) + " " + number(width) + " " + std::to_string(type) + " " +
                    std::to_string(layer) + " " + std::to_string(edge));
  }
  // Serves two selectors of the same shape. For setValue:type:forDimension: the last number is the
  // dimension, not a layer.
  static void width(::id, SEL s, double value, unsigned int type, unsigned int layer) {
    log().push_back(std::string(sel_getName(s)) + " " + number(value) + " " + std::to_string(type) + " " +
                    std::to_string(layer));
  }
  static void contentWidth(::id, SEL s, double value, unsigned int type) {
    log().push_back(std::string(sel_getName(s)) + " " + number(value) + " " + std::to_string(type));
  }
  static NSTextBlock make() {
    static const Class made = objc::ClassBuilder("GullrakeRecordingBlock", "NSObject")
                                  .method("setWidth:type:forLayer:edge:", objc::implementation(widthForEdge), "v@:dIIQ")
                                  .method("setWidth:type:forLayer:", objc::implementation(width), "v@:dII")
                                  .method("setValue:type:forDimension:", objc::implementation(width), "v@:dII")
                                  .method("setContentWidth:type:", objc::implementation(contentWidth), "v@:dI")
                                  .registerClass();
    log().clear();
    return NSTextBlock(objc::send<::id, "new">(made), true);
  }
};

// The wrapper takes the assigned value last and the native message wants it first: Width(1, 2, 3,
// 40.0) is logged as 40 1 2 3. Without an edge, the shorter message without edge: is sent. The
// numbers in a call differ from one another, so swapped arguments would show.
TEST_F(NSTextBlockTest, AssigningFormsSendTheValueFirstAndTheEdgeChoosesTheMessage) {
  auto block = RecordingBlock::make();
  block.Width(1, 2, 3, 40.0);
  block.Width(1, 2, 50.0);
  block.Value(0, 4, 60.0);
  block.ContentWidth(1, 70.0);
  EXPECT_EQ(RecordingBlock::log(),
            (std::vector<std::string>{"setWidth:type:forLayer:edge: 40 1 2 3", "setWidth:type:forLayer: 50 1 2",
                                      "setValue:type:forDimension: 60 0 4", "setContentWidth:type: 70 1"}));
}

TEST_F(NSTextBlockTest, ABlocksSettingsLiveInTheNativeBlock) {
  NSTextBlock block;
  ASSERT_NE(block.Id(), nullptr);
  // The setter takes type, layer, edge and value, but the getter takes only layer and edge. The
  // width written with 0, 1, 2 is therefore read back with 1, 2, and its type is asked for
  // separately.
  block.Width(0, 1, 2, 6.0);
  EXPECT_EQ(block.Width(1, 2), 6.0);
  EXPECT_EQ(block.WidthValueType(1, 2), 0u);
  block.ContentWidth(1, 50.0);
  EXPECT_EQ(block.ContentWidth(), 50.0);
  EXPECT_EQ(block.ContentWidthValueType(), 1u);
  block.Value(0, 0, 120.0);
  EXPECT_EQ(block.Value(0), 120.0);
  block.VerticalAlignment(2);
  EXPECT_EQ(block.VerticalAlignment(), 2u);
  auto red = std::make_shared<Cocoa::NSColor>(Color::FromHex(0xFF0000), 1.0);
  // The setter without an edge has to reach the single edges too, so edge 3 is read back. Passing
  // null afterwards takes the colour away again.
  block.BorderColor(red);
  ASSERT_NE(block.BorderColor(3), nullptr);
  EXPECT_EQ(block.BorderColor(3)->ColorValue(), Color::FromHex(0xFF0000));
  block.BorderColor(nullptr);
  EXPECT_EQ(block.BorderColor(3), nullptr);
  block.BackgroundColor(red);
  EXPECT_NE(block.BackgroundColor(), nullptr);
}

// A wrapper of nil still has to return whole rectangles, so the answer must be zeros and not
// whatever the result's memory held. The container is null in these calls as well.
TEST_F(NSTextBlockTest, GeometryOfABlockOfNilIsZero) {
  NSTextBlock none(nullptr, false);
  const NSRect bounds = none.Bounds(NSRect{{1, 2}, {3, 4}}, NSRect{{0, 0}, {100, 100}}, nullptr, Cocoa::NSRange{0, 1});
  const NSRect rect = none.Rect(Cocoa::NSPoint{5, 5}, NSRect{{0, 0}, {100, 100}}, nullptr, Cocoa::NSRange{0, 1});
  Cocoa::NSTextTable table(nullptr, false);
  const NSRect cell = table.BlockRect(nullptr, Cocoa::NSPoint{5, 5}, NSRect{{0, 0}, {9, 9}}, nullptr, Cocoa::NSRange{});
  for (const NSRect& r : {bounds, rect, cell})
    EXPECT_EQ(r.origin.x + r.origin.y + r.size.width + r.size.height, 0);
  // A real block answers GNUstep's geometry: the content rectangle itself.
  NSTextBlock block;
  // The block is new and has no widths set, so nothing is added around the content and {3, 4}
  // comes back as it went in.
  auto container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{200, 200});
  const NSRect real = block.Bounds(NSRect{{1, 2}, {3, 4}}, NSRect{{0, 0}, {100, 100}}, container, Cocoa::NSRange{0, 1});
  EXPECT_EQ(real.size.width, 3);
  EXPECT_EQ(real.size.height, 4);
}

TEST_F(NSTextBlockTest, TablesAndCellsKeepTheirPlaces) {
  auto table = std::make_shared<Cocoa::NSTextTable>();
  table->NumberOfColumns(3);
  EXPECT_EQ(table->NumberOfColumns(), 3u);
  table->CollapsesBorders(true);
  EXPECT_TRUE(table->CollapsesBorders());
  table->HidesEmptyCells(true);
  EXPECT_TRUE(table->HidesEmptyCells());
  table->LayoutAlgorithm(1);
  EXPECT_EQ(table->LayoutAlgorithm(), 1u);
  // The constructor takes row, row span, column, column span. Four different numbers make an
  // exchange of any two visible.
  Cocoa::NSTextTableBlock cell(table, 1, 2, 3, 4);
  EXPECT_EQ(cell.StartingRow(), 1);
  EXPECT_EQ(cell.RowSpan(), 2);
  EXPECT_EQ(cell.StartingColumn(), 3);
  EXPECT_EQ(cell.ColumnSpan(), 4);
  ASSERT_NE(cell.Table(), nullptr);
  // Table may give another wrapper than the one passed in, so the native objects are compared.
  EXPECT_EQ(cell.Table()->Id(), table->Id());
  EXPECT_EQ(Cocoa::NSTextTableBlock().Table(), nullptr);
}

// The format's "{decimal}" is replaced by the item number, so item 3 gives "3.". The options value
// has its top bit set, which shows that it passes through as an unsigned number without changing
// sign.
TEST_F(NSTextBlockTest, ListsMakeTheirMarkers) {
  Cocoa::NSTextList list("{decimal}.", 0x80000001u);
  EXPECT_EQ(list.Marker(3), "3.");
  EXPECT_EQ(list.MarkerFormat(), "{decimal}.");
  EXPECT_EQ(list.ListOptions(), 0x80000001u);
  list.StartingItemNumber(5);
  EXPECT_EQ(list.StartingItemNumber(), 5);
  auto string = std::make_shared<Cocoa::NSAttributedString>("one");
  // A null list and a wrapper of nil must give the same answer, so callers needn't tell them
  // apart.
  EXPECT_EQ(string->ListIndex(nullptr, 0), string->ListIndex(std::make_shared<Cocoa::NSTextList>(nullptr, false), 0));
}

TEST_F(NSTextBlockTest, AttachmentsHoldTheirFilesAndMakeStrings) {
  // The file wrapper comes from alloc and init and is owned, hence the true at the end. Its data
  // object comes from a class method and isn't owned here.
  auto contents = std::make_shared<Cocoa::NSFileWrapper>(
      objc::send<::id, "initRegularFileWithContents:">(objc::send<::id, "alloc">(objc::cls<"NSFileWrapper">()),
                                                       objc::send<::id, "dataWithBytes:length:">(objc::cls<"NSData">(), "abc", 3UL)),
      true);
  objc::send<void, "setPreferredFilename:">(contents->Id(), objc::string("note.txt"));
  auto attachment = std::make_shared<Cocoa::NSTextAttachment>(contents);
  ASSERT_NE(attachment->Id(), nullptr);
  ASSERT_NE(attachment->FileWrapper(), nullptr);
  EXPECT_EQ(attachment->FileWrapper()->Id(), contents->Id());
  ::id cell = attachment->AttachmentCell();
  // Assigns the cell the attachment already holds. It has to survive being replaced by itself.
  attachment->AttachmentCell(cell);
  EXPECT_EQ(attachment->AttachmentCell(), cell);
  // An attachment stands in text as one special character that carries it as an attribute, so the
  // string has length 1.
  auto string = Cocoa::NSAttributedString::CreateFromAttachment(attachment);
  ASSERT_NE(string, nullptr);
  EXPECT_TRUE(string->ContainsAttachments());
  EXPECT_EQ(string->Length(), 1u);
  // The setter takes null and clears the file, whereas the constructor below refuses a null file
  // wrapper with an exception.
  attachment->FileWrapper(nullptr);
  EXPECT_EQ(attachment->FileWrapper(), nullptr);
  EXPECT_THROW(Cocoa::NSTextAttachment(std::shared_ptr<Cocoa::NSFileWrapper>()), NilObjectException);
}

}  // namespace
