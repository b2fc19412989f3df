// The three links of a history entry as the history window lists them: its magnet link, its file
// link (a .torrent address or the enclosure) and its web link.
#pragma once

#include <string>

class Dictionary;

struct ItemLinks {
  std::string magnet;
  std::string file;
  std::string web;

  // Every text value of the entry is looked at in the entry's order, the last one of a kind winning:
  // "magnet:" gives the magnet link, an http or https address ending in ".torrent" (before its query)
  // the file link, any other http or https address the web link. An "enclosure" that is not a magnet
  // link then becomes the file link, even an empty one. Prefixes and suffixes ignore case.
  static ItemLinks Of(const Dictionary& entry);

  // Whether the text begins with "http://" or "https://", ignoring case.
  static bool IsWebAddress(const std::string& text);
};
