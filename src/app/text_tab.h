// The Text tab: two panes (original and encrypted text), each with its tool
// bar, side by side in a splitter, and the text operations between them: the
// checks, the wait dialog, the result into the target pane, the focus after a
// warning. The panes' own buttons (paste, copy, clear) work here; the main
// window wires Encrypt, Decrypt and Checksum and hands each operation what it
// takes from the window (engine, algorithm, format, password).
#pragma once

#include "core/crypt_options.h"
#include "core/settings.h"
#include "text/text_crypt.h"
#include "text/text_pane.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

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

  // What a text operation takes from the window as it starts.
  struct Request {
    ThvCipher* cipher = nullptr;  // the window's one engine
    int algorithm = 0;            // int_Algorithm
    FileFormat format = FileFormat::Classic;
    QString password;  // as typed
    QString confirm;
    // After a warning about the password: its field in question takes the focus.
    std::function<void()> focusPassword;
    // Encryption only, after the checks: false stops it (a weak password refused).
    std::function<bool(const QString& password)> acceptPassword;
    // age with keys: encrypting to the keys of `recipientsFile` (no password
    // then) when `toKeys`; decrypting with the identities of `identityFiles`
    // first, the password wanted only for a text they cannot open.
    bool toKeys = false;
    QString recipientsFile;
    QStringList identityFiles;
  };
  // Encrypts the left pane into the right one, or decrypts the right one into
  // the left. After the checks the wait dialog runs the engine; the target
  // pane is replaced only after a success, the source pane is left as it was,
  // and neither the selection nor the focus moves. A refused input is a
  // warning, a failure an error, each after the dialog has gone.
  void run(TextDirection direction, const Request& request);
  // The outcome of the last text operation: empty means success, otherwise
  // the message shown after the wait dialog has gone.
  QString str_TextError;

  // The pane width and the scroll bars from the settings; the width back.
  void load(const MainSettings& settings);
  void store(MainSettings& settings) const;

  // The tool bar pictures for a screen of `pixelsPerInch`, at `offset`.
  void setPictures(qreal pixelsPerInch, int offset);
  // "Checksum" shown pressed while the checksum panel is shown.
  void setChecksumPressed(bool pressed);
  // Edit "Paste" and "Select all": on the pane that has the focus; nothing
  // when neither has it.
  void paste();
  void selectAll();
  // The text the checksums are computed for.
  QString originalText() const;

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
