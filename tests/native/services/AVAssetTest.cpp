/*
 * Reads small generated media files through AVAsset and compares duration, tracks and metadata
 * with what was written into them. The fixture supplies a folder and an autorelease pool; each
 * file test writes its file, opens it through assetOf and stops if that gives null. Further tests
 * cover input that must not yield an asset, wrappers around nil, and the conversion of CMTime to
 * seconds.
 */
#include "native/services/AVAsset.h"

#include "native/core/CMTime.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSString.h"
#include "native/services/AVAssetTrack.h"
#include "native/services/AVMetadataItem.h"
#include "native/services/NSURL.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/native/services/MediaFiles.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>

namespace {

using Cocoa::AVAsset;
using Cocoa::CMTime;

// Wraps the path as a FolderItem, then as a file URL, then as an asset. The result is null for a
// missing or unreadable file, so callers check it before use.
std::shared_ptr<AVAsset> assetOf(const std::filesystem::path& file) {
  return AVAsset::AssetWithURL(Cocoa::NSURL::CreateWithFile(std::make_shared<FolderItem>(file)));
}

// Each common item's text by its common key.
std::map<std::string, std::string> commonTexts(const std::vector<std::shared_ptr<Cocoa::AVMetadataItem>>& items) {
  // A key that occurs twice keeps its last text. The key space check doesn't stop the loop,
  // because gtest's fatal assertions can't be used in a function that returns a value.
  std::map<std::string, std::string> texts;
  for (const auto& item : items) {
    EXPECT_EQ(item->KeySpace(), "comn");
    texts[item->CommonKey()] = item->StringValue();
  }
  return texts;
}

// The pool is declared first and so destroyed last, after the folder path and after the locals of
// the test body.
class MediaAsset : public ::testing::Test {
 protected:
  objc::AutoreleasePool pool_;
  std::filesystem::path folder_ = testing_support::Sandbox::current().makeFolder("media");
};

TEST_F(MediaAsset, AWavFileGivesItsDurationTrackAndInfoTags) {
  const auto file = folder_ / "tone.wav";
  // 22050 samples at 11025 per second last 2 seconds, which the duration below gives as 2000000 /
  // 1000000.
  media_test::writeWav(file, 11025, 22050, {{"INAM", "Morning Feed"}, {"IART", "Kestly"}});
  auto asset = assetOf(file);
  ASSERT_NE(asset, nullptr);
  const CMTime duration = asset->Duration();
  EXPECT_EQ(duration.value, 2000000);
  EXPECT_EQ(duration.timescale, 1000000);
  EXPECT_EQ(duration.flags, 1u);
  EXPECT_DOUBLE_EQ(asset->DurationInSeconds(), 2.0);
  EXPECT_EQ(commonTexts(asset->CommonMetadata()),
            (std::map<std::string, std::string>{{"artist", "Kestly"}, {"title", "Morning Feed"}}));
  EXPECT_FALSE(asset->HasProtectedContent());
  EXPECT_EQ(asset->Lyrics(), nullptr);
  EXPECT_EQ(asset->PreferredRate(), 1.0);
  EXPECT_EQ(asset->PreferredVolume(), 1.0);

  auto tracks = asset->Tracks();
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0]->MediaType()->StringValue(), "soun");
  EXPECT_TRUE(tracks[0]->Enabled());
  EXPECT_EQ(tracks[0]->PreferredVolume(), 1.0);
  EXPECT_EQ(tracks[0]->LanguageCode(), nullptr);
  EXPECT_TRUE(tracks[0]->AvailableTrackAssociationTypes().empty());
  auto owner = tracks[0]->Asset();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->Operator_Compare(asset.get()), 0);
  // Asset() makes a new wrapper on each call, so identity is tested with Operator_Compare and not
  // by pointer. Holding owner keeps its address from being reused, which makes this comparison
  // meaningful.
  EXPECT_NE(owner.get(), tracks[0]->Asset().get());
}

TEST_F(MediaAsset, TheContainersOwnFormatListsEveryTagUnderItsOwnKey) {
  const auto file = folder_ / "tags.wav";
  media_test::writeWav(file, 8000, 800, {{"INAM", "T"}, {"ICMT", "About"}, {"IGNR", "News"}});
  auto asset = assetOf(file);
  ASSERT_NE(asset, nullptr);
  auto formats = asset->AvailableMetadataFormats();
  ASSERT_EQ(formats.size(), 1u);
  std::map<std::string, std::string> byKey;
  for (const auto& item : asset->MetadataForFormat(formats[0])) {
    EXPECT_EQ(item->KeySpace(), formats[0]->StringValue());
    // The key is handed out under a more general type, so it has to be cast before its text can be
    // read.
    auto key = std::dynamic_pointer_cast<Cocoa::NSString>(item->Key());
    ASSERT_NE(key, nullptr);
    byKey[key->StringValue()] = item->StringValue();
  }
  EXPECT_EQ(byKey, (std::map<std::string, std::string>{{"comment", "About"}, {"genre", "News"}, {"title", "T"}}));
  // The same tags look different here: "comment" turns into "description", and "genre" is absent
  // from the common items.
  EXPECT_EQ(commonTexts(asset->CommonMetadata()),
            (std::map<std::string, std::string>{{"description", "About"}, {"title", "T"}}));
  EXPECT_TRUE(asset->MetadataForFormat(nullptr).empty());
  EXPECT_TRUE(asset->MetadataForFormat(std::make_shared<Cocoa::NSString>("org.example.none")).empty());
}

