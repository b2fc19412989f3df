/*
 * Checks the bytes of a Unix socket address held in a string: two for the family, then the path
 * and its terminating zero. Lengths just inside and outside the limit are tried. Finally a real
 * bind shows that the system accepts the bytes as they are.
 */
#include "platform/framework/files/LocalSocketAddress.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST(LocalSocketAddress, IsTheFamilyThePathAndAZero) {
  const std::string path = "/run/user/1000/app.socket";
  const auto address = LocalSocketAddress::Of(path);
  ASSERT_TRUE(address.has_value());
  ASSERT_EQ(address->size(), 2 + path.size() + 1);
  // Puts the two bytes together low one first, as a little-endian machine stores them: 1 and 0
  // give 1, AF_UNIX.
  EXPECT_EQ(static_cast<unsigned char>((*address)[0]) | static_cast<unsigned char>((*address)[1]) << 8, AF_UNIX);
  EXPECT_EQ(address->substr(2, path.size()), path);
  EXPECT_EQ(address->back(), '\0');
  // The empty path (an unnamed socket) is the family and the zero.
  EXPECT_EQ(LocalSocketAddress::Of("")->size(), 3u);
}

TEST(LocalSocketAddress, APathThatDoesNotFitHasNone) {
  ASSERT_EQ(LocalSocketAddress::PathRoom(), 108u);
  // 107 bytes and the zero fill the 108 exactly; a path of 108 would leave the zero no room.
  EXPECT_TRUE(LocalSocketAddress::Of(std::string(107, 'p')).has_value());
  EXPECT_FALSE(LocalSocketAddress::Of(std::string(108, 'p')).has_value());
  EXPECT_FALSE(LocalSocketAddress::Of(std::string(4096, 'p')).has_value());
}

TEST(LocalSocketAddress, IsWhatTheSystemBindsTo) {
  const testing_support::ScratchFolder scratch("socket");
  const std::string path = (scratch.path() / "bound").string();
  const auto address = LocalSocketAddress::Of(path);
  ASSERT_TRUE(address.has_value());
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(address->data()), static_cast<socklen_t>(address->size())),
            0);
  EXPECT_TRUE(std::filesystem::is_socket(path));
  close(listener);
}

}  // namespace
