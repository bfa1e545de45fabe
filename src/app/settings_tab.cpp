// The Settings tab's choices and how they load from and store to the settings.
#include "app/settings_tab.h"

#include "age/age_keys.h"
#include "age/key_forms.h"
#include "app/theme.h"
#include "engine/hvcipher.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace halvane {

namespace {

// Paths reach the age readers as bytes in the encoding QFile uses for file names.
std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every button of the tab is made here, so each one carries an object name and an accessible name
// besides its visible caption.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& accessibleName) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAccessibleName(accessibleName);
  return b;
}

}  // namespace

// Lays the tab out on a grid: labels in column 0 and controls in column 1, spanning into column 2
// where they need room. The rows run 0 to 10 from the algorithm down to the note, and row 11 is
// left empty to take spare height.
SettingsTab::SettingsTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 16);
  grid->setVerticalSpacing(10);
  auto* algorithmLabel = new QLabel(tr("Algorithm:"), this);
  grid->addWidget(algorithmLabel, 0, 0);
  cb_Algorithm = new QComboBox(this);
  cb_Algorithm->setObjectName(QStringLiteral("cb_Algorithm"));
  cb_Algorithm->setAccessibleName(tr("Algorithm"));
  algorithmLabel->setBuddy(cb_Algorithm);
  // The item index equals the algorithm number, so currentIndex can be stored as the algorithm
  // directly; only item 0 gets the "(default)" suffix.
  for (int i = 0; i < kAlgorithmCount; ++i) {
    const std::string_view name = AlgorithmName(i);
    // The size is passed because a string_view need not end in a null.
    QString item = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (i == 0) item = tr("%1 (default)").arg(item);
    cb_Algorithm->addItem(item);
  }
  grid->addWidget(cb_Algorithm, 0, 1, Qt::AlignLeft);
  auto* formatLabel = new QLabel(tr("File format:"), this);
  grid->addWidget(formatLabel, 1, 0);
  cb_Format = new QComboBox(this);
  cb_Format->setObjectName(QStringLiteral("cb_Format"));
  cb_Format->setAccessibleName(tr("File format"));
  formatLabel->setBuddy(cb_Format);
  // The item order fixes the format numbers: 0 Classic and 1 age, the values the format handler
  // and updateKeyControls compare against.
  cb_Format->addItem(tr("Classic"));
  cb_Format->addItem(tr("age (authenticated)"));
  cb_Format->setToolTip(
      tr("age files carry a salt and an integrity check, and open with the age tool; "
         "decryption reads both formats"));
  grid->addWidget(cb_Format, 1, 1, Qt::AlignLeft);

  // age: what new files are sealed with, and the keys that open files.
  // The two choices sit on a row of their own, apart from the output folder's.
  grid->addWidget(new QLabel(tr("age encryption:"), this), 2, 0);
  // The seal radios get a parent widget of their own because radio buttons with the same parent
  // are mutually exclusive; this keeps them apart from the output folder pair.
  auto* sealRow = new QWidget(this);
  auto* seal = new QHBoxLayout(sealRow);
  seal->setContentsMargins(0, 0, 0, 0);
  radio_Password = new QRadioButton(tr("Pass&word"), sealRow);
  radio_Password->setObjectName(QStringLiteral("radio_Password"));
  radio_Password->setAccessibleName(tr("Encrypt age files with the password"));
  radio_Recipients = new QRadioButton(tr("&Recipients"), sealRow);
  radio_Recipients->setObjectName(QStringLiteral("radio_Recipients"));
  radio_Recipients->setAccessibleName(tr("Encrypt age files for the recipients"));
  radio_Recipients->setToolTip(
      tr("New age files open with the identities of the people in the recipients file; "
         "no password is needed"));
  // Password is the starting seal until load sets the stored one.
  radio_Password->setChecked(true);
  seal->addWidget(radio_Password);
  seal->addWidget(radio_Recipients);
  seal->addStretch(1);
  grid->addWidget(sealRow, 2, 1, 1, 2);

  auto* recipientsLabel = new QLabel(tr("Recipients file:"), this);
  grid->addWidget(recipientsLabel, 3, 0);
  txt_Recipients = new QLineEdit(this);
  txt_Recipients->setObjectName(QStringLiteral("txt_Recipients"));
  // Read-only, so the path changes only through Choose and Clear, and recipients_ and the shown
  // text stay in step.
  txt_Recipients->setReadOnly(true);
  txt_Recipients->setPlaceholderText(tr("None chosen"));
  txt_Recipients->setAccessibleName(tr("Recipients file"));
  txt_Recipients->setMinimumWidth(260);
  recipientsLabel->setBuddy(txt_Recipients);
  // The mnemonics differ across the tab: Choose uses o here and s for the keyring, and Clear uses
  // l here and e for the keyring.
  btn_Recipients = button(this, "btn_Recipients", tr("Ch&oose..."), tr("Choose the recipients file"));
  btn_ClearRecipients = button(this, "btn_ClearRecipients", tr("C&lear"), tr("Clear the recipients file"));
  auto* recipientsRow = new QHBoxLayout;
  recipientsRow->addWidget(txt_Recipients, 1);
  recipientsRow->addWidget(btn_Recipients);
  recipientsRow->addWidget(btn_ClearRecipients);
  grid->addLayout(recipientsRow, 3, 1, 1, 2);

  auto* identitiesLabel = new QLabel(tr("&Identity files:"), this);
  grid->addWidget(identitiesLabel, 4, 0, Qt::AlignTop);
  lst_Identities = new QListWidget(this);
  lst_Identities->setObjectName(QStringLiteral("lst_Identities"));
  lst_Identities->setAccessibleName(tr("Identity files"));
  lst_Identities->setToolTip(
      tr("Tried first when age files are decrypted; a password is asked for only for files "
         "sealed with one"));
  // Extended selection lets Remove and the Delete key take several identities at once.
  lst_Identities->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // About four lines: the list scrolls beyond that. An empty list draws no
  // focus of its own: it is outlined while it has it.
  const int lines = lst_Identities->fontMetrics().lineSpacing() * 4 + 2 * lst_Identities->frameWidth() + 8;
  // For example, a line spacing of 17 and a frame of 1 give 68 + 2 + 8 = 78 pixels; the list's
  // minimum size hint wins if it is larger.
  lst_Identities->setFixedHeight(std::max(lines, lst_Identities->minimumSizeHint().height()));
  outlineFocus(lst_Identities);
  identitiesLabel->setBuddy(lst_Identities);
  btn_AddIdentity = button(this, "btn_AddIdentity", tr("&Add..."), tr("Add identity files"));
  btn_RemoveIdentity = button(this, "btn_RemoveIdentity", tr("Re&move"), tr("Remove the selected identity files"));
  auto* identityButtons = new QVBoxLayout;
  identityButtons->addWidget(btn_AddIdentity);
  identityButtons->addWidget(btn_RemoveIdentity);
  identityButtons->addStretch(1);
  auto* identitiesRow = new QHBoxLayout;
  identitiesRow->addWidget(lst_Identities, 1);
  identitiesRow->addLayout(identityButtons);
  grid->addLayout(identitiesRow, 4, 1, 1, 2);

  grid->addWidget(new QLabel(tr("Output folder:"), this), 5, 0, Qt::AlignTop);
  radio_Select = new QRadioButton(tr("Select output folder before processing"), this);
  radio_Select->setObjectName(QStringLiteral("radio_Select"));
  radio_Same = new QRadioButton(tr("Use original folder as output folder"), this);
  radio_Same->setObjectName(QStringLiteral("radio_Same"));
  radio_Select->setChecked(true);
  auto* radios = new QVBoxLayout;
  radios->addWidget(radio_Select);
  radios->addWidget(radio_Same);
  grid->addLayout(radios, 5, 1);
  chk_Hex = new QCheckBox(tr("Hex encode output data"), this);
  chk_Hex->setObjectName(QStringLiteral("chk_Hex"));
  chk_Hex->setChecked(true);
  chk_Backup = new QCheckBox(tr("Backup original files"), this);
  chk_Backup->setObjectName(QStringLiteral("chk_Backup"));
  chk_Backup->setChecked(true);
  chk_Scrollbar = new QCheckBox(tr("Display horizontal scrollbar in text fields"), this);
  chk_Scrollbar->setObjectName(QStringLiteral("chk_Scrollbar"));
  grid->addWidget(chk_Hex, 6, 1);
  grid->addWidget(chk_Backup, 7, 1);
  grid->addWidget(chk_Scrollbar, 8, 1);

  // Signed checksum lists: with a keyring, "Verify checksum file..." checks
  // a list's signature first and refuses a list without a good one.
  auto* keyringLabel = new QLabel(tr("&Keyring for signed lists:"), this);
  grid->addWidget(keyringLabel, 9, 0);
  txt_Keyring = new QLineEdit(this);
  txt_Keyring->setObjectName(QStringLiteral("txt_Keyring"));
  txt_Keyring->setReadOnly(true);
  txt_Keyring->setPlaceholderText(tr("None chosen"));
  txt_Keyring->setAccessibleName(tr("Keyring for signed checksum lists"));
  txt_Keyring->setMinimumWidth(260);
  keyringLabel->setBuddy(txt_Keyring);
  keyringLabel->setToolTip(
      tr("Checksum files are verified only with a good OpenPGP signature by a key of this file "
         "(clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)"));
  btn_Keyring = button(this, "btn_Keyring", tr("Choo&se..."), tr("Choose the keyring"));
  btn_ClearKeyring = button(this, "btn_ClearKeyring", tr("Cl&ear"), tr("Clear the keyring"));
  // Stays disabled until setKeyringFile receives a non-empty path.
  btn_ClearKeyring->setEnabled(false);
  auto* keyringRow = new QHBoxLayout;
  keyringRow->addWidget(txt_Keyring, 1);
  keyringRow->addWidget(btn_Keyring);
  keyringRow->addWidget(btn_ClearKeyring);
  grid->addLayout(keyringRow, 9, 1, 1, 2);
  // The working settings are read at start-up only: say so where they are chosen.
  // In the window's text colour: a note to be read, not a disabled control.
  lbl_NextStart = new QLabel(tr("Changes of the algorithm, output folder, hex and backup take effect the next time "
                                "Halvane starts. The file format applies at once."),
                             this);
  lbl_NextStart->setObjectName(QStringLiteral("lbl_NextStart"));
  lbl_NextStart->setWordWrap(true);
  grid->addWidget(lbl_NextStart, 10, 1, 1, 2);
  // Column 2 takes all spare width and the empty row 11 all spare height, so the controls keep
  // their natural size at the top left.
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(11, 1);
  // The wrapped note is never narrower than the widest choice above it: its
  // height at that width counts in the window's minimum.
  int choices = 0;
  for (QWidget* choice : std::initializer_list<QWidget*>{cb_Algorithm, cb_Format, radio_Select, radio_Same, chk_Hex,
                                                         chk_Backup, chk_Scrollbar})
    choices = std::max(choices, choice->sizeHint().width());
  // A wrapped label's height depends on its width; for example, if the widest choice is 300 pixels
  // wide, the note's height at 300 pixels becomes its minimum.
  lbl_NextStart->setMinimumHeight(lbl_NextStart->heightForWidth(choices));
  connect(chk_Scrollbar, &QCheckBox::clicked, this, &SettingsTab::scrollbarClicked);
  connect(cb_Format, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Any index other than 1, including -1 for no selection, counts as Classic. The seal controls
    // are updated before the window hears of the change.
    const int format = index == 1 ? 1 : 0;
    cb_Algorithm->setEnabled(format == 0);
    updateKeyControls();
    emit formatChanged(format);
  });
  // toggled fires on unchecking as well as checking, so choosing Password also disables the
  // recipients controls through this connection.
  connect(radio_Recipients, &QRadioButton::toggled, this, &SettingsTab::updateKeyControls);
  // Recipients without a file: the file is chosen at once; without one the
  // password stays the choice.
  connect(radio_Recipients, &QRadioButton::clicked, this, [this] {
    // clicked comes only from the user, not from setChecked, so load never opens a file dialog
    // here. A cancelled or refused choice returns the seal to Password, so this click cannot leave
    // Recipients checked with no file.
    if (recipients_.isEmpty() && !chooseRecipients()) radio_Password->setChecked(true);
  });
  connect(btn_Recipients, &QPushButton::clicked, this, &SettingsTab::chooseRecipients);
  connect(btn_ClearRecipients, &QPushButton::clicked, this, [this] {
    setRecipientsFile({});
    // Recipients without a file has nothing to seal with, so clearing the file also falls back to
    // Password.
    radio_Password->setChecked(true);
  });
  connect(btn_Keyring, &QPushButton::clicked, this, &SettingsTab::chooseKeyring);
  connect(btn_ClearKeyring, &QPushButton::clicked, this, [this] { setKeyringFile({}); });
  connect(btn_AddIdentity, &QPushButton::clicked, this, &SettingsTab::addIdentities);
  connect(btn_RemoveIdentity, &QPushButton::clicked, this, &SettingsTab::removeIdentities);
  connect(lst_Identities, &QListWidget::itemSelectionChanged, this, &SettingsTab::updateKeyControls);
  auto* remove = new QAction(lst_Identities);
  remove->setShortcut(QKeySequence(Qt::Key_Delete));
  // The shortcut is bound to the list widget alone, so Delete removes identities only while the
  // list has focus.
  remove->setShortcutContext(Qt::WidgetShortcut);
  lst_Identities->addAction(remove);
  connect(remove, &QAction::triggered, this, &SettingsTab::removeIdentities);
  // Sets the first enabled state, since the handlers above run only on later changes; the format
  // box starts at Classic, so the seal controls start disabled.
  updateKeyControls();
}

