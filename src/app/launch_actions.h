// What a launch request does: in the main window (Tfrm_Main::launch) and,
// for a checksum list given alone, in a results window of its own.
#pragma once

#include "core/launch_request.h"

namespace halvane {

// --verify LIST with no window running: the results window alone, in the
// theme of the settings; returns when it closes.
void verifyAlone(const QByteArray& listPath);

}  // namespace halvane
