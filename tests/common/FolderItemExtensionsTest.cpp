#include "common/FolderItemExtensions.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(FolderItemExtensions, ItemsListsVisibleChildren) {
  auto folder = std::make_shared<FolderItem>(testing_support::Sandbox::current().makeFolder("History"));
  for (const char* name : {"b.plist", ".hidden", "a.plist"}) std::ofstream(folder->Path() / name) << "x";
  std::vector<std::string> names;
  for (const auto& item : FolderItemExtensions::Items(folder)) names.push_back(item->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a.plist", "b.plist"}));

  EXPECT_TRUE(FolderItemExtensions::Items(nullptr).empty());
  EXPECT_TRUE(FolderItemExtensions::Items(folder->Child("a.plist")).empty());
  EXPECT_TRUE(FolderItemExtensions::Items(folder->Child("missing")).empty());
}

}  // namespace
