// The Settings tab's age keys for a job as it starts (see the header).
#include "app/job_keys.h"

#include "age/key_forms.h"
#include "base/fd_io.h"
#include "base/unique_fd.h"
#include "core/file_system.h"
#include "core/folder_walk.h"
#include "core/pane_text.h"
#include "text/text_crypt.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace halvane {

namespace {

// An age header that opens with a passphrase only: tried with no key at all,
// it asks for one (a file for keys finds no identity instead).
bool sealedWithPassphrase(const age::Outcome& tried) { return tried.status == age::Status::PassphraseNeeded; }

// Reads at most kFormatHeadBytes from the start to judge the format. A file that cannot be opened
// or read, or is empty, gives false, so the batch reports it rather than this check.
bool fileNeedsPassword(const QByteArray& path) {
  const UniqueFd in(openForReading(path, true));
  if (!in.ok()) return false;
  std::string head(kFormatHeadBytes, '\0');
  const ssize_t got = readFullAt(in.get(), head.data(), head.size(), 0);
  if (got <= 0) return false;  // unreadable or empty: the batch says so
  head.resize(static_cast<std::size_t>(got));
  // Not in the age format: a classic file, which only the password opens.
  if (!age::looksLikeAge(head)) return true;
  // The decryption writes nowhere. If /dev/null cannot be opened the answer is false, as for an
  // unreadable file.
  const UniqueFd nowhere(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  if (!nowhere.ok()) return false;
  // With an empty Unlock, only a header sealed with a passphrase gives PassphraseNeeded. Any other
  // outcome, success or failure, counts as not needing the password.
  return sealedWithPassphrase(age::decryptFile(in.get(), nowhere.get(), age::Unlock{}));
}

}  // namespace

// Warns and returns false both for an empty name and for a file that cannot be read. The failure
// warning shows the path with native separators and the cause from keyFileCause.
bool readJobRecipients(QWidget* owner, const QString& file, std::vector<age::Recipient>& recipients) {
  if (file.isEmpty()) {
    MessageBox::warning(owner, QCoreApplication::translate(
                                   "halvane::JobKeys",
                                   "New age files are set to be encrypted for recipients, but no recipients file is "
                                   "chosen. Choose one in the Settings tab."));
    return false;
  }
  const age::Outcome read = age::readRecipientsFile(QFile::encodeName(file).toStdString(), recipients);
  if (read.ok()) return true;
  MessageBox::warning(
      owner, QCoreApplication::translate("halvane::JobKeys", "The recipients file cannot be used:\n%1\n\nCause: %2")
                 .arg(QDir::toNativeSeparators(file), keyFileCause(read)));
  return false;
}

// Rows are tried in order and the first match is returned. Rows whose facts cannot be read are
// skipped, and only folders are walked with ListFolderFiles.
QByteArray firstFileNeedingPassword(const std::vector<BatchRow>& rows) {
  for (const BatchRow& row : rows) {
    const std::optional<FileFacts> facts = factsOf(row.path, true);
    if (!facts) continue;
    if (!S_ISDIR(facts->mode)) {
      if (fileNeedsPassword(row.path)) return row.path;
      continue;
    }
    for (const QByteArray& file : ListFolderFiles(row.path).files)
      if (fileNeedsPassword(file)) return file;
  }
  return {};
}

// The head is judged as classic-format text for decryption. Text that is not age text needs the
// password; age text is tried with no key, and its plain output is thrown away.
bool textNeedsPassword(const QString& text) {
  const std::string bytes = paneToText(text).toStdString();
  if (!isAgeText(FileFormat::Classic, TextDirection::Decrypt, std::string_view(bytes).substr(0, kFormatHeadBytes)))
    return true;
  std::string plain;
  return sealedWithPassphrase(age::decryptBytes(bytes, plain, age::Unlock{}));
}

}  // namespace halvane
