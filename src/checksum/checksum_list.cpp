#include "checksum/checksum_list.h"

#include "base/ascii.h"
#include "checksum/multi_digest.h"
#include "engine/hvhash.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <span>

namespace halvane {

namespace {

struct DigestFacts {
  int algorithm;     // ThvhashTAlgorithm, or one of checksumAlgorithm beyond it
  const char* name;  // as GNU and BSD tools print it
  int hexLength;
  std::array<const char*, 3> aliases;  // other spellings: openssl 3, this program's labels
};

// Every digest that a peer writes into a checksum file and this program
// computes: the hash engine's, then the one-pass reader's others by their ids
// (checksumAlgorithm), with the names b2sum, xxhsum and openssl write.
constexpr int kBlake2b512 = haSHA3_512 + 1;
constexpr std::array<DigestFacts, 20> kDigests{{
    {haMD5, "MD5", 32, {"", "", ""}},
    {haSHA1, "SHA1", 40, {"SHA-1", "", ""}},
    {haSHA224, "SHA224", 56, {"SHA2-224", "SHA-224", ""}},
    {haSHA256, "SHA256", 64, {"SHA2-256", "SHA-256", ""}},
    {haSHA384, "SHA384", 96, {"SHA2-384", "SHA-384", ""}},
    {haSHA512, "SHA512", 128, {"SHA2-512", "SHA-512", ""}},
    {haSHA3_224, "SHA3-224", 56, {"", "", ""}},
    {haSHA3_256, "SHA3-256", 64, {"", "", ""}},
    {haSHA3_384, "SHA3-384", 96, {"", "", ""}},
    {haSHA3_512, "SHA3-512", 128, {"", "", ""}},
    {haRIPEMD160, "RIPEMD160", 40, {"RIPEMD-160", "RMD160", ""}},
    {haMD4, "MD4", 32, {"", "", ""}},
    {haMD2, "MD2", 32, {"", "", ""}},
    {kBlake2b512, "BLAKE2b", 128, {"BLAKE2B-512", "B2", "BLAKE2"}},
    {kBlake2b512 + 1, "BLAKE2s-256", 64, {"BLAKE2S256", "", ""}},
    {kBlake2b512 + 2, "SHA512-256", 64, {"SHA2-512/256", "SHA-512/256", "SHA512/256"}},
    {kBlake2b512 + 3, "CRC32", 8, {"", "", ""}},
    {kBlake2b512 + 4, "XXH64", 16, {"", "", ""}},
    {kBlake2b512 + 5, "XXH3", 16, {"XXH3-64", "XXH3_64", ""}},
    {kBlake2b512 + 6, "XXH128", 32, {"XXH3-128", "XXH3_128", ""}},
}};

const DigestFacts* factsOf(int algorithm) {
  for (const DigestFacts& d : kDigests)
    if (d.algorithm == algorithm) return &d;
  return nullptr;
}

// Digests that b3sum, cksum, openssl and their kin write into checksum files
// and that this program does not compute: short names b3sum lists are named
// by, then the beginnings of the names these tools print (BLAKE2b-256,
// XXH32, CRC32C ...).
constexpr std::array<std::pair<const char*, const char*>, 1> kUnsupportedShort{{{"B3", "BLAKE3"}}};
constexpr std::array<const char*, 17> kUnsupportedPrefixes{
    "BLAKE2B", "BLAKE2S",   "BLAKE3", "SHAKE",     "SM3",      "XXH",  "CRC",      "SHA512-224", "SHA512-256",
    "SHA512/", "SHA2-512/", "KECCAK", "WHIRLPOOL", "STREEBOG", "GOST", "MD5-SHA1", "TIGER"};

// The digest of this program's export lines, by label or by length.
constexpr std::array<std::pair<const char*, ThvhashTAlgorithm>, 5> kExportLabels{
    {{"MD5: ", haMD5}, {"SHA-1: ", haSHA1}, {"SHA-256: ", haSHA256}, {"SHA-384: ", haSHA384}, {"SHA-512: ", haSHA512}}};

// An export block holds at most a name, a path and the five checksums.
constexpr size_t kMostBlockLines = 7;
// Lines looked at before the form of a text is decided.
constexpr size_t kLookahead = 64;

int exportDigestByLength(qsizetype length) {
  switch (length) {
    case 32:
      return haMD5;
    case 40:
      return haSHA1;
    case 64:
      return haSHA256;
    case 96:
      return haSHA384;
    case 128:
      return haSHA512;
    default:
      return -1;
  }
}

// GNU lines without a digest named anywhere: the usual one of each length.
int gnuDigestByLength(qsizetype length) {
  if (length == 56) return haSHA224;
  return exportDigestByLength(length);
}

bool isHex(const QByteArray& text) { return allHexDigits({text.constData(), static_cast<std::size_t>(text.size())}); }

// Up to the first zero byte: a name, as the C library and sha256sum -c take it.
QByteArray upToZero(const QByteArray& text) {
  const qsizetype zero = text.indexOf('\0');
  return zero < 0 ? text : text.left(zero);
}

// The digest a list's file name names ("SHA256SUMS", "x.sha256", "B2SUMS").
struct NamedDigest {
  int algorithm = -1;   // the engine id; -1 when the name names none this program computes
  QString unsupported;  // a digest it names that this program does not compute
};
NamedDigest digestOfListName(const QByteArray& listPath) {
  QString name = QFileInfo(QFile::decodeName(listPath)).fileName().toUpper();
  if (name.endsWith(QLatin1String(".SFV"))) return {checksumAlgorithm(ChecksumKind::CRC32), {}};
  if (name.endsWith(QLatin1String("SUMS")))
    name.chop(4);
  else if (name.endsWith(QLatin1String("SUM")))
    name.chop(3);
  name = name.mid(name.lastIndexOf(u'.') + 1);  // "x.iso.sha256sum": SHA256
  return {digestByName(name), unsupportedDigestName(name)};
}

// GNU's escaped name (the line began with a backslash): "\\" and "\n" ("\r"
// too, as newer coreutils write it); false for any other escape and for a
// zero byte, as coreutils has it.
bool unescape(const QByteArray& in, QByteArray& out) {
  out.clear();
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '\0') return false;
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

// Whether a line is one of the line forms (GNU or BSD), by shape alone.
bool looksLikeLineForm(const QByteArray& line) {
  static const QRegularExpression gnu(QStringLiteral("^\\\\?[0-9A-Fa-f]{8,128} [ *]."));
  // (The value ends at a zero byte, as sha256sum -c reads it.)
  static const QRegularExpression bsd(QStringLiteral("^\\\\?[A-Za-z0-9_/-]+ ?\\(.*\\) ?= [0-9A-Fa-f]+(?:\\x{0}.*)?$"));
  const QString text = QString::fromLatin1(line);
  return gnu.match(text).hasMatch() || bsd.match(text).hasMatch();
}

// An export checksum line: "SHA-256: HEX" or the bare value.
bool exportDigest(const QByteArray& line, ListedDigest& digest) {
  QByteArray hex = line;
  int algorithm = -1;
  for (const auto& [label, id] : kExportLabels) {
    if (line.startsWith(label)) {
      hex = line.mid(static_cast<qsizetype>(qstrlen(label)));
      algorithm = id;
      break;
    }
  }
  if (!isHex(hex)) return false;
  const int byLength = exportDigestByLength(hex.size());
  if (byLength < 0 || (algorithm >= 0 && algorithm != byLength)) return false;
  digest = {byLength, hex.toUpper()};
  return true;
}
bool isExportDigest(const QByteArray& line) {
  ListedDigest unused;
  return exportDigest(line, unused);
}

// A line with a checksum's label, or a bare value of a checksum's length,
// that may not read as a checksum line: never a path.
bool shapedLikeValue(const QByteArray& line) {
  for (const auto& [label, id] : kExportLabels)
    if (line.startsWith(label)) return true;
  return isHex(line) && exportDigestByLength(line.size()) >= 0;
}

// A path line of the export (the export writes full paths, escaped when they
// must be).
bool isPathLine(const QByteArray& line) { return line.startsWith('/') || line.startsWith("\\/"); }

bool isComment(const QByteArray& line) { return line.startsWith('#'); }

bool isSfvList(const QByteArray& listPath) { return listPath.toLower().endsWith(".sfv"); }

// A line of a .sfv file: "NAME HEX", the CRC32 after the last blank.
bool sfvShaped(const QByteArray& line) {
  const qsizetype blank = line.lastIndexOf(' ');
  return blank > 0 && line.size() - blank - 1 == 8 && isHex(line.mid(blank + 1));
}

// The lines of an OpenPGP clear-signed text around the signed lines.
constexpr char kSignedBegin[] = "-----BEGIN PGP SIGNED MESSAGE-----";
constexpr char kSignatureBegin[] = "-----BEGIN PGP SIGNATURE-----";
constexpr char kSignatureEnd[] = "-----END PGP SIGNATURE-----";

// One line of the text, without its line end (LF, or CR LF).
struct Line {
  QByteArray text;
  int64_t number = 0;
  bool tooLong = false;  // longer than kMaxListLine: the text is not kept
};

// Cuts the source's bytes into lines, a buffer at a time; a line is kept only
// up to kMaxListLine bytes.
class LineSplitter {
 public:
  explicit LineSplitter(ListSource source) : source_(std::move(source)), buffer_(kPiece) {}

