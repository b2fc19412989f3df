// The answers the sweep of the graphics, text, services and system wrappers checks beyond "no
// fault": the members it found crashing, given the edge inputs that crashed them.
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSPasteboard.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSString.h"
#include "native/graphics/CGBitmapContext.h"
#include "native/graphics/CGColorSpace.h"
#include "native/services/NSSpeechSynthesizer.h"
#include "native/services/NSURL.h"
#include "native/system/NSHost.h"
#include "native/text/NSTextBlock.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextView.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/support/Daemons.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(SweepAnswers, AnArcOfNoNumbersAddsNothing) {
  CoreGraphics::CGBitmapContext bitmap(8, 8, CoreGraphics::CGColorSpace::DeviceRGB(), 0, 8,
                                       kCGImageAlphaPremultipliedFirst);
  bitmap.AddArc(4, 4, 2, 0, nan, 0);
  bitmap.AddArc(4, 4, nan, 0, 1, 1);
  bitmap.AddArcToPoint(nan, 1, 2, 2, 1);
  EXPECT_TRUE(bitmap.IsPathEmpty());
  bitmap.AddArc(4, 4, 2, 0, 1, 0);
  EXPECT_FALSE(bitmap.IsPathEmpty());
}

TEST(SweepAnswers, AnEdgeOutsideTheFourIsNoEdgeOfATextBlock) {
  Cocoa::NSTextBlock block;
  block.Width(0, 0, 2, 6.0);
  for (const std::int64_t edge : {std::int64_t{-1}, std::int64_t{4}, std::int64_t{1} << 32}) {
    SCOPED_TRACE(edge);
    block.Width(0, 0, edge, 9.0);
    EXPECT_EQ(block.Width(0, edge), 0.0);
    EXPECT_EQ(block.BorderColor(edge), nullptr);
  }
  EXPECT_EQ(block.Width(0, 2), 6.0);
}

TEST(SweepAnswers, AHostNeverEqualsAHostOfNoReference) {
  auto host = Cocoa::NSHost::GetByAddress("127.0.0.1");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->Operator_Compare(std::make_shared<Cocoa::NSHost>(nullptr, false)), 1);
  EXPECT_EQ(host->Operator_Compare(Cocoa::NSHost::GetByAddress("127.0.0.1")), 0);
}

TEST(SweepAnswers, ASynthesizerGivesPhonemesBeforeItHasSpoken) {
  auto speech = Cocoa::NSSpeechSynthesizer::Create();
  EXPECT_FALSE(speech->PhonemesFromText("hello").empty());
}

TEST(SweepAnswers, ASynthesizerWrapperOfAnotherObjectEndsQuietly) {
  Cocoa::NSString text("abc");
  EXPECT_NO_THROW(Cocoa::NSSpeechSynthesizer(text.Id(), false));
}

// The text view and the container stay tied at both ends, also once the pool has drained.
TEST(SweepAnswers, AContainerGivenATextViewIsTheViewsContainer) {
  Cocoa::NSApplication::App();
  auto view = std::make_shared<Cocoa::NSTextView>(std::make_shared<TextArea>());
  auto container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{100, 100});
  {
    objc::AutoreleasePool pool;
    container->TextView(view);
  }
  ASSERT_NE(view->TextContainer(), nullptr);
  EXPECT_EQ(view->TextContainer()->Id(), container->Id());
  ASSERT_NE(container->TextView(), nullptr);
  EXPECT_EQ(container->TextView()->Id(), view->Id());
}

// What the platform raises for an object that is no pasteboard, or contents it cannot take,
// reaches the caller as the framework's exception.
TEST(SweepAnswers, WhatIsNoPasteboardOrNoContentsRaisesToTheCaller) {
  Cocoa::RegisterFoundationWrappers();
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  objc::AutoreleasePool pool;
  auto text = std::make_shared<Cocoa::NSString>("abc");
  EXPECT_THROW(Cocoa::NSURL::CreateFromPasteboard(text), InvalidArgumentException);
  EXPECT_THROW(Cocoa::NSURL("http://example.com/").WriteToPasteboard(text), InvalidArgumentException);
  auto board = Cocoa::NSPasteboard::GetPasteboard(std::string("GullrakeSweepAnswers"));
  EXPECT_THROW(board->SetPropertyList(nullptr, "public.text"), RuntimeException);
}

}  // namespace
