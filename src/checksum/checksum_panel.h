// The checksum panel at the bottom of the main window: the five checksums of
// the selected file or of the text, with their buttons, and the verify field.
// The main window tells it what the subject is; the panel does the rest.
#pragma once

#include "checksum/checksum_fields.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QMimeData;
class QPushButton;

namespace halvane {

class MultiDigestReader;

// What the checksums are of, as the active tab has it.
struct ChecksumSubject {
  enum class Kind {
    None,            // the Settings tab: nothing to hash
    NoFileSelected,  // the Files tab without a selected row
    File,            // the first selected row of the file list
    Text,            // the Text tab's left pane
  };
  Kind kind = Kind::None;
  QString path;  // Kind::File: the row's path
  QString text;  // Kind::Text: the pane's text as it stands
};

class ChecksumPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ChecksumPanel(QWidget* parent);
  ~ChecksumPanel() override;

  void setSubjectSource(std::function<ChecksumSubject()> source) { subject_ = std::move(source); }

  QLineEdit* txt_MD5 = nullptr;
  QLineEdit* txt_SHA1 = nullptr;
  QLineEdit* txt_SHA256 = nullptr;
  QLineEdit* txt_SHA384 = nullptr;
  QLineEdit* txt_SHA512 = nullptr;
  std::array<QPushButton*, kChecksumCount> btn_Refresh{};  // Button1 .. Button5
  std::array<QPushButton*, kChecksumCount> btn_Copy{};     // btn_CopyMD5 .. btn_CopySHA512
  QPushButton* btn_Generate = nullptr;
  QPushButton* btn_CopyAll = nullptr;
  QPushButton* Button6 = nullptr;
  QLineEdit* txt_Verify = nullptr;
  QPushButton* btn_Verify = nullptr;

  // The failure of the last run; empty means success.
  QString str_HashError;

  // Computes one checksum (code 1..5: MD5, SHA-1, SHA-256, SHA-384,
  // SHA-512) or all five (6) of the subject in the wait dialog.
  // A cancelled run puts back `before` (the fields as they were when the
  // run was asked for; by default as they are now).
  void RunChecksum(int code, const ChecksumFields* before = nullptr);
  // What the buttons do, under the names the rest of the program calls.
  void refreshAll();                     // "Refresh all"
  void clearAll();                       // "Clear all"
  void copyAll();                        // "Copy all"
  void copyChecksum(ChecksumKind kind);  // a field's "Copy"
  void verifyTyped();                    // "Verify" (and Enter in its field)

  // The buttons' handlers, kept by these names at the panel's boundary.
  void btn_GenerateClick() { refreshAll(); }
  void Button6Click() { clearAll(); }
  void btn_CopyAllClick() { copyAll(); }
  void CopyClick(ChecksumKind kind) { copyChecksum(kind); }
  void btn_VerifyClick() { verifyTyped(); }

  QLineEdit* field(ChecksumKind kind) const;
  ChecksumFields fields() const;

  // A file dropped on the panel: checked against the checksum list that came
  // with it (a sidecar beside it, or a list of its folder that names it),
  // the verdict in a message box; false, with nothing done, when no list
  // names it.
  bool checkAgainstSidecar(const QString& path);

 signals:
  // A single local file that no checksum list names was dropped on the
  // panel: a checksum file to verify.
  void checksumFileDropped(const QString& path);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static QString droppedFile(const QMimeData* mime);
  bool computeBeforeVerify();
  ChecksumSubject subject() const { return subject_ ? subject_() : ChecksumSubject{}; }

  std::function<ChecksumSubject()> subject_;
  std::unique_ptr<MultiDigestReader> reader_;  // made on first use; kept for the next runs
};

}  // namespace halvane
