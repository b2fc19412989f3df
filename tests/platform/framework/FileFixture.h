// A fresh folder of the test sandbox and small helpers to put files in it and read them back.
#pragma once

#include "platform/framework/files/FolderItem.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// The members are initialised in the order of their declaration: root takes its path from scratch,
// and folder is made from root. Moving them would read a member before it exists.
class FileFixture : public testing::Test {
 protected:
  FileFixture() : root(scratch.path()), folder(std::make_shared<FolderItem>(root)) {}

  // The stream is a temporary that closes with its statement, so the file is fully written when
  // the path is returned. An existing file is replaced.
  std::filesystem::path put(const std::string& name, const std::string& contents) const {
    std::ofstream(root / name, std::ios::binary) << contents;
    return root / name;
  }
  // Reads the bytes unchanged; a file that cannot be opened gives an empty string.
  static std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::shared_ptr<FolderItem> item(const std::string& name) const { return folder->Child(name); }

  const testing_support::ScratchFolder scratch{"files"};
  const std::filesystem::path root;
  const std::shared_ptr<FolderItem> folder;
};
