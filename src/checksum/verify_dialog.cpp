/*
 * Shows the results of checking one checksum list while a BackgroundWork worker runs the static
 * check() on a copy of the path and keyring. The worker posts Progress snapshots; the merge
 * function folds those the window has not taken yet, so takeResults() gets every new row plus the
 * newest counters. Rows go into VerifyResultsModel, which is shown through a proxy filtering on
 * the verdict number. Work starts on the first show; finish() runs after the worker ends, and
 * reject() cancels before it closes.
 */
#include "checksum/verify_dialog.h"

#include "checksum/list_signature.h"
#include "core/file_system.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvane {

namespace {

// Thrown from the progress callback to leave a large file when cancelled.
struct Cancelled {};

// A colour for a problem that reads on the light and the dark palette alike.
QColor problemColour(const QPalette& palette) {
  // A base lightness below 128 means a dark palette, so it gets a light red; a light palette gets
  // a dark red.
  return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 110, 110) : QColor(190, 0, 0);
}

}  // namespace

class VerifyResultsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The context given to QT_TRANSLATE_NOOP must match the one Tfrm_Verify::tr() looks under, or
    // the captions stay untranslated; `section` runs 0 to 2, as columnCount() gives.
    const char* captions[] = {QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "File"),
                              QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "Checksum"),
                              QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "Result")};
    return Tfrm_Verify::tr(captions[section]);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const VerifyRow& row = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
      switch (index.column()) {
        case 0:
          return row.name;
        case 1:
          return row.digests;
        default:
          // The Result column shows the verdict's text, followed by a space and the detail when
          // there is one.
          return row.detail.isEmpty() ? verdictText(row.verdict) : verdictText(row.verdict) + u' ' + row.detail;
      }
    }
    // Only the Result column of a row that is not OK is coloured.
    if (role == Qt::ForegroundRole && index.column() == 2 && problem(row.verdict))
      return problemColour(QApplication::palette());
    // The verdict as a number; filter_ matches its text against the pattern chk_Problems sets.
    if (role == Qt::UserRole) return static_cast<int>(row.verdict);
    return {};
  }
  // An empty batch returns early, because beginInsertRows(first, first - 1) would be an inverted
  // range; with 5 rows and 3 more, the rows inserted are 5 to 7.
  void append(std::vector<VerifyRow>&& more) {
    if (more.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    for (VerifyRow& r : more) rows_.push_back(std::move(r));
    endInsertRows();
  }
  const std::vector<VerifyRow>& rows() const { return rows_; }
  static bool problem(FileVerdict v) { return v != FileVerdict::OK; }

 private:
  std::vector<VerifyRow> rows_;
};

Tfrm_Verify::Tfrm_Verify(QWidget* owner, QByteArray listPath, QByteArray keyring)
    : QDialog(owner), listPath_(std::move(listPath)), keyring_(std::move(keyring)) {
  setObjectName(QStringLiteral("frm_Verify"));
  setWindowTitle(tr("Verify checksum file - %1").arg(QFile::decodeName(listPath_).section(u'/', -1)));
  setFont(QApplication::font());
  resize(720, 460);
  setSizeGripEnabled(true);

  lbl_Signature = new QLabel(tr("Checking the signature..."), this);
  lbl_Signature->setObjectName(QStringLiteral("lbl_Signature"));
  lbl_Signature->setTextFormat(Qt::PlainText);
  lbl_Signature->setWordWrap(true);
  lbl_Signature->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Hidden without a keyring; reportText() leaves the signature line out while it is hidden.
  lbl_Signature->setVisible(!keyring_.isEmpty());
  lbl_Counts = new QLabel(tr("Reading the checksum file..."), this);
  lbl_Counts->setObjectName(QStringLiteral("lbl_Counts"));
  chk_Problems = new QCheckBox(tr("Show problems only"), this);
  chk_Problems->setObjectName(QStringLiteral("chk_Problems"));
  auto* top = new QHBoxLayout;
  top->addWidget(lbl_Counts, 1);
  top->addWidget(chk_Problems);

  model_ = new VerifyResultsModel(this);
  filter_ = new QSortFilterProxyModel(this);
  filter_->setSourceModel(model_);
  filter_->setFilterRole(Qt::UserRole);
  lv_Results = new QTableView(this);
  lv_Results->setObjectName(QStringLiteral("lv_Results"));
  lv_Results->setAccessibleName(tr("Results"));
  lv_Results->setModel(filter_);
  lv_Results->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv_Results->verticalHeader()->hide();
  lv_Results->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  lv_Results->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  lv_Results->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  lv_Results->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  lv_Results->setWordWrap(false);

  lbl_Current = new QLabel(this);
  lbl_Current->setObjectName(QStringLiteral("lbl_Current"));
  lbl_Current->setTextFormat(Qt::PlainText);
  pb_Progress = new QProgressBar(this);
  pb_Progress->setObjectName(QStringLiteral("pb_Progress"));
  // A range of 0 to 0 shows a busy bar until takeResults() sees the first file.
  pb_Progress->setRange(0, 0);
  btn_Copy = new QPushButton(tr("Copy report"), this);
  btn_Copy->setObjectName(QStringLiteral("btn_Copy"));
  btn_Copy->setEnabled(false);
  btn_Cancel = new QPushButton(tr("Cancel"), this);
  btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(pb_Progress, 1);
  bottom->addWidget(btn_Copy);
  bottom->addWidget(btn_Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbl_Signature);
  layout->addLayout(top);
  layout->addWidget(lv_Results, 1);
  layout->addWidget(lbl_Current);
  layout->addLayout(bottom);

  connect(chk_Problems, &QCheckBox::toggled, this, [this](bool only) {
    // Keeps the rows whose verdict number does not begin with OK's digit; an empty pattern shows
    // every row.
    filter_->setFilterRegularExpression(only ? QStringLiteral("^[^%1]").arg(static_cast<int>(FileVerdict::OK))
                                             : QString());
  });
  connect(btn_Copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(reportText()); });
  connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_Verify::reject);

  // What the window has not taken yet: the fresh rows add up, the rest is the newest.
  work_.setMerge([](Progress& pending, Progress&& fresh) {
    // The pending rows stay first and the fresh ones follow, so the rows keep the list's order,
    // while every counter takes the fresh value: pending A, B with fresh C gives A, B, C.
    for (VerifyRow& r : fresh.fresh) pending.fresh.push_back(std::move(r));
    fresh.fresh = std::move(pending.fresh);
    pending = std::move(fresh);
  });
  work_.setMinimumInterval(100);  // the window looks ten times a second at most
  work_.onProgress([this](Progress& p) { takeResults(p); });
  work_.onFinished([this](QString& failure) { finish(failure); });
}

