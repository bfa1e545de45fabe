// The names an archive entry may have when unpacked, and the names packing
// gives paths, as tar gives them.
#include "pack/pack_archive.h"

#include <gtest/gtest.h>

namespace halvane::pack {
namespace {

// A name made only of "." parts comes back empty without a cause. An absolute name and any ".."
// part are refused, even one that stays inside the tree, such as "a/b/../c".
TEST(SafeEntryName, KeepsSoundNamesAndRefusesTheRest) {
  struct Case {
    const char* name;
    const char* safe;  // empty: no entry of its own
    bool refused;
  };
  const Case cases[] = {
      {"a.txt", "a.txt", false},
      {"dir/", "dir", false},
      {"./dir//sub/./file", "dir/sub/file", false},
      {"./", "", false},
      {".", "", false},
      {"name..with..dots", "name..with..dots", false},
      {"...", "...", false},
      {"caf\xe9", "caf\xe9", false},
      {"", "", true},
      {"/etc/passwd", "", true},
      {"//twice", "", true},
      {"..", "", true},
      {"../up", "", true},
      {"a/../../up", "", true},
      {"a/..", "", true},
      {"a/b/../c", "", true},
  };
  for (const Case& c : cases) {
    QString cause;
    EXPECT_EQ(safeEntryName(QByteArray(c.name), cause), QByteArray(c.safe)) << c.name;
    // A refusal shows only as a non-empty cause.
    EXPECT_EQ(!cause.isEmpty(), c.refused) << c.name;
  }
}

// Leading slashes go, and so does everything up to and including the last whole ".." part;
// "a/..b/c" keeps "..b", and "./tree" keeps its "./".
TEST(TarName, DropsTheRootAndEverythingUpToTheLastDotDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"tree", "tree"},
      {"tree/sub", "tree/sub"},
      {"/home/u/tree", "home/u/tree"},
      {"../tree", "tree"},
      {"../../a/b", "a/b"},
      {"a/../b", "b"},
      {"/..", ""},
      {"./tree", "./tree"},
      {"..", ""},
      {"a/..b/c", "a/..b/c"},
      {"///x", "x"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(tarName(QByteArray(path)), QByteArray(name)) << path;
}

}  // namespace
}  // namespace halvane::pack
