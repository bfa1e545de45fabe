#include "main_window.h"

#include "about_dialog.h"
#include "add_files_dialog.h"
#include "file_dialog.h"
#include "app_paths.h"
#include "glass_button.h"
#include "message_box.h"
#include "pictures.h"
#include "process_dialog.h"
#include "properties_dialog.h"
#include "settings.h"
#include "theme.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSessionManager>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace halvane {

namespace {

bool openWithDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
bool (*g_opener)(const QString&) = &openWithDesktop;
QString g_helpFile;

constexpr int kToolBarHeight = 34;

// A thin coloured line: between button groups, or under a tool bar.
QFrame* line(QWidget* parent, bool vertical, const QColor& colour) {
  auto* l = new QFrame(parent);
  if (vertical) l->setFixedWidth(1);
  else l->setFixedHeight(1);
  l->setFrameShape(QFrame::NoFrame);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, colour);
  l->setPalette(p);
  return l;
}
QFrame* separator(QWidget* parent) { return line(parent, true, QColor(226, 227, 228)); }
QFrame* underline(QWidget* parent) { return line(parent, false, QColor(217, 217, 217)); }

// A tool bar button; the caption may be empty.
TGlassButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new TGlassButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(caption);
  b->setToolTip(hint);
  b->setFixedHeight(kToolBarHeight);
  b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  return b;
}

QPlainTextEdit* textPane(QWidget* parent, const char* name) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(QLatin1String(name));
  t->setFrameShape(QFrame::NoFrame);
  return t;
}

QAction* action(QObject* parent, const char* name, const QString& caption, const QKeySequence& key = {}) {
  auto* a = new QAction(caption, parent);
  a->setObjectName(QLatin1String(name));
  if (!key.isEmpty()) a->setShortcut(key);
  return a;
}

}  // namespace

void Tfrm_Main::setOpener(bool (*opener)(const QString& path)) { g_opener = opener ? opener : &openWithDesktop; }
void Tfrm_Main::setHelpFile(const QString& path) { g_helpFile = path; }

Tfrm_Main::Tfrm_Main(std::unique_ptr<SecretStore> secrets, QWidget* parent)
    : QMainWindow(parent), secrets_(secrets ? std::move(secrets) : makeKeychainStore()) {
  setObjectName(QStringLiteral("frm_Main"));
  hvCipher1 = std::make_unique<ThvCipher>();
  hvCipher1->SetOverwrite(true);
  hvHash1 = std::make_unique<ThvHash>();

  // FormCreate
  bool_Shown = false;
  setMinimumSize(300, 200);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildTopPanel(central);
  layout->addWidget(pnl_Top);
  pc_Layout = new QTabWidget(central);
  pc_Layout->setObjectName(QStringLiteral("pc_Layout"));
  pc_Layout->setDocumentMode(true);
  pc_Layout->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 64px; min-height: 22px; }"));
  pc_Layout->addTab(buildFilesTab(), QStringLiteral("Files"));
  pc_Layout->addTab(buildTextTab(), QStringLiteral("Text"));
  pc_Layout->addTab(buildSettingsTab(), QStringLiteral("Settings"));
  layout->addWidget(pc_Layout, 1);
  layout->addWidget(buildHashPanel());
  setCentralWidget(central);
  buildMenus();
  buildPictures();
  connect(pc_Layout, &QTabWidget::currentChanged, this, &Tfrm_Main::tabChanged);
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveSettings(); });

  setWindowTitle(QStringLiteral("Halvane"));
  LoadSettings();
  if (Darktheme1->isChecked()) ApplyTheme();
  tabChanged(pc_Layout->currentIndex());
}

Tfrm_Main::~Tfrm_Main() = default;

void Tfrm_Main::buildTopPanel(QWidget* parent) {
  pnl_Top = new QWidget(parent);
  pnl_Top->setObjectName(QStringLiteral("pnl_Top"));
  auto* row = new QHBoxLayout(pnl_Top);
  row->setContentsMargins(8, 6, 8, 6);
  row->addWidget(new QLabel(QStringLiteral("Password:"), pnl_Top));
  txt_PWD = new QLineEdit(pnl_Top);
  txt_PWD->setObjectName(QStringLiteral("txt_PWD"));
  txt_PWD->setEchoMode(QLineEdit::Password);
  txt_Confirm = new QLineEdit(pnl_Top);
  txt_Confirm->setObjectName(QStringLiteral("txt_Confirm"));
  txt_Confirm->setEchoMode(QLineEdit::Password);
  chk_Remember = new QCheckBox(QStringLiteral("Remember password"), pnl_Top);
  chk_Remember->setObjectName(QStringLiteral("chk_Remember"));
  row->addWidget(txt_PWD, 1);
  row->addWidget(txt_Confirm, 1);
  row->addWidget(chk_Remember);
}

