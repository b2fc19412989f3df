/*
 * Compares the reported kernel version with "Linux " followed by the release procfs gives for the
 * running kernel.
 */
#include "platform/framework/files/KernelVersion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(KernelVersion, IsTheKernelsNameAndRelease) {
  std::string release;
  std::getline(std::ifstream("/proc/sys/kernel/osrelease"), release);
  ASSERT_FALSE(release.empty());
  EXPECT_EQ(System::KernelVersion(), "Linux " + release);
}

}  // namespace
