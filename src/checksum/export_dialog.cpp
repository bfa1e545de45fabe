/*
 * A dialog that chooses what an exported checksum list holds (names, paths, hash names, which
 * digests and the line format) and keeps those choices in the settings file. The constructor loads
 * the saved choices, and done() writes them back on every way of closing. Save computes the chosen
 * digests of the given rows in a wait dialog and writes the text into a temporary file that
 * replaces the target only when it is complete. run opens the dialog modally, takes the outcome
 * once it is closed, and shows a message only when Save went through. While a dialog exists,
 * frm_Export points to it.
 */
#include "checksum/export_dialog.h"

#include "checksum/generate_dialog.h"
#include "checksum/multi_digest.h"
#include "core/app_paths.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace halvane {

// Set by the constructor; the destructor clears it only if it still points to that same dialog.
Tfrm_Export* frm_Export = nullptr;

namespace {

// The settings key of each check box, with its default.
struct OptionKey {
  const char* key;
  bool fallback;
};
constexpr OptionKey kNameKey{"Name", true};
constexpr OptionKey kPathKey{"Path", true};
constexpr OptionKey kHashKey{"Hash", true};
// Entries follow ChecksumKind's order, matching digestBoxes(); only MD5 is on by default.
constexpr std::array<OptionKey, kChecksumCount> kDigestKeys{
    {{"MD5", true}, {"SHA1", false}, {"SHA256", false}, {"SHA384", false}, {"SHA512", false}}};
// The format, after the eight keys: 0 Halvane, 1 GNU, 2 BSD (the combo box's order).
constexpr const char* kFormatKey = "Format";
// Indexed by the combo box's current index, so the item order in the constructor must match this
// table.
constexpr std::array<ExportFormat, 3> kFormats{ExportFormat::Halvane, ExportFormat::Gnu, ExportFormat::Bsd};

QCheckBox* makeBox(QWidget* parent, const char* objectName, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(objectName));
  return box;
}

}  // namespace

Tfrm_Export::Tfrm_Export(QWidget* owner, std::vector<ExportSource> rows)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), rows_(std::move(rows)) {
  setObjectName(QStringLiteral("frm_Export"));
  setWindowTitle(tr("Export checksums"));
  setFont(QApplication::font());
  setFixedSize(413, 275);  // a row for the format below the choices

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  chk_Name = makeBox(this, "chk_Name", tr("Include file name"));
  chk_Path = makeBox(this, "chk_Path", tr("Include file path"));
  chk_Hash = makeBox(this, "chk_Hash", tr("Include hash name"));
  left->addWidget(chk_Name);
  left->addWidget(chk_Path);
  left->addWidget(chk_Hash);
  left->addStretch(1);
  auto* group = new QGroupBox(tr("Checksums"), this);
  auto* inGroup = new QVBoxLayout(group);
  const char* boxNames[] = {"chk_MD5", "chk_SHA1", "chk_SHA256", "chk_SHA384", "chk_SHA512"};
  QCheckBox** boxes[] = {&chk_MD5, &chk_SHA1, &chk_SHA256, &chk_SHA384, &chk_SHA512};
  for (size_t i = 0; i < kChecksumCount; ++i) {
    *boxes[i] = makeBox(group, boxNames[i], checksumName(static_cast<ChecksumKind>(i)));
    inGroup->addWidget(*boxes[i]);
  }
  columns->addLayout(left, 1);
  columns->addWidget(group, 1);

  auto* formatRow = new QHBoxLayout;
  auto* formatLabel = new QLabel(tr("Format:"), this);
  cb_Format = new QComboBox(this);
  cb_Format->setObjectName(QStringLiteral("cb_Format"));
  cb_Format->addItems({tr("Halvane"), tr("GNU (sha256sum)"), tr("BSD (sha256sum --tag)")});
  cb_Format->setAccessibleName(tr("Format"));
  formatLabel->setBuddy(cb_Format);
  formatRow->addWidget(formatLabel);
  formatRow->addWidget(cb_Format, 1);
  // The format decides whether the name, path and hash-name boxes can be used.
  connect(cb_Format, &QComboBox::currentIndexChanged, this, &Tfrm_Export::formatChanged);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btn_Save = new QPushButton(tr("Save"), this);
  btn_Save->setObjectName(QStringLiteral("btn_Save"));
  btn_Save->setDefault(true);
  btn_Cancel = new QPushButton(tr("Cancel"), this);
  btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
  buttons->addWidget(btn_Save);
  buttons->addWidget(btn_Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(formatRow);
  layout->addLayout(buttons);
  connect(btn_Save, &QPushButton::clicked, this, &Tfrm_Export::btn_SaveClick);
  connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_Export::reject);  // Esc as well

  // Settings are read only after every box and the combo exist, since reading sets them.
  readSettings();
  frm_Export = this;
}

