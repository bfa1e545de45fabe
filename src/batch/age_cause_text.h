// The causes the age reader and writer give in plain English words, in the
// window's language. src/age has no Qt: its causes are listed here once, so
// that the translations know them, and translated where they become a
// QString (halvane-cli installs no translator and keeps them in English).
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string>

namespace halvane {

// Every cause text of src/age; "%1" and "%2" stand for numbers in the causes
// that carry them.
std::span<const char* const> ageCauseTexts();

// The entry of ageCauseTexts() that `cause` is, with the numbers it carries
// in `numbers` (when given); null when it is none of them.
const char* ageCauseSource(const QString& cause, QStringList* numbers = nullptr);

// `cause` in the window's language; a cause not listed stays as it is.
QString ageCauseText(const std::string& cause);

}  // namespace halvane
