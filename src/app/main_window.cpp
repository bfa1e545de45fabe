// The main window: its regions, menus and settings, and the wiring of its
// tabs, the checksum panel and the dialogs it opens.
#include "app/main_window.h"

#include "age/key_forms.h"
#include "app/about_dialog.h"
#include "app/add_files_dialog.h"
#include "app/files_tab.h"
#include "app/form_parts.h"
#include "app/glass_button.h"
#include "app/job_keys.h"
#include "app/pictures.h"
#include "app/settings_tab.h"
#include "app/text_tab.h"
#include "app/theme.h"
#include "batch/output_naming.h"
#include "batch/process_dialog.h"
#include "checksum/checksum_panel.h"
#include "checksum/export_dialog.h"
#include "checksum/more_checksums_dialog.h"
#include "checksum/verify_dialog.h"
#include "core/app_paths.h"
#include "core/count_text.h"
#include "core/file_system.h"
#include "core/pane_text.h"
#include "core/product.h"
#include "pack/pack_dialog.h"
#include "password/generator_dialog.h"
#include "password/password_field.h"
#include "password/strength_bar.h"
#include "update/update_check.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <unistd.h>

#include <cstring>

namespace halvane {

namespace {

QString g_helpFile;

}  // namespace

void Tfrm_Main::setOpener(bool (*opener)(const QString& path)) { setDesktopOpener(opener); }
void Tfrm_Main::setHelpFile(const QString& path) { g_helpFile = path; }

Tfrm_Main::Tfrm_Main(std::unique_ptr<SecretStore> secrets, QWidget* parent)
    : QMainWindow(parent), secrets_(secrets ? std::move(secrets) : makeKeychainStore()) {
  setObjectName(QStringLiteral("frm_Main"));
  hvCipher1 = std::make_unique<ThvCipher>();
  hvCipher1->SetOverwrite(true);

  // FormCreate
  bool_Shown = false;
  // No fixed minimum: the layouts give the smallest size at which every
  // control of every tab and of the checksum panel still shows whole.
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
  tab_Files = new FilesTab(pc_Layout);
  tab_Text = new TextTab(pc_Layout);
  TabSheet1 = new SettingsTab(pc_Layout);
  pc_Layout->addTab(tab_Files, tr("Files"));
  pc_Layout->addTab(tab_Text, tr("Text"));
  pc_Layout->addTab(TabSheet1, tr("Settings"));
  layout->addWidget(pc_Layout, 1);
  pnl_Hash = new ChecksumPanel(central);
  layout->addWidget(pnl_Hash);
  setCentralWidget(central);
  buildMenus();
  buildPictures();
  connect(pc_Layout, &QTabWidget::currentChanged, this, &Tfrm_Main::tabChanged);
  connect(tab_Files, &FilesTab::encryptRequested, this, &Tfrm_Main::encryptFiles);
  connect(tab_Files, &FilesTab::packRequested, this, &Tfrm_Main::packFiles);
  connect(tab_Files, &FilesTab::decryptRequested, this, &Tfrm_Main::decryptFiles);
  connect(tab_Files, &FilesTab::addRequested, this, &Tfrm_Main::browseForFiles);
  connect(tab_Files, &FilesTab::pasteRequested, this, &Tfrm_Main::pasteFiles);
  connect(tab_Files, &FilesTab::checksumToggled, this, &Tfrm_Main::toggleChecksums);
  connect(tab_Files, &FilesTab::filesOffered, this, [this](const QStringList& paths) {
    drop_List = paths;
    AddFiles();
  });
  connect(tab_Text, &TextTab::checksumToggled, this, &Tfrm_Main::toggleChecksums);
  connect(tab_Text, &TextTab::encryptRequested, this, &Tfrm_Main::encryptText);
  connect(tab_Text, &TextTab::decryptRequested, this, &Tfrm_Main::decryptText);
  connect(TabSheet1, &SettingsTab::scrollbarClicked, this, &Tfrm_Main::setTextScrollbars);
  // The file format is no setting of the start: it applies at once.
  connect(TabSheet1, &SettingsTab::formatChanged, this, [this](int format) { int_Format = format; });
  wireChecksums();
  updateCheck = new UpdateCheck(this, [] { Tfrm_About::openUrl(QLatin1String(product::kWebSite)); });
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
  auto* grid = new QGridLayout(pnl_Top);
  grid->setContentsMargins(8, 6, 8, 4);
  grid->setVerticalSpacing(3);
  auto* label = new QLabel(tr("&Password:"), pnl_Top);
  txt_PWD = new PasswordField(pnl_Top);
  txt_PWD->setObjectName(QStringLiteral("txt_PWD"));
  txt_PWD->setAccessibleName(tr("Password"));
  label->setBuddy(txt_PWD);
  txt_Confirm = new PasswordField(pnl_Top);
  txt_Confirm->setObjectName(QStringLiteral("txt_Confirm"));
  txt_Confirm->setPlaceholderText(tr("Confirm password"));
  txt_Confirm->setAccessibleName(tr("Confirm password"));
  txt_Confirm->follow(txt_PWD);
  btn_Generate = new QPushButton(tr("&Generate"), pnl_Top);
  btn_Generate->setObjectName(QStringLiteral("btn_Generate"));
  btn_Generate->setToolTip(tr("Generate a password"));
  btn_Generate->setAccessibleName(tr("Generate password"));
  chk_Remember = new QCheckBox(tr("Remember password"), pnl_Top);
  chk_Remember->setObjectName(QStringLiteral("chk_Remember"));
  bar_Strength = new StrengthBar(pnl_Top);
  bar_Strength->watch(txt_PWD);
  lbl_CapsLock = new CapsLockWarning(pnl_Top);
  lbl_CapsLock->watch(txt_PWD);
  lbl_CapsLock->watch(txt_Confirm);
  grid->addWidget(label, 0, 0);
  grid->addWidget(txt_PWD, 0, 1);
  grid->addWidget(txt_Confirm, 0, 2);
  grid->addWidget(btn_Generate, 0, 3);
  grid->addWidget(chk_Remember, 0, 4);
  // Below the fields, as wide as the row: the strength, whose text needs the
  // room, and the Caps Lock warning at the end.
  auto* below = new QHBoxLayout;
  below->setSpacing(12);
  below->addWidget(bar_Strength, 1);
  below->addWidget(lbl_CapsLock);
  grid->addLayout(below, 1, 1, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // Tab: the password, the confirmation (typed right after it, as always),
  // then the eye that shows both, Generate, Remember.
  setTabOrder(txt_PWD, txt_Confirm);
  setTabOrder(txt_Confirm, txt_PWD->revealButton());
  setTabOrder(txt_PWD->revealButton(), btn_Generate);
  setTabOrder(btn_Generate, chk_Remember);
  connect(btn_Generate, &QPushButton::clicked, this, &Tfrm_Main::generatePassword);
}

void Tfrm_Main::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  New1 = makeAction(this, "New1", tr("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
  EncryptText1 = makeAction(this, "EncryptText1", tr("&Encrypt files"), QKeySequence(Qt::Key_F7));
  DecryptText1 = makeAction(this, "DecryptText1", tr("&Decrypt files"), QKeySequence(Qt::Key_F8));
  Restoredefaultsettings1 = makeAction(this, "Restoredefaultsettings1", tr("&Restore default settings"));
  Exit1 = makeAction(this, "Exit1", tr("E&xit"));
  file->addAction(New1);
  file->addSeparator();
  file->addAction(EncryptText1);
  file->addAction(DecryptText1);
  Pack1 = makeAction(this, "Pack1", tr("&Pack..."));
  file->addAction(Pack1);
  file->addSeparator();
  Keys1 = makeAction(this, "Keys1", tr("&Keys..."));
  file->addAction(Keys1);
  file->addSeparator();
  file->addAction(Restoredefaultsettings1);
  file->addSeparator();
  file->addAction(Exit1);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  Paste1 = makeAction(this, "Paste1", tr("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
  SelectAll1 = makeAction(this, "SelectAll1", tr("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));
  edit->addAction(Paste1);
  edit->addSeparator();
  edit->addAction(SelectAll1);

  QMenu* checksum = menuBar()->addMenu(tr("&Checksum"));
  checksum->setObjectName(QStringLiteral("Checksum1"));
  Checksum3 = makeAction(this, "Checksum3", tr("&Checksum"), QKeySequence(Qt::Key_F3));
  Checksum3->setCheckable(true);
  Generate1 = makeAction(this, "Generate1", tr("&Refresh"), QKeySequence(Qt::Key_F9));
  GenerateandExport1 = makeAction(this, "GenerateandExport1", tr("&Generate and export"));
  checksum->addAction(Checksum3);
  checksum->addAction(Generate1);
  checksum->addSeparator();
  checksum->addAction(GenerateandExport1);
  VerifyChecksumFile1 = makeAction(this, "VerifyChecksumFile1", tr("&Verify checksum file..."));
  checksum->addAction(VerifyChecksumFile1);
  // Every digest of the selected file, in a window of its own.
  QAction* moreChecksums = makeAction(this, "MoreChecksums1", tr("&More checksums..."));
  checksum->addAction(moreChecksums);
  connect(moreChecksums, &QAction::triggered, this, [this] {
    const QList<int> rows = tab_Files->selectedRows();
    const bool onFiles = pc_Layout->currentWidget() == tab_Files && !rows.isEmpty();
    Tfrm_MoreChecksums::run(this, onFiles ? fileModel()->row(rows.first()).path : QString());
  });

  QMenu* view = menuBar()->addMenu(tr("&View"));
  Darktheme1 = makeAction(this, "Darktheme1", tr("&Dark theme"));
  Darktheme1->setCheckable(true);
  view->addAction(Darktheme1);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  Help2 = makeAction(this, "Help2", tr("&Help"), QKeySequence(Qt::Key_F1));
  CheckforUpdateonStartup1 = makeAction(this, "CheckforUpdateonStartup1", tr("Check for &update on startup"));
  CheckforUpdateonStartup1->setCheckable(true);
  CheckforUpdateonStartup1->setChecked(true);
  About1 = makeAction(this, "About1", tr("&About"));
  help->addAction(Help2);
  help->addSeparator();
  help->addAction(CheckforUpdateonStartup1);
  help->addSeparator();
  help->addAction(About1);

  connect(New1, &QAction::triggered, this, &Tfrm_Main::clearFileList);
  // The File menu's two commands follow the last Files or Text tab shown.
  connect(EncryptText1, &QAction::triggered, this, [this] {
    if (filesCommandsActive_)
      encryptFiles();
    else
      encryptText();
  });
  connect(DecryptText1, &QAction::triggered, this, [this] {
    if (filesCommandsActive_)
      decryptFiles();
    else
      decryptText();
  });
  connect(Pack1, &QAction::triggered, this, &Tfrm_Main::packFiles);
  connect(Keys1, &QAction::triggered, this, &Tfrm_Main::showKeys);
  connect(Restoredefaultsettings1, &QAction::triggered, this, &Tfrm_Main::restoreDefaults);
  connect(Exit1, &QAction::triggered, this, &QWidget::close);
  connect(Paste1, &QAction::triggered, this, &Tfrm_Main::paste);
  connect(SelectAll1, &QAction::triggered, this, &Tfrm_Main::selectAll);
  connect(Checksum3, &QAction::triggered, this, &Tfrm_Main::toggleChecksums);
  connect(Darktheme1, &QAction::triggered, this, &Tfrm_Main::ApplyTheme);
  connect(Help2, &QAction::triggered, this, &Tfrm_Main::showHelp);
  connect(About1, &QAction::triggered, this, &Tfrm_Main::showAbout);
}

QList<TGlassButton*> Tfrm_Main::glassButtons() const { return tab_Files->buttons() + tab_Text->buttons(); }

void Tfrm_Main::buildPictures() {
  // The offset is measured once, on "Add files", and given to every button.
  const qreal pixelsPerInch = screenPixelsPerInch();
  const int offset = tab_Files->pictureOffset();
  tab_Files->setPictures(pixelsPerInch, offset);
  tab_Text->setPictures(pixelsPerInch, offset);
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
  defaults.columns = tab_Files->defaultColumns(width());
  const MainSettings m = loadMainSettings(ini, defaults);

  CheckforUpdateonStartup1->setChecked(m.update);
  chk_Remember->setChecked(m.savePwd);
  if (m.savePwd) {
    // A password kept by an older version in the settings file moves to the
    // secret store at the next save.
    QString password = m.password;
    if (password.isEmpty()) password = secrets_->read().secret.value_or(QString());
    txt_PWD->setText(password);
    txt_Confirm->setText(txt_PWD->text());
  }
  pc_Layout->setCurrentIndex(m.layout == 1 ? 1 : 0);
  int_Algorithm = m.algorithm;
  int_Format = m.format;  // the Settings tab's box follows, and int_Format with it
  bool_Select = m.select;
  bool_Backup = m.backup;
  bool_Hex = m.hex;
  str_AddPath = m.addPath;
  int_AddView = m.view;
  tab_Files->load(m);
  tab_Text->load(m);
  TabSheet1->load(m);
  Darktheme1->setChecked(m.dark);
  // The panel is shown or hidden; with the Files tab active its two buttons
  // are shown pressed. The menu's check mark and the list's selection mode
  // follow at the first toggle.
  pnl_Hash->setVisible(m.checksum);
  if (m.checksum && pc_Layout->currentIndex() == 0) pressChecksumButtons(true);
}

void Tfrm_Main::SaveSettings() {
  // A close from the window manager can arrive while the secret store is
  // being waited for: that save is the one in progress.
  if (saving_) return;
  saving_ = true;
  MainSettings m;
  m.savePwd = chk_Remember->isChecked();
  // A secret's length is part of the secret: kept only with the password.
  m.length = m.savePwd ? static_cast<int>(txt_PWD->text().size()) : 0;
  const QString refusal = storePassword(m);
  m.addPath = str_AddPath;
  m.view = int_AddView;
  m.update = CheckforUpdateonStartup1->isChecked();
  m.layout = pc_Layout->currentIndex();
  tab_Files->store(m);
  tab_Text->store(m);
  TabSheet1->store(m);
  m.dark = Darktheme1->isChecked();
  m.checksum = !pnl_Hash->isHidden();

  QDir().mkpath(settingsFolder());
  IniStore ini;
  ini.load(settingsFile());  // other writers' keys and unknown lines stay
  saveMainSettings(ini, m);
  ini.save(settingsFile());

  // Told once per run, after the settings are safely written.
  if (!refusal.isEmpty() && !warnedSecretStore_) {
    warnedSecretStore_ = true;
    MessageBox::warning(this, tr("The password could not be kept in the desktop's secret store, "
                                 "so it will not be remembered.\n\n") +
                                  refusal);
  }
  saving_ = false;
}

// The password itself is kept only in the desktop's secret store, and only
// while "Remember password" is saved as checked. When the store cannot keep
// it (it refuses, or does not answer in time), the box is saved unchecked, so
// that the next start neither expects a password nor warns again; the reason
// is returned for the one warning.
QString Tfrm_Main::storePassword(MainSettings& m) {
  const QString password = txt_PWD->text();
  if (!m.savePwd || password.isEmpty()) {
    secrets_->remove();
    return {};
  }
  const SecretOutcome kept = secrets_->store(password);
  if (kept.ok()) return {};
  m.savePwd = false;
  m.length = 0;
  return kept.reason.isEmpty() ? tr("The secret store did not keep it.") : kept.reason;
}

void Tfrm_Main::restoreDefaults() {
  // Every choice of the Settings tab and the window's layout go back, and
  // the settings file with them: asked first, "No" by default.
  if (MessageBox::show(this, tr("Restore default settings"),
                       tr("Restore the default settings? Every setting goes back to its default value."),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  QFile::remove(settingsFile());
  LoadSettings();
  ApplyTheme();
}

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
  if (CheckforUpdateonStartup1->isChecked()) updateCheck->arm();
  QCoreApplication::processEvents();
  tab_Files->SetSortArrow(0, false);
  tab_Files->UpdateFileCount();
}

void Tfrm_Main::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (tab_Text) tab_Text->fitTo(width());
}

void Tfrm_Main::tabChanged(int index) {
  if (index == 0 || index == 1) clearChecksumsShown();
  updateChecksumCommands();
  if (index == 0) {
    EncryptText1->setText(tr("&Encrypt files"));
    DecryptText1->setText(tr("&Decrypt files"));
    filesCommandsActive_ = true;
  } else if (index == 1) {
    EncryptText1->setText(tr("&Encrypt text"));
    DecryptText1->setText(tr("&Decrypt text"));
    filesCommandsActive_ = false;
  }
}

void Tfrm_Main::setTextScrollbars(bool both) { tab_Text->setScrollbars(both); }

// --- appearance ----------------------------------------------------------

void Tfrm_Main::SetColors(bool light) {
  const StyleFile* style = ThemeManager::instance().activeStyle();
  for (TGlassButton* b : glassButtons()) {
    if (light || !style) {
      // The caption follows the palette, which is then the system's: as the
      // buttons were made.
      b->SetLightColors();
      b->SetFontColor(QColor());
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

void Tfrm_Main::showHelp() {
  const QString help = !g_helpFile.isEmpty()
                           ? g_helpFile
                           : shippedFile(QStringLiteral("Halvane.html"), QStringLiteral("../share/doc/halvane"));
  if (QFileInfo::exists(help)) {
    // Without a program that shows it the desktop says nothing in the window.
    if (!openWithDesktop(help))
      MessageBox::warning(this, tr("The help file cannot be shown: no program to open it was found.\n\n%1")
                                    .arg(QDir::toNativeSeparators(help)));
    return;
  }
  MessageBox::warning(this, tr("The help file is not found. Please re-install the program."));
}

void Tfrm_Main::showKeys() {
  KeysDialog dialog(this);
  outlineFocus(dialog.txt_PublicKey);  // read-only, it shows no caret
  dialog.exec();
}

void Tfrm_Main::showAbout() {
  Tfrm_About box(this);
  box.exec();
}

// --- file list -----------------------------------------------------------

FileListModel* Tfrm_Main::fileModel() const { return tab_Files->model(); }

void Tfrm_Main::AddFiles() {
  tab_Files->AddFiles(drop_List);
  drop_List.clear();
}

// The password field when it holds no password, otherwise the confirmation,
// which is then the one that does not match.
QWidget* Tfrm_Main::passwordInQuestion() const {
  return trimControls(txt_PWD->text()).isEmpty() ? static_cast<QWidget*>(txt_PWD) : txt_Confirm;
}

// Asks about a weak password; refused, the password field takes the focus,
// so that a better one can be typed at once.
bool Tfrm_Main::weakPasswordAccepted(const QString& password) {
  if (acceptWeakPassword(this, password)) return true;
  focusToCorrect(txt_PWD);
  return false;
}

FileFormat Tfrm_Main::newFileFormat() const { return int_Format == 1 ? FileFormat::Age : FileFormat::Classic; }

void Tfrm_Main::runBatch(bool encrypt, bool weakAsked) {
  FileListModel* model = tab_Files->model();
  if (model->count() == 0) {
    drop_List = FileDialog::getOpenFileNames(this, tr("Open"), {}, tr("All Files (*)"));
    if (!drop_List.isEmpty()) AddFiles();
    drop_List.clear();
    tab_Files->UpdateFileCount();
  }
  if (model->count() == 0) return;
  Tfrm_Process::Inputs inputs;
  inputs.rows = listedRows();
  // age to keys: the recipients file's keys, and no password at all.
  const bool toKeys = encryptsToKeys(encrypt);
  if (toKeys && !readJobRecipients(this, TabSheet1->recipientsFile(), inputs.settings.recipients)) return;
  if (!toKeys) {
    const QString confirm = txt_Confirm->text();
    QString problem = passwordProblem(txt_PWD->text(), encrypt ? &confirm : nullptr);
    // Identities open the files for keys: the password is wanted only for the others.
    if (!problem.isEmpty() && !encrypt && !TabSheet1->identityFiles().isEmpty() &&
        trimControls(txt_PWD->text()).isEmpty()) {
      const QByteArray needing = firstFileNeedingPassword(inputs.rows);
      problem = needing.isEmpty() ? QString()
                                  : tr("%1 does not open with an identity: it needs the password.\n\n%2")
                                        .arg(displayPath(needing), problem);
    }
    if (!problem.isEmpty()) {
      MessageBox::warning(this, problem);
      focusToCorrect(passwordInQuestion());
      return;
    }
  }
  // A weak password is asked about once for the whole batch, before anything is done.
  if (encrypt && !toKeys && !weakAsked && !weakPasswordAccepted(txt_PWD->text())) return;
  // The identities, each sealed one asking for its passphrase once, for this batch only.
  if (!encrypt && readIdentityFiles(this, TabSheet1->identityFiles(), inputs.settings.identities) != IdentitiesRead::Ok)
    return;
  if (bool_Select) {
    QString folder = FileDialog::getExistingDirectory(this, tr("Select output directory."), lastOutputFolder_);
    if (folder.isEmpty()) return;
    lastOutputFolder_ = folder;  // the next batch's chooser opens here
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    inputs.settings.outputFolder = QFile::encodeName(folder);
  }
  inputs.settings.encrypt = encrypt;
  inputs.settings.algorithm = int_Algorithm;
  inputs.settings.format = newFileFormat();
  inputs.settings.hex = bool_Hex;
  inputs.settings.backup = bool_Backup;
  if (!toKeys) inputs.settings.password = txt_PWD->text();  // as typed
  inputs.dark = Darktheme1->isChecked();
  if (const StyleFile* style = ThemeManager::instance().activeStyle()) inputs.darkText = style->windowText;
  QStringList paths;
  for (const BatchRow& row : inputs.rows) paths << displayPath(row.path);
  BatchResult result;
  {
    Tfrm_Process dialog(*hvCipher1, std::move(inputs), this);
    outlineFocus(dialog.log_Main);  // a frameless log shows no focus of its own
    dialog.exec();
    result = dialog.result();
  }
  // Files replaced in place have new sizes and times.
  model->refresh(paths);
  if (!encrypt) offerUnpack(result.outputs);
}

namespace {

// "photos" for "photos.tar.age", "photos.tar" and "photos.age".
QByteArray archiveStem(QByteArray name) {
  for (const char* suffix : {".age", ".tar"})
    if (name.size() > static_cast<qsizetype>(std::strlen(suffix)) && name.toLower().endsWith(suffix))
      name.chop(static_cast<qsizetype>(std::strlen(suffix)));
  return name;
}

}  // namespace

// Decrypted files that are tars (packed files and folders): each unpacked,
// when the user wants it, into a new folder beside it named after it. The
// tar itself stays.
void Tfrm_Main::offerUnpack(const std::vector<QByteArray>& outputs) {
  std::vector<QByteArray> tars;
  for (const QByteArray& output : outputs)
    if (pack::isTarFile(output)) tars.push_back(output);
  if (tars.empty()) return;
  const int count = static_cast<int>(tars.size());
  const QString question =
      count == 1 ? tr("%1 holds packed files and folders. Unpack it into a folder beside it?")
                       .arg(displayPath(fileNameOf(tars.front())))
                 : tr("%n decrypted files hold packed files and folders. Unpack each into a folder beside it?", nullptr,
                      count);
  if (MessageBox::show(this, tr("Unpack"), question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes) != QMessageBox::Yes)
    return;
  QStringList lines;
  bool allDone = true;
  for (const QByteArray& tar : tars) {
    const QByteArray folder = folderOf(tar);
    const QByteArray stem = archiveStem(fileNameOf(tar));
    const QByteArray target = folder + (nameTaken(folder + stem) ? NewName(folder, stem, QByteArray()) : stem);
    if (target == folder || !makeFolders(target)) {
      lines << tr("%1: no folder could be made for it").arg(displayPath(tar));
      allDone = false;
      continue;
    }
    pack::UnpackRequest request;
    request.archive = tar;
    request.folder = target;
    request.open = pack::plainTar();
    PackDialog dialog(std::move(request), this);
    dialog.exec();
    const PackDialog::Outcome& outcome = dialog.outcome();
    if (!outcome.done) {
      ::rmdir(target.constData());  // the new folder, still empty
      lines << tr("%1: nothing was unpacked: %2").arg(displayPath(tar), outcome.failure);
      allDone = false;
      continue;
    }
    lines << tr("%1: unpacked into %2").arg(displayPath(tar), displayPath(target));
    lines << outcome.problems.mid(0, 10);
    allDone = allDone && outcome.problems.isEmpty();
  }
  if (allDone)
    MessageBox::information(this, lines.join(QLatin1Char('\n')));
  else
    MessageBox::warning(this, lines.join(QLatin1Char('\n')));
}

// Every row sealed into one new age file holding a tar, with the password
// of the window or for the recipients file's keys (age to keys chosen); the
// archive's name is asked for, and nothing is replaced.
void Tfrm_Main::packFiles() {
  FileListModel* model = tab_Files->model();
  if (model->count() == 0) {
    MessageBox::information(this, tr("Add the files and folders to pack to the list first."));
    return;
  }
  // With age to keys chosen, the archive is sealed for the recipients file's
  // keys and no password is wanted; otherwise as an encryption asks for it.
  std::vector<age::Recipient> recipients;
  const bool toKeys = encryptsToKeys(true);
  if (toKeys) {
    if (!readJobRecipients(this, TabSheet1->recipientsFile(), recipients)) return;
  } else {
    const QString confirm = txt_Confirm->text();
    if (const QString problem = passwordProblem(txt_PWD->text(), &confirm); !problem.isEmpty()) {
      MessageBox::warning(this, problem);
      focusToCorrect(passwordInQuestion());
      return;
    }
    if (!weakPasswordAccepted(txt_PWD->text())) return;
  }
  const QFileInfo first(model->row(0).path);
  const QString suggested = first.absolutePath() + QLatin1Char('/') +
                            (model->count() == 1 ? first.fileName() : tr("Archive")) + QStringLiteral(".tar.age");
  const QString target = FileDialog::getSaveFileName(this, tr("Pack into one file"), suggested,
                                                     tr("Packed files (*.tar.age);;All Files (*)"), QString(),
                                                     FileDialog::Taken::CallerRefuses);
  if (target.isEmpty()) return;
  if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
    MessageBox::warning(
        this,
        tr("%1 exists. Packing never replaces a file: choose another name.").arg(QDir::toNativeSeparators(target)));
    return;
  }
  pack::PackRequest request;
  for (int r = 0; r < model->count(); ++r) request.paths.push_back(QFile::encodeName(model->row(r).path));
  request.archive = QFile::encodeName(target);
  request.names = pack::EntryNames::LastPart;
  if (toKeys)
    request.seal = [recipients](int in, int out) { return age::encryptFile(in, out, recipients, false); };
  else
    request.seal = pack::sealWithPassphrase(txt_PWD->text(), age::kDefaultWorkFactor);
  PackDialog dialog(std::move(request), this);
  dialog.exec();
  const PackDialog::Outcome& outcome = dialog.outcome();
  if (outcome.cancelled) return;
  const QString problems = outcome.problems.mid(0, 10).join(QLatin1Char('\n'));
  if (!outcome.done) {
    MessageBox::error(this, tr("Nothing was packed: %1").arg(outcome.failure) +
                                (problems.isEmpty() ? QString() : QStringLiteral("\n\n") + problems));
    return;
  }
  MessageBox::information(
      this, countText("halvane::Tfrm_Main", "1 entry packed into %1.",
                      QT_TRANSLATE_N_NOOP("halvane::Tfrm_Main", "%n entries packed into %1."), outcome.entries)
                .arg(QDir::toNativeSeparators(target)));
}

std::vector<BatchRow> Tfrm_Main::listedRows() const {
  const FileListModel* model = tab_Files->model();
  std::vector<BatchRow> rows;
  rows.reserve(static_cast<size_t>(model->count()));
  for (int r = 0; r < model->count(); ++r)
    rows.push_back(BatchRow::fromText(model->row(r).caption, model->row(r).path));
  return rows;
}

bool Tfrm_Main::encryptsToKeys(bool encrypt) const { return encrypt && int_Format == 1 && TabSheet1->ageSeal() == 1; }

bool Tfrm_Main::batchNeedsPassword(bool encrypt) const {
  if (encrypt) return !encryptsToKeys(true);
  return TabSheet1->identityFiles().isEmpty() || !firstFileNeedingPassword(listedRows()).isEmpty();
}

// --- text ----------------------------------------------------------------

void Tfrm_Main::encryptText() { runText(true); }
void Tfrm_Main::decryptText() { runText(false); }

// The Text tab runs it with what it takes from the window at this moment.
void Tfrm_Main::runText(bool encrypt) {
  TextTab::Request request;
  request.cipher = hvCipher1.get();
  request.algorithm = int_Algorithm;
  request.format = newFileFormat();
  request.password = txt_PWD->text();
  request.confirm = txt_Confirm->text();
  request.focusPassword = [this] { focusToCorrect(passwordInQuestion()); };
  request.acceptPassword = [this](const QString& password) { return weakPasswordAccepted(password); };
  request.toKeys = encryptsToKeys(encrypt);
  request.recipientsFile = TabSheet1->recipientsFile();
  request.identityFiles = TabSheet1->identityFiles();
  tab_Text->run(encrypt ? TextDirection::Encrypt : TextDirection::Decrypt, request);
}

void Tfrm_Main::generatePassword() {
  GeneratorDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted || dialog.password().isEmpty()) return;
  txt_PWD->setText(dialog.password());
  txt_Confirm->setText(dialog.password());
}

void Tfrm_Main::browseForFiles() {
  Tfrm_AddFiles dialog(this);
  dialog.exec();
  tab_Files->UpdateFileCount();
}

void Tfrm_Main::pasteFiles() {
  drop_List = FilesTab::GetClipboardFiles();
  AddFiles();
}

void Tfrm_Main::paste() {
  if (pc_Layout->currentWidget() == tab_Files)
    pasteFiles();
  else if (pc_Layout->currentWidget() == tab_Text)
    tab_Text->paste();
}

void Tfrm_Main::selectAll() {
  if (pc_Layout->currentWidget() == tab_Files)
    tab_Files->selectAll();
  else if (pc_Layout->currentWidget() == tab_Text)
    tab_Text->selectAll();
}

void Tfrm_Main::clearFileList() { tab_Files->Clear(); }

// --- checksums -------------------------------------------------------------

void Tfrm_Main::wireChecksums() {
  pnl_Hash->setSubjectSource([this] {
    ChecksumSubject subject;
    if (pc_Layout->currentWidget() == tab_Files) {
      const QList<int> rows = tab_Files->selectedRows();
      if (rows.isEmpty()) {
        subject.kind = ChecksumSubject::Kind::NoFileSelected;
      } else {
        subject.kind = ChecksumSubject::Kind::File;
        subject.path = fileModel()->row(rows.first()).path;
      }
    } else if (pc_Layout->currentWidget() == tab_Text) {
      subject.kind = ChecksumSubject::Kind::Text;
      subject.text = tab_Text->originalText();
    }
    return subject;
  });
  // The fields belong to the subject they were computed for.
  connect(tab_Files, &FilesTab::selectionChanged, this, &Tfrm_Main::clearChecksumsShown);
  FileListModel* rows = fileModel();
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(rows, signal, this, &Tfrm_Main::updateChecksumCommands);
  connect(rows, &QAbstractItemModel::modelReset, this, &Tfrm_Main::updateChecksumCommands);
  // An emptied list (File > New, a launch that lists new paths) changes the
  // subject without a selection signal.
  connect(rows, &QAbstractItemModel::modelReset, this, &Tfrm_Main::clearChecksumsShown);
  connect(menuBar()->findChild<QMenu*>(QStringLiteral("Checksum1")), &QMenu::aboutToShow, this,
          &Tfrm_Main::updateChecksumCommands);
  connect(Generate1, &QAction::triggered, pnl_Hash, &ChecksumPanel::refreshAll);
  connect(GenerateandExport1, &QAction::triggered, this, &Tfrm_Main::exportChecksums);
  connect(VerifyChecksumFile1, &QAction::triggered, this, [this] { verifyChecksumFile(); });
  connect(pnl_Hash, &ChecksumPanel::checksumFileDropped, this, &Tfrm_Main::verifyChecksumFile);
}

// The fields belong to the subject they were computed for: "Clear all" when
// the subject changes while they are shown.
void Tfrm_Main::clearChecksumsShown() {
  if (!pnl_Hash->isHidden()) pnl_Hash->clearAll();
}

void Tfrm_Main::verifyChecksumFile(const QString& listPath) {
  QString path = listPath;
  if (path.isEmpty()) {
    const QStringList chosen = FileDialog::getOpenFileNames(
        this, tr("Verify checksum file"), {},
        tr("Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;"
           "All files (*)"));
    if (chosen.isEmpty()) return;
    path = chosen.first();
  }
  Tfrm_Verify dialog(this, QFile::encodeName(path), QFile::encodeName(TabSheet1->keyringFile()));
  dialog.exec();
}

// "Refresh" works while the panel is shown; "Generate and export" on the
// Files tab with a non-empty list. Kept current as these change, so that F9
// and the menu agree.
void Tfrm_Main::updateChecksumCommands() {
  Generate1->setEnabled(!pnl_Hash->isHidden());
  GenerateandExport1->setEnabled(pc_Layout->currentWidget() == tab_Files && fileModel()->count() > 0);
}

void Tfrm_Main::exportChecksums() {
  updateChecksumCommands();
  if (!GenerateandExport1->isEnabled()) return;
  std::vector<ExportSource> rows;
  const FileListModel* model = fileModel();
  rows.reserve(static_cast<size_t>(model->count()));
  for (int r = 0; r < model->count(); ++r) {
    const QString& path = model->row(r).path;
    rows.push_back({QFile::encodeName(path), path.contains(QChar(0xFFFD))});
  }
  Tfrm_Export::run(this, std::move(rows));
}

void Tfrm_Main::setChecksumVisible(bool visible) {
  pnl_Hash->setVisible(visible);
  Checksum3->setChecked(visible);
  pressChecksumButtons(visible);
  tab_Files->setSingleSelection(visible);
  if (visible) pnl_Hash->clearAll();
  updateChecksumCommands();
}

void Tfrm_Main::pressChecksumButtons(bool pressed) {
  tab_Files->setChecksumPressed(pressed);
  tab_Text->setChecksumPressed(pressed);
}

void Tfrm_Main::toggleChecksums() { setChecksumVisible(pnl_Hash->isHidden()); }

}  // namespace halvane