  // The next line; false at the end of the text or when reading failed.
  bool next(Line& line) {
    line.text.clear();
    line.tooLong = false;
    bool started = false;
    for (;;) {
      if (at_ == filled_) {
        if (ended_) break;
        const int64_t n = source_(buffer_.data(), static_cast<int64_t>(buffer_.size()));
        if (n <= 0) {
          ended_ = true;
          if (n < 0) error_ = errno ? errno : EIO;
          break;
        }
        at_ = 0;
        filled_ = static_cast<size_t>(n);
      }
      const char* start = buffer_.data() + at_;
      const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled_ - at_));
      const size_t take = end ? static_cast<size_t>(end - start) : filled_ - at_;
      keep(line, start, take);
      started = true;
      const size_t step = take + (end ? 1 : 0);
      at_ += step;
      consumed_ += static_cast<int64_t>(step);
      if (end) return finish(line);
    }
    // The last line may have no line end; a read that failed loses it.
    if (error_ != 0 || !started || (line.text.isEmpty() && !line.tooLong)) return false;
    return finish(line);
  }

  int error() const { return error_; }
  int64_t consumed() const { return consumed_; }

 private:
  static constexpr size_t kPiece = 64 * 1024;

  // Room for the longest line and the carriage return of its CR LF.
  static void keep(Line& line, const char* data, size_t size) {
    if (line.tooLong) return;
    if (line.text.size() + static_cast<int64_t>(size) > kMaxListLine + 1) {
      line.tooLong = true;
      line.text = QByteArray();  // its memory back at once
      return;
    }
    line.text.append(data, static_cast<qsizetype>(size));
  }
  bool finish(Line& line) {
    line.number = ++lines_;
    if (!line.tooLong && line.text.endsWith('\r')) line.text.chop(1);
    if (line.text.size() > kMaxListLine) {
      line.tooLong = true;
      line.text = QByteArray();
    }
    return true;
  }

