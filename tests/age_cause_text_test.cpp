// The table of the age layer's causes that the window translates: every
// cause src/age can give is in it, so that no new one stays untranslated.
#include "batch/age_cause_text.h"

#include "age/age_header.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace halvane {
namespace {

bool listed(const QString& cause) { return ageCauseSource(cause) != nullptr; }

TEST(AgeCauseText, TheNamedCausesAreListed) {
  for (const char* cause : {age::detail::kCauseDamaged, age::detail::kCauseNotAge, age::detail::kCauseOtherVersion,
                            age::detail::kCauseNotPassphrase, age::detail::kCauseWrongPassphrase,
                            age::detail::kCauseTruncated, age::detail::kCauseExtended})
    EXPECT_TRUE(listed(QString::fromLatin1(cause))) << cause;
}

// Every cause written out in the sources of src/age: the kCause constants,
// the texts given to damaged() and stop(), and the outcomes made in place.
// Texts built with numbers are listed with "%1" and "%2" in their places.
TEST(AgeCauseText, EveryCauseInTheSourcesIsListed) {
  const QDir folder(QStringLiteral(HALVANE_SOURCE_DIR "/src/age"));
  const QStringList files = folder.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  const QRegularExpression plain(
      QStringLiteral(R"re((?:kCause\w+\s*=|damaged\(|stop\(Status::\w+,|\{Status::\w+,)\s*"([^"]+)"\s*[;,)}])re"));
  // "the work factor " + std::to_string(f) + " is above " + std::to_string(max)
  const QRegularExpression numbered(
      QStringLiteral(R"re("([^"]+)"\s*\+\s*[\w:()]+\s*\+\s*"([^"]+)"(\s*\+\s*[\w:()]+)?)re"));
  int found = 0;
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString source = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch& m : plain.globalMatch(source)) {
      ++found;
      EXPECT_TRUE(listed(m.captured(1))) << name.toStdString() << ": " << m.captured(1).toStdString()
                                         << " (list it in src/batch/age_cause_text.cpp)";
    }
    for (const QRegularExpressionMatch& m : numbered.globalMatch(source)) {
      ++found;
      const QString sample = m.captured(1) + QStringLiteral("7") + m.captured(2) +
                             (m.captured(3).isEmpty() ? QString() : QStringLiteral("9"));
      EXPECT_TRUE(listed(sample)) << name.toStdString() << ": " << sample.toStdString()
                                  << " (list it in src/batch/age_cause_text.cpp)";
    }
  }
  EXPECT_GE(found, 15);  // the scan finds the causes at all
}

TEST(AgeCauseText, WithoutTranslationTheCauseStaysAsItIs) {
  for (const std::string cause :
       {std::string(age::detail::kCauseWrongPassphrase), std::string("the work factor 30 is above 22"),
        std::string("something the table does not know: 100%1")})
    EXPECT_EQ(ageCauseText(cause).toStdString(), cause);
}

}  // namespace
}  // namespace halvane
