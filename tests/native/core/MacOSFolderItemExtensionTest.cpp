#include "native/core/MacOSFolderItemExtension.h"

#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MacOSFolderItemExtension, SplitsTheExtensionOffTheName) {
  struct Case {
    const char* name;
    const char* extension;
    const char* withoutExtension;
  };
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