// Read from the radio rather than stored, so it can be 1 while the format is Classic and the radio
// is disabled.
int SettingsTab::ageSeal() const { return radio_Recipients->isChecked() ? 1 : 0; }

QString SettingsTab::recipientsFile() const { return recipients_; }

QStringList SettingsTab::identityFiles() const {
  QStringList files;
  // Reads each item's UserRole path, not its native-separator text, in list order.
  for (int i = 0; i < lst_Identities->count(); ++i) files << lst_Identities->item(i)->data(Qt::UserRole).toString();
  return files;
}

bool SettingsTab::chooseRecipients() {
  // Opens the dialog in the current file's folder, or in the dialog's own default when no file is
  // set.
  const QString folder = recipients_.isEmpty() ? QString() : QFileInfo(recipients_).path();
  const QStringList chosen =
      FileDialog::getOpenFileNames(this, tr("Choose a recipients file"), folder,
                                   tr("Recipients files (*.txt *.pub authorized_keys);;All files (*)"));
  if (chosen.isEmpty()) return false;
  // Only the first of the chosen files is used.
  const QString& path = chosen.first();
  std::vector<age::Recipient> recipients;
  // The file is parsed before it is taken, so a refused file leaves recipients_ and the shown path
  // as they were.
  const age::Outcome read = age::readRecipientsFile(pathBytes(path), recipients);
  if (!read.ok()) {
    MessageBox::warning(this, tr("This recipients file cannot be used:\n%1\n\nCause: %2")
                                  .arg(QDir::toNativeSeparators(path), keyFileCause(read)));
    return false;
  }
  setRecipientsFile(path);
  return true;
}

