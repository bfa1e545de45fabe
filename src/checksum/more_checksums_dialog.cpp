/*
 * Shows every checksum of one file, computed by one MultiDigestReader read on a worker thread that
 * starts when the dialog is first shown. The constructor lays out one row per ChecksumKind, with a
 * read-only field and a disabled Copy button. Percentages from the job reach the progress bar, and
 * finish() fills the rows and status from the job's result. Cancelling the work makes the reader's
 * progress callback throw Stopped, which ends the read early.
 */
#include "checksum/more_checksums_dialog.h"

#include "widgets/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace halvane {

namespace {

// Thrown from the progress of a read that the dialog no longer waits for.
struct Stopped {};

}  // namespace

Tfrm_MoreChecksums::Tfrm_MoreChecksums(QWidget* owner, QString path)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), path_(std::move(path)) {
  setObjectName(QStringLiteral("frm_MoreChecksums"));
  setWindowTitle(tr("More checksums"));
  setFont(QApplication::font());

  lbl_File = new QLabel(QFileInfo(path_).fileName(), this);
  lbl_File->setObjectName(QStringLiteral("lbl_File"));
  lbl_File->setToolTip(path_);
  lbl_File->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* grid = new QGridLayout;
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (size_t i = 0; i < kDigestCount; ++i) {
    const auto kind = static_cast<ChecksumKind>(i);
    const QString name = checksumName(kind);
    auto* label = new QLabel(name + u':', this);
    auto* value = new QLineEdit(this);
    value->setObjectName(QStringLiteral("txt_") + QString::fromLatin1(checksumCliName(kind)));
    value->setReadOnly(true);
    value->setFont(fixed);
    value->setAccessibleName(name);
    // Wide enough for 66 zero digits of the fixed font; a longer value scrolls inside the field.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 66);
    label->setBuddy(value);
    auto* copy = new QPushButton(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("btn_Copy_") + QString::fromLatin1(checksumCliName(kind)));
    copy->setAccessibleName(tr("Copy %1").arg(name));
    copy->setEnabled(false);
    // The field is read at click time, so a click before finish() or on a checksum that failed
    // copies nothing.
    connect(copy, &QPushButton::clicked, this, [value] {
      if (!value->text().isEmpty()) QGuiApplication::clipboard()->setText(value->text());
    });
    grid->addWidget(label, static_cast<int>(i), 0);
    grid->addWidget(value, static_cast<int>(i), 1);
    grid->addWidget(copy, static_cast<int>(i), 2);
    txt_Values[i] = value;
    btn_Copy[i] = copy;
  }

  lbl_Status = new QLabel(tr("Computing checksums..."), this);
  lbl_Status->setObjectName(QStringLiteral("lbl_Status"));
  lbl_Status->setWordWrap(true);
  pb_Progress = new QProgressBar(this);
  pb_Progress->setObjectName(QStringLiteral("pb_Progress"));
  pb_Progress->setRange(0, 100);
  pb_Progress->setAccessibleName(tr("Progress"));

  btn_CopyAll = new QPushButton(tr("Copy all"), this);
  btn_CopyAll->setObjectName(QStringLiteral("btn_CopyAll"));
  btn_CopyAll->setEnabled(false);
  btn_Close = new QPushButton(tr("Close"), this);
  btn_Close->setObjectName(QStringLiteral("btn_Close"));
  btn_Close->setDefault(true);
  connect(btn_CopyAll, &QPushButton::clicked, this, [this] {
    const QString text = copyAllText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
  });
  connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);  // Esc and the close box as well

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(pb_Progress, 1);
  buttons->addWidget(btn_CopyAll);
  buttons->addWidget(btn_Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbl_File);
  layout->addLayout(grid);
  layout->addWidget(lbl_Status);
  layout->addLayout(buttons);
}

// Asks the job to stop; its next progress callback then throws Stopped out of hashFile.
Tfrm_MoreChecksums::~Tfrm_MoreChecksums() { work_.cancel(); }

void Tfrm_MoreChecksums::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown again after being hidden; this keeps it to one read.
  if (work_.started()) return;
  work_.onProgress([this](int& percent) { pb_Progress->setValue(percent); });
  work_.onFinished([this](ChecksumValues& values) { finish(values); });
  // Encoded here so the job captures its own QByteArray by value rather than reading the member
  // from the worker thread.
  const QByteArray path = QFile::encodeName(path_);
  work_.start([path](BackgroundWork<ChecksumValues, int>::Job& job) {
    MultiDigestReader reader;
    try {
      return reader.hashFile(path, kEveryChecksum, [&job](int64_t, int percent) {
        // hashFile catches only engine failures, so Stopped leaves it and is caught below with an
        // empty result.
        if (job.cancelled()) throw Stopped{};
        // An input of size 0 reports -1, which would not be a valid bar value.
        if (percent >= 0) job.post(percent);
      });
    } catch (const Stopped&) {
      return ChecksumValues{};
    }
  });
}

void Tfrm_MoreChecksums::finish(ChecksumValues& values) {
  finished_ = true;
  // A job that failed is reported as out of memory.
  if (work_.failed()) values.error = tr("Out of memory.");
  pb_Progress->setValue(100);
  for (size_t i = 0; i < kDigestCount; ++i) {
    txt_Values[i]->setText(QString::fromLatin1(values.values[i]));
    txt_Values[i]->setCursorPosition(0);
    // Each button follows its own field, because a failure leaves the checksums after the last
    // good one empty.
    btn_Copy[i]->setEnabled(!values.values[i].isEmpty());
  }
  btn_CopyAll->setEnabled(values.ok());
  if (values.ok()) {
    lbl_Status->setText(tr("Done."));
  } else {
    lbl_Status->setText(values.error);
    // On failure the bar goes back to 0, after the 100 set above.
    pb_Progress->setValue(0);
  }
  // Lets assistive tools announce the new status text.
  QAccessibleEvent changed(lbl_Status, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

QString Tfrm_MoreChecksums::copyAllText() const {
  QString text;
  for (size_t i = 0; i < kDigestCount; ++i)
    if (!txt_Values[i]->text().isEmpty())
      text += checksumName(static_cast<ChecksumKind>(i)) + QStringLiteral(": ") + txt_Values[i]->text() +
              QStringLiteral("\r\n");
  return text;
}

void Tfrm_MoreChecksums::run(QWidget* owner, const QString& path) {
  if (path.isEmpty()) {
    MessageBox::warning(owner, tr("Please select a file!"));
    return;
  }
  if (!QFileInfo(path).isFile()) {
    MessageBox::error(owner, tr("File not found!"));
    return;
  }
  // On the stack: when exec() returns, the destructor cancels any read still running.
  Tfrm_MoreChecksums dialog(owner, path);
  dialog.exec();
}

}  // namespace halvane
