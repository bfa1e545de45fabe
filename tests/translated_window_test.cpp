// The texts the UI-free cores write, as the window shows them with a
// translation installed: the batch log, the age layer's causes, the checksum
// verdicts and counts, and the plural forms of the strength estimate's
// times (as lrelease's rules for each language pick them).
#include "app/files_tab.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "batch/process_dialog.h"
#include "checksum/verify_dialog.h"
#include "password/password_strength.h"
#include "password/strength_bar.h"
#include "support/window_test_env.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using namespace halvane;
using halvane::test::kStrongPassword;
using halvane::test::writeAll;

class TranslatedWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;
  std::unique_ptr<QTranslator> translator_;
  QStringList log_;  // the last batch dialog's lines
  int batches_ = 0;

  QString file(const QString& name) const { return env_->files.filePath(name); }

  // The program's translation into `language` in place of any other.
  void speak(const QString& language) {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::make_unique<QTranslator>();
    QVERIFY2(translator_->load(QStringLiteral("halvane_") + language, QStringLiteral(HALVANE_QM_DIR)),
             qPrintable(language));
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
  }

  std::unique_ptr<Tfrm_Main> window(const QStringList& paths, const QString& password) {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->bool_Select = false;
    w->drop_List = paths;
    w->AddFiles();
    w->txt_PWD->setText(password);
    w->txt_Confirm->setText(password);
    return w;
  }

 private slots:
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    log_.clear();
    batches_ = 0;
    Tfrm_Process::setOnFinished([this](Tfrm_Process& d) {
      log_.clear();
      for (const auto& line : d.lines()) log_ << line.first;
      ++batches_;
      d.btn_OK->click();
    });
    speak(QStringLiteral("de"));
  }
  void cleanup() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    Tfrm_Process::setOnFinished({});
  }

  void batchLogInGerman() {
    const QString path = file(QStringLiteral("report.pdf"));
    QVERIFY(writeAll(path, "report"));
    auto w = window({path}, kStrongPassword);
    w->btn_EncryptClick();
    QCOMPARE(batches_, 1);
    QVERIFY(!log_.isEmpty());
    QCOMPARE(
        log_.mid(1),
        (QStringList{QStringLiteral("Algorithmus: AES"), QStringLiteral("Hex: Aktiviert"),
                     QStringLiteral("Eingabe: ") + path, QStringLiteral("Sicherungskopie: _bak_report.pdf"),
                     QStringLiteral("Datei wird verschlüsselt..."), QStringLiteral("Ausgabe: ") + path,
                     QStringLiteral("Erfolgreich!"), QString(),
                     QStringLiteral("1 unverschlüsselte Sicherungskopie (_bak_) bleibt neben ihrer "
                                    "verschlüsselten Datei; sie ist nicht geschützt."),
                     QStringLiteral("1 erfolgreich, 0 fehlgeschlagen, 0 übersprungen"), QStringLiteral("Fertig.")}));
  }

  // A folder's count in its plural form, and the age layer's cause of a
  // wrong passphrase in German words.
  void folderCountAndAgeCauseInGerman() {
    const QString folder = file(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + QStringLiteral("/a.txt"), "a"));
    QVERIFY(writeAll(folder + QStringLiteral("/b.txt"), "b"));
    auto w = window({folder}, kStrongPassword);
    w->TabSheet1->cb_Format->setCurrentIndex(1);  // age
    w->btn_EncryptClick();
    QCOMPARE(batches_, 1);
    QVERIFY2(log_.contains(QStringLiteral("Ordner enthält 2 Dateien")), qPrintable(log_.join(u'\n')));
    QVERIFY(log_.contains(QStringLiteral("Format: age (scrypt)")));
    QCOMPARE(log_.count(QStringLiteral("Erfolgreich!")), 2);

    w->txt_PWD->setText(QStringLiteral("another passphrase"));
    w->btn_DecryptClick();
    QCOMPARE(batches_, 2);
    QCOMPARE(log_.count(QStringLiteral("Fehler... Falsches Passwort!")), 2);
    QCOMPARE(log_.count(QStringLiteral("Ursache: falsche Passphrase")), 2);
  }

  void verifyResultsInGerman() {
    auto sha256 = [](const QByteArray& data) {
      return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    };
    env_->write(QStringLiteral("a.txt"), "alpha");
    env_->write(QStringLiteral("b.txt"), "beta, changed");
    const QString list =
        env_->write(QStringLiteral("SHA256SUMS"), sha256("alpha") + "  a.txt\n" + sha256("beta") + "  b.txt\n" +
                                                      sha256("gamma") + "  c.txt\nnonsense\nalso nonsense\n");
    Tfrm_Verify dialog(nullptr, QFile::encodeName(list));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.finished(), 20000);
    QCOMPARE(dialog.lbl_Counts->text(), QStringLiteral("1 OK, 1 FEHLER, 1 fehlen, 2 fehlerhaft formatierte Zeilen"));
    const QAbstractItemModel* rows = dialog.lv_Results->model();
    QStringList verdicts;
    for (int r = 0; r < rows->rowCount(); ++r) verdicts << rows->index(r, 2).data().toString();
    QCOMPARE(verdicts, (QStringList{QStringLiteral("OK"), QStringLiteral("FEHLER"), QStringLiteral("fehlt")}));
  }

  // A summary longer than the strength bar is wide goes on in a second
  // line, and the window gives the bar the height for it: none of it is cut.
  void theLongSummaryIsShownWhole() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.txt_PWD->setText(QStringLiteral("abc"));
    StrengthBar* bar = w.findChild<StrengthBar*>();
    QVERIFY(bar);
    QVERIFY(bar->summary().startsWith(QStringLiteral("Sehr schwach")));
    const int line = bar->fontMetrics().height() + 2;
    // Narrow enough that the summary cannot stand in one line beside the steps.
    w.resize(bar->minimumSizeHint().width() + bar->fontMetrics().horizontalAdvance(bar->summary()) / 2 + 80,
             w.height());
    QTRY_VERIFY_WITH_TIMEOUT(bar->heightForWidth(bar->width()) > line, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(bar->height() >= bar->heightForWidth(bar->width()), 10000);
  }

  // Each count takes the form its language's rules give it: one form in
  // Japanese, two in German, three in Russian and Polish; without a
  // translation the English texts are as they always were.
  void pluralFormsOfTheCrackTime_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    const double minute = 60;
    QTest::newRow("en 1") << QString() << minute << QStringLiteral("1 minute");
    QTest::newRow("en 5") << QString() << 5 * minute << QStringLiteral("5 minutes");
    QTest::newRow("de 1") << QStringLiteral("de") << minute << QStringLiteral("1 Minute");
    QTest::newRow("de 5") << QStringLiteral("de") << 5 * minute << QStringLiteral("5 Minuten");
    QTest::newRow("ru 1") << QStringLiteral("ru") << minute << QStringLiteral("1 минуту");
    QTest::newRow("ru 3") << QStringLiteral("ru") << 3 * minute << QStringLiteral("3 минуты");
    QTest::newRow("ru 5") << QStringLiteral("ru") << 5 * minute << QStringLiteral("5 минут");
    QTest::newRow("ru 21") << QStringLiteral("ru") << 21 * minute << QStringLiteral("21 минуту");
    QTest::newRow("pl 22") << QStringLiteral("pl") << 22 * minute << QStringLiteral("22 minut");
    QTest::newRow("pl 1") << QStringLiteral("pl") << minute << QStringLiteral("1 minuty");
    QTest::newRow("ja 5") << QStringLiteral("ja") << 5 * minute << QStringLiteral("5分");
  }
  void pluralFormsOfTheCrackTime() {
    QFETCH(QString, language);
    QFETCH(double, seconds);
    QFETCH(QString, text);
    if (language.isEmpty()) {
      QCoreApplication::removeTranslator(translator_.get());
    } else {
      speak(language);
    }
    QCOMPARE(crackTimeText(seconds), text);
  }
};

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