Tfrm_Export::~Tfrm_Export() {
  if (frm_Export == this) frm_Export = nullptr;
}

std::array<QCheckBox*, kChecksumCount> Tfrm_Export::digestBoxes() const {
  return {chk_MD5, chk_SHA1, chk_SHA256, chk_SHA384, chk_SHA512};
}

void Tfrm_Export::readSettings() {
  IniStore ini;
  ini.load(settingsFile());
  auto read = [&](QCheckBox* box, const OptionKey& key) {
    box->setChecked(ini.readBool(kSectionSettings, QLatin1String(key.key), key.fallback));
  };
  read(chk_Name, kNameKey);
  read(chk_Path, kPathKey);
  read(chk_Hash, kHashKey);
  const auto boxes = digestBoxes();
  for (size_t i = 0; i < kChecksumCount; ++i) read(boxes[i], kDigestKeys[i]);
  const qint64 format = ini.readInt(kSectionSettings, QLatin1String(kFormatKey), 0);
  // A stored value out of range, such as 7 or -1, falls back to index 0.
  cb_Format->setCurrentIndex(format >= 0 && format < static_cast<qint64>(kFormats.size()) ? static_cast<int>(format)
                                                                                          : 0);
  formatChanged();
}

void Tfrm_Export::formatChanged() {
  // Index 0 and an empty combo (-1) enable the three boxes; the GNU and BSD formats disable them.
  const bool blocks = cb_Format->currentIndex() <= 0;
  for (QCheckBox* box : {chk_Name, chk_Path, chk_Hash}) box->setEnabled(blocks);
}

void Tfrm_Export::writeSettings() const {
  IniStore ini;
  if (!ini.load(settingsFile())) return;  // an unreadable file is not replaced by eight keys
  auto write = [&](const QCheckBox* box, const OptionKey& key) {
    ini.writeBool(kSectionSettings, QLatin1String(key.key), box->isChecked());
  };
  write(chk_Name, kNameKey);
  write(chk_Path, kPathKey);
  write(chk_Hash, kHashKey);
  const auto boxes = digestBoxes();
  for (size_t i = 0; i < kChecksumCount; ++i) write(boxes[i], kDigestKeys[i]);
  // An index of -1 is stored as 0.
  ini.writeInt(kSectionSettings, QLatin1String(kFormatKey), std::max(0, cb_Format->currentIndex()));
  // The folder is made first, so a save into a folder that does not exist yet can succeed.
  QDir().mkpath(settingsFolder());
  ini.save(settingsFile());
}

// Every way of closing ends here: Save, Cancel, Esc and the close box.
void Tfrm_Export::done(int result) {
  // Settings are written before QDialog::done, so the choices are kept even on Cancel.
  writeSettings();
  QDialog::done(result);
}

