/*
 * Checks how a file name is split into extension and remainder, and that revealing an item opens
 * the folder that holds it. The split is driven by a table of names, each given to both methods.
 * The reveal test puts a shell script in place of the opener, lets it record its arguments in a
 * file, and waits for that file.
 */
#include "native/core/MacOSFolderItemExtension.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Message.h"
#include "tests/platform/framework/FileFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

TEST(MacOSFolderItemExtension, SplitsTheExtensionOffTheName) {
  struct Case {
    const char* name;
    const char* extension;
    const char* withoutExtension;
  };
  // The split is at the last dot, so "archive.tar.gz" gives "gz" and "archive.tar". A leading dot,
  // a trailing dot or a space after the last dot means no extension, and then the whole name comes
  // back unchanged.
  const Case cases[] = {
      {"Feed.xml", "xml", "Feed"},
      {"archive.tar.gz", "gz", "archive.tar"},
      {"a.b.c", "c", "a.b"},
      {".profile", "", ".profile"},
      {".hidden.txt", "txt", ".hidden"},
      {"ends in a dot.", "", "ends in a dot."},
      {"Notes 2.final copy", "", "Notes 2.final copy"},
      {"Version 1.2 beta", "", "Version 1.2 beta"},
      {"README", "", "README"},
      {"Éte.été", "été", "Éte"},
  };
  for (const Case& c : cases) {
    auto item = std::make_shared<FolderItem>(std::string("/tmp/") + c.name);
    EXPECT_EQ(MacOSFolderItemExtension::Extension(item), c.extension) << c.name;
    EXPECT_EQ(MacOSFolderItemExtension::NameNoExtension(item), c.withoutExtension) << c.name;
  }
  EXPECT_THROW(MacOSFolderItemExtension::Extension(nullptr), NilObjectException);
  EXPECT_THROW(MacOSFolderItemExtension::NameNoExtension(nullptr), NilObjectException);
}

}  // namespace

namespace {

class RevealInFinderTest : public FileFixture {};

// Without a file manager on the session bus the item's folder is opened with the default application.
TEST_F(RevealInFinderTest, OpensTheItemsFolderAndNothingForNil) {
  const std::filesystem::path record = root / "opened";
  // The script writes to "partial" and renames it when finished. A rename within one directory is
  // atomic, so the loop below cannot find a half-written record.
  put("opener", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + (root / "partial").string() + "\" && mv \"" +
                    (root / "partial").string() + "\" \"" + record.string() + "\"\n");
  std::filesystem::permissions(root / "opener", std::filesystem::perms(0755));
  setenv("GULLRAKE_OPENER", (root / "opener").c_str(), 1);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());

  MacOSFolderItemExtension::RevealInFinder(nullptr);
  std::filesystem::create_directory(root / "feeds");
  put("feeds/Feed.xml", "<rss/>");
  MacOSFolderItemExtension::RevealInFinder(folder->Child("feeds")->Child("Feed.xml"));
  // The opener runs on its own: its record appears whole once it is done.
  const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < ceiling)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The script ends each argument with a newline, so this one line means a single argument: the
  // folder, not Feed.xml.
  EXPECT_EQ(contentsOf(record), (root / "feeds").string() + "\n");
}

}  // namespace
