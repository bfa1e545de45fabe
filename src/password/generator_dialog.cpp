// The password generator dialog and the clipboard that forgets (see the header).
#include "password/generator_dialog.h"

#include "password/password_generator.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace halvane {

namespace {

// Shared by copyForAWhile's timer and the Copy tooltip. The tooltip reads it only once, in the
// constructor, so a later setClipboardClearDelay call changes the timer but not the tooltip of a
// dialog that already exists.
std::chrono::milliseconds g_clearDelay = std::chrono::seconds(30);

QMimeData* secretMime(const QString& text) {
  auto* mime = new QMimeData;
  mime->setText(text);
  // Clipboard managers (KDE's, and those that follow it) keep no history of it.
  mime->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
  return mime;
}

}  // namespace

std::chrono::milliseconds clipboardClearDelay() { return g_clearDelay; }
void setClipboardClearDelay(std::chrono::milliseconds delay) { g_clearDelay = delay; }

// The caller must pass non-empty text; the dialog's Copy handler checks this. The lambda captures
// the text and the list of modes by value, so the later check still works after the caller's
// strings are gone.
void copyForAWhile(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QList<QClipboard::Mode> modes{QClipboard::Clipboard};
  if (clipboard->supportsSelection()) modes << QClipboard::Selection;
  for (QClipboard::Mode mode : modes) clipboard->setMimeData(secretMime(text), mode);
  // The timer belongs to the clipboard, so that it runs on after the dialog
  // has closed.
  QTimer::singleShot(g_clearDelay, clipboard, [clipboard, modes, text] {
    // A mode is cleared only when it still holds exactly this text. If the user copied something
    // else within the delay, that mode is left alone, and the modes are checked one by one.
    for (QClipboard::Mode mode : modes)
      if (clipboard->text(mode) == text) clipboard->clear(mode);
  });
}

