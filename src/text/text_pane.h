// TextPane: a text pane of the Text tab. A line of many thousand characters
// (the hexadecimal cipher text of a large text is one line) would be laid out
// by the widget as one paragraph, which takes minutes; such a line is shown
// instead in rows as wide as the pane, each a paragraph of its own, with the
// breaks between them marked as soft. text(), copying, dragging and the text
// operations see the line as it is, without the soft breaks.
//
// A large result is made into a document away from the window's thread
// (paneDocument) and then shown at once (adopt).
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QTextOption>

#include <functional>
#include <memory>

class QTextDocument;
class QThread;

namespace halvane {

// How a pane lays out its text, taken from it on the window's thread so that
// a document for it can be made on another.
struct PaneLook {
  QFont font;
  QTextOption option;
  qreal margin = 4;
  int rowChars = 64;  // characters in a row of a long line
};

// Lines longer than this are shown in rows.
inline constexpr qsizetype kLongLine = 1024;

// A document showing `text` (lines separated by LF) as a pane with `look`
// shows it, made on the calling thread and handed to `home` (the window's
// thread). `progress` gets the percentage done; when `stop` returns true the
// work ends and the result is empty.
std::unique_ptr<QTextDocument> paneDocument(const QString& text, const PaneLook& look, QThread* home,
                                            const std::function<void(int)>& progress = {},
                                            const std::function<bool()>& stop = {});

// The text of a pane's document from `from` to `to` (positions), soft breaks
// left out, lines separated by LF.
QString unwrappedText(const QTextDocument* document, int from, int to);

class TextPane : public QPlainTextEdit {
 public:
  explicit TextPane(QWidget* parent);

  // The whole text as the user sees it, without the soft breaks; lines
  // separated by LF.
  QString text() const;
  // The selected text, the same way.
  QString selectedText() const;
  // Shows `text`, replacing the pane's content (what setPlainText does, with
  // long lines in rows).
  void setText(const QString& text);
  // Shows a document made by paneDocument for look(); the pane owns it.
  void adopt(std::unique_ptr<QTextDocument> document);
  PaneLook look() const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace halvane