QWidget* Tfrm_Main::buildFilesTab() {
  tab_Files = new QWidget(this);
  tab_Files->setObjectName(QStringLiteral("tab_Files"));
  auto* v = new QVBoxLayout(tab_Files);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  auto* bar = new QWidget(tab_Files);
  bar->setFixedHeight(kToolBarHeight);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  btn_Encrypt = toolButton(bar, "btn_Encrypt", QStringLiteral("Encrypt "), QStringLiteral("Encrypt files (F7)"));
  btn_Decrypt = toolButton(bar, "btn_Decrypt", QStringLiteral("Decrypt"), QStringLiteral("Decrypt files (F8)"));
  btn_Add = toolButton(bar, "btn_Add", {}, QStringLiteral("Add files (Ctrl+D)"));
  btn_Paste = toolButton(bar, "btn_Paste", {}, QStringLiteral("Paste (Ctrl+V)"));
  btn_Checksum = toolButton(bar, "btn_Checksum", {}, QStringLiteral("Checksum (F3)"));
  btn_Checksum->setCheckable(true);
  btn_Remove = toolButton(bar, "btn_Remove", {}, QStringLiteral("Remove (Del)"));
  h->addWidget(btn_Encrypt);
  h->addWidget(btn_Decrypt);
  h->addWidget(separator(bar));
  h->addWidget(btn_Add);
  h->addWidget(btn_Paste);
  h->addWidget(separator(bar));
  h->addWidget(btn_Checksum);
  h->addWidget(separator(bar));
  h->addWidget(btn_Remove);
  h->addStretch(1);
  v->addWidget(bar);
  v->addWidget(underline(tab_Files));

  model_ = new FileListModel(this);
  lw_Files = new FileListView(tab_Files);
  lw_Files->setObjectName(QStringLiteral("lw_Files"));
  lw_Files->setModel(model_);
  lw_Files->setRootIsDecorated(false);
  lw_Files->setUniformRowHeights(true);
  lw_Files->setAllColumnsShowFocus(true);
  lw_Files->setSelectionBehavior(QAbstractItemView::SelectRows);
  lw_Files->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lw_Files->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Files->setFrameShape(QFrame::NoFrame);
  lw_Files->setContextMenuPolicy(Qt::CustomContextMenu);
  lw_Files->header()->setSectionsClickable(true);
  lw_Files->header()->setSortIndicatorShown(true);
  lw_Files->header()->setStretchLastSection(false);
  v->addWidget(lw_Files, 1);
  lbl_Files = new QLabel(QStringLiteral("Files: 0"), tab_Files);
  lbl_Files->setObjectName(QStringLiteral("lbl_Files"));
  lbl_Files->setContentsMargins(6, 3, 6, 3);
  v->addWidget(lbl_Files);

  // Context menu; its shortcuts act while the list has the focus.
  PopupMenu1 = new QMenu(lw_Files);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Paste3 = action(PopupMenu1, "Paste3", QStringLiteral("Paste\tCtrl+V"));
  SelectAll3 = action(PopupMenu1, "SelectAll3", QStringLiteral("Select All\tCtrl+A"));
  AddFiles2 = action(PopupMenu1, "AddFiles2", QStringLiteral("Add files"), QKeySequence(QStringLiteral("Ctrl+D")));
  Encrypt2 = action(PopupMenu1, "Encrypt2", QStringLiteral("Encrypt\tF7"));
  Decrypt2 = action(PopupMenu1, "Decrypt2", QStringLiteral("Decrypt\tF8"));
  Remove2 = action(PopupMenu1, "Remove2", QStringLiteral("Remove"), QKeySequence(Qt::Key_Delete));
  Properties2 = action(PopupMenu1, "Properties2", QStringLiteral("Properties"), QKeySequence(Qt::Key_F4));
  PopupMenu1->addAction(Paste3);
  PopupMenu1->addAction(SelectAll3);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(AddFiles2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Encrypt2);
  PopupMenu1->addAction(Decrypt2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Remove2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Properties2);
  for (QAction* a : {AddFiles2, Remove2, Properties2}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lw_Files->addAction(a);
  }
  connect(lw_Files, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    PopupMenu1Popup();
    PopupMenu1->popup(lw_Files->viewport()->mapToGlobal(pos));
  });
  // The enabled states hold while the menu is open; the shortcuts work again after.
  connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
    for (QAction* a : PopupMenu1->actions()) a->setEnabled(true);
  });
  connect(Paste3, &QAction::triggered, this, &Tfrm_Main::Paste1Click);
  connect(SelectAll3, &QAction::triggered, this, [this] { lw_Files->selectAll(); });
  connect(AddFiles2, &QAction::triggered, this, &Tfrm_Main::btn_AddClick);
  connect(Remove2, &QAction::triggered, this, &Tfrm_Main::btn_RemoveClick);
  connect(Properties2, &QAction::triggered, this, &Tfrm_Main::Properties1Click);

  connect(btn_Encrypt, &QToolButton::clicked, this, &Tfrm_Main::btn_EncryptClick);
  connect(btn_Decrypt, &QToolButton::clicked, this, &Tfrm_Main::btn_DecryptClick);
  connect(Encrypt2, &QAction::triggered, this, &Tfrm_Main::btn_EncryptClick);
  connect(Decrypt2, &QAction::triggered, this, &Tfrm_Main::btn_DecryptClick);
  connect(btn_Add, &QToolButton::clicked, this, &Tfrm_Main::btn_AddClick);
  connect(btn_Paste, &QToolButton::clicked, this, &Tfrm_Main::Paste1Click);
  connect(btn_Remove, &QToolButton::clicked, this, &Tfrm_Main::btn_RemoveClick);
  connect(btn_Checksum, &QToolButton::clicked, this, &Tfrm_Main::btn_ChecksumClick);
  connect(lw_Files, &FileListView::filesDropped, this, [this](const QStringList& paths) {
    drop_List = paths;
    AddFiles();
  });
  connect(lw_Files->header(), &QHeaderView::sectionClicked, this, &Tfrm_Main::lw_FilesColumnClick);
  connect(lw_Files, &QAbstractItemView::doubleClicked, this, [this] { lw_FilesDblClick(); });
  connect(lw_Files->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateFileCount(); });
  return tab_Files;
}

