// The Files tab: its tool bar, the file list with its context menu, and the
// file count. It loads and stores its part of the settings (the column
// widths); the main window wires its requests (encrypt, decrypt, add, paste,
// checksum) to the rest of the program.
#pragma once

#include "app/file_list.h"
#include "core/settings.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QMenu;

namespace halvane {

class TGlassButton;

class FilesTab : public QWidget {
  Q_OBJECT
 public:
  explicit FilesTab(QWidget* parent);

  TGlassButton* btn_Encrypt = nullptr;
  TGlassButton* btn_Decrypt = nullptr;
  TGlassButton* btn_Add = nullptr;
  TGlassButton* btn_Paste = nullptr;
  TGlassButton* btn_Checksum = nullptr;
  TGlassButton* btn_Remove = nullptr;
  FileListView* lw_Files = nullptr;
  QLabel* lbl_Files = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Paste3 = nullptr;
  QAction* SelectAll3 = nullptr;
  QAction* AddFiles2 = nullptr;
  QAction* Encrypt2 = nullptr;
  QAction* Decrypt2 = nullptr;
  QAction* Pack2 = nullptr;
  QAction* Remove2 = nullptr;
  QAction* Properties2 = nullptr;

  FileListModel* model() const { return model_; }
  QList<TGlassButton*> buttons() const;

  // The column widths from the settings, and back. The defaults for a list
  // `listWidth` wide: a fifth each, a sixth for "Size", and "Date Modified"
  // at least as wide as its caption and a date need.
  void load(const MainSettings& settings);
  void store(MainSettings& settings) const;
  std::array<int, 5> defaultColumns(int listWidth) const;

  // The tool bar pictures for a screen of `pixelsPerInch`, at `offset`; the
  // offset that centres a picture in the buttons, measured on "Add files".
  void setPictures(qreal pixelsPerInch, int offset);
  int pictureOffset() const;

  // "Checksum" shown pressed while the checksum panel is shown.
  void setChecksumPressed(bool pressed);
  void selectAll();

  // Adds the paths not listed yet and keeps the selection on the same rows.
  void AddFiles(const QStringList& paths);
  void UpdateFileCount();
  void SetSortArrow(int column, bool descending);
  // The selected rows, in list order.
  QList<int> selectedRows() const;
  // One row at a time while the checksum panel is shown.
  void setSingleSelection(bool single);
  void Clear();

  void btn_RemoveClick();
  void lw_FilesColumnClick(int column);
  void lw_FilesDblClick();
  void Properties1Click();
  void PopupMenu1Popup();

  // The local files and folders on the clipboard.
  static QStringList GetClipboardFiles();

 signals:
  void encryptRequested();
  void decryptRequested();
  void packRequested();
  void addRequested();
  void pasteRequested();
  void checksumToggled();
  // Files dropped on the list.
  void filesOffered(const QStringList& paths);
  // The list's selection changed (after the file count has followed it).
  void selectionChanged();

 private:
  FileListModel* model_ = nullptr;
};

}  // namespace halvane
