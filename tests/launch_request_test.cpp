// The launch options of halvane read from argument lines, and the hand-over
// message between two instances: round trips and malformed messages.
#include "core/launch_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace halvane;

namespace {

std::vector<QByteArray> args(std::initializer_list<const char*> list) {
  std::vector<QByteArray> out;
  for (const char* a : list) out.emplace_back(a);
  return out;
}

// Encodes `v` big-endian in four bytes, highest first; for example 0x00000102 gives 00 00 01 02.
// The char cast keeps only the low byte of each shifted value.
QByteArray u32(std::uint32_t v) {
  QByteArray out;
  for (int shift : {24, 16, 8, 0}) out.append(static_cast<char>(v >> shift));
  return out;
}

// A body as encodeLaunchMessage makes it, built by hand so that each field can be spoiled.
QByteArray body(char version, char action, std::uint32_t count, const std::vector<QByteArray>& paths) {
  // The layout built here is the magic "HLVN", a version byte, an action byte, a four-byte path
  // count, then each path as a four-byte length followed by its bytes. For example, body(1, 1, 1,
  // {"/a"}) is 4+1+1+4+4+2 = 16 bytes.
  QByteArray b("HLVN");
  b.append(version).append(action).append(u32(count));
  for (const QByteArray& p : paths) b.append(u32(static_cast<std::uint32_t>(p.size()))).append(p);
  return b;
}

// Prefixes the body with its own length in four bytes, the frame that decodeLaunchMessage expects.
QByteArray framed(const QByteArray& b) { return u32(static_cast<std::uint32_t>(b.size())) + b; }

}  // namespace

TEST(LaunchArguments, Lines) {
  using K = LaunchCommand::Kind;
  using A = LaunchAction;
  // One argument line with its expected kind; the action and paths are checked only when the kind
  // is Run.
  struct Case {
    std::vector<QByteArray> line;
    K kind;
    A action;
    std::vector<QByteArray> paths;
  };
  // Byte 0xe9 on its own is not valid UTF-8, so this row shows that paths pass through as raw
  // bytes.
  const QByteArray latin1Name("/tmp/caf\xe9.txt");  // not UTF-8
  const std::vector<Case> cases{
      {args({}), K::Run, A::Open, {}},
      {args({"a.txt", "/b"}), K::Run, A::Open, args({"a.txt", "/b"})},
      {args({"--encrypt", "a", "b"}), K::Run, A::Encrypt, args({"a", "b"})},
      {args({"--encrypt", "--", "-x", "--decrypt"}), K::Run, A::Encrypt, args({"-x", "--decrypt"})},
      {args({"a", "--decrypt", "b"}), K::Run, A::Decrypt, args({"a", "b"})},
      {{QByteArray("--encrypt"), QByteArray("--"), latin1Name}, K::Run, A::Encrypt, {latin1Name}},
      {args({"--checksums", "--", "f"}), K::Run, A::Checksums, args({"f"})},
      {args({"--verify", "SHA256SUMS"}), K::Run, A::Verify, args({"SHA256SUMS"})},
      {args({"--encrypt", "--encrypt", "a"}), K::Run, A::Encrypt, args({"a"})},
      {args({"-platform", "offscreen", "--decrypt", "a"}), K::Run, A::Decrypt, args({"a"})},
      {args({"-reverse", "-", "a"}), K::Run, A::Open, args({"-", "a"})},
      {args({"--help"}), K::Help, A::Open, {}},
      {args({"--encrypt", "a", "-h"}), K::Help, A::Open, {}},
      {args({"--version", "--help"}), K::Help, A::Open, {}},
      {args({"-v"}), K::Version, A::Open, {}},
      {args({"--bogus"}), K::Error, A::Open, {}},
      {args({"-x", "a"}), K::Error, A::Open, {}},
      {args({"--encrypt=a"}), K::Error, A::Open, {}},
      {args({"--encrypt"}), K::Error, A::Open, {}},
      {args({"--encrypt", "--"}), K::Error, A::Open, {}},
      {args({"--encrypt", "a", "--decrypt", "b"}), K::Error, A::Open, {}},
      {args({"--checksums", "a", "b"}), K::Error, A::Open, {}},
      {args({"--verify"}), K::Error, A::Open, {}},
      {args({"--encrypt", ""}), K::Error, A::Open, {}},
      {args({"-platform"}), K::Error, A::Open, {}},
  };
  for (const Case& c : cases) {
    std::string line;
    // Joins the arguments with spaces so that a failing case names its line in the trace.
    for (const QByteArray& a : c.line) line += a.toStdString() + ' ';
    SCOPED_TRACE(line);
    const LaunchCommand command = parseLaunchArguments(c.line);
    EXPECT_EQ(command.kind, c.kind);
    // The error text must be non-empty exactly when the result is Error.
    EXPECT_EQ(command.error.isEmpty(), c.kind != K::Error);
    if (c.kind != K::Run) continue;
    EXPECT_EQ(command.request.action, c.action);
    EXPECT_EQ(command.request.paths, c.paths);
  }
}