QWidget* Tfrm_Main::buildTextTab() {
  tab_Text = new QWidget(this);
  tab_Text->setObjectName(QStringLiteral("tab_Text"));
  auto* v = new QVBoxLayout(tab_Text);
  v->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Horizontal, tab_Text);
  Splitter2->setObjectName(QStringLiteral("Splitter2"));
  Splitter2->setChildrenCollapsible(false);

  auto pane = [this](const char* name, const char* labelName, const QString& caption, QLabel*& label,
                     QPlainTextEdit*& text, const char* textName, const QList<TGlassButton*>& buttons,
                     const QList<int>& separatorsAfter) {
    auto* w = new QWidget(Splitter2);
    w->setObjectName(QLatin1String(name));
    w->setMinimumWidth(50);
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* bar = new QWidget(w);
    bar->setFixedHeight(kToolBarHeight);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    for (int i = 0; i < buttons.size(); ++i) {
      buttons[i]->setParent(bar);
      h->addWidget(buttons[i]);
      if (separatorsAfter.contains(i)) h->addWidget(separator(bar));
    }
    h->addStretch(1);
    col->addWidget(bar);
    col->addWidget(underline(w));
    label = new QLabel(caption, w);
    label->setObjectName(QLatin1String(labelName));
    label->setContentsMargins(6, 3, 6, 3);
    col->addWidget(label);
    text = textPane(w, textName);
    col->addWidget(text, 1);
    return w;
  };

  btn_EncryptText = toolButton(tab_Text, "btn_EncryptText", QStringLiteral("Encrypt "), QStringLiteral("Encrypt text (F7)"));
  btn_Paste2 = toolButton(tab_Text, "btn_Paste2", {}, QStringLiteral("Paste (Ctrl+V)"));
  btn_CopyText = toolButton(tab_Text, "btn_CopyText", {}, QStringLiteral("Copy original text"));
  btn_ChecksumText = toolButton(tab_Text, "btn_ChecksumText", {}, QStringLiteral("Checksum (F3)"));
  btn_ChecksumText->setCheckable(true);
  btn_ClearText = toolButton(tab_Text, "btn_ClearText", {}, QStringLiteral("Clear text"));
  btn_DecryptText = toolButton(tab_Text, "btn_DecryptText", QStringLiteral("Decrypt"), QStringLiteral("Decrypt text (F8)"));
  btn_Paste3 = toolButton(tab_Text, "btn_Paste3", {}, QStringLiteral("Paste (Ctrl+V)"));
  btn_CopyText2 = toolButton(tab_Text, "btn_CopyText2", {}, QStringLiteral("Copy encrypted text"));
  btn_ClearText2 = toolButton(tab_Text, "btn_ClearText2", {}, QStringLiteral("Clear text"));

  pnl_Original = pane("pnl_Original", "lbl_Original", QStringLiteral("Original Text"), lbl_Original, txt_Original,
                      "txt_Original", {btn_EncryptText, btn_Paste2, btn_CopyText, btn_ChecksumText, btn_ClearText},
                      {0, 2, 3});
  Panel2 = pane("Panel2", "lbl_Encrypted", QStringLiteral("Encrypted Text"), lbl_Encrypted, txt_Encrypted,
                "txt_Encrypted", {btn_DecryptText, btn_Paste3, btn_CopyText2, btn_ClearText2}, {0, 2});
  Splitter2->addWidget(pnl_Original);
  Splitter2->addWidget(Panel2);
  Splitter2->setStretchFactor(1, 1);
  v->addWidget(Splitter2);

  auto pasteInto = [](QPlainTextEdit* t) {
    t->insertPlainText(QGuiApplication::clipboard()->text());
  };
  auto copyAll = [](QPlainTextEdit* t) {
    t->selectAll();
    QGuiApplication::clipboard()->setText(t->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  };
  connect(btn_Paste2, &QToolButton::clicked, this, [=, this] { pasteInto(txt_Original); });
  connect(btn_Paste3, &QToolButton::clicked, this, [=, this] { pasteInto(txt_Encrypted); });
  connect(btn_CopyText, &QToolButton::clicked, this, [=, this] { copyAll(txt_Original); });
  connect(btn_CopyText2, &QToolButton::clicked, this, [=, this] { copyAll(txt_Encrypted); });
  connect(btn_ClearText, &QToolButton::clicked, this, [this] { txt_Original->clear(); });
  connect(btn_ClearText2, &QToolButton::clicked, this, [this] { txt_Encrypted->clear(); });
  connect(btn_ChecksumText, &QToolButton::clicked, this, &Tfrm_Main::btn_ChecksumClick);
  return tab_Text;
}

