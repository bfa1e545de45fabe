// What every window test starts from: a private settings folder (APPDATA), a
// folder for its files, and the message box and file dialog seams answering
// instead of opening modal windows. One per test function, made in init().
#pragma once

#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QString>
#include <QTemporaryDir>

struct WindowTestEnv {
  QTemporaryDir appData;
  QTemporaryDir files;

  WindowTestEnv() {
    qputenv("APPDATA", appData.path().toUtf8());
    // A window that is shown checks for an update: through a proxy that
    // refuses at once, so that no test reaches beyond the machine.
    qputenv("http_proxy", "http://127.0.0.1:9");
    qunsetenv("HTTP_PROXY");
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
    halvane::MessageBox::setTestMode(true);
    halvane::MessageBox::clearHistory();
    halvane::FileDialog::setTestMode(true);
    halvane::FileDialog::reset();
  }
  QString file(const QString& name) const { return files.filePath(name); }
};
