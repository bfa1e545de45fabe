#include "checksum_list.h"

#include "hvhash.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace halvane {

namespace {

struct DigestFacts {
  ThvhashTAlgorithm algorithm;
  const char* name;          // as GNU and BSD tools print it
  int hexLength;
  std::array<const char*, 3> aliases;  // other spellings: openssl 3, this program's labels
};

// Every digest of the hash engine that a peer writes into a checksum file.
constexpr std::array<DigestFacts, 13> kDigests{{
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
}};

const DigestFacts* factsOf(int algorithm) {
  for (const DigestFacts& d : kDigests)
    if (d.algorithm == algorithm) return &d;
  return nullptr;
}

// The digest of this program's export lines, by label or by length.
constexpr std::array<std::pair<const char*, ThvhashTAlgorithm>, 5> kExportLabels{{
    {"MD5: ", haMD5}, {"SHA-1: ", haSHA1}, {"SHA-256: ", haSHA256}, {"SHA-384: ", haSHA384}, {"SHA-512: ", haSHA512}}};

int exportDigestByLength(qsizetype length) {
  switch (length) {
    case 32: return haMD5;
    case 40: return haSHA1;
    case 64: return haSHA256;
    case 96: return haSHA384;
    case 128: return haSHA512;
    default: return -1;
  }
}

// GNU lines without a digest named anywhere: the usual one of each length.
int gnuDigestByLength(qsizetype length) {
  if (length == 56) return haSHA224;
  return exportDigestByLength(length);
}

bool isHex(const QByteArray& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

// The digest that a list's file name names ("SHA256SUMS", "x.sha256"); -1 when none.
int digestOfListName(const QByteArray& listPath) {
  QString name = QFileInfo(QFile::decodeName(listPath)).fileName().toUpper();
  if (name.endsWith(QLatin1String("SUMS"))) name.chop(4);
  else if (name.endsWith(QLatin1String("SUM"))) name.chop(3);
  else name = name.mid(name.lastIndexOf(u'.') + 1);
  return digestByName(name);
}

// GNU's escaped name (the line began with a backslash): "\\" and "\n" ("\r"
// too, as newer coreutils write it); false for any other escape.
bool unescape(const QByteArray& in, QByteArray& out) {
  out.clear();
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i >= in.size()) return false;
    switch (in[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

class Reader {
 public:
  Reader(const QByteArray& listPath, int algorithm)
      : folder_(listPath.isEmpty() ? QByteArray() : listPath.left(listPath.lastIndexOf('/') + 1)),
        algorithm_(algorithm),
        listDigest_(listPath.isEmpty() ? -1 : digestOfListName(listPath)) {}

  ChecksumList list;

  // The path to read for a name the list gives.
  QByteArray resolve(const QByteArray& name) const {
    return name.startsWith('/') || folder_.isEmpty() ? name : folder_ + name;
  }

  void add(const QByteArray& name, int line, std::vector<ListedDigest> digests) {
    ListedFile file;
    file.path = resolve(name);
    file.name = QString::fromUtf8(name);
    file.line = line;
    file.digests = std::move(digests);
    list.files.push_back(std::move(file));
  }

  // "HEX  name", "HEX *name", "\HEX  escaped-name".
  bool gnuLine(const QByteArray& line, int number) {
    const bool escaped = line.startsWith('\\');
    const QByteArray body = escaped ? line.mid(1) : line;
    const qsizetype blank = body.indexOf(' ');
    if (blank < 32 || blank + 2 > body.size()) return false;
    const QByteArray hex = body.left(blank);
    const char mark = body[blank + 1];
    if (!isHex(hex) || (mark != ' ' && mark != '*')) return false;
    QByteArray name = body.mid(blank + 2);
    if (name.isEmpty()) return false;
    if (escaped && !unescape(body.mid(blank + 2), name)) return false;
    int algorithm = algorithm_ >= 0 ? algorithm_ : listDigest_ >= 0 ? listDigest_ : gnuDigestByLength(hex.size());
    const DigestFacts* facts = factsOf(algorithm);
    if (!facts || facts->hexLength != hex.size()) return false;
    add(name, number, {{algorithm, hex.toUpper()}});
    return true;
  }

  // "SHA256 (name) = HEX", "SHA2-256(name)= HEX", "\SHA256 (escaped) = HEX".
  bool bsdLine(const QByteArray& line, int number) {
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
    const QByteArray hex = rest.mid(2);
    const int algorithm = digestByName(QString::fromLatin1(tag));
    const DigestFacts* facts = factsOf(algorithm);
    if (!facts || !isHex(hex) || facts->hexLength != hex.size()) return false;
    QByteArray name = body.mid(open + 1, close - open - 1);
    if (name.isEmpty() || (escaped && !unescape(body.mid(open + 1, close - open - 1), name))) return false;
    add(name, number, {{algorithm, hex.toUpper()}});
    return true;
  }

  // One block of the export, its lines numbered from `first`.
  void exportBlock(const std::vector<QByteArray>& lines, int first) {
    // The checksum lines are the block's last lines; the name and the path
    // come before them.
    std::vector<ListedDigest> digests;
    qsizetype end = static_cast<qsizetype>(lines.size());
    while (end > 0) {
      const QByteArray& line = lines[static_cast<size_t>(end - 1)];
      ListedDigest digest;
      if (!exportDigest(line, digest)) break;
      digests.insert(digests.begin(), digest);
      --end;
    }
    // One line: a path, or a name in the list's folder. Two: the name, then
    // the path, which names the file. A line shaped like a checksum line
    // (a label, or a bare value) that did not read as one is no name.
    const bool shapedLikeValue = std::any_of(lines.begin(), lines.begin() + end, [](const QByteArray& line) {
      for (const auto& [label, id] : kExportLabels)
        if (line.startsWith(label)) return true;
      return isHex(line) && exportDigestByLength(line.size()) >= 0;
    });
    if ((end != 1 && end != 2) || shapedLikeValue) {
      list.badLines.push_back(first);
      return;
    }
    add(lines[static_cast<size_t>(end - 1)], first, std::move(digests));
  }

  static bool exportDigest(const QByteArray& line, ListedDigest& digest) {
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

 private:
  QByteArray folder_;
  int algorithm_;
  int listDigest_;
};

// Whether a line is one of the line forms (GNU or BSD), by shape alone.
bool looksLikeLineForm(const QByteArray& line) {
  static const QRegularExpression gnu(QStringLiteral("^\\\\?[0-9A-Fa-f]{32,128} [ *]."));
  static const QRegularExpression bsd(QStringLiteral("^\\\\?[A-Za-z0-9-]+ ?\\(.*\\) ?= [0-9A-Fa-f]+$"));
  const QString text = QString::fromLatin1(line);
  return gnu.match(text).hasMatch() || bsd.match(text).hasMatch();
}

}  // namespace

QString listedDigestName(int algorithm) {
  const DigestFacts* facts = factsOf(algorithm);
  return facts ? QString::fromLatin1(facts->name) : QString();
}

int digestByName(const QString& name) {
  const QString wanted = name.trimmed().toUpper();
  if (wanted.isEmpty()) return -1;
  for (const DigestFacts& d : kDigests) {
    if (wanted == QLatin1String(d.name)) return d.algorithm;
    for (const char* alias : d.aliases)
      if (*alias && wanted == QLatin1String(alias)) return d.algorithm;
  }
  return -1;
}

ChecksumList parseChecksumList(const QByteArray& text, const QByteArray& listPath, int algorithm) {
  Reader reader(listPath, algorithm);
  const QList<QByteArray> split = text.split('\n');
  std::vector<QByteArray> lines(split.begin(), split.end());
  if (!lines.empty() && lines.back().isEmpty()) lines.pop_back();  // the last line's end
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);

  // The form of the whole file: any GNU or BSD line makes it a file of
  // lines; the export never writes one.
  const bool lineForm = std::any_of(lines.begin(), lines.end(), looksLikeLineForm);

  if (lineForm) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const QByteArray& line = lines[i];
      const int number = static_cast<int>(i) + 1;
      if (line.isEmpty() || line.startsWith('#')) continue;
      if (!reader.bsdLine(line, number) && !reader.gnuLine(line, number)) reader.list.badLines.push_back(number);
    }
    return reader.list;
  }

  std::vector<QByteArray> block;
  int first = 0;
  for (size_t i = 0; i <= lines.size(); ++i) {
    if (i < lines.size() && !lines[i].isEmpty()) {
      if (block.empty()) first = static_cast<int>(i) + 1;
      block.push_back(lines[i]);
      continue;
    }
    if (!block.empty()) reader.exportBlock(block, first);
    block.clear();
  }
  return reader.list;
}

}  // namespace halvane
