// The checksum list that came with a file: a sidecar beside it
// ("FILE.sha256", "FILE.b2" ...) or a list of its folder ("SHA256SUMS",
// "CHECKSUM" ...) that names it.
#pragma once

#include "checksum/checksum_list.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace halvane {

// The lists looked at for `file` (the file system's bytes), in the order
// they are tried: its own sidecars, then the lists of its folder.
std::vector<QByteArray> sidecarCandidates(const QByteArray& file);

struct Sidecar {
  QByteArray listPath;  // the list, as sidecarCandidates() forms it
  ListedFile entry;     // what it says of the file; its path is the file's
};

// The first list of sidecarCandidates() that names `file` (the same file,
// however the list spells its name) with a digest this program computes;
// else the first one that names it at all (its entry then says which digest
// is not supported); none when no list names it. A sidecar of the file
// itself may hold the bare value alone ("HEX"), as some sites publish them.
std::optional<Sidecar> findSidecar(const QByteArray& file);

}  // namespace halvane
