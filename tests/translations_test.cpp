// Every translation of the window (translations/halvane_*.ts, found by name):
// complete, with the arguments and the single mnemonic of its source, and
// built into a .qm file that gives the same texts back; the loader picks the
// desktop's language and keeps English where English comes first.
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  QString type;              // "unfinished", "vanished", "obsolete" or empty
  QStringList translations;  // one, or the numerus forms
};

QList<Message> readTs(const QString& path, QString* error) {
  QList<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message{};
      message.context = context;
      message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.type = xml.attributes().value(QLatin1String("type")).toString();
      if (!message.numerus) {
        message.translations << xml.readElementText();
        messages << message;
      } else {
        while (xml.readNextStartElement()) message.translations << xml.readElementText();
        messages << message;
      }
    }
  }
  if (xml.hasError()) *error = xml.errorString();
  return messages;
}

QSet<QString> arguments(const QString& text) {
  static const QRegularExpression argument(QStringLiteral("%L?(\\d{1,2}|n)"));
  QSet<QString> found;
  for (const auto& match : argument.globalMatch(text)) found << match.captured();
  return found;
}

// The & that marks a mnemonic ("&&" is a literal ampersand).
int mnemonics(QString text) {
  text.remove(QStringLiteral("&&"));
  return int(text.count(QLatin1Char('&')));
}

QStringList tsFiles() {
  QStringList files;
  for (const QString& name : QDir(QStringLiteral(HALVANE_TS_DIR)).entryList({QStringLiteral("halvane_*.ts")}))
    files << QStringLiteral(HALVANE_TS_DIR "/") + name;
  return files;
}

QString languageOf(const QString& tsPath) { return QFileInfo(tsPath).completeBaseName().mid(int(qstrlen("halvane_"))); }

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void translations_data() {
    QTest::addColumn<QString>("ts");
    const QStringList files = tsFiles();
    QVERIFY2(!files.isEmpty(), "no translations found in " HALVANE_TS_DIR);
    for (const QString& file : files) QTest::newRow(qPrintable(languageOf(file))) << file;
  }

  // Complete, arguments and mnemonics kept, and the .qm file says the same.
  void translations() {
    QFETCH(QString, ts);
    QString error;
    const QList<Message> messages = readTs(ts, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QTranslator translator;
    const QString language = languageOf(ts);
    QVERIFY2(translator.load(QStringLiteral("halvane_") + language, QStringLiteral(HALVANE_QM_DIR)),
             qPrintable(QStringLiteral("no .qm built for ") + language));

    QStringList faults;
    for (const Message& m : messages) {
      const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
      // The window's classes live in the namespace halvane, which is part of
      // the context they look their texts up in (lupdate without the include
      // root files them without it); only the contexts the code names itself
      // in translate() and Qt's own classes stand alone.
      static const QStringList kPlainContexts{
          QStringLiteral("AgeCause"),       QStringLiteral("BatchLog"),          QStringLiteral("ChecksumExport"),
          QStringLiteral("ChecksumVerify"), QStringLiteral("CryptOptions"),      QStringLiteral("ListSignature"),
          QStringLiteral("Pack"),           QStringLiteral("PasswordGenerator"), QStringLiteral("PasswordStrength"),
          QStringLiteral("QDialog"),        QStringLiteral("SecretStore"),       QStringLiteral("TextCrypt")};
      if (!m.context.startsWith(QLatin1String("halvane::")) && !kPlainContexts.contains(m.context))
        faults << where + QStringLiteral("context without its namespace");
      if (!m.type.isEmpty()) faults << where + m.type;
      if (m.translations.isEmpty()) faults << where + QStringLiteral("no translation");
      for (const QString& t : m.translations) {
        if (t.trimmed().isEmpty()) faults << where + QStringLiteral("empty");
        QSet<QString> wanted = arguments(m.source);
        // A plural form may spell out the number ("1 Datei") instead of %n.
        QSet<QString> got = arguments(t);
        if (m.numerus) {
          for (const QString& count : {QStringLiteral("%n"), QStringLiteral("%Ln")}) {
            wanted.remove(count);
            got.remove(count);
          }
        }
        if (wanted != got) faults << where + QStringLiteral("arguments differ in \"") + t + u'"';
        if (mnemonics(m.source) == 1 && mnemonics(t) != 1)
          faults << where + QStringLiteral("not one mnemonic in \"") + t + u'"';
        if (mnemonics(m.source) == 0 && mnemonics(t) != 0)
          faults << where + QStringLiteral("a mnemonic the source lacks in \"") + t + u'"';
      }
      if (m.numerus) {
        if (!m.translations.isEmpty() && !m.translations.last().contains(QRegularExpression(QStringLiteral("%L?n"))))
          faults << where + QStringLiteral("the last plural form lacks %n");
      } else if (!m.translations.isEmpty() &&
                 translator.translate(m.context.toUtf8(), m.source.toUtf8(),
                                      m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData()) !=
                     m.translations.first()) {
        faults << where + QStringLiteral("the .qm file differs from the .ts file");
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }

  // English comes first: the window stays English, whatever follows in the list.
  void languagesWanted() {
    QCOMPARE(halvane::wantedLanguages(QLocale(QLocale::English, QLocale::UnitedStates)), QStringList());
    QCOMPARE(halvane::wantedLanguages(QLocale(QLocale::C)), QStringList());
    QVERIFY(halvane::wantedLanguages(QLocale(QLocale::German, QLocale::Austria)).contains(QStringLiteral("de")));
    QVERIFY(halvane::wantedLanguages(QLocale(QLocale::Chinese, QLocale::China)).contains(QStringLiteral("zh_CN")));
  }

  // The loader finds the files beside the program, and a language without
  // a file leaves the window in English.
  void loading() {
    const QString language = languageOf(tsFiles().value(0));
    QVERIFY(!language.isEmpty());
    QCOMPARE(halvane::installTranslations(*QCoreApplication::instance(), QLocale(language)), language);
    QCOMPARE(halvane::installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Welsh)), QString());
  }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
