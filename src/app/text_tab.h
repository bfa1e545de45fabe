// The Text tab: two panes (original and encrypted text), each with its tool
// bar, side by side in a splitter. The main window wires Encrypt, Decrypt and
// Checksum; the panes' own buttons (paste, copy, clear) work here.
#pragma once

#include "text/text_pane.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QSplitter;

namespace halvane {

class TGlassButton;

class TextTab : public QWidget {
  Q_OBJECT
 public:
  explicit TextTab(QWidget* parent);

  QSplitter* Splitter2 = nullptr;
  QWidget* pnl_Original = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel* lbl_Original = nullptr;
  QLabel* lbl_Encrypted = nullptr;
  TextPane* txt_Original = nullptr;
  TextPane* txt_Encrypted = nullptr;
  TGlassButton* btn_EncryptText = nullptr;
  TGlassButton* btn_Paste2 = nullptr;
  TGlassButton* btn_CopyText = nullptr;
  TGlassButton* btn_ChecksumText = nullptr;
  TGlassButton* btn_ClearText = nullptr;
  TGlassButton* btn_DecryptText = nullptr;
  TGlassButton* btn_Paste3 = nullptr;
  TGlassButton* btn_CopyText2 = nullptr;
  TGlassButton* btn_ClearText2 = nullptr;

  QList<TGlassButton*> buttons() const;

  // Lines unwrapped with both scroll bars, or wrapped with the vertical one.
  void setScrollbars(bool both);
  // The pane that has the keyboard focus; none when neither has it.
  TextPane* focusedPane() const;

  // The left pane's width: as laid out once the tab has been shown, until
  // then the width it was given (the splitter has no real sizes before).
  int textWidth() const;
  void setTextWidth(int width);
  // Keeps the left pane narrower than the window (`windowWidth`).
  void fitTo(int windowWidth);

 signals:
  void encryptRequested();
  void decryptRequested();
  void checksumToggled();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int pendingWidth_ = 0;
  std::pair<int, int> proportion_{0, 0};  // a left pane width and the window width it was set at
  bool laidOut_ = false;
};

}  // namespace halvane
