/*
 * Routes every open, save and folder dialog through one place. Each call counts itself and records
 * the folder it was asked to open in, then either shows a Qt file dialog or, in test mode, takes
 * the next queued answer from process-wide state. Answers come out in the order they were queued,
 * one per call, whatever the kind of dialog. An empty queue gives an empty result, which callers
 * read as a cancel. reset clears the answers, the count and the folder, but leaves test mode as it
 * was.
 */
#include "widgets/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <deque>

namespace halvane {

namespace {
struct State {
  bool testMode = false;
  std::deque<QStringList> answers;
  int calls = 0;
  QString folder;
};
// A function-local static: it is created on first use and shared by every call for the life of the
// process.
State& state() {
  static State s;
  return s;
}
QStringList nextAnswer() {
  State& s = state();
  // When no answer is queued, the result is an empty list, which callers read as cancelled.
  if (s.answers.empty()) return {};
  QStringList a = s.answers.front();
  s.answers.pop_front();
  return a;
}
}  // namespace

QStringList FileDialog::getOpenFileNames(QWidget* owner, const QString& caption, const QString& folder,
                                         const QString& filter) {
  ++state().calls;
  state().folder = folder;
  if (state().testMode) return nextAnswer();
  return QFileDialog::getOpenFileNames(owner, caption, folder, filter);
}

QString FileDialog::getSaveFileName(QWidget* owner, const QString& caption, const QString& folder,
                                    const QString& filter, const QString& defaultSuffix, Taken taken) {
  ++state().calls;
  state().folder = folder;
  if (state().testMode) {
    QStringList a = nextAnswer();
    // A missing answer or an empty first name means cancelled, and the result is an empty string.
    if (a.isEmpty() || a.first().isEmpty()) return {};
    // For example, "notes" with the default suffix "txt" becomes "notes.txt", while "notes.md" is
    // kept as it is.
    QString name = a.first();
    // As the dialog itself completes a typed name.
    if (!defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += u'.' + defaultSuffix;
    return name;
  }
  QFileDialog dialog(owner, caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // CallerRefuses turns off the dialog's overwrite question, because the caller rejects a taken
  // name itself; AskToReplace keeps the question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, taken == Taken::CallerRefuses);
  dialog.setSizeGripEnabled(true);
  if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
  // If the dialog is cancelled or nothing is selected, the result is an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString FileDialog::getExistingDirectory(QWidget* owner, const QString& caption, const QString& folder) {
  ++state().calls;
  state().folder = folder;
  if (state().testMode) {
    QStringList a = nextAnswer();
    // Only the first name of the queued answer is used.
    return a.isEmpty() ? QString() : a.first();
  }
  return QFileDialog::getExistingDirectory(owner, caption, folder);
}

void FileDialog::setTestMode(bool on) { state().testMode = on; }
void FileDialog::setNextFileNames(const QStringList& names) { state().answers.push_back(names); }
void FileDialog::setNextFileName(const QString& name) { state().answers.push_back({name}); }
void FileDialog::setNextDirectory(const QString& folder) { state().answers.push_back({folder}); }
int FileDialog::callCount() { return state().calls; }
QString FileDialog::lastFolder() { return state().folder; }
void FileDialog::reset() {
  state().answers.clear();
  state().calls = 0;
  state().folder.clear();
}

}  // namespace halvane
