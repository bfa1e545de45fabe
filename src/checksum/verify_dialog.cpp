#include "checksum/verify_dialog.h"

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
#include <QTimer>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvane {

namespace {

struct ResultRow {
  QString name;
  QString digests;  // "SHA256", "MD5, SHA512"
  FileVerdict verdict = FileVerdict::OK;
  QString detail;   // why a file could not be read
};

// Thrown from the progress callback to leave a large file when cancelled.
struct Cancelled {};

// A colour for a problem that reads on the light and the dark palette alike.
QColor problemColour(const QPalette& palette) {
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
    const char* captions[] = {QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "File"),
                              QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "Checksum"),
                              QT_TRANSLATE_NOOP("halvane::Tfrm_Verify", "Result")};
    return Tfrm_Verify::tr(captions[section]);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const ResultRow& row = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
      switch (index.column()) {
        case 0: return row.name;
        case 1: return row.digests;
        default: return row.detail.isEmpty() ? verdictText(row.verdict) : verdictText(row.verdict) + u' ' + row.detail;
      }
    }
    if (role == Qt::ForegroundRole && index.column() == 2 && problem(row.verdict))
      return problemColour(QApplication::palette());
    if (role == Qt::UserRole) return static_cast<int>(row.verdict);
    return {};
  }
  void append(std::vector<ResultRow>&& more) {
    if (more.empty()) return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
    for (ResultRow& r : more) rows_.push_back(std::move(r));
    endInsertRows();
  }
  const std::vector<ResultRow>& rows() const { return rows_; }
  static bool problem(FileVerdict v) { return v != FileVerdict::OK; }

 private:
  std::vector<ResultRow> rows_;
};

// What the worker hands over to the window.
struct Tfrm_Verify::Shared {
  std::mutex mutex;
  std::vector<ResultRow> fresh;  // results not taken yet
  QString current;               // the file being read
  int done = 0;
  int permille = 0;              // of the list read so far
  int percent = 0;               // of the current file
  int64_t badLines = 0;
  QString failure;               // the checksum file could not be read
  bool ended = false;
  std::atomic<bool> cancel{false};
};

Tfrm_Verify::Tfrm_Verify(QWidget* owner, QByteArray listPath)
    : QDialog(owner), listPath_(std::move(listPath)), shared_(std::make_shared<Shared>()) {
  setObjectName(QStringLiteral("frm_Verify"));
  setWindowTitle(tr("Verify checksum file - %1").arg(QFile::decodeName(listPath_).section(u'/', -1)));
  setFont(QApplication::font());
  resize(720, 460);
  setSizeGripEnabled(true);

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
  layout->addLayout(top);
  layout->addWidget(lv_Results, 1);
  layout->addWidget(lbl_Current);
  layout->addLayout(bottom);

  connect(chk_Problems, &QCheckBox::toggled, this, [this](bool only) {
    filter_->setFilterRegularExpression(only ? QStringLiteral("^[^%1]").arg(static_cast<int>(FileVerdict::OK))
                                             : QString());
  });
  connect(btn_Copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(reportText()); });
  connect(btn_Cancel, &QPushButton::clicked, this, &Tfrm_Verify::reject);
  tmr_Take = new QTimer(this);
  tmr_Take->setInterval(100);
  connect(tmr_Take, &QTimer::timeout, this, &Tfrm_Verify::takeResults);
}

Tfrm_Verify::~Tfrm_Verify() {
  shared_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void Tfrm_Verify::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!started_) {
    started_ = true;
    startWork();
  }
}

