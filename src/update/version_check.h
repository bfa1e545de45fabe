// The update check's rules without a window or a network: the address of
// the version file and whether its content names a newer version.
#pragma once

#include <QString>

namespace halvane {

// The version file on the maker's web site, over plain HTTP: the site's host
// and path followed by "upd_halvane.ini".
QString updateFileUrl();

// True when `data` (the whole version file) names a version newer than
// `own`: at most five characters, "<major>.<minor>", both whole numbers, the
// major part greater, or equal with the minor part greater. Anything else,
// an empty file included, is not newer.
bool isNewerVersion(const QString& data, const QString& own);

// The text of the "Update" box for a newer version: two sentences with an
// empty line between them.
QString updateQuestion(const QString& version);

}  // namespace halvane
