// What packing and unpacking share: libarchive's objects owned as values, its
// error text, the listing of a folder, the module's translated texts.
#pragma once

#include "base/unique_fd.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

namespace halvane::pack::detail {

inline QString tr(const char* text) { return QCoreApplication::translate("Pack", text); }

struct ReadFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteFree {
  void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using ReadArchive = std::unique_ptr<archive, ReadFree>;
using WriteArchive = std::unique_ptr<archive, WriteFree>;
using Entry = std::unique_ptr<archive_entry, EntryFree>;

// libarchive's text for its last error, or `fallback` when it has none.
inline QString errorOf(archive* a, const char* fallback) {
  const char* text = archive_error_string(a);
  return text ? QString::fromLocal8Bit(text) : tr(fallback);
}

// A pipe whose ends close with their owners; false (errno set) when none could be made.
inline bool makePipe(UniqueFd& readEnd, UniqueFd& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  readEnd = UniqueFd(ends[0]);
  writeEnd = UniqueFd(ends[1]);
  return true;
}

}  // namespace halvane::pack::detail