  ListSource source_;
  std::vector<char> buffer_;
  size_t at_ = 0, filled_ = 0;
  bool ended_ = false;
  int error_ = 0;
  int64_t lines_ = 0;
  int64_t consumed_ = 0;
};

}  // namespace

QString listedDigestName(int algorithm) {
  const DigestFacts* facts = factsOf(algorithm);
  if (!facts) return {};
  if (const std::optional<ChecksumKind> kind = checksumOfAlgorithm(algorithm)) return checksumName(*kind);
  // The program's own spelling, as the checksum panel has it: "SHA-256",
  // "SHA-1", "RIPEMD-160"; the others are spelled alike everywhere.
  for (const char* alias : facts->aliases) {
    const QLatin1String shown(alias);
    if (shown.startsWith(QLatin1String("SHA-")) || shown.startsWith(QLatin1String("RIPEMD-"))) return shown;
  }
  return QString::fromLatin1(facts->name);
}

QByteArray digestTag(int algorithm) {
  const DigestFacts* facts = factsOf(algorithm);
  return facts ? QByteArray(facts->name) : QByteArray();
}

int digestByName(const QString& name) {
  const QString wanted = name.trimmed().toUpper();
  if (wanted.isEmpty()) return -1;
  for (const DigestFacts& d : kDigests) {
    if (wanted.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0) return d.algorithm;
    for (const char* alias : d.aliases)
      if (*alias && wanted.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) return d.algorithm;
  }
  // The command-line names of the one-pass reader's checksums ("xxh3").
  if (const std::optional<ChecksumKind> kind = checksumByCliName(wanted.toStdString())) return checksumAlgorithm(*kind);
  return -1;
}