QString SettingsTab::keyringFile() const { return keyring_; }

bool SettingsTab::chooseKeyring() {
  const QString folder = keyring_.isEmpty() ? QString() : QFileInfo(keyring_).path();
  const QStringList chosen = FileDialog::getOpenFileNames(
      this, tr("Choose a keyring"), folder, tr("Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)"));
  if (chosen.isEmpty()) return false;
  // The keyring's contents are not read at this point; any path the dialog returns is taken as it
  // is.
  setKeyringFile(chosen.first());
  return true;
}

void SettingsTab::setKeyringFile(const QString& path) {
  keyring_ = path;
  txt_Keyring->setText(QDir::toNativeSeparators(path));
  txt_Keyring->setToolTip(txt_Keyring->text());
  btn_ClearKeyring->setEnabled(!path.isEmpty());
}

void SettingsTab::addIdentities() {
  // Starts in the folder of the last identity in the list, or the dialog's default when the list
  // is empty.
  const QString folder = lst_Identities->count() > 0 ? QFileInfo(identityFiles().constLast()).path() : QString();
  const QStringList chosen = FileDialog::getOpenFileNames(this, tr("Add identity files"), folder, tr("All files (*)"));
  for (const QString& path : chosen) {
    // identityFiles is rebuilt on each pass, so a path already listed is skipped silently, and so
    // is a repeat within the same choice.
    if (identityFiles().contains(path)) continue;
    // Only whether it is one: a file sealed with a passphrase is opened when used.
    std::vector<age::Identity> identities;
    const age::Outcome read = age::readIdentityFile(pathBytes(path), identities);
    if (!read.ok() && read.status != age::Status::PassphraseNeeded) {
      MessageBox::warning(this, tr("This identity file cannot be used:\n%1\n\nCause: %2")
                                    .arg(QDir::toNativeSeparators(path), keyFileCause(read)));
      continue;
    }
    addIdentity(path);
  }
}

