/*
 * Shows the five checksums of whatever subject the callback set by setSubjectSource returns, and
 * lets the user recompute, copy, clear and verify them. Each recomputation goes through
 * RunChecksum, run in a modal wait dialog: the row buttons pass codes 1 to 5, while refreshAll and
 * computeBeforeVerify pass 6 for all five. Its failure text is left in str_HashError, which
 * computeBeforeVerify reads right after the run. A single local file dropped on the panel is first
 * checked against a checksum list that names it, and checksumFileDropped is emitted only when no
 * list does. The MultiDigestReader is made on the first run and reused by later ones.
 */
#include "checksum/checksum_panel.h"

#include "checksum/checksum_verify.h"
#include "checksum/export_writer.h"
#include "checksum/generate_dialog.h"
#include "checksum/multi_digest.h"
#include "checksum/sidecar.h"
#include "widgets/message_box.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace halvane {

ChecksumPanel::ChecksumPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnl_Hash"));
  setFixedHeight(227);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 8, 8);
  // All three tables follow ChecksumKind's order, the same order field() uses, so in row i the
  // field name, the member pointer and static_cast<ChecksumKind>(i) all refer to one checksum.
  const char* fieldNames[] = {"txt_MD5", "txt_SHA1", "txt_SHA256", "txt_SHA384", "txt_SHA512"};
  const char* copyNames[] = {"btn_CopyMD5", "btn_CopySHA1", "btn_CopySHA256", "btn_CopySHA384", "btn_CopySHA512"};
  QLineEdit** targets[] = {&txt_MD5, &txt_SHA1, &txt_SHA256, &txt_SHA384, &txt_SHA512};
  for (int i = 0; i < static_cast<int>(kChecksumCount); ++i) {
    const auto at = static_cast<size_t>(i);
    const auto kind = static_cast<ChecksumKind>(i);
    auto* label = new QLabel(checksumName(kind) + u':', this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, i, 0);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(fieldNames[i]));
    edit->setReadOnly(true);
    *targets[i] = edit;
    grid->addWidget(edit, i, 1);
    // The five rows' buttons read alike: their names say which checksum is theirs.
    const QString name = checksumName(kind);
    edit->setAccessibleName(tr("%1 checksum").arg(name));
    label->setBuddy(edit);
    btn_Refresh[at] = new QPushButton(tr("Refresh"), this);
    btn_Refresh[at]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    btn_Refresh[at]->setAccessibleName(tr("Refresh %1").arg(name));
    grid->addWidget(btn_Refresh[at], i, 2);
    // RunChecksum's codes start at 1, with 6 meaning all five; for example, the SHA-256 row (i =
    // 2) passes code 3.
    connect(btn_Refresh[at], &QPushButton::clicked, this, [this, i] { RunChecksum(i + 1); });
    btn_Copy[at] = new QPushButton(tr("Copy"), this);
    btn_Copy[at]->setObjectName(QLatin1String(copyNames[i]));
    btn_Copy[at]->setAccessibleName(tr("Copy %1").arg(name));
    grid->addWidget(btn_Copy[at], i, 3);
    connect(btn_Copy[at], &QPushButton::clicked, this, [this, kind] { copyChecksum(kind); });
  }
  auto* buttons = new QHBoxLayout;
  btn_Generate = new QPushButton(tr("Refresh all"), this);
  btn_Generate->setObjectName(QStringLiteral("btn_Generate"));
  btn_CopyAll = new QPushButton(tr("Copy all"), this);
  btn_CopyAll->setObjectName(QStringLiteral("btn_CopyAll"));
  Button6 = new QPushButton(tr("Clear all"), this);
  Button6->setObjectName(QStringLiteral("Button6"));
  buttons->addWidget(btn_Generate);
  buttons->addWidget(btn_CopyAll);
  buttons->addWidget(Button6);
  buttons->addStretch(1);
  // The shared buttons take grid row 5 under the five checksum rows 0..4 and span the field and
  // button columns 1 to 3.
  grid->addLayout(buttons, 5, 1, 1, 3);
  auto* verifyLabel = new QLabel(tr("Verify:"), this);
  grid->addWidget(verifyLabel, 6, 0, Qt::AlignRight);
  txt_Verify = new QLineEdit(this);
  txt_Verify->setObjectName(QStringLiteral("txt_Verify"));
  txt_Verify->setAccessibleName(tr("Verify value"));
  txt_Verify->setAccessibleDescription(tr("A checksum to compare with the five above"));
  verifyLabel->setBuddy(txt_Verify);
  grid->addWidget(txt_Verify, 6, 1);
  btn_Verify = new QPushButton(tr("Verify"), this);
  btn_Verify->setObjectName(QStringLiteral("btn_Verify"));
  grid->addWidget(btn_Verify, 6, 2);
  // Only the field column takes extra width, so the labels and buttons keep their natural size.
  grid->setColumnStretch(1, 1);
  connect(btn_Generate, &QPushButton::clicked, this, &ChecksumPanel::refreshAll);
  connect(btn_CopyAll, &QPushButton::clicked, this, &ChecksumPanel::copyAll);
  connect(Button6, &QPushButton::clicked, this, &ChecksumPanel::clearAll);
  connect(btn_Verify, &QPushButton::clicked, this, &ChecksumPanel::verifyTyped);
  connect(txt_Verify, &QLineEdit::returnPressed, this, &ChecksumPanel::verifyTyped);
  setAcceptDrops(true);
  // The panel starts hidden, and refreshAll computes nothing while it stays hidden.
  hide();
}

