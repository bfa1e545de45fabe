// The age keys of the Settings tab as a file batch or a text operation takes
// them when it starts: the recipients file read again (it may have changed
// since it was chosen), and what still needs the password when identities
// open the rest. Nothing here changes a file.
#pragma once

#include "age/age_keys.h"
#include "batch/batch_runner.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QWidget;

namespace halvane {

// The recipients of the recipients file `file` for an encryption to keys;
// false after a warning that says that none is chosen, or names the file and
// why it cannot be used.
bool readJobRecipients(QWidget* owner, const QString& file, std::vector<age::Recipient>& recipients);

// The first file of `rows` (folders walked) that a decryption cannot open
// without the password: one not in the age format (a classic file) or an age
// file sealed with a passphrase. Empty when identities may open all of them
// (a file that cannot be read is left to the batch, which reports it).
QByteArray firstFileNeedingPassword(const std::vector<BatchRow>& rows);

// The same for the text of the Text tab's right pane.
bool textNeedsPassword(const QString& text);

}  // namespace halvane