TEST(LaunchArguments, ErrorsNameTheOption) {
  // The second line is refused at --checksums, the second action given after --verify, and that
  // option must be the one named.
  EXPECT_TRUE(parseLaunchArguments(args({"--bogus"})).error.contains(QLatin1String("--bogus")));
  EXPECT_TRUE(
      parseLaunchArguments(args({"--verify", "a", "--checksums"})).error.contains(QLatin1String("--checksums")));
}

TEST(LaunchArguments, PathsResolvedAsBytes) {
  const std::vector<QByteArray> resolved =
      resolvedPaths({QByteArray("a/../b"), QByteArray("/abs"), QByteArray("caf\xe9"), QByteArray("file:///tmp/x%20y")},
                    QByteArray("/home/u"));
  // Relative names are joined to the base without folding "..", absolute ones are kept, the
  // non-UTF-8 byte survives, and a file URL is percent-decoded to a local path.
  EXPECT_EQ(resolved, (std::vector<QByteArray>{"/home/u/a/../b", "/abs", "/home/u/caf\xe9", "/tmp/x y"}));
  // A base of "/" must give "/n", not "//n".
  EXPECT_EQ(resolvedPaths({QByteArray("n")}, QByteArray("/")), std::vector<QByteArray>{"/n"});
}

TEST(LaunchMessage, RoundTrips) {
  // The Verify row's path is exactly kLaunchPathLimit bytes long, so it is the longest accepted;
  // "path too long" below adds one byte and is refused.
  const std::vector<LaunchRequest> requests{
      {LaunchAction::Open, {}},
      {LaunchAction::Open, {"/a"}},
      {LaunchAction::Encrypt, {"/tmp/caf\xe9", "/tmp/\xff\xfe", "/x y/z"}},
      {LaunchAction::Decrypt, {"/d"}},
      {LaunchAction::Checksums, {"/c"}},
      {LaunchAction::Verify, {QByteArray("/") + QByteArray(kLaunchPathLimit - 1, 'v')}},
  };
  for (const LaunchRequest& r : requests) {
    const QByteArray message = encodeLaunchMessage(r);
    const std::optional<LaunchRequest> back = decodeLaunchMessage(message);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r);
    // The first four bytes of every encoded message must equal the length of the rest.
    EXPECT_EQ(framed(message.mid(4)), message);
  }
}

TEST(LaunchMessage, MalformedIgnored) {
  const QByteArray good = body(1, 1, 1, {"/a"});
  // Without this check, a decoder that refused everything would pass every case below.
  ASSERT_TRUE(decodeLaunchBody(good).has_value());
  struct Case {
    const char* what;
    QByteArray body;
  };
  QByteArray badMagic = good;
  badMagic[0] = 'X';
  // Each case spoils one thing in the good body; "cut header" keeps 8 of the 10 header bytes, and
  // "huge count" claims 0xFFFFFFFF paths for a body holding one.
  const std::vector<Case> cases{
      {"empty", {}},
      {"cut header", good.left(8)},
      {"wrong magic", badMagic},
      {"version 0", body(0, 1, 1, {"/a"})},
      {"version 2", body(2, 1, 1, {"/a"})},
      {"unknown action", body(1, 5, 1, {"/a"})},
      {"encrypt without paths", body(1, 1, 0, {})},
      {"two checksum paths", body(1, 3, 2, {"/a", "/b"})},
      {"count beyond the paths", body(1, 1, 2, {"/a"})},
      {"huge count", body(1, 0, 0xFFFFFFFFu, {"/a"})},
      {"fewer counted than given", body(1, 1, 1, {"/a", "/b"})},
      {"empty path", body(1, 1, 1, {""})},
      {"relative path", body(1, 1, 1, {"a"})},
      {"NUL in path", body(1, 1, 1, {QByteArray("/a\0b", 4)})},
      {"path too long", body(1, 4, 1, {QByteArray("/") + QByteArray(kLaunchPathLimit, 'x')})},
      {"path length beyond the body", good.left(good.size() - 1)},
      {"trailing byte", good + 'x'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each spoiled body must be refused both bare and inside a correct frame.
    EXPECT_FALSE(decodeLaunchBody(c.body).has_value());
    EXPECT_FALSE(decodeLaunchMessage(framed(c.body)).has_value());
  }
  // The frame: a length that does not match, or one beyond the limit.
  EXPECT_FALSE(decodeLaunchMessage(u32(static_cast<std::uint32_t>(good.size() + 1)) + good).has_value());
  // Three bytes cannot hold the four-byte length prefix.
  EXPECT_FALSE(decodeLaunchMessage(good.left(3)).has_value());
  // The limit is inclusive: kLaunchMessageLimit passes and one more is refused.
  EXPECT_FALSE(launchBodyLength(u32(kLaunchMessageLimit + 1)).has_value());
  EXPECT_EQ(launchBodyLength(u32(kLaunchMessageLimit)), kLaunchMessageLimit);
  // Two bytes are too few to read a length from.
  EXPECT_FALSE(launchBodyLength(QByteArray("\0\0", 2)).has_value());
}