QString unsupportedDigestName(const QString& name) {
  const QString given = name.trimmed();
  const QString wanted = given.toUpper();
  if (wanted.isEmpty() || digestByName(wanted) >= 0) return {};
  for (const auto& [shortName, shown] : kUnsupportedShort)
    if (wanted == QLatin1String(shortName)) return QString::fromLatin1(shown);
  for (const char* prefix : kUnsupportedPrefixes)
    if (wanted.startsWith(QLatin1String(prefix))) return given;
  return {};
}

ListSource descriptorListSource(int fd) {
  return [fd](char* buffer, int64_t size) -> int64_t {
    for (;;) {
      const ssize_t n = ::read(fd, buffer, static_cast<size_t>(size));
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
      pollfd p{fd, POLLIN, 0};  // a pipe left non-blocking by another program
      ::poll(&p, 1, -1);
    }
  };
}

QByteArray escapedName(const QByteArray& name) {
  QByteArray out("\\");
  out.reserve(name.size() * 2 + 1);
  for (const char c : name) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

QByteArray exportNameLine(const QByteArray& name) {
  const bool plain = !name.contains('\n') && !name.contains('\r') && !name.startsWith('\\');
  return plain ? name : escapedName(name);
}

struct ChecksumListReader::State {
  State(ListSource source, const QByteArray& listPath, int algorithm)
      : splitter(std::move(source)),
        folder(listPath.isEmpty() ? QByteArray() : listPath.left(listPath.lastIndexOf('/') + 1)),
        forced(algorithm),
        listDigest(listPath.isEmpty() ? NamedDigest{} : digestOfListName(listPath)),
        form(isSfvList(listPath) ? Form::Sfv : Form::Undecided) {}

  enum class Form { Undecided, Lines, Export, Sfv };
  // Where a clear-signed text's lines stand: its armor lines are passed
  // over, its dash-escaped lines read without their "- ".
  enum class Armor { None, Header, Signed, Signature, After };

  LineSplitter splitter;
  QByteArray folder;
  int forced;
  NamedDigest listDigest;
  Form form;
  Armor armor = Armor::None;
  bool anyLine = false;  // a line other than an empty one was taken
  bool ended = false;
  std::deque<ListEntry> out;  // entries made and not handed out yet

  // Undecided: the lines so far, where the current block begins, and
  // whether any of them is shaped like a GNU or BSD line.
  std::vector<Line> pending;
  size_t blockStart = 0;
  bool anyLineForm = false;

  // Export: the block being gathered.
  std::vector<QByteArray> block;
  int64_t blockFirst = 0;
  bool blockBad = false;

  // --- what the reader hands out ----------------------------------------

  void bad(int64_t line) {
    ListEntry e;
    e.kind = ListEntry::Kind::BadLine;
    e.line = line;
    out.push_back(std::move(e));
  }
  void tooLong(int64_t line) {
    ListEntry e;
    e.kind = ListEntry::Kind::LongLine;
    e.line = line;
    out.push_back(std::move(e));
  }
  // The path to read for a name the list gives (none for an empty name).
  QByteArray resolve(const QByteArray& name) const {
    if (name.isEmpty()) return {};
    return name.startsWith('/') || folder.isEmpty() ? name : folder + name;
  }
  void add(const QByteArray& name, int64_t line, std::vector<ListedDigest> digests, const QString& unsupported = {}) {
    ListEntry e;
    e.kind = ListEntry::Kind::File;
    e.line = line;
    e.file.path = resolve(name);
    e.file.name = QString::fromUtf8(name);
    e.file.line = line;
    e.file.digests = std::move(digests);
    e.file.unsupportedDigest = unsupported;
    out.push_back(std::move(e));
  }

  // --- the line forms -----------------------------------------------------

  // "HEX  name", "HEX *name", "\HEX  escaped-name".
  bool gnuLine(const QByteArray& line, int64_t number) {
    const bool escaped = line.startsWith('\\');
    const QByteArray body = escaped ? line.mid(1) : line;
    const qsizetype blank = body.indexOf(' ');
    if (blank < 8 || blank + 2 > body.size()) return false;
    const QByteArray hex = body.left(blank);
    const char mark = body[blank + 1];
    if (!isHex(hex) || (mark != ' ' && mark != '*')) return false;
    const QByteArray written = body.mid(blank + 2);
    if (written.isEmpty()) return false;
    QByteArray name;
    if (escaped) {
      if (!unescape(written, name)) return false;
    } else {
      name = upToZero(written);
    }
    if (forced < 0 && listDigest.algorithm < 0 && !listDigest.unsupported.isEmpty()) {
      add(name, number, {}, listDigest.unsupported);
      return true;
    }
    const int algorithm = forced >= 0                 ? forced
                          : listDigest.algorithm >= 0 ? listDigest.algorithm
                                                      : gnuDigestByLength(hex.size());
    const DigestFacts* facts = factsOf(algorithm);
    if (facts && facts->hexLength != hex.size() && algorithm == kBlake2b512 && forced < 0 && hex.size() % 2 == 0) {
      // b2sum -l BITS: a shorter BLAKE2b, which is another digest.
      add(name, number, {}, QStringLiteral("BLAKE2b-%1").arg(hex.size() * 4));
      return true;
    }
    if (!facts || facts->hexLength != hex.size()) return false;
    add(name, number, {{algorithm, hex.toUpper()}});
    return true;
  }

  // "NAME HEX" of a .sfv file: the CRC32 (or the digest --algorithm names)
  // after the last blank; ";" starts a comment.
  void sfvLine(const Line& line) {
    if (line.tooLong) {
      tooLong(line.number);
      bad(line.number);
      return;
    }
    QByteArray text = line.text;
    while (text.endsWith(' ') || text.endsWith('\t')) text.chop(1);
    if (text.isEmpty() || text.startsWith(';')) return;
    const qsizetype blank = text.lastIndexOf(' ');
    const int algorithm = forced >= 0 ? forced : checksumAlgorithm(ChecksumKind::CRC32);
    const DigestFacts* facts = factsOf(algorithm);
    QByteArray name = blank > 0 ? text.left(blank) : QByteArray();
    while (name.endsWith(' ')) name.chop(1);
    const QByteArray hex = text.mid(blank + 1);
    if (name.isEmpty() || !facts || hex.size() != facts->hexLength || !isHex(hex)) {
      bad(line.number);
      return;
    }
    add(upToZero(name), line.number, {{algorithm, hex.toUpper()}});
  }

  // "SHA256 (name) = HEX", "SHA2-256(name)= HEX", "\SHA256 (escaped) = HEX".
  bool bsdLine(const QByteArray& line, int64_t number) {
    const bool escaped = line.startsWith('\\');
    const QByteArray body = escaped ? line.mid(1) : line;
    const qsizetype open = body.indexOf('(');
    const qsizetype close = body.lastIndexOf(')');
    if (open < 1 || close < open) return false;
    QByteArray tag = body.left(open);
    if (tag.endsWith(' ')) tag.chop(1);
    QByteArray rest = body.mid(close + 1);
    if (rest.startsWith(' ')) rest = rest.mid(1);
    if (!rest.startsWith("= ")) return false;
    const QByteArray hex = upToZero(rest.mid(2));
    const QByteArray written = body.mid(open + 1, close - open - 1);
    if (written.isEmpty() || !isHex(hex)) return false;
    QByteArray name;
    if (escaped) {
      if (!unescape(written, name)) return false;
    } else {
      name = upToZero(written);
    }
    const QString tagName = QString::fromLatin1(tag);
    const int algorithm = digestByName(tagName);
    const DigestFacts* facts = factsOf(algorithm);
    if (!facts) {
      const QString unsupported = unsupportedDigestName(tagName);
      if (unsupported.isEmpty()) return false;
      add(name, number, {}, unsupported);
      return true;
    }
    if (facts->hexLength != hex.size()) return false;
    add(name, number, {{algorithm, hex.toUpper()}});
    return true;
  }

  void lineForm(const Line& line) {
    if (line.tooLong) {
      tooLong(line.number);
      bad(line.number);
      return;
    }
    if (line.text.isEmpty() || isComment(line.text)) return;
    if (!bsdLine(line.text, line.number) && !gnuLine(line.text, line.number)) bad(line.number);
  }

  // --- the export -----------------------------------------------------------

  // A name or path line as the file system's bytes.
  static QByteArray nameOf(const QByteArray& line) {
    QByteArray name;
    if (line.startsWith('\\') && unescape(line.mid(1), name)) return name;
    return upToZero(line);  // a line from before names were escaped, or written by hand
  }

  // One block of the export, its lines numbered from `first`. The first line
  // always names the file (its name, or its path when the name was left
  // out), whatever it looks like; the second is its path unless it reads as
  // a checksum line; the rest are checksum lines.
  void exportBlock(const std::vector<QByteArray>& lines, int64_t first) {
    const size_t count = lines.size();
    if (count == 1 && isExportDigest(lines[0])) {  // values without a name or path: nothing names the file
      bad(first);
      return;
    }
    const size_t references = count >= 2 && !isExportDigest(lines[1]) ? 2 : 1;
    if (references == 2 && shapedLikeValue(lines[1])) {
      bad(first);
      return;
    }
    std::vector<ListedDigest> digests;
    for (size_t i = references; i < count; ++i) {
      ListedDigest digest;
      if (!exportDigest(lines[i], digest)) {
        bad(first);
        return;
      }
      digests.push_back(std::move(digest));
    }
    add(nameOf(lines[references - 1]), first, std::move(digests));
  }

  void endBlock() {
    if (blockBad)
      bad(blockFirst);
    else if (!block.empty())
      exportBlock(block, blockFirst);
    block.clear();
    blockBad = false;
  }

  void exportForm(const Line& line) {
    if (!line.tooLong && line.text.isEmpty()) {
      endBlock();
      return;
    }
    if (block.empty() && !blockBad) blockFirst = line.number;
    if (line.tooLong) {
      tooLong(line.number);
      blockBad = true;
    } else if (block.size() < kMostBlockLines) {
      block.push_back(line.text);
    } else {
      blockBad = true;
    }
  }

  // --- deciding the form ------------------------------------------------------

  // The lines of a first block that this program's export could have
  // written: a name or path (anything), then a path or a checksum line, then
  // checksum lines. A lone first line is one unless shaped like a GNU or BSD
  // line.
  static bool exportShaped(std::span<const Line> lines) {
    if (lines.empty() || lines.size() > kMostBlockLines) return false;
    if (std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.tooLong; })) return false;
    if (lines.size() == 1) return !looksLikeLineForm(lines[0].text);
    size_t i = isPathLine(lines[1].text) ? 2 : 1;
    for (; i < lines.size(); ++i)
      if (!isExportDigest(lines[i].text)) return false;
    return true;
  }
  std::span<const Line> currentBlock() const { return std::span<const Line>(pending).subspan(blockStart); }
  static bool commentsOnly(std::span<const Line> lines) {
    return std::all_of(lines.begin(), lines.end(), [](const Line& l) { return !l.tooLong && isComment(l.text); });
  }

  void decide(Form chosen) {
    form = chosen;
    for (const Line& line : pending) {
      if (form == Form::Lines)
        lineForm(line);
      else if (form == Form::Sfv)
        sfvLine(line);
      else
        exportForm(line);
    }
    pending.clear();
  }
  // The form at the end of the first block that is not comments alone.
  Form byBlock() const {
    if (exportShaped(currentBlock())) return Form::Export;
    return anyLineForm ? Form::Lines : Form::Export;
  }

  void undecided(Line&& line) {
    // A text that begins with ";" comments, then "NAME CRC32" lines, is a
    // .sfv file under another name.
    if (!pending.empty() && !line.tooLong && pending.front().text.startsWith(';') &&
        std::all_of(pending.begin(), pending.end(), [](const Line& l) { return l.text.startsWith(';'); }) &&
        !line.text.startsWith(';') && sfvShaped(line.text) && !looksLikeLineForm(line.text)) {
      form = Form::Sfv;
      pending.clear();  // comments
      sfvLine(line);
      return;
    }
    if (!line.tooLong && line.text.isEmpty()) {
      const std::span<const Line> current = currentBlock();
      if (!current.empty() && !commentsOnly(current)) {
        const Form chosen = byBlock();
        pending.push_back(std::move(line));  // replayed with the rest: it ends the block
        decide(chosen);
        return;
      }
      pending.push_back(std::move(line));
      blockStart = pending.size();
    } else {
      anyLineForm = anyLineForm || (!line.tooLong && looksLikeLineForm(line.text));
      pending.push_back(std::move(line));
    }
    if (pending.size() > kLookahead) decide(anyLineForm ? Form::Lines : Form::Export);
  }

  // --- the stream ---------------------------------------------------------------

  // Passes over the armor of a clear-signed text; false for a line that is
  // no line of the list.
  bool unarmor(Line& line) {
    if (line.tooLong) return armor != Armor::Header && armor != Armor::Signature;
    switch (armor) {
      case Armor::None:
        if (!anyLine && line.text == kSignedBegin) {
          armor = Armor::Header;
          return false;
        }
        return true;
      case Armor::Header:  // "Hash: SHA256" up to the empty line
        if (line.text.isEmpty()) armor = Armor::Signed;
        return false;
      case Armor::Signed:
        if (line.text == kSignatureBegin) {
          armor = Armor::Signature;
          return false;
        }
        if (line.text.startsWith("- ")) line.text.remove(0, 2);
        return true;
      case Armor::Signature:
        if (line.text == kSignatureEnd) armor = Armor::After;
        return false;
      case Armor::After:  // whatever follows the signature was never signed
        return false;
    }
    return true;
  }

  void take(Line&& line) {
    if (!unarmor(line)) return;
    anyLine = anyLine || line.tooLong || !line.text.isEmpty();
    switch (form) {
      case Form::Sfv:
        sfvLine(line);
        break;
      case Form::Undecided:
        undecided(std::move(line));
        break;
      case Form::Lines:
        lineForm(line);
        break;
      case Form::Export:
        exportForm(line);
        break;
    }
  }
  void finish() {
    if (form == Form::Undecided && !pending.empty() &&
        std::all_of(pending.begin(), pending.end(), [](const Line& l) { return l.text.startsWith(';'); }))
      pending.clear();  // a .sfv file's comments without any line
    if (form == Form::Undecided) {
      const bool onlyComments = std::all_of(pending.begin(), pending.end(), [](const Line& l) {
        return !l.tooLong && (l.text.isEmpty() || isComment(l.text));
      });
      decide(onlyComments ? Form::Lines : byBlock());
    }
    if (form == Form::Export) endBlock();
  }

  bool next(ListEntry& entry) {
    while (out.empty() && !ended) {
      Line line;
      if (splitter.next(line)) {
        take(std::move(line));
      } else {
        ended = true;
        if (splitter.error() == 0)
          finish();  // a list that could not be read to its end gives no verdict on its last block
      }
    }
    if (out.empty()) return false;
    entry = std::move(out.front());
    out.pop_front();
    return true;
  }
};

