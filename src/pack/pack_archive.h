// Folders and files sealed as one file: a POSIX (pax) tar stream inside an
// age file, and the way back. No windows: halvane-cli and the Files tab use it.
//
// Packing walks every path as `tar -c` does (a folder with its whole tree,
// symbolic links as links, empty folders, modes and times, names as the file
// system's bytes) and streams the tar through the sealing function into a
// hidden temporary file beside the archive, named only when it is complete.
//
// Unpacking treats the archive as hostile: nothing is written outside the
// target folder, nothing there is replaced, and nothing appears in it until
// the age layer has authenticated the last chunk; until then the entries go
// into a hidden folder inside the target, removed when anything fails.
#pragma once

#include "age/age_format.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace halvane::pack {

// The age layer, chosen by the caller (a passphrase, recipients, identities):
// it reads the descriptor `in` to its end and writes `out`, as
// age::encryptFile and age::decryptFile do.
using AgeStep = std::function<age::Outcome(int in, int out)>;

// The age layer with a passphrase (`workFactor` when sealing). The step
// holds a copy of the passphrase as UTF-8, wiped when the last copy of the
// step goes.
AgeStep sealWithPassphrase(const QString& passphrase, int workFactor);
AgeStep openWithPassphrase(const QString& passphrase);
// For a tar that is already decrypted (and so authenticated): copies it as it is.
AgeStep plainTar();

// True when the file at `path` begins as a POSIX or GNU tar does.
bool isTarFile(const QByteArray& path);

// A line about one entry: its name (the file system's bytes: the path for
// packing, the entry's name for unpacking) and why it was left out.
// Called on a worker thread while the work runs.
using ProblemReport = std::function<void(const QByteArray& name, const QString& cause)>;
// The entry now in work (the file system's bytes); on the worker thread too.
using EntryReport = std::function<void(const QByteArray& name)>;

enum class EntryNames {
  AsGiven,   // as `tar -c PATH` names them: PATH without a leading "/" or "../"
  LastPart,  // each path under its last element, as `tar -C FOLDER -c NAME` does
};

struct PackRequest {
  std::vector<QByteArray> paths;  // files and folders, the file system's bytes
  QByteArray archive;             // the new file; an existing one is never replaced
  AgeStep seal;
  EntryNames names = EntryNames::AsGiven;
  // With problems: keep the archive without the entries that could not be
  // read (true) or leave nothing (false).
  bool keepGoing = false;
  ProblemReport problem;
  EntryReport entered;
  std::function<bool()> cancelled;  // checked between entries and blocks
};

struct PackResult {
  bool written = false;  // the archive is in place under its name
  int problems = 0;      // entries reported and left out
  int entries = 0;       // entries in the archive
  QString failure;       // why nothing was written (empty when written or only problems)
};

PackResult packArchive(const PackRequest& request);

struct UnpackRequest {
  QByteArray archive;
  QByteArray folder;  // where the entries go (must exist)
  AgeStep open;
  // Owners and groups as the archive says; only honoured for root.
  bool restoreOwners = false;
  ProblemReport problem;
  EntryReport entered;
};

struct UnpackResult {
  bool authenticated = false;  // the age layer opened and verified the whole archive
  int unpacked = 0;            // entries now in the folder
  int problems = 0;            // entries refused, each reported
  age::Outcome age;            // the age layer's outcome
  QString failure;             // why nothing was unpacked (empty when entries went in)
};

UnpackResult unpackArchive(const UnpackRequest& request);

// The name of an archive entry made safe, or empty with `cause` set: "." and
// empty elements dropped, refused when absolute or holding "..". An entry
// that names the folder itself ("./") comes back empty with no cause.
QByteArray safeEntryName(const QByteArray& name, QString& cause);

// The name `tar -c` gives a path: without leading "/" and without everything
// up to its last ".." element.
QByteArray tarName(const QByteArray& path);

}  // namespace halvane::pack
