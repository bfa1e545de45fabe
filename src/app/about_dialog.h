// Tfrm_About: the About box.
#pragma once

#include <QDialog>

class QLabel;

namespace halvane {

class Tfrm_About : public QDialog {
  Q_OBJECT
 public:
  // `pixelsPerInch` 0 takes the primary screen's (screenPixelsPerInch()); tests give their own.
  explicit Tfrm_About(QWidget* owner, qreal pixelsPerInch = 0);

  // True when Image1 shows the second picture (screens above 120 pixels per inch).
  bool showsSecondPicture() const { return secondPicture_; }

  // Opens the maker's web site; replaceable for tests.
  static void setUrlOpener(bool (*opener)(const QString& url));
  // Opens an address as the link does (the update check's Yes button too).
  static bool openUrl(const QString& url);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  QWidget* Panel3 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;  // the second picture, kept hidden
  QLabel* lbl_BA = nullptr;
  QLabel* lbl_VersionNumber = nullptr;
  QLabel* lbl_Version = nullptr;
  QLabel* Label1 = nullptr;
  bool secondPicture_ = false;
};

}  // namespace halvane
