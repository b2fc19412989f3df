#include "platform/framework/net/Network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void writeFile(const char* path, const std::string& text) {
  int file = open(path, O_WRONLY);
  if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(100);
  close(file);
}

// The kernel raises an interface's running flag (carrier) some time after it is set up.
void waitUntilRunning(const char* name) {
  int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  std::snprintf(request.ifr_name, sizeof request.ifr_name, "%s", name);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool running = false;
  while (socket >= 0 && !running && std::chrono::steady_clock::now() < deadline) {
    running = ioctl(socket, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_RUNNING) != 0;
    if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (socket >= 0) close(socket);
}

// In a child process with a network namespace of its own: bit 0 set when connected with only the
// loopback interface, bit 1 with loopback up, bit 2 with a pair of virtual interfaces up.
int probeInPrivateNetwork() {
  pid_t child = fork();
  if (child == 0) {
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) _exit(100);
    writeFile("/proc/self/setgroups", "deny");
    writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    int result = System::Network::IsConnected() ? 1 : 0;
    if (std::system("ip link set lo up") != 0) _exit(100);
    result |= System::Network::IsConnected() ? 2 : 0;
    if (std::system("ip link add v0 type veth peer name v1 && ip link set v0 up && ip link set v1 up") != 0) _exit(100);
    waitUntilRunning("v0");
    result |= System::Network::IsConnected() ? 4 : 0;
    _exit(result);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Network, ConnectedOnlyWithAnInterfaceOtherThanLoopbackUp) {
  int result = probeInPrivateNetwork();
  if (result == 100) GTEST_SKIP() << "no private network namespace here";
  EXPECT_EQ(result, 4);
}

}  // namespace