ChecksumPanel::~ChecksumPanel() = default;

QString ChecksumPanel::droppedFile(const QMimeData* mime) {
  // Exactly one URL is required, so a drag of several files or of none gives an empty string,
  // which both drag handlers treat as a refusal.
  if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().first();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  // Folders and paths that do not exist are refused as well as remote URLs.
  return QFileInfo(path).isFile() ? path : QString();
}

void ChecksumPanel::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ChecksumPanel::dropEvent(QDropEvent* event) {
  const QString path = droppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // checkAgainstSidecar returns true whenever a list names the file, even when its verdict is an
  // error box, so the signal fires only for a file that no list names.
  if (!checkAgainstSidecar(path)) emit checksumFileDropped(path);
}

bool ChecksumPanel::checkAgainstSidecar(const QString& path) {
  const std::optional<Sidecar> found = findSidecar(QFile::encodeName(path));
  if (!found) return false;
  const QString name = QFileInfo(path).fileName();
  // Only the list's own file name is shown; with no slash, lastIndexOf gives -1 and mid(0) keeps
  // the whole path.
  const QString list = QFile::decodeName(found->listPath.mid(found->listPath.lastIndexOf('/') + 1));
  // A digest that is not computed is reported at once, without reading the file or opening the
  // wait dialog.
  if (!found->entry.unsupportedDigest.isEmpty()) {
    MessageBox::error(this,
                      tr("%1: the digest of %2 is not supported (%3)").arg(name, list, found->entry.unsupportedDigest));
    return true;
  }
  const QString stem = tr("Checking %1...").arg(name);
  FileResult result;
  {
    // The lambda is the dialog's work, which runs away from the widgets, so progress reaches the
    // screen only through show; result is filled in before exec returns.
    Tfrm_Generate dialog(window(), [&](const Tfrm_Generate::ShowText& show) {
      ChecksumVerifier verifier;
      result = verifier.check(found->entry, [&](int64_t, int percent) {
        // Negative percentages are not shown.
        if (percent >= 0) show(Tfrm_Generate::progressText(stem, percent));
      });
    });
    dialog.str_Checkshum = stem;
    dialog.exec();
    // The dialog is scoped to this block, so it is gone before any message box opens.
    if (dialog.workFailed()) {
      MessageBox::error(this, tr("Out of memory."));
      return true;
    }
  }
  switch (result.verdict) {
    case FileVerdict::OK:
      MessageBox::information(this, tr("%1: OK (%2)").arg(name, list));
      break;
    case FileVerdict::Failed:
      MessageBox::error(this, tr("%1: FAILED (%2)").arg(name, list));
      break;
    default:
      // Missing, Unreadable, NothingToCheck and NotSupported all land here; the reader's error
      // text is shown when there is one, otherwise the list's name.
      MessageBox::error(this, tr("%1: cannot be read (%2)").arg(name, result.error.isEmpty() ? list : result.error));
      break;
  }
  return true;
}

