// The light and dark looks. "Dark.vsf" is this program's own small style
// file: a style name and its colours. It is read at most once per run.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

class QWidget;

namespace halvane {

struct StyleFile {
  QString name;
  QColor window, windowText, base, text, button, buttonText, highlight, highlightedText;
  QColor buttonHot, buttonFocused, buttonPressed;  // scButtonHot, scButtonFocused, scButtonPressed
};

// Parses a style file; std::nullopt when it is missing or not a valid style file.
std::optional<StyleFile> readStyleFile(const QString& path);

// `from` moved towards `to` by the fraction t (0 keeps `from`, 1 gives `to`).
QColor blend(const QColor& from, const QColor& to, qreal t);

// The thin lines between button groups and under the tool bars: fixed colours
// in the light look; in the dark look, quiet lines a little lighter than the
// window, as the light ones are a little darker than a light window.
QColor separatorColour();
QColor underlineColour();

// The colour a focused control is outlined in: the highlight moved halfway
// towards the text colour, dark on a light window and light on a dark one,
// so that it stands out from both a control's face and its frame.
QColor focusColour(const QPalette& palette);

// Outlines `control` with a two-pixel line in focusColour() while it has the
// keyboard focus. For controls drawn without a frame (the text panes, the
// file list, a log), whose only sign of focus is otherwise a caret or nothing.
void outlineFocus(QWidget* control);

class ThemeManager {
 public:
  static ThemeManager& instance();

  // Where "Dark.vsf" is looked for: beside the executable, then ../share/halvane/.
  QString styleFilePath() const;
  void setStyleFilePath(const QString& path);  // tests

  // Makes the dark style active (registering it from the file the first time);
  // false when the file is missing or invalid, and then nothing changes.
  // Every widget of every window takes the new look, as if it had been
  // created with it.
  bool activateDark();
  // Restores the platform's own style and palette ("Windows"), everywhere.
  void activateSystem();
  bool darkActive() const { return active_.has_value(); }
  // The active style's colours (valid while dark is active).
  const StyleFile* activeStyle() const { return active_ ? &*active_ : nullptr; }
  int fileReads() const { return reads_; }  // how often a style file was read this run

 private:
  ThemeManager();
  QString path_;
  std::optional<StyleFile> registered_;
  QString registeredFrom_;  // the file the registered style was read from
  std::optional<StyleFile> active_;
  int reads_ = 0;
  QString systemStyle_;
  QPalette systemPalette_;
  bool systemSaved_ = false;
};

}  // namespace halvane
