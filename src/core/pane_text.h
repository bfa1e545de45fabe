// Text as the window's panes and fields hold it and as the ciphers and the
// checksums take it.
#pragma once

#include <QString>

namespace halvane {

// Spaces and control characters off both ends (how passwords and engine
// messages are compared).
QString trimControls(const QString& text);

// A pane's text is its whole content with lines separated by CR LF, whatever
// line ends the widget keeps; and back, for showing a text in a pane.
QString paneToText(const QString& paneText);
QString textToPane(const QString& text);

}  // namespace halvane
