// What every window test starts from: a private settings folder (APPDATA), a
// folder for its files, and the message box and file dialog seams answering
// instead of opening modal windows. One per test function, made in init().
// Also the files a window test makes, a failure failing the test function.
#pragma once

#include "support/qt_files.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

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
  // `data` as the file `name` (a path below the files folder, its folders
  // made as needed); returns its path.
  QString write(const QString& name, const QByteArray& data) const {
    const QString path = file(name);
    QDir().mkpath(QFileInfo(path).path());
    QTest::qVerify(halvane::test::writeAll(path, data), "writeAll", qPrintable(path), __FILE__, __LINE__);
    return path;
  }
};

namespace halvane::test {

// A password that encrypting takes without asking first: the strength
// estimate finds it very strong. Tests about other things use it.
inline const QString kStrongPassword = QStringLiteral("tundra-Basil-97-quiver-Orbit");

// A file of `size` bytes ('x'), made or emptied first.
inline void makeFile(const QString& path, qint64 size = 1) {
  QVERIFY2(writeAll(path, QByteArray(size, 'x')), qPrintable(path));
}

}  // namespace halvane::test
