// libavformat and espeak-ng are opened when media or speech is first used, not at start-up: the
// program that never reads a media file or speaks keeps neither (nor their dozens of libraries)
// in memory.
#include "native/foundation/NSArray.h"
#include "native/services/AVAsset.h"
#include "native/services/NSSpeechSynthesizer.h"
#include "native/services/NSURL.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/services/MediaAsset.h"
#include "platform/services/SpeechSynthesizer.h"
#include "tests/native/services/MediaFiles.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

bool mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/" + library) != std::string::npos) return true;
  return false;
}

// Once used, the libraries stay loaded for the life of the process (and other tests use them): the
// body runs in a process of its own.
TEST(OpenedAtFirstUseInAFreshProcess, MediaAndSpeechLibrariesLoadWhenFirstUsed) {
  if (!testing_support::inAFreshProcess()) return;
  objc::AutoreleasePool pool;
  services::installMediaClasses();
  services::installSpeechSynthesizer();
  const std::filesystem::path file = testing_support::Sandbox::current().makeFolder("media") / "tone.wav";
  media_test::writeWav(file, 11025, 22050, {});
  struct Case {
    const char* library;
    std::function<bool()> use;
  };
  const Case cases[] = {
      {"libavformat.so",
       [&] {
         auto asset = Cocoa::AVAsset::AssetWithURL(Cocoa::NSURL::CreateWithFile(std::make_shared<FolderItem>(file)));
         return asset != nullptr && asset->DurationInSeconds() == 2.0;
       }},
      {"libespeak-ng.so",
       [] {
         auto voices = Cocoa::NSSpeechSynthesizer::AvailableVoices();
         return voices != nullptr && !voices->StringValues().empty();
       }},
  };
  for (const Case& c : cases) EXPECT_FALSE(mapped(c.library)) << c.library << " is loaded before its first use";
  for (const Case& c : cases) {
    EXPECT_TRUE(c.use()) << c.library;
    EXPECT_TRUE(mapped(c.library)) << c.library;
  }
}

}  // namespace
