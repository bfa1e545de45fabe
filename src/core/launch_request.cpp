/*
 * Turns the command line into a LaunchCommand and carries its request between instances as a byte
 * message with a length in front. parseLaunchArguments sorts each argument into a path, a Qt
 * option it passes over, or one of the action options, then checks the number of paths against the
 * action with countFits. resolvedPaths makes the paths absolute before encodeLaunchMessage writes
 * them. On the receiving side, launchBodyLength reads the four-byte prefix so a reader knows how
 * many body bytes to wait for. decodeLaunchBody checks every field, again through countFits,
 * before it returns a request, and decodeLaunchMessage does both steps on a whole message.
 */
#include "core/launch_request.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string_view>

namespace halvane {

namespace {

// The body's first four bytes; decodeLaunchBody refuses a body that does not start with them.
constexpr char kMagic[4] = {'H', 'L', 'V', 'N'};
// Written right after the magic; a body with any other version byte decodes to nullopt.
constexpr std::uint8_t kVersion = 1;

struct ActionOption {
  std::string_view name;
  LaunchAction action;
};
// Looked up by exact spelling in both directions: the parser maps an option to its action, and
// nameOf maps an action back to its option for error texts. Open has no entry.
constexpr std::array<ActionOption, 4> kActionOptions{{
    {"--encrypt", LaunchAction::Encrypt},
    {"--decrypt", LaunchAction::Decrypt},
    {"--checksums", LaunchAction::Checksums},
    {"--verify", LaunchAction::Verify},
}};

// Qt's own options that QApplication takes from the command line; those
// that name a value take the next argument with them.
constexpr std::array<std::string_view, 14> kQtValueOptions{
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",   "-qmljsdebugger",
    "-style",           "-stylesheet",         "-display",       "-geometry", "-title",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session"};
// Flags without a value; the parser passes over them and leaves the next argument alone.
constexpr std::array<std::string_view, 5> kQtFlags{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// A view over the array's bytes without a copy, for comparing with the option tables; it is only
// valid while `a` lives unchanged.
std::string_view view(const QByteArray& a) { return {a.constData(), static_cast<size_t>(a.size())}; }

bool contains(const auto& table, std::string_view name) {
  for (std::string_view entry : table)
    if (entry == name) return true;
  return false;
}

// Whether the action may carry `count` paths.
bool countFits(LaunchAction action, size_t count) {
  // Open takes any count, zero included, so a bare start opens the window; Encrypt and Decrypt
  // need one path or more; Checksums and Verify exactly one. The same rule guards both the command
  // line and a decoded message.
  switch (action) {
    case LaunchAction::Open:
      return true;
    case LaunchAction::Encrypt:
    case LaunchAction::Decrypt:
      return count >= 1;
    case LaunchAction::Checksums:
    case LaunchAction::Verify:
      return count == 1;
  }
  // Reached only for a value that is none of the five actions.
  return false;
}

// Empty for Open, which has no option of its own; countFits never rejects Open, so the empty name
// does not reach an error text.
QString nameOf(LaunchAction action) {
  for (const ActionOption& o : kActionOptions)
    if (o.action == action) return QString::fromLatin1(o.name.data(), static_cast<qsizetype>(o.name.size()));
  return {};
}

// Big-endian, highest byte first: 300 appends 00 00 01 2C.
void putU32(QByteArray& out, std::uint32_t v) {
  out.append(static_cast<char>(v >> 24)).append(static_cast<char>(v >> 16));
  out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

// Each byte is cast to unsigned char first so a byte above 0x7F is not sign-extended; 00 00 01 2C
// gives 300. The caller makes sure four bytes are there.
std::uint32_t getU32(const char* p) {
  const auto b = [p](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

}  // namespace

LaunchCommand parseLaunchArguments(const std::vector<QByteArray>& arguments) {
  LaunchCommand command;
  // Wipes everything gathered so far, so an Error command carries no paths; returning its result
  // ends the parse at the first error.
  const auto fail = [&command](const QString& error) {
    command = {};
    command.kind = LaunchCommand::Kind::Error;
    command.error = error;
    return command;
  };
  std::optional<LaunchAction> action;
  bool optionsEnd = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const QByteArray& arg = arguments[i];
    const std::string_view a = view(arg);
    // After "--", any word without a leading dash and a lone "-" are paths, kept as raw bytes.
    if (optionsEnd || !arg.startsWith('-') || arg == "-") {
      command.request.paths.push_back(arg);
      continue;
    }
    if (a == "--") {
      optionsEnd = true;
    } else if (a == "--help" || a == "-h") {
      // Help wins over Version in either order, since Version is only set when Help is not.
      // Parsing goes on, so a later unknown option still makes the command an error.
      command.kind = LaunchCommand::Kind::Help;
    } else if (a == "--version" || a == "-v") {
      if (command.kind != LaunchCommand::Kind::Help) command.kind = LaunchCommand::Kind::Version;
    } else if (contains(kQtFlags, a)) {
    } else if (contains(kQtValueOptions, a)) {
      // Skips the option's value; for ["-style"] alone, i becomes 1, equal to the size, and the
      // parse fails.
      if (++i == arguments.size())
        return fail(QStringLiteral("option '%1' needs a value").arg(QString::fromLocal8Bit(arg)));
    } else {
      const auto* found = std::find_if(kActionOptions.begin(), kActionOptions.end(),
                                       [a](const ActionOption& o) { return o.name == a; });
      if (found == kActionOptions.end())
        return fail(QStringLiteral("unknown option '%1'").arg(QString::fromLocal8Bit(arg)));
      // Repeating the same action option is accepted; two different ones are an error.
      if (action && *action != found->action)
        return fail(
            QStringLiteral("'%1' and '%2' cannot be used together").arg(nameOf(*action), nameOf(found->action)));
      action = found->action;
    }
  }
  // For Help or Version, paths and action are dropped and the count rules are not applied, so
  // "--help --verify" with no path still shows the help.
  if (command.kind != LaunchCommand::Kind::Run) {
    command.request = {};
    return command;
  }
  // No action option means Open.
  command.request.action = action.value_or(LaunchAction::Open);
  const size_t count = command.request.paths.size();
  if (!countFits(command.request.action, count)) {
    const QString name = nameOf(command.request.action);
    if (count == 0) return fail(QStringLiteral("'%1' needs a path").arg(name));
    // For "--verify a b" the text is "'--verify' takes one path, not 2".
    return fail(QStringLiteral("'%1' takes one path, not %2").arg(name).arg(count));
  }
  // An empty argument does not start with '-', so it was taken as a path and counted above; it is
  // refused only here.
  for (const QByteArray& path : command.request.paths)
    if (path.isEmpty()) return fail(QStringLiteral("an empty path was given"));
  return command;
}

QString launchUsage() {
  return QStringLiteral(
      "Usage: halvane [OPTION] [--] [PATH...]\n"
      "Encrypts and decrypts files, folders and text with a password, and computes checksums.\n"
      "\n"
      "  PATH...                 open the window with the files and folders in its list\n"
      "  --encrypt PATH...       list the paths and encrypt them once the password is given\n"
      "  --decrypt PATH...       list the paths and decrypt them once the password is given\n"
      "  --checksums PATH        show the checksums of the file\n"
      "  --verify LIST           check the files of a checksum list\n"
      "  -h, --help              show this help and exit\n"
      "  -v, --version           show the version and exit\n"
      "  --                      every argument after it is a path\n"
      "\n"
      "While Halvane runs, a second start hands its paths and action to the running window.\n");
}

std::vector<QByteArray> resolvedPaths(const std::vector<QByteArray>& paths, const QByteArray& currentFolder) {
  std::vector<QByteArray> resolved;
  resolved.reserve(paths.size());
  for (const QByteArray& arg : paths) {
    QByteArray path = arg;
    // A URL that names no local file gives an empty path, which the next line drops, so the result
    // can be shorter than `paths`.
    if (arg.startsWith("file:")) path = QFile::encodeName(QUrl(QString::fromUtf8(arg)).toLocalFile());
    if (path.isEmpty()) continue;
    if (!QDir::isAbsolutePath(QFile::decodeName(path)))
      path = currentFolder + (currentFolder.endsWith('/') ? QByteArray() : QByteArray("/")) + path;
    resolved.push_back(path);
  }
  return resolved;
}

// The body is built first because the prefix holds its length. One path "/a" makes a body of
// 4+1+1+4+4+2 = 16 bytes and a message of 20.
QByteArray encodeLaunchMessage(const LaunchRequest& request) {
  QByteArray body(kMagic, sizeof kMagic);
  // The action goes as its underlying value, Open 0 up to Verify 4.
  body.append(static_cast<char>(kVersion)).append(static_cast<char>(request.action));
  putU32(body, static_cast<std::uint32_t>(request.paths.size()));
  for (const QByteArray& path : request.paths) {
    putU32(body, static_cast<std::uint32_t>(path.size()));
    body.append(path);
  }
  QByteArray message;
  putU32(message, static_cast<std::uint32_t>(body.size()));
  return message + body;
}

std::optional<std::uint32_t> launchBodyLength(const QByteArray& head) {
  // Bytes after the fourth are ignored, so a reader can call this as soon as four bytes have
  // arrived.
  if (head.size() < 4) return std::nullopt;
  const std::uint32_t length = getU32(head.constData());
  if (length > kLaunchMessageLimit) return std::nullopt;
  return length;
}

std::optional<LaunchRequest> decodeLaunchBody(const QByteArray& body) {
  // Ten bytes is the smallest body: magic, version, action and count with no paths, which only
  // Open accepts.
  if (body.size() > static_cast<qsizetype>(kLaunchMessageLimit) || body.size() < 10) return std::nullopt;
  if (!body.startsWith(QByteArray(kMagic, sizeof kMagic))) return std::nullopt;
  if (static_cast<std::uint8_t>(body[4]) != kVersion) return std::nullopt;
  const auto actionByte = static_cast<std::uint8_t>(body[5]);
  // Checked on the raw byte, so no out-of-range enum value is ever made.
  if (actionByte > static_cast<std::uint8_t>(LaunchAction::Verify)) return std::nullopt;
  LaunchRequest request;
  request.action = static_cast<LaunchAction>(actionByte);
  const std::uint32_t count = getU32(body.constData() + 6);
  qsizetype at = 10;
  // Each path needs at least its length and one byte: a count beyond what
  // the body can hold is refused before anything is reserved.
  if (count > static_cast<std::uint32_t>((body.size() - at) / 5)) return std::nullopt;
  // Done before the loop, so a Checksums body that claims two paths is refused before either is
  // read.
  if (!countFits(request.action, count)) return std::nullopt;
  for (std::uint32_t n = 0; n < count; ++n) {
    if (body.size() - at < 4) return std::nullopt;
    const std::uint32_t length = getU32(body.constData() + at);
    at += 4;
    // Each length is checked against the bytes left before mid() reads, so a length running past
    // the end is refused rather than cut short.
    if (length == 0 || length > kLaunchPathLimit || length > static_cast<std::uint32_t>(body.size() - at))
      return std::nullopt;
    QByteArray path = body.mid(at, length);
    at += length;
    // Only absolute paths are taken, as resolvedPaths makes them before sending; a path that holds
    // a NUL is refused too.
    if (path.contains('\0') || !QDir::isAbsolutePath(QFile::decodeName(path))) return std::nullopt;
    request.paths.push_back(std::move(path));
  }
  // Bytes after the last path make the body malformed, even when every path read well.
  if (at != body.size()) return std::nullopt;
  return request;
}

std::optional<LaunchRequest> decodeLaunchMessage(const QByteArray& message) {
  const std::optional<std::uint32_t> length = launchBodyLength(message);
  // A message whose prefix says 16 must be exactly 20 bytes long; one byte more or less gives
  // nullopt.
  if (!length || message.size() - 4 != static_cast<qsizetype>(*length)) return std::nullopt;
  return decodeLaunchBody(message.mid(4));
}

}  // namespace halvane
