/*
 * Checks what the metadata item wrapper makes of a native item: its picture, its typed value and
 * its answers for nil. A class built at run time plays the native item, and its two methods return
 * whatever two file-level variables hold. A test sets a variable first and then wraps a fresh
 * item, while the fixture clears both variables before each test.
 */
#include "native/services/AVMetadataItem.h"

#include "native/foundation/NSData.h"
#include "native/foundation/NSNumber.h"
#include "native/services/AVAsset.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/services/MediaFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Cocoa::AVMetadataItem;

// A native item whose data and value are what the test sets.
id itemData = nullptr;
// The methods below are plain functions without instance state, so all fake items share these two
// variables. They retain nothing; the objects put here live in the autorelease pool of the
// fixture.
id itemValue = nullptr;

id dataValue(id, SEL) { return itemData; }
id value(id, SEL) { return itemValue; }

// A class name can be registered only once per process, so the static keeps the class for later
// calls. In "@@:" the first @ is the returned object, followed by self and the selector.
Class fakeItemClass() {
  static Class made = [] {
    objc::ClassBuilder builder("GRTestMetadataItem", "NSObject");
    builder.method("dataValue", objc::implementation(dataValue), "@@:");
    builder.method("value", objc::implementation(value), "@@:");
    return builder.registerClass();
  }();
  return made;
}

class MetadataItem : public ::testing::Test {
 protected:
  void SetUp() override {
    Cocoa::AVAsset::AssetWithURL(nullptr);  // installs the media classes and their wrappers
    itemData = nullptr;
    itemValue = nullptr;
  }
  std::shared_ptr<AVMetadataItem> fake() const {
    return std::make_shared<AVMetadataItem>(objc::send<id, "new">(fakeItemClass()), true);
  }
  // dataWithBytes:length: copies the bytes and returns an autoreleased object, which needs pool_.
  // An empty string gives data of length 0 rather than nil, so "empty data" and "no data" are
  // different cases.
  static id data(const std::string& bytes) {
    return objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(bytes.data()),
                                                   static_cast<unsigned long>(bytes.size()));
  }
  static std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
  }

  objc::AutoreleasePool pool_;
};

TEST_F(MetadataItem, ThePictureComesFromRawBytesOrAPropertyListsDataEntryOnly) {
  const std::string png = media_test::pngBytes(4, 5);
  const std::string encoded = EncodeBase64(png, 0);
  const struct {
    const char* name;
    std::optional<std::string> bytes;
    bool picture;
  } cases[] = {
      {"no data", std::nullopt, false},
      {"empty data", std::string(), false},
      {"PNG bytes", png, true},
      {"dictionary with data", plist("<dict><key>data</key><data>" + encoded + "</data></dict>"), true},
      {"dictionary with Data", plist("<dict><key>Data</key><data>" + encoded + "</data></dict>"), false},
      {"array root", plist("<array><data>" + encoded + "</data></array>"), false},
      {"data entry that is no picture", plist("<dict><key>data</key><data>AAECAw==</data></dict>"), false},
      {"bytes that are no picture", std::string("GIF-not-really"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    itemData = c.bytes ? data(*c.bytes) : nullptr;
    auto item = fake();
    auto picture = item->PictureValue();
    // Must end the test on a mismatch, since the lines below dereference the picture.
    ASSERT_EQ(picture != nullptr, c.picture);
    if (!c.picture) continue;
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->Height(), 5);
    // The first picture is still held here, so a different address proves that a second call makes
    // a new object instead of handing out a cached one.
    auto again = item->PictureValue();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), picture.get());
  }
}

TEST_F(MetadataItem, TheValueComesInTheWrapperOfItsClass) {
  itemValue = objc::send<id, "numberWithInt:">(objc::cls<"NSNumber">(), 7);
  auto number = std::dynamic_pointer_cast<Cocoa::NSNumber>(fake()->Value());
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->Id(), itemValue);
  // The fake item class doubles as a value class that has no wrapper of its own, so the result
  // must be the plain wrapper. typeid checks the exact class, where a dynamic cast would also
  // accept a subclass.
  itemValue = objc::send<id, "autorelease">(objc::send<id, "new">(fakeItemClass()));
  auto plain = fake()->Value();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(typeid(*plain), typeid(Cocoa::NSObject));
}

// A message to nil yields nil or zero. Texts must then come back as empty strings and objects as
// null, and a CMTime with flags of 0 lacks its valid bit.
TEST_F(MetadataItem, AnItemOfNilAnswersEmptyTextsNothingAndZeroTimes) {
  const AVMetadataItem item(nullptr, false);
  EXPECT_EQ(item.CommonKey(), "");
  EXPECT_EQ(item.KeySpace(), "");
  EXPECT_EQ(item.StringValue(), "");
  EXPECT_EQ(item.DataValue(), nullptr);
  EXPECT_EQ(item.DateValue(), nullptr);
  EXPECT_EQ(item.NumberValue(), nullptr);
  EXPECT_EQ(item.Locale(), nullptr);
  EXPECT_EQ(item.ExtraAttributes(), nullptr);
  EXPECT_EQ(item.Key(), nullptr);
  EXPECT_EQ(item.Value(), nullptr);
  EXPECT_EQ(item.PictureValue(), nullptr);
  for (const Cocoa::CMTime time : {item.Duration(), item.Time()}) {
    EXPECT_EQ(time.value, 0);
    EXPECT_EQ(time.timescale, 0);
    EXPECT_EQ(time.flags, 0u);
    EXPECT_EQ(time.epoch, 0);
  }
}

}  // namespace
