// The files of age's published test kit in tests/data/age: `key: value`
// lines, an empty line, then the age file (see tests/data/age/README.md).
#pragma once

#include "support/test_data.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::test {

struct AgeVector {
  std::map<std::string, std::vector<std::string>> keys;
  std::string file;
};

inline AgeVector readAgeVector(const std::string& dataDir, const std::string& name) {
  std::string text = readFile(dataDir + "/" + name);
  AgeVector v;
  std::size_t split = text.find("\n\n");
  EXPECT_NE(split, std::string::npos) << name;
  for (std::size_t at = 0; at <= split;) {
    std::size_t end = text.find('\n', at), colon = text.find(": ", at);
    v.keys[text.substr(at, colon - at)].push_back(text.substr(colon + 2, end - colon - 2));
    at = end + 1;
  }
  v.file = text.substr(split + 2);
  return v;
}

// A 16-byte file key from the kit's hexadecimal.
inline std::array<unsigned char, 16> ageFileKey(std::string_view hex) {
  const std::string bytes = unhex(hex);
  std::array<unsigned char, 16> key{};
  EXPECT_EQ(bytes.size(), key.size()) << hex;
  std::copy_n(bytes.begin(), std::min(bytes.size(), key.size()), key.begin());
  return key;
}

}  // namespace halvane::test
