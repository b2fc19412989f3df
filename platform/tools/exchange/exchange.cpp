// Swaps two paths on one file system in a single step (renameat2 with RENAME_EXCHANGE): at every
// moment each name holds one whole folder, so an installer killed at any point leaves a bundle
// that starts. Used by the updater's replacement script: exchange FIRST SECOND.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: exchange FIRST SECOND\n");
    return 2;
  }
  if (renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) != 0) {
    std::fprintf(stderr, "exchange: %s and %s: %s\n", argv[1], argv[2], std::strerror(errno));
    return 1;
  }
  return 0;
}
