/*
 * Builds the version file's address from the product's web site, and compares a fetched version
 * text with the program's own version as two numbers, "<major>.<minor>".
 */
#include "update/version_check.h"

#include "core/product.h"

#include <QCoreApplication>
#include <QUrl>

#include <optional>

namespace halvane {

namespace {

// A whole number: an optional sign and decimal digits, nothing else (no
// blank, no line break), within 32 bits.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  if (text.isEmpty()) return std::nullopt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A sign counts only as the first of at least two characters, so "+" or "-" alone is refused;
    // toInt then turns down values beyond int's range.
    const bool sign = i == 0 && (c == u'+' || c == u'-') && text.size() > 1;
    if (!sign && (c < u'0' || c > u'9')) return std::nullopt;
  }
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

struct Version {
  int major;
  int minor;
};

// Splits at the first dot, so a second dot stays in the minor part and fails the digit test:
// "1.2.3" is refused.
std::optional<Version> parseVersion(const QString& text) {
  const qsizetype dot = text.indexOf(u'.');
  if (dot < 0) return std::nullopt;  // the major part would be empty
  const auto major = wholeNumber(text.left(dot));
  const auto minor = wholeNumber(text.mid(dot + 1));
  if (!major || !minor) return std::nullopt;
  return Version{*major, *minor};
}

}  // namespace

QString updateFileUrl() {
  QUrl url(QString::fromLatin1(product::kWebSite));
  url.setScheme(QStringLiteral("http"));
  QString path = url.path();
  if (!path.endsWith(u'/')) path += u'/';
  url.setPath(path + QStringLiteral("upd_halvane.ini"));
  return url.toString();
}

bool isNewerVersion(const QString& data, const QString& own) {
  if (data.isEmpty() || data.size() > 5) return false;
  const auto theirs = parseVersion(data);
  const auto ours = parseVersion(own);
  if (!theirs || !ours) return false;
  // The parts are compared as numbers, not as text: "2.10" against "2.9" gives minor 10 > 9, so it
  // is newer.
  return theirs->major > ours->major || (theirs->major == ours->major && theirs->minor > ours->minor);
}

QString updateQuestion(const QString& version) {
  return QCoreApplication::translate("halvane::UpdateCheck",
                                     "A new version is available: %1\n\nDo you want to visit the download page now?")
      .arg(version);
}

}  // namespace halvane