void Tfrm_Verify::startWork() {
  tmr_Take->start();
  worker_ = std::thread([shared = shared_, listPath = listPath_] {
    auto fail = [&](const QString& why) {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->failure = tr("The checksum file cannot be read: %1").arg(why);
      shared->ended = true;
    };
    // Opened without waiting: a fifo dropped on the panel is refused, not waited on.
    const int fd = ::open(listPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      const QString why = fd < 0               ? systemError(errno)
                          : S_ISDIR(st.st_mode) ? systemError(EISDIR)
                                                : tr("not a regular file");
      if (fd >= 0) ::close(fd);
      fail(why);
      return;
    }
    // Read a line at a time: memory does not grow with the list.
    ChecksumListReader reader(descriptorListSource(fd), listPath);
    ChecksumVerifier verifier;
    const int64_t size = std::max<int64_t>(st.st_size, 1);
    for (ListEntry entry; !shared->cancel && reader.next(entry);) {
      if (entry.kind != ListEntry::Kind::File) {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (entry.kind == ListEntry::Kind::BadLine) ++shared->badLines;
        continue;
      }
      const ListedFile& listed = entry.file;
      const int64_t before = reader.bytesRead();
      {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->current = listed.name;
        shared->permille = static_cast<int>(std::min<int64_t>(before * 1000 / size, 1000));
      }
      FileResult result;
      try {
        result = verifier.check(listed, [&](int64_t, int percent) {
          if (shared->cancel) throw Cancelled{};
          std::lock_guard<std::mutex> lock(shared->mutex);
          shared->percent = percent;
        });
      } catch (const Cancelled&) {
        break;
      }
      ResultRow row;
      row.name = listed.name;
      for (const ListedDigest& d : listed.digests)
        row.digests += (row.digests.isEmpty() ? QString() : QStringLiteral(", ")) + listedDigestName(d.algorithm);
      if (!listed.unsupportedDigest.isEmpty()) row.digests = listed.unsupportedDigest;
      row.verdict = result.verdict;
      row.detail = result.verdict == FileVerdict::NotSupported ? QString() : result.error;
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->fresh.push_back(std::move(row));
      shared->percent = 0;
      ++shared->done;
    }
    const int error = reader.readError();
    ::close(fd);
    if (error != 0) {
      fail(systemError(error));
      return;
    }
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->ended = true;
  });
}

void Tfrm_Verify::takeResults() {
  std::vector<ResultRow> fresh;
  QString current;
  int done = 0, permille = 0, percent = 0;
  bool ended = false;
  QString failure;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    fresh.swap(shared_->fresh);
    current = shared_->current;
    done = shared_->done;
    permille = shared_->permille;
    percent = shared_->percent;
    ended = shared_->ended;
    failure = shared_->failure;
    counts_.badLines = shared_->badLines;
  }
  for (const ResultRow& r : fresh) counts_.add(r.verdict);
  model_->append(std::move(fresh));
  if (done > 0 || !current.isEmpty()) {
    pb_Progress->setRange(0, 1000);
    pb_Progress->setValue(permille);
  }
  lbl_Counts->setText(counts_.text());
  if (!current.isEmpty() && !ended)
    lbl_Current->setText(tr("Checking %1 (%2%)").arg(current).arg(std::max(percent, 0)));
  if (!ended) return;
  if (!failure.isEmpty()) {
    lbl_Counts->setText(failure);
  } else if (model_->rowCount() == 0) {
    lbl_Counts->setText(tr("No properly formatted checksum lines found."));
  }
  finish();
}

void Tfrm_Verify::finish() {
  tmr_Take->stop();
  if (worker_.joinable()) worker_.join();
  finished_ = true;
  const bool complete = !shared_->cancel;
  lbl_Current->setText(complete ? tr("Done.") : tr("Cancelled."));
  pb_Progress->setRange(0, 1);
  pb_Progress->setValue(complete ? 1 : 0);
  btn_Cancel->setText(tr("Close"));
  btn_Copy->setEnabled(true);
}

void Tfrm_Verify::reject() {
  if (finished_) {
    QDialog::reject();
    return;
  }
  shared_->cancel = true;  // the worker stops within the current file; the next tick finishes
}

QString Tfrm_Verify::reportText() const {
  QString text;
  for (const ResultRow& row : model_->rows()) {
    text += row.name + QStringLiteral(": ") + verdictText(row.verdict);
    if (!row.detail.isEmpty()) text += QStringLiteral(" (") + row.detail + u')';
    text += QStringLiteral("\r\n");
  }
  return text + counts_.text() + QStringLiteral("\r\n");
}

int Tfrm_Verify::shownRows() const { return filter_->rowCount(); }

}  // namespace halvane