TEST_F(MediaAsset, AnAttachedCoverIsTheArtworkAndNotATrack) {
  const auto file = folder_ / "cover.mp3";
  // Unequal sides make a swap of width and height show up below.
  const std::string cover = media_test::pngBytes(3, 2);
  media_test::writeMp3(file, {{"TIT2", "Episode 4"}, {"TALB", "Gullrake Weekly"}, {"TPE1", "Kestly"}}, cover);
  auto asset = assetOf(file);
  ASSERT_NE(asset, nullptr);
  ASSERT_EQ(asset->Tracks().size(), 1u);
  EXPECT_EQ(asset->Tracks()[0]->MediaType()->StringValue(), "soun");
  EXPECT_GT(asset->DurationInSeconds(), 0.0);
  std::shared_ptr<Cocoa::AVMetadataItem> artwork;
  for (const auto& item : asset->CommonMetadata())
    if (item->CommonKey() == "artwork") artwork = item;
  ASSERT_NE(artwork, nullptr);
  ASSERT_NE(artwork->DataValue(), nullptr);
  // The embedded PNG must come back byte for byte, while its text value is empty.
  EXPECT_EQ(artwork->DataValue()->StringValue(), cover);
  EXPECT_EQ(artwork->StringValue(), "");
  auto picture = artwork->PictureValue();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  auto texts = commonTexts(asset->CommonMetadata());
  // Indexing a missing key yields an empty string, so an absent tag shows as a plain mismatch.
  EXPECT_EQ(texts["albumName"], "Gullrake Weekly");
  EXPECT_EQ(texts["title"], "Episode 4");
  EXPECT_EQ(texts["artist"], "Kestly");
}

TEST_F(MediaAsset, OnlyReadableLocalFilesBecomeAssets) {
  const auto notMedia = folder_ / "notes.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // assetOf opens the file.
  std::ofstream(notMedia) << "plain words, no media";
  EXPECT_EQ(AVAsset::AssetWithURL(nullptr), nullptr);
  EXPECT_EQ(AVAsset::AssetWithURL(std::make_shared<Cocoa::NSURL>(nullptr, false)), nullptr);
  EXPECT_EQ(AVAsset::AssetWithURL(std::make_shared<Cocoa::NSURL>("http://127.0.0.1:9/feed.mp3")), nullptr);
  EXPECT_EQ(assetOf(folder_ / "missing.wav"), nullptr);
  EXPECT_EQ(assetOf(notMedia), nullptr);
}

TEST_F(MediaAsset, AWrapperOfNilAnswersEmptyAndZero) {
  // Every getter must cope with a nil object. Rate and volume are 0 here, against 1 for the real
  // file above, and the zero duration lacks the valid flag, so its seconds are NaN and not 0.
  const AVAsset asset(nullptr, false);
  EXPECT_TRUE(asset.Tracks().empty());
  EXPECT_TRUE(asset.CommonMetadata().empty());
  EXPECT_TRUE(asset.AvailableMetadataFormats().empty());
  EXPECT_EQ(asset.CreationDate(), nullptr);
  EXPECT_EQ(asset.Lyrics(), nullptr);
  const CMTime zero = asset.Duration();
  EXPECT_EQ(zero.value, 0);
  EXPECT_EQ(zero.timescale, 0);
  EXPECT_EQ(zero.flags, 0u);
  EXPECT_EQ(zero.epoch, 0);
  EXPECT_TRUE(std::isnan(asset.DurationInSeconds()));
  EXPECT_EQ(asset.PreferredRate(), 0.0);
  EXPECT_EQ(asset.PreferredVolume(), 0.0);
  EXPECT_FALSE(asset.HasProtectedContent());
  const Cocoa::AVAssetTrack track(nullptr, false);
  EXPECT_EQ(track.Asset(), nullptr);
  EXPECT_EQ(track.MediaType(), nullptr);
  EXPECT_FALSE(track.Enabled());
  EXPECT_EQ(track.PreferredVolume(), 0.0);
  EXPECT_TRUE(track.AvailableTrackAssociationTypes().empty());
}

TEST(MediaTime, SecondsFollowTheValidityAndInfinityFlags) {
  AVAsset::AssetWithURL(nullptr);  // installs the media classes
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Times are value, timescale, flags, epoch. Flag 1 means valid, 4 and 8 positive and negative
  // infinity, 16 indefinite. So 3/2 gives 1.5 when valid but NaN with flags 0, and -90/60 gives
  // -1.5 whatever its epoch of 7.
  const struct {
    CMTime time;
    double seconds;
  } cases[] = {{{3, 2, 1, 0}, 1.5},     {{0, 0, 0, 0}, nan},        {{3, 2, 0, 0}, nan},
               {{0, 1, 1 | 16, 0}, nan}, {{0, 1, 1 | 4, 0}, infinity}, {{0, 1, 1 | 8, 0}, -infinity},
               {{-90, 60, 1, 7}, -1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.time.value) + "/" + std::to_string(c.time.timescale) + " flags " +
                 std::to_string(c.time.flags));
    const double seconds = Cocoa::CMTimeGetSeconds(c.time);
    // NaN is unequal even to itself, so it needs its own test; the infinities compare normally.
    if (std::isnan(c.seconds)) EXPECT_TRUE(std::isnan(seconds));
    else EXPECT_EQ(seconds, c.seconds);
  }
}

}  // namespace
