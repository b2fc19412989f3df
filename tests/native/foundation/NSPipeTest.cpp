/*
 * Checks that a pipe wrapper hands out separate handles for reading and writing, and that these
 * work after the pipe wrapper is gone. Text is sent through a real pipe, with retain counts
 * compared before and after a wrapper is dropped. The last test checks how the shared wrapper
 * factory treats a pipe and a predicate.
 */
#include "native/foundation/NSPipe.h"

#include "native/core/WrapperFactory.h"
#include "native/foundation/FoundationWrappers.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSPredicate.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

using Cocoa::NSPipe;
using native_test::retainCount;

TEST(NSPipe, HandsOutBothEndsEachWithItsOwnRetain) {
  objc::AutoreleasePool pool;
  auto pipe = NSPipe::NewPipe();
  ASSERT_NE(pipe, nullptr);
  EXPECT_NE(NSPipe::NewPipe()->Id(), pipe->Id());
  auto first = pipe->ReadHandle();
  auto second = pipe->ReadHandle();
  ASSERT_NE(first->Id(), nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Operator_Compare(second.get()), 0);
  // Counts are compared relative to this reading, since the pipe itself and the pool may hold
  // retains as well.
  const unsigned long held = retainCount(first->Id());
  second.reset();
  EXPECT_EQ(retainCount(first->Id()), held - 1);

  auto writer = pipe->WriteHandle();
  EXPECT_NE(writer->Id(), first->Id());
  pipe.reset();
  // The ends are file handles of their own kind, each with its descriptor.
  EXPECT_NE(writer->FileDescriptor(), first->FileDescriptor());
  writer->Write(std::make_shared<Cocoa::NSData>(std::string("through")));
  // The writing end has to be closed before the read, because a read to the end of a pipe finishes
  // only when no writer is left.
  writer->Close();
  EXPECT_EQ(first->ReadAll()->StringValue(), "through");
}

TEST(NSPipe, AWrapperOfNilGivesHandlesOfNil) {
  objc::AutoreleasePool pool;
  NSPipe none(nullptr, false);
  const auto reader = none.ReadHandle();
  // The handle wrapper itself exists even without a pipe; it is the native object inside that is
  // nil.
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->Id(), nullptr);
  ASSERT_NE(none.WriteHandle(), nullptr);
  EXPECT_EQ(none.WriteHandle()->Id(), nullptr);
}

TEST(NSPipe, TheFactoryWrapsPipesButNotPredicates) {
  objc::AutoreleasePool pool;
  Cocoa::RegisterFoundationWrappers();
  const auto pipe = NSPipe::NewPipe();
  EXPECT_NE(std::dynamic_pointer_cast<NSPipe>(Cocoa::NSObjectFromNSPtr(pipe->Id(), false, false)), nullptr);
  ::id predicate = objc::send<::id, "predicateWithFormat:">(objc::cls<"NSPredicate">(), objc::string("SELF == 1"));
  const auto wrapped = Cocoa::NSObjectFromNSPtr(predicate, false, false);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<Cocoa::NSPredicate>(wrapped), nullptr);
}

}  // namespace
