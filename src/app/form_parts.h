// Small pieces the main window's tabs and panels are built from: tool bars of
// glass buttons with their pictures, thin lines, menu actions, the focus after
// a warning, and the desktop's "open".
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class QAction;
class QFrame;
class QObject;
class QWidget;

namespace halvane {

class TGlassButton;

inline constexpr int kToolBarHeight = 34;

// A thin line between button groups (vertical) or under a tool bar.
QFrame* separator(QWidget* parent);
QFrame* underline(QWidget* parent);

// A tool bar button; the caption may be empty.
TGlassButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);
// A tool bar of the buttons (reparented to it), left-aligned, with a
// separator after each index in `separatorsAfter`.
QWidget* toolBar(QWidget* parent, const QList<TGlassButton*>& buttons, const QList<int>& separatorsAfter);

// Gives each button its picture (an index of app/pictures.h) from the list
// that suits `pixelsPerInch`, at the vertical `offset`, and has the tool bars
// measured again, since the buttons grow by their pictures.
void showPictures(std::initializer_list<std::pair<TGlassButton*, int>> pictures, qreal pixelsPerInch, int offset);

// After a warning about what was typed, the field it is about takes the
// focus, its text selected (a line edit's), so that it can be put right at once.
void focusToCorrect(QWidget* field);

QAction* makeAction(QObject* parent, const char* name, const QString& caption, const QKeySequence& key = {});

// Opens a file or folder with the desktop; replaceable for tests (nullptr
// puts the desktop back).
bool openWithDesktop(const QString& path);
void setDesktopOpener(bool (*opener)(const QString& path));

}  // namespace halvane
