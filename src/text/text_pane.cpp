#include "text/text_pane.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <vector>

namespace halvane {

namespace {

// The user state of a paragraph that continues the line of the one before it.
constexpr int kSoftBreak = 0x50F7;

// Characters given to the document at a time while it is made, between which
// progress is told and a stop is seen.
constexpr qsizetype kInsertPiece = qsizetype{1} << 20;

// `text` as the pane shows it: long lines cut into rows of `rowChars` (after
// the row's last blank where that lies in its second half, so that words stay
// whole), every break an LF. `soft` gets, for each break in order, whether it
// is one of these cuts.
QString inRows(QStringView text, int rowChars, std::vector<bool>& soft) {
  QString shown;
  shown.reserve(text.size() + text.size() / std::max(rowChars, 1) + 1);
  soft.clear();
  qsizetype lineStart = 0;
  for (;;) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    const QStringView line = text.mid(lineStart, lineEnd - lineStart);
    if (line.size() <= kLongLine) {
      shown += line;
    } else {
      qsizetype at = 0;
      while (line.size() - at > rowChars) {
        qsizetype end = at + rowChars;
        for (qsizetype i = end - 1; i >= at + rowChars / 2; --i) {
          if (line[i] == u' ' || line[i] == u'\t') {
            end = i + 1;
            break;
          }
        }
        shown += line.mid(at, end - at);
        shown += u'\n';
        soft.push_back(true);
        at = end;
      }
      shown += line.mid(at);
    }
    if (lineEnd == text.size()) break;
    shown += u'\n';
    soft.push_back(false);
    lineStart = lineEnd + 1;
  }
  return shown;
}

// Marks the paragraphs after `first` whose break before them is soft.
void markBreaks(QTextBlock first, const std::vector<bool>& soft) {
  QTextBlock block = first.next();
  for (size_t i = 0; i < soft.size() && block.isValid(); ++i, block = block.next())
    block.setUserState(soft[i] ? kSoftBreak : -1);
}

bool hasLongLine(QStringView text) {
  qsizetype start = 0;
  for (;;) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    if (end - start > kLongLine) return true;
    if (end == text.size()) return false;
    start = end + 1;
  }
}

}  // namespace

std::unique_ptr<QTextDocument> paneDocument(const QString& text, const PaneLook& look, QThread* home,
                                            const std::function<void(int)>& progress,
                                            const std::function<bool()>& stop) {
  auto document = std::make_unique<QTextDocument>();
  document->setUndoRedoEnabled(false);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
  document->setDefaultFont(look.font);
  document->setDefaultTextOption(look.option);
  document->setDocumentMargin(look.margin);
  std::vector<bool> soft;
  const QString shown = inRows(text, look.rowChars, soft);
  QTextCursor cursor(document.get());
  for (qsizetype at = 0; at < shown.size(); at += kInsertPiece) {
    if (stop && stop()) return nullptr;
    cursor.insertText(shown.mid(at, kInsertPiece));
    if (progress) progress(static_cast<int>(std::min(shown.size(), at + kInsertPiece) * 100 / shown.size()));
  }
  if (stop && stop()) return nullptr;
  markBreaks(document->firstBlock(), soft);
  document->setUndoRedoEnabled(true);
  document->moveToThread(home);
  return document;
}

QString unwrappedText(const QTextDocument* document, int from, int to) {
  QString out;
  bool first = true;
  for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    if (!first && block.userState() != kSoftBreak) out += u'\n';
    first = false;
    const int start = std::max(from, block.position()) - block.position();
    const int end = std::min(to, block.position() + block.length() - 1) - block.position();
    if (end > start) out += QStringView(block.text()).mid(start, end - start);
  }
  // As the widget gives its text: a line separator within a paragraph is a line end.
  out.replace(QChar(QChar::LineSeparator), u'\n');
  return out;
}

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {}

QString TextPane::text() const { return unwrappedText(document(), 0, document()->characterCount() - 1); }

QString TextPane::selectedText() const {
  const QTextCursor cursor = textCursor();
  return unwrappedText(document(), cursor.selectionStart(), cursor.selectionEnd());
}

void TextPane::setText(const QString& text) { adopt(paneDocument(text, look(), thread())); }

void TextPane::adopt(std::unique_ptr<QTextDocument> document) {
  if (!document) return;
  QPointer<QTextDocument> old = this->document();
  QTextDocument* shown = document.release();
  shown->setParent(this);
  setDocument(shown);
  delete old.data();  // the pane's own, which nothing else holds
}

PaneLook TextPane::look() const {
  PaneLook look;
  look.font = document()->defaultFont();
  look.option = document()->defaultTextOption();
  look.margin = document()->documentMargin();
  const QFontMetricsF metrics(look.font);
  qreal digit = 1;
  for (QChar c : QStringLiteral("0123456789ABCDEF")) digit = std::max(digit, metrics.horizontalAdvance(c));
  // Two characters to spare, so that a row never spills over by a rounding.
  const qreal room = viewport()->width() - 2 * look.margin;
  look.rowChars = std::clamp(static_cast<int>(room / digit) - 2, 16, 1024);
  return look;
}

QMimeData* TextPane::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedText());
  return data;
}

void TextPane::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || !hasLongLine(source->text())) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::vector<bool> soft;
  const QString shown = inRows(text, look().rowChars, soft);
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const QTextBlock first = cursor.block();
  cursor.insertText(shown);
  cursor.endEditBlock();
  markBreaks(first, soft);
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace halvane
