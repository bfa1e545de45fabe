// The engines' chunked file reader: every byte of a file at the sizes around
// its buffers, with and without reading ahead; a file that grows while it is
// read; the reads a file costs; what it refuses (and that it does not wait
// for a fifo's writer when only a regular file will do) and what it reads
// when anything will.
#include "engine/file_io.h"
#include "support/read_fault.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <string>
#include <thread>

namespace halvane::engine {
namespace {

using test::randomBytes;
using test::TempDir;

// Everything next() hands out until the end, checking each chunk's size.
std::string readRest(FileReader& reader) {
  std::string all;
  for (std::span<const uint8_t> chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
    EXPECT_LE(chunk.size(), kChunkSize);
    all.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
  }
  EXPECT_TRUE(reader.atEnd());
  EXPECT_TRUE(reader.next().empty());  // and stays at the end
  return all;
}

void append(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary | std::ios::app);
  f.write(data.data(), static_cast<std::streamsize>(data.size()));
  ASSERT_TRUE(f.good());
}

TEST(FileReader, EveryByteAtEverySizeWithAndWithoutReadingAhead) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  for (size_t size : {size_t{0}, size_t{1}, size_t{1023}, size_t{1024}, size_t{1025}, kChunkSize - 1, kChunkSize,
                      kChunkSize + 1, 3 * kChunkSize + 7}) {
    const std::string data = randomBytes(size, static_cast<uint32_t>(size) + 1);
    const std::string path = dir.write("f" + std::to_string(size), data);
    for (bool prefetch : {false, true}) {
      for (bool regularOnly : {false, true}) {
        SCOPED_TRACE(testing::Message() << size << " bytes, prefetch " << prefetch << ", regular only " << regularOnly);
        FileReader reader;
        reader.open(path, prefetch, regularOnly);
        EXPECT_EQ(reader.size(), static_cast<int64_t>(size));
        EXPECT_EQ(readRest(reader), data);
        EXPECT_EQ(reader.consumed(), static_cast<int64_t>(size));
      }
    }
  }
}

// A short read at the size the file had when it was opened ends a chunk, not
// the file: what was added before or after that chunk is read too.
TEST(FileReader, AFileThatGrowsIsReadToItsNewEnd) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  for (size_t size : {size_t{100}, kChunkSize + 10}) {
    SCOPED_TRACE(size);
    const std::string first = randomBytes(size, 7), added = randomBytes(50, 8), more = randomBytes(3000, 9);
    const std::string path = dir.write("grows" + std::to_string(size), first);
    FileReader reader;
    reader.open(path, false);
    append(path, added);  // before anything was read
    std::string got;
    while (got.size() < size + added.size()) {
      std::span<const uint8_t> chunk = reader.next();
      ASSERT_FALSE(chunk.empty()) << "ended after " << got.size() << " bytes";
      got.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    }
    append(path, more);  // after the chunk that met the end
    EXPECT_EQ(got + readRest(reader), first + added + more);
  }
}

// A file is read to its end and once more for the 0 that ends it: no read
// after a short one that met the file's size (the next chunk's read gives the
// 0), with or without reading ahead.
TEST(FileReader, ReadsAFileCosts) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  struct Case {
    size_t size;
    bool prefetch;
    int reads;
  };
  for (const Case& c : {Case{0, false, 1}, Case{805, false, 2}, Case{805, true, 2}, Case{kChunkSize, false, 2},
                        Case{kChunkSize + 5, false, 3}, Case{kChunkSize + 5, true, 3}}) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, prefetch " << c.prefetch);
    const std::string path = dir.write("r" + std::to_string(c.size), randomBytes(c.size, 3));
    test::ReadFaultGuard guard;
    ASSERT_TRUE(test::armReadFault(path, INT64_MAX));  // counts only
    FileReader reader;
    reader.open(path, c.prefetch, true);
    EXPECT_EQ(readRest(reader).size(), c.size);
    reader.close();
    EXPECT_EQ(test::readsOfArmedFile(), c.reads);
  }
}

TEST(FileReader, RefusalsKeepTheirCodeAndCause) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string fifo = dir.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool regularOnly;
    int cause;  // errno, 0 for "not a regular file"
  };
  // Nobody writes the fifo: opening it must not wait for a writer.
  for (const Case& c : {Case{dir.path("missing"), false, ENOENT}, Case{dir.path("missing"), true, ENOENT},
                        Case{dir.path(), false, EISDIR}, Case{dir.path(), true, EISDIR}, Case{fifo, true, 0},
                        Case{"/dev/zero", true, 0}}) {
    SCOPED_TRACE(c.path + (c.regularOnly ? " (regular only)" : ""));
    FileReader reader;
    try {
      reader.open(c.path, false, c.regularOnly);
      ADD_FAILURE() << "opened";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.code, kOpenFile);
      EXPECT_EQ(e.systemError, c.cause);
    }
  }
}

// Anything but a folder is read when anything will do: a fifo whose writer
// writes in pieces gives every byte, however its reads come back short.
TEST(FileReader, AFifoIsReadWholeWhenAllowed) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string fifo = dir.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string data = randomBytes(3 * kChunkSize + 1234, 5);
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    for (size_t at = 0; at < data.size(); at += 1000) {
      const size_t n = std::min<size_t>(1000, data.size() - at);
      if (::write(fd, data.data() + at, n) != static_cast<ssize_t>(n)) break;
    }
    ::close(fd);
  });
  FileReader reader;
  reader.open(fifo, true, false);
  EXPECT_EQ(reader.size(), 0);
  EXPECT_EQ(readRest(reader), data);
  writer.join();
}

}  // namespace
}  // namespace halvane::engine
