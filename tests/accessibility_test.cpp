// Every window and dialog as a keyboard user, a screen reader and voice
// control meet it: each interactive control has a name of its own, Tab
// reaches every control and each shows its focus in both looks, the menus
// open by Alt and a letter, the field a password warning is about takes the
// focus.
#include "age/key_forms.h"
#include "app/about_dialog.h"
#include "app/add_files_dialog.h"
#include "app/files_tab.h"
#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/properties_dialog.h"
#include "app/settings_tab.h"
#include "app/text_tab.h"
#include "app/theme.h"
#include "batch/process_dialog.h"
#include "checksum/checksum_panel.h"
#include "checksum/export_dialog.h"
#include "checksum/generate_dialog.h"
#include "checksum/more_checksums_dialog.h"
#include "checksum/verify_dialog.h"
#include "password/generator_dialog.h"
#include "support/window_test_env.h"
#include "text/process_text_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace halvane;
using halvane::test::makeFile;

namespace {

// A widget by its class and object name, with those of its ancestors up to `top`.
QString pathOf(const QWidget* w, const QWidget* top) {
  QStringList parts;
  for (; w && w != top; w = w->parentWidget())
    parts.prepend(QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className()), w->objectName()));
  return parts.join(u'/');
}

// A control the user acts on: a button, a field, a list, a choice, or
// anything else that takes the focus by Tab (a tab bar, a text pane).
bool interactive(QWidget* w) {
  if (w->focusProxy()) return false;  // its focus goes to the proxy, which is checked itself
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
         (w->focusPolicy() & Qt::TabFocus);
}

// The controls of `window` the user can see (as far as the window is shown).
QList<QWidget*> visibleControls(QWidget* window) {
  QList<QWidget*> found;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->window() == window && w->isVisibleTo(window) && interactive(w)) found << w;
  return found;
}

QString accessibleName(QObject* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

// A role a screen reader offers to act on: a button, a field, a choice, a
// list, a page's tab.
bool actsOn(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

// The controls of `window` as the accessibility bus shows them, as far as
// the window is shown: the tree of accessible objects below it, without the
// items of lists and tables (their content) and the menu bar (whose letters
// are checked on their own).
void collectControls(QAccessibleInterface* node, QWidget* window, QList<QAccessibleInterface*>& found) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    auto* widget = qobject_cast<QWidget*>(child->object());
    const bool shown = widget ? widget->isVisibleTo(window) : !child->state().invisible;
    if (!shown || child->role() == QAccessible::MenuBar) continue;
    if (actsOn(child->role())) found << child;
    if (child->role() != QAccessible::List && child->role() != QAccessible::Tree && child->role() != QAccessible::Table)
      collectControls(child, window, found);
  }
}

QString describe(QAccessibleInterface* a, QWidget* window) {
  if (auto* widget = qobject_cast<QWidget*>(a->object())) return pathOf(widget, window);
  return QStringLiteral("role %1 in %2").arg(int(a->role())).arg(describe(a->parent(), window));
}

// Empty when every control has a name with no blanks at its ends and no two
// controls shown together share a name; otherwise each fault, one a line.
QString nameFaults(QWidget* window) {
  QList<QAccessibleInterface*> controls;
  collectControls(QAccessible::queryAccessibleInterface(window), window, controls);
  QStringList faults;
  QHash<QString, QString> owners;
  for (QAccessibleInterface* a : controls) {
    const QString name = a->text(QAccessible::Name);
    const QString where = describe(a, window);
    if (name.trimmed().isEmpty())
      faults << where + QStringLiteral(": no name");
    else if (name != name.trimmed())
      faults << where + QStringLiteral(": blanks around \"%1\"").arg(name);
    else if (owners.contains(name))
      faults << where + QStringLiteral(": \"%1\" as %2 has it").arg(name, owners.value(name));
    owners.insert(name, where);
  }
  return faults.join(u'\n');
}