QLineEdit* ChecksumPanel::field(ChecksumKind kind) const {
  const std::array<QLineEdit*, kChecksumCount> all{txt_MD5, txt_SHA1, txt_SHA256, txt_SHA384, txt_SHA512};
  return all[static_cast<size_t>(kind)];
}

ChecksumFields ChecksumPanel::fields() const {
  ChecksumFields values;
  for (size_t i = 0; i < kChecksumCount; ++i) values[i] = field(static_cast<ChecksumKind>(i))->text();
  return values;
}

void ChecksumPanel::RunChecksum(int code, const ChecksumFields* before) {
  // Codes outside 1..6 are ignored without any message.
  if (code < 1 || code > 6) return;
  const ChecksumSubject what = subject();
  // Kind::None is not refused here: it goes on with empty input and hashes zero bytes.
  if (what.kind == ChecksumSubject::Kind::NoFileSelected) return;
  str_HashError.clear();

  ChecksumSet wanted{};
  // For example, code 3 sets only wanted[2], which is SHA-256.
  if (code == 6)
    wanted = kAllChecksums;
  else
    wanted[static_cast<size_t>(code - 1)] = true;
  // Kept for a cancelled run, which leaves the fields as they were.
  const ChecksumFields kept = before ? *before : fields();
  // Only the wanted fields are cleared; the other fields keep their values.
  for (size_t i = 0; i < kChecksumCount; ++i)
    if (wanted[i]) field(static_cast<ChecksumKind>(i))->clear();

  if (!reader_) reader_ = std::make_unique<MultiDigestReader>();
  const QString stem = code == 6 ? tr("Computing checksum...") : exportDigestStem(static_cast<ChecksumKind>(code - 1));
  // The subject as bytes, taken now: the work's thread touches no widget.
  const QByteArray input = what.kind == ChecksumSubject::Kind::File   ? QFile::encodeName(what.path)
                           : what.kind == ChecksumSubject::Kind::Text ? checksumTextBytes(what.text)
                                                                      : QByteArray();
  ChecksumValues result;
  {
    Tfrm_Generate dialog(window(), [&](const Tfrm_Generate::ShowText& show) {
      auto progress = [&](int64_t, int percent) {
        if (percent >= 0) show(Tfrm_Generate::progressText(stem, percent));
      };
      // On the Settings tab no input is set: the checksum of zero bytes.
      if (what.kind == ChecksumSubject::Kind::File)
        result = reader_->hashFile(input, wanted, progress);
      else
        result = reader_->hashBytes(std::string_view(input.constData(), static_cast<size_t>(input.size())), wanted,
                                    progress);
    });
    dialog.int_Hash = code;
    dialog.str_Checkshum = stem;
    // Only this run can be cancelled; the sidecar check and the export have no cancel.
    dialog.allowCancel();
    dialog.exec();
    // Cancel puts back all five fields from kept, the unwanted ones too, and leaves str_HashError
    // empty and the verify controls as they were.
    if (dialog.cancelled()) {
      for (size_t i = 0; i < kChecksumCount; ++i) {
        QLineEdit* edit = field(static_cast<ChecksumKind>(i));
        edit->setText(kept[i]);
        edit->setCursorPosition(0);
      }
      return;
    }
    if (dialog.workFailed()) result.error = tr("Out of memory.");
  }
  for (size_t i = 0; i < kChecksumCount; ++i)
    if (wanted[i] && !result.values[i].isEmpty()) {
      QLineEdit* edit = field(static_cast<ChecksumKind>(i));
      edit->setText(QString::fromLatin1(result.values[i]));
      edit->setCursorPosition(0);  // a value wider than its field shows its start
    }
  str_HashError = result.error;

  bool anyValue = false;
  // The verify field and button are enabled if any field holds a value, including a field this run
  // did not touch.
  for (const QString& value : fields()) anyValue = anyValue || !value.isEmpty();
  txt_Verify->setEnabled(anyValue);
  btn_Verify->setEnabled(anyValue);
  if (!str_HashError.isEmpty()) MessageBox::error(this, str_HashError);
}