ChecksumListReader::ChecksumListReader(ListSource source, const QByteArray& listPath, int algorithm)
    : d_(std::make_unique<State>(std::move(source), listPath, algorithm)) {}
ChecksumListReader::~ChecksumListReader() = default;

bool ChecksumListReader::next(ListEntry& entry) { return d_->next(entry); }
int ChecksumListReader::readError() const { return d_->splitter.error(); }
int64_t ChecksumListReader::bytesRead() const { return d_->splitter.consumed(); }

ListSource textListSource(QByteArray text) {
  return [text = std::move(text), at = qsizetype(0)](char* buffer, int64_t size) mutable -> int64_t {
    const qsizetype n = std::min<qsizetype>(text.size() - at, static_cast<qsizetype>(size));
    std::memcpy(buffer, text.constData() + at, static_cast<size_t>(n));
    at += n;
    return n;
  };
}

ChecksumList parseChecksumList(const QByteArray& text, const QByteArray& listPath, int algorithm) {
  ChecksumListReader reader(textListSource(text), listPath, algorithm);
  ChecksumList list;
  for (ListEntry entry; reader.next(entry);) {
    switch (entry.kind) {
      case ListEntry::Kind::File:
        list.files.push_back(std::move(entry.file));
        break;
      case ListEntry::Kind::BadLine:
        list.badLines.push_back(entry.line);
        break;
      case ListEntry::Kind::LongLine:
        list.longLines.push_back(entry.line);
        break;
    }
  }
  return list;
}

}  // namespace halvane
