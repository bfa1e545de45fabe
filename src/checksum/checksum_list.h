// Checksum files as other tools and this program write them, read into the
// files they list and the values to check. Three forms are read:
//  - this program's export: blocks of a name and/or a path line, then
//    checksum lines ("SHA-256: HEX" or the bare value), ended by an empty line;
//  - GNU coreutils lines: "HEX  name" or "HEX *name", a leading backslash
//    marking an escaped name, "#" starting a comment;
//  - BSD tagged lines: "SHA256 (name) = HEX" (and openssl's "SHA2-256(name)= HEX").
// A line that fits none of them is counted as improperly formatted, never
// guessed at.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace halvane {

struct ListedDigest {
  int algorithm = 0;    // the hash engine's id (ThvhashTAlgorithm)
  QByteArray expected;  // upper-case hexadecimal
};

struct ListedFile {
  QByteArray path;     // where to read it: relative names are taken from the list's folder
  QString name;        // as the list writes it, for the report
  int line = 0;        // the line (from 1) that names it
  std::vector<ListedDigest> digests;  // empty: the block lists nothing to check
};

struct ChecksumList {
  std::vector<ListedFile> files;
  std::vector<int> badLines;  // improperly formatted lines (from 1), a bad export block by its first line
};

// The name a report gives a digest ("SHA256", "SHA3-256", "MD5"), as GNU and
// BSD tools print it.
QString listedDigestName(int algorithm);
// The engine id for a tool's name of a digest ("sha256", "SHA2-256",
// "SHA-256", "RIPEMD160" ...); -1 when unknown.
int digestByName(const QString& name);

// Reads the text of a checksum file. `listPath` (the file system's bytes,
// empty for standard input) gives the folder that relative names are taken
// from and, by its name, the digest of GNU lines; `algorithm` (an engine id,
// -1 for none) overrides that.
ChecksumList parseChecksumList(const QByteArray& text, const QByteArray& listPath, int algorithm = -1);

}  // namespace halvane
