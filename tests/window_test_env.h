// What every window test starts from: a private settings folder (APPDATA), a
// folder for its files, and the message box and file dialog seams answering
// instead of opening modal windows. One per test function, made in init().
#pragma once

#include "file_dialog.h"
#include "message_box.h"

#include <QString>
#include <QTemporaryDir>

struct WindowTestEnv {
  QTemporaryDir appData;
  QTemporaryDir files;

  WindowTestEnv() {
    qputenv("APPDATA", appData.path().toUtf8());
    halvane::MessageBox::setTestMode(true);
    halvane::MessageBox::clearHistory();
    halvane::FileDialog::setTestMode(true);
    halvane::FileDialog::reset();
  }
  QString file(const QString& name) const { return files.filePath(name); }
};