// The mnemonic letter of a menu caption ("E&xit" gives 'x'), or none.
QChar mnemonicOf(const QString& caption) {
  const QString text = caption.section(u'\t', 0, 0);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// Every item of `menu` has a letter, and no two share one.
QString mnemonicFaults(const QString& what, const QList<QAction*>& actions) {
  QStringList faults;
  QHash<QChar, QString> taken;
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    const QChar letter = mnemonicOf(a->text());
    if (letter.isNull())
      faults << QStringLiteral("%1: \"%2\" has no letter").arg(what, a->text());
    else if (taken.contains(letter))
      faults << QStringLiteral("%1: \"%2\" and \"%3\" share '%4'").arg(what, a->text(), taken.value(letter), letter);
    taken.insert(letter, a->text());
  }
  return faults.join(u'\n');
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  std::unique_ptr<Tfrm_Main> shownWindow() {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->show();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
  }

  static void setDark(Tfrm_Main& w, bool dark) {
    if (w.Darktheme1->isChecked() != dark) w.Darktheme1->trigger();
  }

 private slots:
  void initTestCase() {
    ThemeManager::instance().setStyleFilePath(QStringLiteral(HALVANE_SOURCE_DIR "/src/app/resources/Dark.vsf"));
  }
  void init() { env_ = std::make_unique<WindowTestEnv>(); }
  void cleanup() {
    ThemeManager::instance().activateSystem();
    env_.reset();
  }

  // The main window on each tab with the checksum panel shown: the password
  // fields, the icon-only buttons, the panes, the checksum fields and their
  // five Refresh and five Copy buttons each have a name of their own.
  void mainWindowControlsHaveNames_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("Files") << 0;
    QTest::newRow("Text") << 1;
    QTest::newRow("Settings") << 2;
  }
  void mainWindowControlsHaveNames() {
    QFETCH(int, tab);
    auto w = shownWindow();
    QVERIFY(w);
    w->pc_Layout->setCurrentIndex(tab);
    w->btn_ChecksumClick();
    QVERIFY(w->pnl_Hash->isVisible());
    const QString faults = nameFaults(w.get());
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults));
    // The panel's buttons say which checksum they are for.
    QStringList refresh, copy;
    for (QPushButton* b : w->pnl_Hash->btn_Refresh) refresh << accessibleName(b);
    for (QPushButton* b : w->pnl_Hash->btn_Copy) copy << accessibleName(b);
    QCOMPARE(refresh, (QStringList{QStringLiteral("Refresh MD5"), QStringLiteral("Refresh SHA-1"),
                                   QStringLiteral("Refresh SHA-256"), QStringLiteral("Refresh SHA-384"),
                                   QStringLiteral("Refresh SHA-512")}));
    QCOMPARE(copy,
             (QStringList{QStringLiteral("Copy MD5"), QStringLiteral("Copy SHA-1"), QStringLiteral("Copy SHA-256"),
                          QStringLiteral("Copy SHA-384"), QStringLiteral("Copy SHA-512")}));
    // A name without the hint's key; the hint is the description.
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(w->tab_Files->btn_Add);
    QCOMPARE(add->text(QAccessible::Name), QStringLiteral("Add files"));
    QCOMPARE(add->text(QAccessible::Description), QStringLiteral("Add files (Ctrl+D)"));
    // The walk itself finds a field without a name.
    auto* unnamed = new QLineEdit(w->pnl_Top);
    unnamed->setObjectName(QStringLiteral("unnamed"));
    unnamed->show();
    QVERIFY(nameFaults(w.get()).contains(QStringLiteral("QLineEdit#unnamed: no name")));
  }

  // Every other window and dialog, as it first shows.
  void dialogControlsHaveNames_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* name : {"Add files (list)", "Add files (details)", "Properties", "About", "Process",
                             "Export checksums", "Verify checksum file", "Processing text", "Computing checksums",
                             "Generate password", "Keys", "Identity passphrase", "More checksums"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void dialogControlsHaveNames() {
    QFETCH(QString, dialog);
    Tfrm_Main main(std::make_unique<MemorySecretStore>());
    ThvCipher cipher;
    const QString listed = env_->file(QStringLiteral("listed.txt"));
    makeFile(listed, 0);
    std::unique_ptr<QDialog> d;
    if (dialog.startsWith(QLatin1String("Add files"))) {
      main.int_AddView = dialog.contains(QLatin1String("details")) ? 0 : 1;
      d = std::make_unique<Tfrm_AddFiles>(&main);
    } else if (dialog == QLatin1String("Properties")) {
      d = std::make_unique<Tfrm_Properties>(listed, &main);
    } else if (dialog == QLatin1String("About")) {
      d = std::make_unique<Tfrm_About>(&main);
    } else if (dialog == QLatin1String("Process")) {
      d = std::make_unique<Tfrm_Process>(cipher, Tfrm_Process::Inputs{}, &main);
    } else if (dialog == QLatin1String("Export checksums")) {
      d = std::make_unique<Tfrm_Export>(&main, std::vector<ExportSource>{{QFile::encodeName(listed), false}});
    } else if (dialog == QLatin1String("Verify checksum file")) {
      d = std::make_unique<Tfrm_Verify>(&main, QFile::encodeName(listed));
    } else if (dialog == QLatin1String("More checksums")) {
      d = std::make_unique<Tfrm_MoreChecksums>(&main, listed);
    } else if (dialog == QLatin1String("Generate password")) {
      d = std::make_unique<GeneratorDialog>(&main);
    } else if (dialog == QLatin1String("Keys")) {
      d = std::make_unique<KeysDialog>(&main);
    } else if (dialog == QLatin1String("Identity passphrase")) {
      d = std::make_unique<IdentityPassphraseDialog>(&main, listed, true);
    } else if (dialog == QLatin1String("Processing text")) {
      d = std::make_unique<Tfrm_ProcessText>(cipher, Tfrm_ProcessText::Job{}, &main);
    } else {
      d = std::make_unique<Tfrm_Generate>(&main, [](const Tfrm_Generate::ShowText&) {});
    }
    // Not shown: showing starts the work of most of them. What is checked is
    // what the dialog would show.
    const QString faults = nameFaults(d.get());
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults));
  }

  // Tab alone reaches every control of each tab and the checksum panel, and
  // each control is drawn differently while it has the focus, in both looks.
  void tabReachesEveryControlAndShowsItsFocus_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("tab");
    for (bool dark : {false, true})
      for (int tab : {0, 1, 2}) QTest::addRow("%s, tab %d", dark ? "dark" : "light", tab) << dark << tab;
  }
  void tabReachesEveryControlAndShowsItsFocus() {
    QFETCH(bool, dark);
    QFETCH(int, tab);
    auto w = shownWindow();
    QVERIFY(w);
    setDark(*w, dark);
    QCOMPARE(ThemeManager::instance().darkActive(), dark);
    w->pc_Layout->setCurrentIndex(tab);
    w->btn_ChecksumClick();
    w->drop_List = {env_->file(QStringLiteral("a.txt"))};
    makeFile(w->drop_List.first(), 0);
    w->AddFiles();
    w->tab_Files->lw_Files->selectAll();  // Remove is enabled, and so reachable
    w->pnl_Hash->txt_Verify->setEnabled(true);
    w->pnl_Hash->btn_Verify->setEnabled(true);

    // Around the window once by Tab.
    w->txt_PWD->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->txt_PWD->hasFocus());
    QList<QWidget*> chain{w->txt_PWD};
    for (int step = 0; step < 200; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      QVERIFY(now);
      if (now == chain.first()) break;
      QVERIFY2(!chain.contains(now), qPrintable(pathOf(now, w.get()) + QStringLiteral(" reached twice")));
      chain << now;
    }
    // Each text pane right after its own tool bar.
    if (tab == 1) {
      QCOMPARE(chain.indexOf(w->tab_Text->txt_Original), chain.indexOf(w->tab_Text->btn_ClearText) + 1);
      QCOMPARE(chain.indexOf(w->tab_Text->txt_Encrypted), chain.indexOf(w->tab_Text->btn_ClearText2) + 1);
    }
    for (QWidget* control : visibleControls(w.get())) {
      if (!control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)) continue;
      QVERIFY2(chain.contains(control), qPrintable(pathOf(control, w.get()) + QStringLiteral(" not reached by Tab")));
    }

    // Each control with and without the focus, the focus being elsewhere.
    for (QWidget* control : chain) {
      QWidget* elsewhere = control == w->txt_PWD ? w->txt_Confirm : w->txt_PWD;
      elsewhere->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(elsewhere->hasFocus());
      const QImage without = control->grab().toImage();
      control->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(control->hasFocus());
      const QImage with = control->grab().toImage();
      QVERIFY2(with != without, qPrintable(pathOf(control, w.get()) + QStringLiteral(" shows no focus")));
    }
  }

  // Alt and a letter opens each menu, and each item has a letter of its own
  // in its menu; the file list's menu too.
  void menusHaveLetters() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    QList<QAction*> menus = w.menuBar()->actions();
    QCOMPARE(menus.size(), 5);
    QString faults = mnemonicFaults(QStringLiteral("menu bar"), menus);
    for (QAction* menu : menus) faults += u'\n' + mnemonicFaults(menu->text(), menu->menu()->actions());
    faults += u'\n' + mnemonicFaults(QStringLiteral("file list menu"), w.tab_Files->PopupMenu1->actions());
    for (int tab : {1, 0}) {  // the File menu's captions follow the tab
      w.pc_Layout->setCurrentIndex(tab);
      faults += u'\n' + mnemonicFaults(QStringLiteral("File menu"), menus.first()->menu()->actions());
    }
    faults = faults.trimmed();
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults));
  }

  // Alt+F opens the File menu while the password field has the focus,
  // instead of typing "f" into it.
  void altFOpensTheFileMenuFromThePasswordField() {
    auto w = shownWindow();
    QVERIFY(w);
    QMenu* file = w->menuBar()->actions().first()->menu();
    w->txt_PWD->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->txt_PWD->hasFocus());
    QTest::keyClick(w->txt_PWD, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(w->txt_PWD->text(), QString());
    file->close();
  }

  // After a warning about what was typed, the field it is about has the
  // focus: the password, its confirmation, or the pane with no text.
  void theFieldWarnedAboutTakesTheFocus_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("field");
    const QString some = QStringLiteral("some text");
    QTest::newRow("encrypt files, no password") << "files encrypt"
                                                << ""
                                                << "" << some << "Please enter a password!"
                                                << "txt_PWD";
    QTest::newRow("encrypt files, blanks only") << "files encrypt"
                                                << "  "
                                                << "  " << some << "Please enter a password!"
                                                << "txt_PWD";
    QTest::newRow("encrypt files, no match") << "files encrypt"
                                             << "pw"
                                             << "pW" << some << "Password and confirm password do not match."
                                             << "txt_Confirm";
    QTest::newRow("decrypt files, no password") << "files decrypt"
                                                << ""
                                                << "pw" << some << "Please enter a password!"
                                                << "txt_PWD";
    QTest::newRow("encrypt text, no text") << "text encrypt"
                                           << "pw"
                                           << "pw"
                                           << ""
                                           << "Please enter a text to encrypt!"
                                           << "txt_Original";
    QTest::newRow("decrypt text, no text") << "text decrypt"
                                           << "pw"
                                           << "pw"
                                           << ""
                                           << "Please enter a text to decrypt!"
                                           << "txt_Encrypted";
    QTest::newRow("encrypt text, no password") << "text encrypt"
                                               << ""
                                               << "" << some << "Please enter a password!"
                                               << "txt_PWD";
    QTest::newRow("encrypt text, no match") << "text encrypt"
                                            << "pw"
                                            << "" << some << "Password and confirm password does not match."
                                            << "txt_Confirm";
  }
  void theFieldWarnedAboutTakesTheFocus() {
    QFETCH(QString, action);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QFETCH(QString, field);
    auto w = shownWindow();
    QVERIFY(w);
    w->txt_PWD->setText(password);
    w->txt_Confirm->setText(confirm);
    w->tab_Text->txt_Original->setPlainText(text);
    w->tab_Text->txt_Encrypted->setPlainText(text);
    const bool files = action.startsWith(QLatin1String("files"));
    w->pc_Layout->setCurrentIndex(files ? 0 : 1);
    if (files) {
      w->drop_List = {env_->file(QStringLiteral("a.txt"))};
      makeFile(w->drop_List.first(), 0);
      w->AddFiles();
    }
    QWidget* start = files ? static_cast<QWidget*>(w->tab_Files->lw_Files) : w->tab_Text->btn_EncryptText;
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());
    const bool encrypt = action.endsWith(QLatin1String("encrypt"));
    (encrypt ? w->EncryptText1 : w->DecryptText1)->trigger();
    QVERIFY(!MessageBox::history().empty());
    QCOMPARE(MessageBox::history().back().text, warning);
    QWidget* expected = w->findChild<QWidget*>(field);
    QVERIFY(expected);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    if (auto* edit = qobject_cast<QLineEdit*>(expected)) QCOMPARE(edit->selectedText(), edit->text());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
