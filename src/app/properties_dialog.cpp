/*
 * Builds a dialog that shows what QFileInfo reports about one path. The name and folder always
 * appear; a path that still exists also gets its type, its size (files only), its modified and
 * accessed times, its owner and its permission letters. Each value sits in a mouse-selectable
 * label on its own form row, and the OK button accepts the dialog.
 */
#include "app/properties_dialog.h"

#include "core/file_rows.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace halvane {

namespace {

// Turns the nine owner, group and other bits into an ls-style string with a dash for each bit not
// set; for example, read and write for the owner and read for the rest give rw-r--r--.
QString permissionText(QFile::Permissions p) {
  const std::pair<QFile::Permission, char> bits[] = {
      {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
      {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
      {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'}};
  QString text;
  for (const auto& [bit, letter] : bits) text += p.testFlag(bit) ? QLatin1Char(letter) : QLatin1Char('-');
  return text;
}

}  // namespace

Tfrm_Properties::Tfrm_Properties(const QString& path, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frm_Properties"));
  QFileInfo info(path);
  setWindowTitle(tr("Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto add = [&](const QString& label, const QString& value) {
    auto* v = new QLabel(value, this);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(label, v);
  };
  const QLocale locale;
  const bool exists = info.exists();
  add(tr("Name:"), info.fileName());
  add(tr("Folder:"), info.absolutePath());
  // A path removed since it was chosen still shows its name and folder, because both come from the
  // path string alone.
  if (!exists) {
    add(tr("Status:"), tr("It no longer exists."));
  } else {
    add(tr("Type:"), typeNameFor(path, info.isDir()));
    if (!info.isDir()) add(tr("Size:"), tr("%1 bytes").arg(formatSize(info.size(), locale)));
    add(tr("Modified:"), locale.toString(info.lastModified(), QLocale::LongFormat));
    add(tr("Accessed:"), locale.toString(info.lastRead(), QLocale::LongFormat));
    // An owner the system cannot name comes back empty, so the numeric owner id is shown in its
    // place.
    add(tr("Owner:"), info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner());
    add(tr("Permissions:"), permissionText(info.permissions()));
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace halvane