QWidget* Tfrm_Main::buildSettingsTab() {
  TabSheet1 = new QWidget(this);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto* grid = new QGridLayout(TabSheet1);
  grid->setContentsMargins(16, 16, 16, 16);
  grid->setVerticalSpacing(10);
  grid->addWidget(new QLabel(QStringLiteral("Algorithm:"), TabSheet1), 0, 0);
  cb_Algorithm = new QComboBox(TabSheet1);
  cb_Algorithm->setObjectName(QStringLiteral("cb_Algorithm"));
  cb_Algorithm->addItems({QStringLiteral("AES (default)"), QStringLiteral("Blowfish"), QStringLiteral("CAST"),
                          QStringLiteral("DES"), QStringLiteral("IDEA"), QStringLiteral("RC2"), QStringLiteral("RC4"),
                          QStringLiteral("TEA"), QStringLiteral("TripleDES"), QStringLiteral("Twofish")});
  grid->addWidget(cb_Algorithm, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("Output folder:"), TabSheet1), 1, 0, Qt::AlignTop);
  radio_Select = new QRadioButton(QStringLiteral("Select output folder before processing"), TabSheet1);
  radio_Select->setObjectName(QStringLiteral("radio_Select"));
  radio_Same = new QRadioButton(QStringLiteral("Use original folder as output folder"), TabSheet1);
  radio_Same->setObjectName(QStringLiteral("radio_Same"));
  radio_Select->setChecked(true);
  auto* radios = new QVBoxLayout;
  radios->addWidget(radio_Select);
  radios->addWidget(radio_Same);
  grid->addLayout(radios, 1, 1);
  chk_Hex = new QCheckBox(QStringLiteral("Hex encode output data"), TabSheet1);
  chk_Hex->setObjectName(QStringLiteral("chk_Hex"));
  chk_Hex->setChecked(true);
  chk_Backup = new QCheckBox(QStringLiteral("Backup original files"), TabSheet1);
  chk_Backup->setObjectName(QStringLiteral("chk_Backup"));
  chk_Backup->setChecked(true);
  chk_Scrollbar = new QCheckBox(QStringLiteral("Display horizontal scrollbar in text fields"), TabSheet1);
  chk_Scrollbar->setObjectName(QStringLiteral("chk_Scrollbar"));
  grid->addWidget(chk_Hex, 2, 1);
  grid->addWidget(chk_Backup, 3, 1);
  grid->addWidget(chk_Scrollbar, 4, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  connect(chk_Scrollbar, &QCheckBox::clicked, this, &Tfrm_Main::chk_ScrollbarClick);
  return TabSheet1;
}

QWidget* Tfrm_Main::buildHashPanel() {
  pnl_Hash = new QWidget(this);
  pnl_Hash->setObjectName(QStringLiteral("pnl_Hash"));
  pnl_Hash->setFixedHeight(227);
  auto* grid = new QGridLayout(pnl_Hash);
  grid->setContentsMargins(8, 8, 8, 8);
  const char* labels[] = {"MD5:", "SHA-1:", "SHA-256:", "SHA-384:", "SHA-512:"};
  const char* fields[] = {"txt_MD5", "txt_SHA1", "txt_SHA256", "txt_SHA384", "txt_SHA512"};
  const char* copies[] = {"btn_CopyMD5", "btn_CopySHA1", "btn_CopySHA256", "btn_CopySHA384", "btn_CopySHA512"};
  QLineEdit** targets[] = {&txt_MD5, &txt_SHA1, &txt_SHA256, &txt_SHA384, &txt_SHA512};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(QString::fromLatin1(labels[i]), pnl_Hash);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, i, 0);
    auto* field = new QLineEdit(pnl_Hash);
    field->setObjectName(QLatin1String(fields[i]));
    field->setReadOnly(true);
    *targets[i] = field;
    grid->addWidget(field, i, 1);
    btn_Refresh[static_cast<size_t>(i)] = new QPushButton(QStringLiteral("Refresh"), pnl_Hash);
    btn_Refresh[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    grid->addWidget(btn_Refresh[static_cast<size_t>(i)], i, 2);
    btn_Copy[static_cast<size_t>(i)] = new QPushButton(QStringLiteral("Copy"), pnl_Hash);
    btn_Copy[static_cast<size_t>(i)]->setObjectName(QLatin1String(copies[i]));
    grid->addWidget(btn_Copy[static_cast<size_t>(i)], i, 3);
  }
  auto* buttons = new QHBoxLayout;
  btn_Generate = new QPushButton(QStringLiteral("Refresh all"), pnl_Hash);
  btn_Generate->setObjectName(QStringLiteral("btn_Generate"));
  btn_CopyAll = new QPushButton(QStringLiteral("Copy all"), pnl_Hash);
  btn_CopyAll->setObjectName(QStringLiteral("btn_CopyAll"));
  Button6 = new QPushButton(QStringLiteral("Clear all"), pnl_Hash);
  Button6->setObjectName(QStringLiteral("Button6"));
  buttons->addWidget(btn_Generate);
  buttons->addWidget(btn_CopyAll);
  buttons->addWidget(Button6);
  buttons->addStretch(1);
  grid->addLayout(buttons, 5, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Verify:"), pnl_Hash), 6, 0, Qt::AlignRight);
  txt_Verify = new QLineEdit(pnl_Hash);
  txt_Verify->setObjectName(QStringLiteral("txt_Verify"));
  grid->addWidget(txt_Verify, 6, 1);
  btn_Verify = new QPushButton(QStringLiteral("Verify"), pnl_Hash);
  btn_Verify->setObjectName(QStringLiteral("btn_Verify"));
  grid->addWidget(btn_Verify, 6, 2);
  Memo1 = new QPlainTextEdit(pnl_Hash);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->hide();
  grid->setColumnStretch(1, 1);
  pnl_Hash->hide();
  return pnl_Hash;
}