void ChecksumPanel::refreshAll() {
  // The snapshot is taken before the clearing, because RunChecksum's own snapshot would only see
  // empty fields.
  const ChecksumFields before = fields();  // what Cancel puts back
  for (size_t i = 0; i < kChecksumCount; ++i) field(static_cast<ChecksumKind>(i))->clear();
  // A hidden panel still has its fields cleared but computes nothing.
  if (isHidden()) return;
  const ChecksumSubject what = subject();
  switch (what.kind) {
    case ChecksumSubject::Kind::NoFileSelected:
      MessageBox::warning(this, tr("Please select a file!"));
      return;
    case ChecksumSubject::Kind::File:
      // A path that no longer names a file is reported before any wait dialog opens.
      if (!QFileInfo(what.path).isFile()) {
        MessageBox::error(this, tr("File not found!"));
        return;
      }
      RunChecksum(6, &before);
      return;
    case ChecksumSubject::Kind::Text:
      if (checksumTextIsBlank(what.text)) {
        MessageBox::warning(this, tr("Please enter a text!"));
        return;
      }
      RunChecksum(6, &before);
      return;
    case ChecksumSubject::Kind::None:
      return;
  }
}

void ChecksumPanel::clearAll() {
  for (size_t i = 0; i < kChecksumCount; ++i) {
    QLineEdit* edit = field(static_cast<ChecksumKind>(i));
    if (!edit->text().isEmpty()) edit->clear();
  }
}

void ChecksumPanel::copyChecksum(ChecksumKind kind) {
  // Copying goes through the field's selection, so the field is left with all its text selected.
  QLineEdit* edit = field(kind);
  edit->selectAll();
  edit->copy();
}

void ChecksumPanel::copyAll() {
  const QString text = copyAllText(fields());
  // An empty result leaves the clipboard untouched.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

// With no value in any field there is nothing to compare with: a selected
// file, or a text that is not blank, gets its five checksums first. False
// when that run was refused, failed (its box has been shown) or cancelled.
bool ChecksumPanel::computeBeforeVerify() {
  // A single non-empty field is enough, because the comparison is with five empty strings.
  if (fields() != ChecksumFields{}) return true;
  const ChecksumSubject what = subject();
  if (what.kind == ChecksumSubject::Kind::File) {
    if (!QFileInfo(what.path).isFile()) {
      MessageBox::error(this, tr("File not found!"));
      return false;
    }
  } else if (what.kind != ChecksumSubject::Kind::Text || checksumTextIsBlank(what.text)) {
    return true;
  }
  RunChecksum(6);
  // A cancelled run restores the fields, all of which were empty, so this gives false even though
  // str_HashError is empty.
  return str_HashError.isEmpty() && fields() != ChecksumFields{};
}

void ChecksumPanel::verifyTyped() {
  // This first check only asks whether the typed value is blank; a blank value gets its warning
  // without a run.
  if (verifyChecksum(txt_Verify->text(), fields()).kind != VerifyKind::Blank && !computeBeforeVerify()) return;
  // The answer is taken again because computeBeforeVerify may have just filled the fields.
  const VerifyAnswer answer = verifyChecksum(txt_Verify->text(), fields());
  switch (answer.kind) {
    case VerifyKind::Blank:
      MessageBox::warning(this, answer.message);
      break;
    case VerifyKind::Valid:
      MessageBox::information(this, answer.message);
      break;
    case VerifyKind::NotFound:
      MessageBox::error(this, answer.message);
      break;
  }
}

}  // namespace halvane
