// Checksum files as other tools and this program write them, read into the
// files they list and the values to check. Three forms are read:
//  - this program's export: blocks of a name and/or a path line, then
//    checksum lines ("SHA-256: HEX" or the bare value), ended by an empty line;
//    a name or path line beginning with a backslash is escaped ("\\", "\n",
//    "\r");
//  - GNU coreutils lines: "HEX  name" or "HEX *name", a leading backslash
//    marking an escaped name, "#" starting a comment;
//  - BSD tagged lines: "SHA256 (name) = HEX" (and openssl's "SHA2-256(name)= HEX"),
//    b2sum's "BLAKE2b (name) = HEX", xxhsum's "XXH64 (name) = HEX";
//  - .sfv files: "name HEX" with the CRC32, ";" starting a comment.
// The lines of an OpenPGP clear-signed list are read without its armor (the
// signature is not checked here). A line that fits none of them is counted as improperly formatted, never
// guessed at. The text is read as a stream, one line at a time: memory
// depends on the longest line, not on the length of the list.
#pragma once

#include <QByteArray>
#include <QString>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace halvane {

struct ListedDigest {
  int algorithm = 0;    // the hash engine's id (ThvhashTAlgorithm), or one of checksumAlgorithm beyond it
  QByteArray expected;  // upper-case hexadecimal
};

struct ListedFile {
  QByteArray path;                    // where to read it: relative names are taken from the list's folder
  QString name;                       // as the list writes it, for the report
  int64_t line = 0;                   // the line (from 1) that names it
  std::vector<ListedDigest> digests;  // empty: the block lists nothing to check
  // The digest the list gives for it when this program does not compute that
  // one ("BLAKE2b"); `digests` is then empty.
  QString unsupportedDigest;
};

struct ChecksumList {
  std::vector<ListedFile> files;
  std::vector<int64_t> badLines;   // improperly formatted lines (from 1), a bad export block by its first line
  std::vector<int64_t> longLines;  // lines longer than kMaxListLine (also counted in badLines)
};

// The longest line a checksum file may hold, without its line end: room for
// every label and value, and for the longest path the system takes, escaped.
// A longer line is reported ("line N: too long") and passed over.
inline constexpr int64_t kMaxListLine = 64 * 1024 + PATH_MAX;

// One thing a checksum file says, in the list's order.
struct ListEntry {
  enum class Kind {
    File,      // a listed file
    BadLine,   // an improperly formatted line (or export block)
    LongLine,  // a line longer than kMaxListLine; a BadLine follows for it (or for its block)
  };
  Kind kind = Kind::File;
  ListedFile file;   // Kind::File
  int64_t line = 0;  // the line (from 1) the entry is about
};

// Hands the reader the next bytes of a list: fills `buffer` with at most
// `size` bytes and returns how many; 0 at the end; -1 with errno set when
// reading failed.
using ListSource = std::function<int64_t(char* buffer, int64_t size)>;
// The bytes of an open file or pipe (waiting for a pipe's writer, retrying
// an interrupted read); the caller keeps and closes `fd`.
ListSource descriptorListSource(int fd);
// The bytes of a text held in memory (a list, or the signed part of one).
ListSource textListSource(QByteArray text);

// The name the program shows for a digest: "SHA-256", "SHA-1", "SHA3-256",
// "MD5", spelled as the checksum panel spells its labels.
QString listedDigestName(int algorithm);
// The tag of a digest in BSD lines ("SHA256", "BLAKE2b", "XXH3"), as the
// coreutils, b2sum and xxhsum write it; empty for an unknown id.
QByteArray digestTag(int algorithm);
// The engine id for a tool's name of a digest ("sha256", "SHA2-256",
// "SHA-256", "RIPEMD160" ...); -1 when unknown.
int digestByName(const QString& name);
// For a name of a digest that other tools write into checksum files but this
// program does not compute ("BLAKE2b", "b2", "BLAKE2b-256", "SM3"): the name
// to report; empty for any other name.
QString unsupportedDigestName(const QString& name);

// Reads a checksum file line by line. `listPath` (the file system's bytes,
// empty for standard input) gives the folder that relative names are taken
// from and, by its name, the digest of GNU lines (a name ending in ".sfv"
// makes the text a .sfv file); `algorithm` (an id of checksumAlgorithm or of
// the hash engine, -1 for none) overrides that. A value of a length that
// only digests without a usual one have (XXH64 and XXH3 alike) is read only
// when the list's name or `algorithm` names its digest, never guessed.
//
// Whether the text is an export or a file of lines is decided from its first
// block (the lines before the first empty line, at most a few dozen): an
// export block (a name or path, then a path or checksum lines) makes it an
// export, whatever its first name looks like; otherwise any GNU or BSD line
// in it makes it a file of lines. Comment-only blocks ("#") before it are
// looked past.
class ChecksumListReader {
 public:
  ChecksumListReader(ListSource source, const QByteArray& listPath, int algorithm = -1);
  ~ChecksumListReader();
  ChecksumListReader(const ChecksumListReader&) = delete;
  ChecksumListReader& operator=(const ChecksumListReader&) = delete;

  // The next entry; false at the end of the text, or when reading failed
  // (readError() is then the errno).
  bool next(ListEntry& entry);
  int readError() const;
  // Bytes of the list taken so far (for progress).
  int64_t bytesRead() const;

 private:
  struct State;
  std::unique_ptr<State> d_;
};

// The whole of a checksum file's text at once, through the same reader.
ChecksumList parseChecksumList(const QByteArray& text, const QByteArray& listPath, int algorithm = -1);

// A name escaped as GNU tools escape it: a backslash that marks the line as
// escaped, then the name with "\\", "\n" and "\r" for its backslashes, line
// feeds and carriage returns.
QByteArray escapedName(const QByteArray& name);
// A name or path line of the export: the name as it is, or escaped
// (escapedName) when it holds a line feed or a carriage return, or begins
// with a backslash, which would be taken for the mark of an escaped line.
QByteArray exportNameLine(const QByteArray& name);

}  // namespace halvane