void Tfrm_Main::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  New1 = action(this, "New1", QStringLiteral("New"), QKeySequence(QStringLiteral("Ctrl+N")));
  EncryptText1 = action(this, "EncryptText1", QStringLiteral("Encrypt files"), QKeySequence(Qt::Key_F7));
  DecryptText1 = action(this, "DecryptText1", QStringLiteral("Decrypt files"), QKeySequence(Qt::Key_F8));
  Restoredefaultsettings1 = action(this, "Restoredefaultsettings1", QStringLiteral("Restore default settings"));
  Exit1 = action(this, "Exit1", QStringLiteral("Exit"));
  file->addAction(New1);
  file->addSeparator();
  file->addAction(EncryptText1);
  file->addAction(DecryptText1);
  file->addSeparator();
  file->addAction(Restoredefaultsettings1);
  file->addSeparator();
  file->addAction(Exit1);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  Paste1 = action(this, "Paste1", QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
  SelectAll1 = action(this, "SelectAll1", QStringLiteral("Select all"), QKeySequence(QStringLiteral("Ctrl+A")));
  edit->addAction(Paste1);
  edit->addSeparator();
  edit->addAction(SelectAll1);

  QMenu* checksum = menuBar()->addMenu(QStringLiteral("Checksum"));
  checksum->setObjectName(QStringLiteral("Checksum1"));
  Checksum3 = action(this, "Checksum3", QStringLiteral("Checksum"), QKeySequence(Qt::Key_F3));
  Checksum3->setCheckable(true);
  Generate1 = action(this, "Generate1", QStringLiteral("Refresh"), QKeySequence(Qt::Key_F9));
  GenerateandExport1 = action(this, "GenerateandExport1", QStringLiteral("Generate and export"));
  checksum->addAction(Checksum3);
  checksum->addAction(Generate1);
  checksum->addSeparator();
  checksum->addAction(GenerateandExport1);

  QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
  Darktheme1 = action(this, "Darktheme1", QStringLiteral("Dark theme"));
  Darktheme1->setCheckable(true);
  view->addAction(Darktheme1);

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  Help2 = action(this, "Help2", QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
  CheckforUpdateonStartup1 = action(this, "CheckforUpdateonStartup1", QStringLiteral("Check for update on startup"));
  CheckforUpdateonStartup1->setCheckable(true);
  CheckforUpdateonStartup1->setChecked(true);
  About1 = action(this, "About1", QStringLiteral("About"));
  help->addAction(Help2);
  help->addSeparator();
  help->addAction(CheckforUpdateonStartup1);
  help->addSeparator();
  help->addAction(About1);

  connect(New1, &QAction::triggered, this, &Tfrm_Main::btn_ClearClick);
  // The File menu's two commands follow the last Files or Text tab shown.
  connect(EncryptText1, &QAction::triggered, this, [this] {
    if (filesCommandsActive_) btn_EncryptClick();
  });
  connect(DecryptText1, &QAction::triggered, this, [this] {
    if (filesCommandsActive_) btn_DecryptClick();
  });
  connect(Restoredefaultsettings1, &QAction::triggered, this, &Tfrm_Main::Restoredefaultsettings1Click);
  connect(Exit1, &QAction::triggered, this, &Tfrm_Main::Exit1Click);
  connect(Paste1, &QAction::triggered, this, &Tfrm_Main::Paste2Click);
  connect(SelectAll1, &QAction::triggered, this, &Tfrm_Main::SelectAll2Click);
  connect(Checksum3, &QAction::triggered, this, &Tfrm_Main::btn_ChecksumClick);
  connect(Darktheme1, &QAction::triggered, this, &Tfrm_Main::Darktheme1Click);
  connect(Help2, &QAction::triggered, this, &Tfrm_Main::Help2Click);
  connect(About1, &QAction::triggered, this, &Tfrm_Main::About1Click);
}

QList<TGlassButton*> Tfrm_Main::glassButtons() const { return findChildren<TGlassButton*>(); }

void Tfrm_Main::buildPictures() {
  const int size = screenPixelsPerInch() > 150 ? 40 : 20;
  const int offset = (btn_Add->height() - size) / 2;
  const std::pair<TGlassButton*, int> pictures[] = {
      {btn_Encrypt, picPadlock},       {btn_Decrypt, picKey},          {btn_Add, picAdd},
      {btn_Paste, picClipboard},       {btn_Checksum, picCalc},        {btn_Remove, picDelete},
      {btn_EncryptText, picPadlock},   {btn_Paste2, picClipboard},     {btn_CopyText, picClipboardCopy},
      {btn_ChecksumText, picCalc},     {btn_ClearText, picToolEraser}, {btn_DecryptText, picKey},
      {btn_Paste3, picClipboard},      {btn_CopyText2, picClipboardCopy}, {btn_ClearText2, picToolEraser},
  };
  for (const auto& [button, index] : pictures) {
    button->setIcon(QIcon(picture(index, size)));
    button->setIconSize(QSize(size, size));
    button->SetPictureOffset(offset);
  }
}

// --- settings ------------------------------------------------------------

void Tfrm_Main::LoadSettings() {
  QDir().mkpath(settingsFolder());
  IniStore ini;
  ini.load(settingsFile());

  QScreen* screen = QGuiApplication::primaryScreen();
  QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  SettingsGeometry g{avail.width(), avail.height()};
  resize(formWidth(ini, g), formHeight(ini, g));
  move(avail.center() - rect().center());

  LayoutDefaults defaults;
  defaults.textWidth = width() / 2;
  const int listWidth = width();
  defaults.columns = {listWidth / 5, listWidth / 6, listWidth / 5, listWidth / 5, listWidth / 5};
  const MainSettings m = loadMainSettings(ini, defaults);

  CheckforUpdateonStartup1->setChecked(m.update);
  chk_Remember->setChecked(m.savePwd);
  if (m.savePwd) {
    // A password kept by an older version in the settings file moves to the
    // secret store at the next save.
    QString password = m.password;
    if (password.isEmpty()) password = secrets_->read().value_or(QString());
    txt_PWD->setText(password);
    txt_Confirm->setText(txt_PWD->text());
  }
  pc_Layout->setCurrentIndex(m.layout == 1 ? 1 : 0);
  Splitter2->setSizes({m.textWidth, std::max(1, width() - m.textWidth)});
  for (int i = 0; i < 5; ++i) lw_Files->header()->resizeSection(i, m.columns[static_cast<size_t>(i)]);

  int_Algorithm = m.algorithm;
  bool_Select = m.select;
  bool_Backup = m.backup;
  bool_Hex = m.hex;
  bool_Scrollbar = m.scrollbar;
  setTextScrollbars(bool_Scrollbar);
  str_AddPath = m.addPath;
  int_AddView = m.view;
  Darktheme1->setChecked(m.dark);
  pnl_Hash->setVisible(m.checksum);
  Checksum3->setChecked(m.checksum);
  lw_Files->setSelectionMode(m.checksum ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  if (m.checksum && pc_Layout->currentIndex() == 0) {
    btn_Checksum->setChecked(true);
    btn_ChecksumText->setChecked(true);
  }
  cb_Algorithm->setCurrentIndex(int_Algorithm >= 0 && int_Algorithm <= 9 ? int_Algorithm : -1);
  chk_Backup->setChecked(bool_Backup);
  chk_Hex->setChecked(bool_Hex);
  chk_Scrollbar->setChecked(bool_Scrollbar);
  (bool_Select ? radio_Select : radio_Same)->setChecked(true);
}

void Tfrm_Main::SaveSettings() {
  QDir().mkpath(settingsFolder());
  IniStore ini;
  ini.load(settingsFile());  // other writers' keys and unknown lines stay
  MainSettings m;
  m.savePwd = chk_Remember->isChecked();
  m.addPath = str_AddPath;
  m.view = int_AddView;
  m.update = CheckforUpdateonStartup1->isChecked();
  m.layout = pc_Layout->currentIndex();
  m.textWidth = pnl_Original->width();
  if (!pnl_Original->isVisible() && !Splitter2->sizes().isEmpty()) m.textWidth = Splitter2->sizes().first();
  for (int i = 0; i < 5; ++i) m.columns[static_cast<size_t>(i)] = lw_Files->header()->sectionSize(i);
  m.algorithm = cb_Algorithm->currentIndex();
  m.select = radio_Select->isChecked();
  m.backup = chk_Backup->isChecked();
  m.hex = chk_Hex->isChecked();
  m.scrollbar = chk_Scrollbar->isChecked();
  m.length = static_cast<int>(txt_PWD->text().size());
  m.dark = Darktheme1->isChecked();
  m.checksum = !pnl_Hash->isHidden();
  saveMainSettings(ini, m);
  ini.save(settingsFile());

  // The password itself is kept only in the desktop's secret store, and
  // only while "Remember password" is saved as checked.
  const QString password = txt_PWD->text();
  if (m.savePwd && !password.isEmpty()) {
    if (!secrets_->store(password) && !warnedSecretStore_) {
      warnedSecretStore_ = true;
      MessageBox::warning(this, QStringLiteral("The password could not be kept in the desktop's secret store, "
                                               "so it will not be remembered."));
    }
  } else {
    secrets_->remove();
  }
}

void Tfrm_Main::Restoredefaultsettings1Click() {
  QFile::remove(settingsFile());
  LoadSettings();
  ApplyTheme();
}

void Tfrm_Main::Exit1Click() { close(); }

void Tfrm_Main::closeEvent(QCloseEvent* event) {
  SaveSettings();
  event->accept();
}

void Tfrm_Main::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!bool_Shown) FormShow();
}

