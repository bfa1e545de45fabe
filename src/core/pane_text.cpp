/*
 * Converts text between how the panes hold it and how the ciphers and checksums take it, and trims
 * text for comparison.
 */
#include "core/pane_text.h"

namespace halvane {

QString trimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  return text.mid(begin, end - begin);
}

QString paneToText(const QString& paneText) {
  QString text = paneText;
  // CR LF goes first so it is not read as two line ends; every break becomes LF before becoming CR
  // LF, so "a\r\nb" keeps one break.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  text.replace(QChar(0x2029), QChar(u'\n'));  // a paragraph end, as some widgets keep it
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text;
}

QString textToPane(const QString& text) {
  QString pane = text;
  pane.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return pane;
}

}  // namespace halvane
