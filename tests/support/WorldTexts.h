// Names in every script, and emoji of every build (beyond the Basic Multilingual Plane, joined,
// flagged, toned), as a feed or a setting may hold them.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

inline const std::vector<std::string>& worldTexts() {
  static const std::vector<std::string> texts = {
      "\xF0\x9F\x93\xBA S\xC3\xA9ries",                            // 📺 Séries
      "\xF0\x9F\x8E\x89 party",                                    // 🎉 party
      "Gr\xC3\xBC\xC3\x9F" "e",                                    // Latin
      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",  // Greek
      "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8",  // Cyrillic
      "\xD7\x97\xD7\x93\xD7\xA9\xD7\x95\xD7\xAA",                  // Hebrew
      "\xD8\xA3\xD8\xAE\xD8\xA8\xD8\xA7\xD8\xB1",                  // Arabic
      "\xE0\xA4\xB8\xE0\xA4\xAE\xE0\xA4\xBE\xE0\xA4\x9A\xE0\xA4\xBE\xE0\xA4\xB0",  // Devanagari
      "\xE0\xB8\x82\xE0\xB9\x88\xE0\xB8\xB2\xE0\xB8\xA7",          // Thai
      "\xE6\x96\xB0\xE9\x97\xBB \xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC\xE3\x82\xB9",  // CJK, kana
      "\xEB\x89\xB4\xEC\x8A\xA4",                                  // Hangul
      "\xF0\xA0\x80\x8B\xF0\xA1\x88\xBD",                          // CJK beyond the plane
      "\xF0\x90\x8C\xB0\xF0\x90\x8C\xB9",                          // Gothic
      "\xF0\x9D\x94\x98\xF0\x9D\x94\xAB",                          // mathematical letters
      "\xF0\x9F\x87\xB3\xF0\x9F\x87\xB4",                          // a flag
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",  // a joined family
      "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD",                          // a toned hand
      "\xE2\x9D\xA4\xEF\xB8\x8F \xE2\x82\xAC",                     // a heart with its selector, the euro
  };
  return texts;
}

}  // namespace testing_support