Tfrm_Verify::~Tfrm_Verify() = default;  // work_ stops the check and waits for it

void Tfrm_Verify::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // showEvent() runs each time the dialog is shown again, but the check must start only once.
  if (!started_) {
    started_ = true;
    startWork();
  }
}

void Tfrm_Verify::startWork() {
  // The lambda captures copies, so the worker reads no member of the dialog; `state` lives on the
  // worker's stack.
  work_.start([listPath = listPath_, keyring = keyring_](Work::Job& job) {
    Progress state;
    return check(listPath, keyring, job, state);
  });
}

// On the worker thread: reads the list a line at a time (memory does not
// grow with it) and checks each file, posting what it finds as it goes.
// With a keyring, the signature is checked first, on the list read once, and
// only the text it covers is read. Returns why the list could not be read or
// was refused, or nothing.
QString Tfrm_Verify::check(const QByteArray& listPath, const QByteArray& keyring, Work::Job& job, Progress& state) {
  const auto unreadable = [](const QString& why) { return tr("The checksum file cannot be read: %1").arg(why); };
  // Opened without waiting: a fifo dropped on the panel is refused, not waited on.
  int fd = ::open(listPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // fstat() goes through the descriptor that was opened, so the type it checks is the type of the
  // file that will be read.
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // The reason is errno from open(), EISDIR for a folder, or a plain phrase for any other type
    // that is not a regular file.
    const QString why = fd < 0                ? systemError(errno)
                        : S_ISDIR(st.st_mode) ? systemError(EISDIR)
                                              : tr("not a regular file");
    if (fd >= 0) ::close(fd);
    return unreadable(why);
  }
  // What the window has been told; each post sends it with the rows found since.
  auto post = [&](std::vector<VerifyRow> fresh = {}) {
    // Each post copies the cumulative counters. `state` never holds rows, so a post carries only
    // the rows passed to it.
    Progress p = state;
    p.fresh = std::move(fresh);
    job.post(std::move(p));
  };
  ListSource source = descriptorListSource(fd);
  // Kept at least 1 so the per-mille division at the loop holds for an empty list.
  int64_t size = std::max<int64_t>(st.st_size, 1);
  if (!keyring.isEmpty()) {
    QByteArray content;
    QString why;
    // The descriptor is closed as soon as the content is read; `fd = -1` below keeps the final
    // close from running on it again.
    const bool read = readListForSignature(fd, content, why);
    ::close(fd);
    if (!read) return unreadable(why);
    SignedList list = ListSignatureChecker(SignatureKeys{keyring, {}}).check(content, listPath);
    state.signatureGood = list.good();
    state.signature = list.verdicts.front().text();
    // Posted before any refusal, so the label shows the cause even when the list is refused.
    post();
    if (!list.good()) return tr("The checksum file is refused: its signature is not good.");
    // From here on, progress is measured against the signed text rather than the file's size.
    size = std::max<int64_t>(list.text.size(), 1);
    source = textListSource(std::move(list.text));
    fd = -1;
  }
  ChecksumListReader reader(std::move(source), listPath);
  ChecksumVerifier verifier;
  // Cancellation is tested before each entry; a cancelled run still returns the reader's error, if
  // any.
  for (ListEntry entry; !job.cancelled() && reader.next(entry);) {
    if (entry.kind != ListEntry::Kind::File) {
      if (entry.kind == ListEntry::Kind::BadLine) {
        // Bad lines are counted and posted; other entries that are not files are skipped without a
        // count.
        ++state.badLines;
        post();
      }
      continue;
    }
    const ListedFile& listed = entry.file;
    state.current = listed.name;
    // Example: 250 bytes read of 1000 gives 250; the result is capped at 1000.
    state.permille = static_cast<int>(std::min<int64_t>(reader.bytesRead() * 1000 / size, 1000));
    post();
    FileResult result;
    try {
      // Throwing Cancelled leaves verifier.check() in the middle of a large file. A post is made
      // only when the percent changes, not on each piece read.
      result = verifier.check(listed, [&](int64_t, int percent) {
        if (job.cancelled()) throw Cancelled{};
        if (percent == state.percent) return;
        state.percent = percent;
        post();
      });
    } catch (const Cancelled&) {
      // The file cut short gets no row.
      break;
    }
    VerifyRow row;
    row.name = listed.name;
    // The digest names are joined with ", ", and an unsupported digest's name replaces them all.
    for (const ListedDigest& d : listed.digests)
      row.digests += (row.digests.isEmpty() ? QString() : QStringLiteral(", ")) + listedDigestName(d.algorithm);
    if (!listed.unsupportedDigest.isEmpty()) row.digests = listed.unsupportedDigest;
    row.verdict = result.verdict;
    // NotSupported gets no detail, since the Checksum column already names that digest.
    row.detail = result.verdict == FileVerdict::NotSupported ? QString() : result.error;
    // The percent is reset so that the next file starts from zero.
    state.percent = 0;
    ++state.done;
    std::vector<VerifyRow> one;
    one.push_back(std::move(row));
    post(std::move(one));
  }
  const int error = reader.readError();
  if (fd >= 0) ::close(fd);
  return error != 0 ? unreadable(systemError(error)) : QString();
}