// Builds every widget and sets each starting value before any signal is connected, so construction
// starts no generation of its own; the one first password comes from the modeChanged() call that
// ends the constructor.
GeneratorDialog::GeneratorDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_Generator"));
  setWindowTitle(tr("Generate password"));
  setFont(QApplication::font());

  auto* kind = new QGroupBox(tr("Made of"), this);
  radio_Words = new QRadioButton(tr("&Words"), kind);
  radio_Words->setObjectName(QStringLiteral("radio_Words"));
  radio_Characters = new QRadioButton(tr("C&haracters"), kind);
  radio_Characters->setObjectName(QStringLiteral("radio_Characters"));
  radio_Words->setChecked(true);

  sp_Words = new QSpinBox(kind);
  sp_Words->setObjectName(QStringLiteral("sp_Words"));
  sp_Words->setRange(1, 64);
  // The default comes from the generator's options. Values outside 1..64 are clamped by the spin
  // box, so the first passphrase may use a different count than WordOptions{} does.
  sp_Words->setValue(WordOptions{}.words);
  sp_Words->setAccessibleName(tr("Number of words"));
  cb_Separator = new QComboBox(kind);
  cb_Separator->setObjectName(QStringLiteral("cb_Separator"));
  cb_Separator->setAccessibleName(tr("Separator"));
  // regenerate() reads the second value of each pair through currentData(). The first value is
  // only the shown caption and can be translated freely.
  const std::pair<QString, QString> separators[] = {{tr("Hyphen (-)"), QStringLiteral("-")},
                                                    {tr("Space"), QStringLiteral(" ")},
                                                    {tr("Period (.)"), QStringLiteral(".")},
                                                    {tr("Underscore (_)"), QStringLiteral("_")},
                                                    {tr("Comma (,)"), QStringLiteral(",")}};
  for (const auto& [caption, text] : separators) cb_Separator->addItem(caption, text);

  sp_Length = new QSpinBox(kind);
  sp_Length->setObjectName(QStringLiteral("sp_Length"));
  sp_Length->setRange(4, 256);
  sp_Length->setValue(CharacterOptions{}.length);
  sp_Length->setAccessibleName(tr("Number of characters"));
  // Every class box starts checked, so character mode begins with all four classes.
  const auto classBox = [kind](const char* name, const QString& caption, const QString& spoken) {
    auto* box = new QCheckBox(caption, kind);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(spoken);
    box->setChecked(true);
    return box;
  };
  chk_Lower = classBox("chk_Lower", tr("&a-z"), tr("Lower-case letters"));
  chk_Upper = classBox("chk_Upper", tr("A-&Z"), tr("Upper-case letters"));
  chk_Digits = classBox("chk_Digits", tr("&0-9"), tr("Digits"));
  chk_Symbols = classBox("chk_Symbols", tr("&!@#$"), tr("Symbols"));

  auto* grid = new QGridLayout(kind);
  grid->addWidget(radio_Words, 0, 0);
  auto* wordsRow = new QHBoxLayout;
  auto* wordsLabel = new QLabel(tr("C&ount:"), kind);
  wordsLabel->setBuddy(sp_Words);
  auto* separatorLabel = new QLabel(tr("S&eparator:"), kind);
  separatorLabel->setBuddy(cb_Separator);
  wordsRow->addWidget(wordsLabel);
  wordsRow->addWidget(sp_Words);
  wordsRow->addSpacing(8);
  wordsRow->addWidget(separatorLabel);
  wordsRow->addWidget(cb_Separator);
  wordsRow->addStretch(1);
  grid->addLayout(wordsRow, 0, 1);
  grid->addWidget(radio_Characters, 1, 0);
  auto* charsRow = new QHBoxLayout;
  auto* lengthLabel = new QLabel(tr("&Length:"), kind);
  lengthLabel->setBuddy(sp_Length);
  charsRow->addWidget(lengthLabel);
  charsRow->addWidget(sp_Length);
  charsRow->addSpacing(8);
  for (QCheckBox* c : {chk_Lower, chk_Upper, chk_Digits, chk_Symbols}) charsRow->addWidget(c);
  charsRow->addStretch(1);
  grid->addLayout(charsRow, 1, 1);
  grid->setColumnStretch(1, 1);

  txt_Generated = new QLineEdit(this);
  txt_Generated->setObjectName(QStringLiteral("txt_Generated"));
  txt_Generated->setReadOnly(true);
  txt_Generated->setAccessibleName(tr("Generated password"));
  txt_Generated->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Sized to about 44 'm' advances of the fixed font, so a typical generated password fits without
  // scrolling.
  txt_Generated->setMinimumWidth(txt_Generated->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 44);
  lbl_Entropy = new QLabel(this);
  lbl_Entropy->setObjectName(QStringLiteral("lbl_Entropy"));
  auto* passwordLabel = new QLabel(tr("&Password:"), this);
  passwordLabel->setBuddy(txt_Generated);

  btn_Use = new QPushButton(tr("&Use"), this);
  btn_Use->setObjectName(QStringLiteral("btn_Use"));
  btn_Use->setDefault(true);
  btn_Copy = new QPushButton(tr("&Copy"), this);
  btn_Copy->setObjectName(QStringLiteral("btn_Copy"));
  // The count is truncated to whole seconds. 30000 ms gives 30; 1500 ms would give 1.
  btn_Copy->setToolTip(tr("Copy the password; the clipboard is cleared after %n seconds", nullptr,
                          static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(g_clearDelay).count())));
  btn_Regenerate = new QPushButton(tr("&Regenerate"), this);
  btn_Regenerate->setObjectName(QStringLiteral("btn_Regenerate"));
  btn_Close = new QPushButton(tr("Close"), this);
  btn_Close->setObjectName(QStringLiteral("btn_Close"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(btn_Use, QDialogButtonBox::AcceptRole);
  buttons->addButton(btn_Copy, QDialogButtonBox::ActionRole);
  buttons->addButton(btn_Regenerate, QDialogButtonBox::ActionRole);
  buttons->addButton(btn_Close, QDialogButtonBox::RejectRole);

  auto* shown = new QGridLayout;
  shown->addWidget(passwordLabel, 0, 0);
  shown->addWidget(txt_Generated, 0, 1);
  shown->addWidget(lbl_Entropy, 1, 1);
  auto* v = new QVBoxLayout(this);
  v->addWidget(kind);
  v->addLayout(shown);
  v->addStretch(1);
  v->addWidget(buttons);

  connect(btn_Use, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
  // The empty check matters after a failed generation, when the field is empty; without it a blank
  // secret would be put on the clipboard.
  connect(btn_Copy, &QPushButton::clicked, this, [this] {
    if (!password().isEmpty()) copyForAWhile(password());
  });
  connect(btn_Regenerate, &QPushButton::clicked, this, &GeneratorDialog::regenerate);
  // The two radios are auto-exclusive in one group box, so any switch toggles radio_Words. This
  // one connection therefore covers both directions, including the switch made in code by
  // regenerate().
  connect(radio_Words, &QRadioButton::toggled, this, &GeneratorDialog::modeChanged);
  connect(sp_Words, &QSpinBox::valueChanged, this, &GeneratorDialog::regenerate);
  connect(cb_Separator, &QComboBox::currentIndexChanged, this, &GeneratorDialog::regenerate);
  connect(sp_Length, &QSpinBox::valueChanged, this, &GeneratorDialog::regenerate);
  for (QCheckBox* c : {chk_Lower, chk_Upper, chk_Digits, chk_Symbols}) {
    // keepOneClass runs first, so the box left as the only checked class is disabled before the
    // new password is made.
    connect(c, &QCheckBox::toggled, this, [this] {
      keepOneClass();
      regenerate();
    });
  }
  // Opened first, the words.
  modeChanged();
}

QString GeneratorDialog::password() const { return txt_Generated->text(); }

// In words mode the class boxes are all disabled here, so keepOneClass is needed only for
// characters, where it may disable the last checked box again.
void GeneratorDialog::modeChanged() {
  const bool words = radio_Words->isChecked();
  sp_Words->setEnabled(words);
  cb_Separator->setEnabled(words);
  sp_Length->setEnabled(!words);
  for (QCheckBox* c : {chk_Lower, chk_Upper, chk_Digits, chk_Symbols}) c->setEnabled(!words);
  if (!words) keepOneClass();
  regenerate();
}

// The last class still chosen cannot be taken away.
void GeneratorDialog::keepOneClass() {
  // Example: only Digits is checked, so chosen is 1 and Digits alone is disabled. With two or more
  // checked, every box is enabled, but only while Characters is selected.
  const QList<QCheckBox*> classes{chk_Lower, chk_Upper, chk_Digits, chk_Symbols};
  int chosen = 0;
  for (QCheckBox* c : classes) chosen += c->isChecked() ? 1 : 0;
  const bool characters = radio_Characters->isChecked();
  for (QCheckBox* c : classes) c->setEnabled(characters && !(chosen == 1 && c->isChecked()));
}

// Exceptions from either generator become the error text, so both failure forms take the same path
// below. A success ends in display(); a failure empties the field first.
void GeneratorDialog::regenerate() {
  GeneratedPassword made;
  try {
    if (radio_Words->isChecked()) {
      WordOptions options;
      options.words = sp_Words->value();
      options.separator = cb_Separator->currentData().toString();
      made = generateWords(options);
    } else {
      CharacterOptions options;
      options.length = sp_Length->value();
      options.lower = chk_Lower->isChecked();
      options.upper = chk_Upper->isChecked();
      options.digits = chk_Digits->isChecked();
      options.symbols = chk_Symbols->isChecked();
      made = generateCharacters(options);
    }
  } catch (const std::exception& e) {
    // Resets every field of the result, so no partial text or entropy from a failed attempt
    // survives next to the error.
    made = {};
    made.error = tr("No password could be made: %1").arg(QString::fromLocal8Bit(e.what()));
  }
  if (!made.error.isEmpty()) {
    // Clears the field and disables Use and Copy, so a stale password cannot be used after a
    // failure.
    display({}, 0);
    const bool words = radio_Words->isChecked();
    // Without the word list the characters still serve: told once, and
    // the dialog turns to them.
    if (words && warnedWords_) return;
    // Set only by a words failure, and never reset afterwards.
    warnedWords_ = warnedWords_ || words;
    // While the dialog is not yet shown (the first generation runs in the constructor), the box is
    // parented to the dialog's parent instead.
    MessageBox::error(isVisible() ? this : parentWidget(), made.error);
    if (words) {
      radio_Words->setEnabled(false);
      // This emits toggled, which runs modeChanged and then regenerate() again in character mode
      // before this call returns. The return below keeps that nested result from being
      // overwritten.
      radio_Characters->setChecked(true);  // makes a password of characters
    }
    return;
  }
  display(made.text, made.entropyBits);
}

void GeneratorDialog::display(const QString& text, double bits) {
  // Kept for entropyBits(). After a failure it is 0, matching the empty field.
  entropy_ = bits;
  txt_Generated->setText(text);
  // For example, 77.5 bits shows as "Entropy: 77.5 bits", with the locale's decimal separator.
  // Empty text leaves the label blank.
  lbl_Entropy->setText(text.isEmpty() ? QString() : tr("Entropy: %1 bits").arg(QLocale().toString(bits, 'f', 1)));
  // The label's text is copied into its accessible name, so a screen reader announces the current
  // value.
  lbl_Entropy->setAccessibleName(lbl_Entropy->text());
  btn_Use->setEnabled(!text.isEmpty());
  btn_Copy->setEnabled(!text.isEmpty());
}

}  // namespace halvane