void SettingsTab::removeIdentities() {
  // Deleting a QListWidgetItem removes it from its list, so the whole selection goes in one call.
  qDeleteAll(lst_Identities->selectedItems());
  updateKeyControls();
}

// The one place recipients_ changes, so the stored path, its native display and the Clear button's
// state agree.
void SettingsTab::setRecipientsFile(const QString& path) {
  recipients_ = path;
  txt_Recipients->setText(QDir::toNativeSeparators(path));
  txt_Recipients->setToolTip(txt_Recipients->text());
  updateKeyControls();
}

void SettingsTab::addIdentity(const QString& path) {
  // The item shows native separators, while UserRole keeps the path as given; identityFiles and
  // store return that path.
  auto* item = new QListWidgetItem(QDir::toNativeSeparators(path), lst_Identities);
  item->setData(Qt::UserRole, path);
  item->setToolTip(item->text());
}

// The choice of age's seal only with age; the recipients file's controls
// with "Recipients"; Remove with a selection. The identities always: they
// open age files whatever the format of new ones.
void SettingsTab::updateKeyControls() {
  // Only index 1 is age; Classic and no selection both disable the seal choice.
  const bool age = cb_Format->currentIndex() == 1;
  radio_Password->setEnabled(age);
  radio_Recipients->setEnabled(age);
  const bool recipients = age && radio_Recipients->isChecked();
  txt_Recipients->setEnabled(recipients);
  btn_Recipients->setEnabled(recipients);
  // Clear needs an enabled recipients row and a file to clear.
  btn_ClearRecipients->setEnabled(recipients && !recipients_.isEmpty());
  // Remove needs at least one selected identity.
  btn_RemoveIdentity->setEnabled(!lst_Identities->selectedItems().isEmpty());
}