void Tfrm_Verify::takeResults(Progress& progress) {
  // The label changes only while it still shows the placeholder, so later posts carrying the same
  // signature leave its text and colour alone.
  if (!progress.signature.isEmpty() && lbl_Signature->text() == tr("Checking the signature...")) {
    lbl_Signature->setText(tr("Signature: %1").arg(progress.signature));
    QPalette palette = lbl_Signature->palette();
    if (!progress.signatureGood) palette.setColor(QPalette::WindowText, problemColour(QApplication::palette()));
    lbl_Signature->setPalette(palette);
  }
  // The bad-line count is a total and is assigned, while verdicts are added per fresh row, because
  // each row arrives once.
  counts_.badLines = progress.badLines;
  for (const VerifyRow& r : progress.fresh) counts_.add(r.verdict);
  model_->append(std::move(progress.fresh));
  // The bar leaves its busy state once a file has been reached.
  if (progress.done > 0 || !progress.current.isEmpty()) {
    pb_Progress->setRange(0, 1000);
    pb_Progress->setValue(progress.permille);
  }
  lbl_Counts->setText(counts_.text());
  if (!progress.current.isEmpty())
    lbl_Current->setText(tr("Checking %1 (%2%)").arg(progress.current).arg(std::max(progress.percent, 0)));
}

// Once the worker has ended (BackgroundWork has joined it), after its last report.
void Tfrm_Verify::finish(const QString& failure) {
  // Kept for reportText(), which gives the failure in place of the counts.
  failure_ = failure;
  if (!failure.isEmpty()) {
    lbl_Counts->setText(failure);
  } else if (model_->rowCount() == 0) {
    lbl_Counts->setText(tr("No properly formatted checksum lines found."));
  }
  finished_ = true;
  // After a Cancel the window says "Cancelled." and leaves the bar empty; otherwise the bar is
  // full.
  const bool complete = !work_.cancelled();
  lbl_Current->setText(complete ? tr("Done.") : tr("Cancelled."));
  pb_Progress->setRange(0, 1);
  pb_Progress->setValue(complete ? 1 : 0);
  btn_Cancel->setText(tr("Close"));
  btn_Copy->setEnabled(true);
}

void Tfrm_Verify::reject() {
  // Cancel and Escape both arrive here: the first press cancels the check, and once finish() has
  // run the same button (now Close) closes the dialog.
  if (finished_) {
    QDialog::reject();
    return;
  }
  work_.cancel();  // the worker stops within the current file; then finish() runs
}

QString Tfrm_Verify::reportText() const {
  // Each line ends with CR LF.
  QString text = lbl_Signature->isHidden() ? QString() : lbl_Signature->text() + QStringLiteral("\r\n");
  for (const VerifyRow& row : model_->rows()) {
    text += row.name + QStringLiteral(": ") + verdictText(row.verdict);
    if (!row.detail.isEmpty()) text += QStringLiteral(" (") + row.detail + u')';
    text += QStringLiteral("\r\n");
  }
  return text + (failure_.isEmpty() ? counts_.text() : failure_) + QStringLiteral("\r\n");
}

// Counts only the rows that pass the problems filter.
int Tfrm_Verify::shownRows() const { return filter_->rowCount(); }

}  // namespace halvane
