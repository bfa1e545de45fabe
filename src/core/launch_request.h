// What `halvane` was started to do: its command line read into a request,
// and the request as the message a second instance hands to the running one.
// Paths stay the file system's bytes throughout.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace halvane {

enum class LaunchAction : std::uint8_t {
  Open = 0,       // plain paths (or none): into the file list
  Encrypt = 1,    // --encrypt PATH...
  Decrypt = 2,    // --decrypt PATH...
  Checksums = 3,  // --checksums PATH
  Verify = 4,     // --verify LIST
};

struct LaunchRequest {
  LaunchAction action = LaunchAction::Open;
  std::vector<QByteArray> paths;  // absolute once resolved (see resolvedPaths)

  bool operator==(const LaunchRequest&) const = default;
};

struct LaunchCommand {
  enum class Kind { Run, Help, Version, Error };
  Kind kind = Kind::Run;
  LaunchRequest request;  // Run
  QString error;          // Error: one line without the program's name
};

// Reads the arguments after the program's name. Qt's own options (-platform
// NAME, -style NAME, -reverse ...) are passed over, as QApplication takes
// them; "--" ends the options. At most one of --encrypt, --decrypt,
// --checksums, --verify; the first two take one path or more, the last two
// exactly one; plain paths alone open the window with them listed.
LaunchCommand parseLaunchArguments(const std::vector<QByteArray>& arguments);

// The usage text of --help, one option a line.
QString launchUsage();

// The paths made absolute from `currentFolder` (bytes; nothing collapsed) and
// local file URLs ("Open with" may pass them) turned into paths.
std::vector<QByteArray> resolvedPaths(const std::vector<QByteArray>& paths, const QByteArray& currentFolder);

// The hand-over message: a 4-byte big-endian length of the body, then the
// body: "HLVN", a version byte (1), the action byte, a 4-byte count of paths
// and each path as a 4-byte length and its bytes.
inline constexpr std::uint32_t kLaunchMessageLimit = 1u << 20;  // whole body, bytes
inline constexpr std::uint32_t kLaunchPathLimit = 4096;         // one path, bytes
QByteArray encodeLaunchMessage(const LaunchRequest& request);

// The body's length from the first four bytes of a message; nullopt when
// fewer bytes are there or the length is beyond kLaunchMessageLimit.
std::optional<std::uint32_t> launchBodyLength(const QByteArray& head);
// The request of a body; nullopt for anything but a well-formed one (wrong
// magic or version, an unknown action, counts that do not fit the action, a
// path that is empty, too long, relative or holds a NUL, bytes left over).
std::optional<LaunchRequest> decodeLaunchBody(const QByteArray& body);
// A whole message (length and body), as a reader that has it all would take it.
std::optional<LaunchRequest> decodeLaunchMessage(const QByteArray& message);

}  // namespace halvane