void SettingsTab::load(const MainSettings& settings) {
  // The format is set first, so its change handler runs before the seal and identities are filled;
  // the updateKeyControls call at the end settles the final state.
  cb_Format->setCurrentIndex(settings.format);
  // An out-of-range value, for example one equal to kAlgorithmCount, becomes -1 and leaves no item
  // selected; store then writes -1 back unless the user picks one.
  cb_Algorithm->setCurrentIndex(settings.algorithm >= 0 && settings.algorithm < kAlgorithmCount ? settings.algorithm
                                                                                                : -1);
  chk_Backup->setChecked(settings.backup);
  chk_Hex->setChecked(settings.hex);
  chk_Scrollbar->setChecked(settings.scrollbar);
  (settings.select ? radio_Select : radio_Same)->setChecked(true);
  setRecipientsFile(settings.recipients);
  (settings.ageSeal == 1 ? radio_Recipients : radio_Password)->setChecked(true);
  // Cleared first, so loading twice does not repeat the identities.
  lst_Identities->clear();
  for (const QString& path : settings.identities) addIdentity(path);
  setKeyringFile(settings.keyring);
  updateKeyControls();
}

void SettingsTab::store(MainSettings& settings) const {
  // The algorithm and the format are stored as raw indices, which match their numbers by item
  // order; -1 is stored when nothing is selected.
  settings.algorithm = cb_Algorithm->currentIndex();
  settings.format = cb_Format->currentIndex();
  settings.select = radio_Select->isChecked();
  settings.backup = chk_Backup->isChecked();
  settings.hex = chk_Hex->isChecked();
  settings.scrollbar = chk_Scrollbar->isChecked();
  settings.ageSeal = ageSeal();
  // The stored paths are the unconverted ones, not the native-separator text shown in the fields.
  settings.recipients = recipients_;
  settings.identities = identityFiles();
  settings.keyring = keyring_;
}

}  // namespace halvane