void Tfrm_Main::FormShow() {
  bool_Shown = true;
  QCoreApplication::processEvents();
  SetSortArrow(0, false);
  UpdateFileCount();
}

void Tfrm_Main::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (Splitter2 && width() - 86 < pnl_Original->width()) Splitter2->setSizes({width() / 2, width() - width() / 2});
}

void Tfrm_Main::tabChanged(int index) {
  if (index == 0) {
    EncryptText1->setText(QStringLiteral("Encrypt files"));
    DecryptText1->setText(QStringLiteral("Decrypt files"));
    filesCommandsActive_ = true;
  } else if (index == 1) {
    EncryptText1->setText(QStringLiteral("Encrypt text"));
    DecryptText1->setText(QStringLiteral("Decrypt text"));
    filesCommandsActive_ = false;
  }
}

void Tfrm_Main::setTextScrollbars(bool both) {
  for (QPlainTextEdit* t : {txt_Original, txt_Encrypted}) {
    t->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    t->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
}

void Tfrm_Main::chk_ScrollbarClick() { setTextScrollbars(chk_Scrollbar->isChecked()); }

// --- appearance ----------------------------------------------------------

void Tfrm_Main::SetColors(bool light) {
  const StyleFile* style = ThemeManager::instance().activeStyle();
  for (TGlassButton* b : glassButtons()) {
    if (light || !style) {
      b->SetColor(QColor(232, 239, 247));
      b->SetColorFrame(QColor(98, 162, 228));
      b->SetColorDown(QColor(201, 224, 247));
      b->SetFontColor(QApplication::palette().color(QPalette::WindowText));
    } else {
      b->SetColor(style->buttonHot);
      b->SetColorFrame(style->buttonFocused);
      b->SetColorDown(style->buttonPressed);
      b->SetFontColor(style->windowText);
    }
  }
}

void Tfrm_Main::ApplyTheme() {
  ThemeManager& theme = ThemeManager::instance();
  if (!Darktheme1->isChecked()) {
    theme.activateSystem();
    SetColors(true);
    return;
  }
  if (theme.activateDark()) SetColors(false);
}

void Tfrm_Main::Darktheme1Click() { ApplyTheme(); }

void Tfrm_Main::Help2Click() {
  const QString help = !g_helpFile.isEmpty()
                           ? g_helpFile
                           : shippedFile(QStringLiteral("Halvane.html"), QStringLiteral("../share/doc/halvane"));
  if (QFileInfo::exists(help)) {
    g_opener(help);
    return;
  }
  MessageBox::warning(this, QStringLiteral("The help file is not found. Please re-install the program."));
}

void Tfrm_Main::About1Click() {
  Tfrm_About box(this);
  box.exec();
}

// --- file list -----------------------------------------------------------

void Tfrm_Main::AddFiles() {
  QStringList selected;
  for (int r : selectedRows()) selected << model_->row(r).path;
  lw_Files->setUpdatesEnabled(false);
  model_->add(drop_List, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  // Keep the selection on the same rows after the new order.
  if (!selected.isEmpty()) {
    QItemSelection sel;
    for (int r = 0; r < model_->count(); ++r)
      if (selected.contains(model_->row(r).path))
        sel.select(model_->index(r, 0), model_->index(r, model_->columnCount() - 1));
    lw_Files->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  }
  lw_Files->setUpdatesEnabled(true);
  drop_List.clear();
  UpdateFileCount();
}

QList<int> Tfrm_Main::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex& i : lw_Files->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

void Tfrm_Main::UpdateFileCount() {
  lbl_Files->setText(QStringLiteral("Files: %1").arg(model_->count()));
  btn_Remove->setEnabled(lw_Files->selectionModel()->hasSelection());
}

QStringList Tfrm_Main::GetClipboardFiles() const { return localPathsOf(QGuiApplication::clipboard()->mimeData()); }

void Tfrm_Main::SetSortArrow(int column, bool descending) {
  // The header draws Qt's ascending order as an arrow pointing down; the list
  // shows the arrow up for ascending and down for descending.
  lw_Files->header()->setSortIndicator(column, descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QString Tfrm_Main::MrsGetFileType(const QString& strFilename, bool Folder) const {
  return typeNameFor(strFilename, Folder);
}

void Tfrm_Main::startBatch(bool encrypt) {
  if (model_->count() == 0) {
    drop_List = FileDialog::getOpenFileNames(this, QStringLiteral("Open"), {}, QStringLiteral("All Files (*)"));
    if (!drop_List.isEmpty()) AddFiles();
    drop_List.clear();
    UpdateFileCount();
  }
  if (model_->count() == 0) return;
  const QString password = trimControls(txt_PWD->text());
  if (password.isEmpty()) {
    MessageBox::warning(this, QStringLiteral("Please enter a password!"));
    return;
  }
  if (encrypt && password != trimControls(txt_Confirm->text())) {
    MessageBox::warning(this, QStringLiteral("Password and confirm password do not match."));
    return;
  }
  Tfrm_Process::Inputs inputs;
  if (bool_Select) {
    QString folder = FileDialog::getExistingDirectory(this, QStringLiteral("Select output directory."));
    if (folder.isEmpty()) return;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    inputs.settings.outputFolder = QFile::encodeName(folder);
  }
  inputs.settings.encrypt = encrypt;
  inputs.settings.algorithm = int_Algorithm;
  inputs.settings.hex = bool_Hex;
  inputs.settings.backup = bool_Backup;
  inputs.settings.password = txt_PWD->text();  // as typed
  for (int r = 0; r < model_->count(); ++r) inputs.rows.push_back(BatchRow::fromText(model_->row(r).caption, model_->row(r).path));
  inputs.dark = Darktheme1->isChecked();
  if (const StyleFile* style = ThemeManager::instance().activeStyle()) inputs.darkText = style->windowText;
  Tfrm_Process dialog(*hvCipher1, std::move(inputs), this);
  dialog.exec();
}

void Tfrm_Main::btn_AddClick() {
  Tfrm_AddFiles dialog(this);
  dialog.exec();
  UpdateFileCount();
}

void Tfrm_Main::Paste1Click() {
  drop_List = GetClipboardFiles();
  AddFiles();
}

void Tfrm_Main::Paste2Click() {
  if (pc_Layout->currentWidget() == tab_Files) {
    Paste1Click();
    return;
  }
  QPlainTextEdit* target = txt_Encrypted->hasFocus() ? txt_Encrypted : txt_Original;
  target->insertPlainText(QGuiApplication::clipboard()->text());
}

void Tfrm_Main::SelectAll2Click() {
  if (pc_Layout->currentWidget() == tab_Files) {
    lw_Files->selectAll();
    return;
  }
  QPlainTextEdit* target = txt_Encrypted->hasFocus() ? txt_Encrypted : txt_Original;
  target->selectAll();
}

void Tfrm_Main::btn_RemoveClick() {
  QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  lw_Files->setUpdatesEnabled(false);
  model_->removeRows(rows);
  lw_Files->setUpdatesEnabled(true);
  UpdateFileCount();
}

void Tfrm_Main::btn_ClearClick() {
  model_->clear();
  lbl_Files->setText(QStringLiteral("Files: 0"));
  UpdateFileCount();
}

void Tfrm_Main::lw_FilesColumnClick(int column) {
  bool descending = column == static_cast<int>(model_->sortColumn()) ? !model_->descending() : false;
  lw_Files->setUpdatesEnabled(false);
  SetSortArrow(column, descending);
  model_->sort(static_cast<SortColumn>(column), descending);
  lw_Files->setUpdatesEnabled(true);
}

void Tfrm_Main::lw_FilesDblClick() {
  QList<int> rows = selectedRows();
  if (!rows.isEmpty()) g_opener(model_->row(rows.first()).path);
}

void Tfrm_Main::Properties1Click() {
  QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  Tfrm_Properties dialog(model_->row(rows.first()).path, this);
  dialog.exec();
}

void Tfrm_Main::PopupMenu1Popup() {
  const bool hasRows = model_->count() > 0;
  const bool hasSelection = lw_Files->selectionModel()->hasSelection();
  Paste3->setEnabled(!GetClipboardFiles().isEmpty());
  SelectAll3->setEnabled(hasRows);
  AddFiles2->setEnabled(true);
  Encrypt2->setEnabled(hasRows);
  Decrypt2->setEnabled(hasRows);
  Remove2->setEnabled(hasSelection);
  Properties2->setEnabled(hasSelection);
}

void Tfrm_Main::setChecksumVisible(bool visible) {
  pnl_Hash->setVisible(visible);
  Checksum3->setChecked(visible);
  btn_Checksum->setChecked(visible);
  btn_ChecksumText->setChecked(visible);
  lw_Files->setSelectionMode(visible ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void Tfrm_Main::btn_ChecksumClick() { setChecksumVisible(pnl_Hash->isHidden()); }

}  // namespace halvane
