// The checksum panel at the bottom of the main window: the five checksums of
// the selected file or of the text, with their buttons, and the verify field.
#pragma once

#include <QWidget>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace halvane {

class ChecksumPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ChecksumPanel(QWidget* parent);

  QLineEdit* txt_MD5 = nullptr;
  QLineEdit* txt_SHA1 = nullptr;
  QLineEdit* txt_SHA256 = nullptr;
  QLineEdit* txt_SHA384 = nullptr;
  QLineEdit* txt_SHA512 = nullptr;
  std::array<QPushButton*, 5> btn_Refresh{};  // Button1 .. Button5
  std::array<QPushButton*, 5> btn_Copy{};     // btn_CopyMD5 .. btn_CopySHA512
  QPushButton* btn_Generate = nullptr;
  QPushButton* btn_CopyAll = nullptr;
  QPushButton* Button6 = nullptr;
  QLineEdit* txt_Verify = nullptr;
  QPushButton* btn_Verify = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace halvane