ExportOptions Tfrm_Export::options() const {
  ExportOptions o;
  o.name = chk_Name->isChecked();
  o.path = chk_Path->isChecked();
  o.hashName = chk_Hash->isChecked();
  const auto boxes = digestBoxes();
  for (size_t i = 0; i < kChecksumCount; ++i) o.digests[i] = boxes[i]->isChecked();
  // max keeps an index of -1 inside the table, giving Halvane.
  o.format = kFormats[static_cast<size_t>(std::max(0, cb_Format->currentIndex()))];
  return o;
}

void Tfrm_Export::btn_SaveClick() {
  const ExportOptions chosen = options();
  // With nothing chosen, the warning is shown and the dialog stays open.
  if (!chosen.anyChosen()) {
    MessageBox::warning(this, tr("Please select at least one option!"));
    return;
  }
  const QString target =
      FileDialog::getSaveFileName(this, tr("Save As"), {}, tr("TXT File (*.txt)"), QStringLiteral("txt"));
  if (target.isEmpty()) {
    // Dismissing the file dialog closes the export as rejected; bool_Export is not set, so run
    // shows nothing.
    reject();
    return;
  }

  // The stem shown while a file is read: its first chosen checksum, as all
  // chosen ones are computed in the same pass.
  QString stem = tr("Computing checksum...");
  // For example, with SHA-1 and SHA-512 chosen, the stem is SHA-1's.
  for (size_t i = 0; i < kChecksumCount; ++i) {
    if (chosen.digests[i]) {
      stem = exportDigestStem(static_cast<ChecksumKind>(i));
      break;
    }
  }
  ExportText text;
  ExportSaveResult saved = ExportSaveResult::Failed;
  {
    Tfrm_Generate dialog(this, [&](const Tfrm_Generate::ShowText& show) {
      MultiDigestReader reader;
      auto progress = [&](int64_t, int percent) {
        if (percent >= 0) show(Tfrm_Generate::progressText(stem, percent));
      };
      // Written beside the chosen file as it is made, renamed over it once
      // complete; neither it nor the file it replaces is ever listed.
      ExportFileWriter file(QFile::encodeName(target));
      ExportHooks hooks;
      hooks.sink = [&](const QByteArray& piece) { return file.write(piece); };
      // Keeps the temporary file and the target out of the list while it is being built.
      hooks.skip = [&](const QByteArray& path, const FileFacts* facts) { return file.isOwnFile(path, facts); };
      // A list names its files from its own folder, as the checkers read it.
      const QByteArray listPath = QFile::encodeName(target);
      hooks.listName = [&listPath](const QByteArray& path) { return nameInList(path, listPath); };
      bool written = true;
      text = buildExportText(
          rows_, chosen,
          [&](const QByteArray& path, const ChecksumSet& wanted) { return reader.hashFile(path, wanted, progress); },
          hooks, written);
      // The writer is committed only if every piece was written; otherwise the result is Failed
      // and the target is not replaced.
      saved = written ? file.commit() : ExportSaveResult::Failed;
    });
    dialog.bool_MultiHash = true;
    dialog.str_Checkshum = stem;
    dialog.exec();
    // A failed work overrides whatever the work reported.
    if (dialog.workFailed()) saved = ExportSaveResult::Failed;
  }
  outcome = exportOutcome(text, saved);
  bool_Export = true;
  // accept() passes through done(), so the choices are saved here as well.
  accept();
}

void Tfrm_Export::run(QWidget* owner, std::vector<ExportSource> rows) {
  ExportOutcome result{ExportOutcomeKind::Success, {}};
  bool ran = false;
  {
    // The dialog lives only in this block, so it is destroyed (and frm_Export reset) before the
    // result box opens.
    Tfrm_Export dialog(owner, std::move(rows));
    dialog.exec();
    ran = dialog.bool_Export;
    result = dialog.outcome;
  }
  // A rejected dialog or a dismissed file dialog shows nothing.
  if (!ran) return;
  if (result.kind == ExportOutcomeKind::Error)
    MessageBox::error(owner, result.message);
  else
    MessageBox::information(owner, result.message);
}

}  // namespace halvane
