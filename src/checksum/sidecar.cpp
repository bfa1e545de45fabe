#include "checksum/sidecar.h"

#include "base/unique_fd.h"
#include "core/file_system.h"

#include <QFileInfo>

#include <unistd.h>

#include <array>
#include <cctype>

namespace halvane {

namespace {

// The file's own sidecars, then its folder's lists, in the order tried.
constexpr std::array<const char*, 7> kOwnSuffixes{".sha256", ".sha256sum", ".sha512", ".sha1", ".md5", ".b2", ".sfv"};
constexpr std::array<const char*, 5> kFolderLists{"SHA256SUMS", "SHA512SUMS", "B2SUMS", "MD5SUMS", "CHECKSUM"};

// The bare value of a sidecar of the file itself: the first line holds
// nothing but hexadecimal digits.
bool bareValue(const QByteArray& firstLine) {
  const QByteArray value = firstLine.trimmed();
  if (value.size() < 8) return false;
  for (const char c : value)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::vector<QByteArray> sidecarCandidates(const QByteArray& file) {
  std::vector<QByteArray> out;
  for (const char* suffix : kOwnSuffixes) out.push_back(file + suffix);
  const QByteArray folder = file.left(file.lastIndexOf('/') + 1);
  for (const char* name : kFolderLists) out.push_back(folder + name);
  return out;
}

std::optional<Sidecar> findSidecar(const QByteArray& file) {
  const std::optional<FileFacts> target = factsOf(file, true);
  if (!target || target->isFolder()) return std::nullopt;
  const QByteArray fileName = file.mid(file.lastIndexOf('/') + 1);
  std::optional<Sidecar> best;  // a list that names it, under a digest to check if any
  // Takes what a list says of the file; true when it is a digest to check.
  const auto take = [&](const QByteArray& listPath, ListedFile listed) {
    listed.path = file;
    Sidecar found{listPath, std::move(listed)};
    if (found.entry.unsupportedDigest.isEmpty()) {
      best = std::move(found);
      return true;
    }
    if (!best) best = std::move(found);
    return false;
  };
  const std::vector<QByteArray> candidates = sidecarCandidates(file);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const QByteArray& listPath = candidates[i];
    const std::optional<FileFacts> facts = factsOf(listPath, true);
    if (!facts || !facts->isRegular()) continue;
    UniqueFd fd(openForReading(listPath, true));
    if (!fd.ok()) continue;
    ListSource source = descriptorListSource(fd.get());
    if (i < kOwnSuffixes.size()) {
      // "HEX" alone: the value of the file the sidecar is named after, of
      // the digest its name tells.
      char head[256];
      const int64_t n = source(head, sizeof head);
      if (n < 0) continue;
      const QByteArray start(head, static_cast<qsizetype>(n));
      const qsizetype end = start.indexOf('\n');
      if ((end >= 0 || n < static_cast<int64_t>(sizeof head)) && bareValue(end >= 0 ? start.left(end) : start)) {
        const ChecksumList alone = parseChecksumList(start.left(end).trimmed() + "  " + fileName, listPath);
        if (!alone.files.empty() && take(listPath, alone.files.front())) return best;
        continue;
      }
      if (::lseek(fd.get(), 0, SEEK_SET) != 0) continue;
    }
    ChecksumListReader reader(std::move(source), listPath);
    for (ListEntry entry; reader.next(entry);) {
      if (entry.kind != ListEntry::Kind::File) continue;
      const std::optional<FileFacts> named = factsOf(entry.file.path, true);
      if (named && named->id == target->id && take(listPath, std::move(entry.file))) return best;
    }
  }
  return best;
}

}  // namespace halvane
