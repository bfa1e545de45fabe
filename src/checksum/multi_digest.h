// Any set of the program's checksums from one read of the input: each chunk
// is read once and fed to one digest per checksum (a hash engine component
// for the five of the panel, the engine's digests directly for the others),
// the checksums shared out between two threads. Values and failures are those
// of one ComputeHash per checksum, in the table's order.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace halvane {

// The checksums the reader computes: the panel's five first, in the order
// it fills its fields, then the others of "More checksums...".
enum class ChecksumKind {
  MD5,
  SHA1,
  SHA256,
  SHA384,
  SHA512,
  BLAKE2b512,
  BLAKE2s256,
  SHA512_256,
  CRC32,
  XXH64,
  XXH3,
  XXH128
};
// The panel's and the export's five.
inline constexpr std::size_t kChecksumCount = 5;
// All of them.
inline constexpr std::size_t kDigestCount = 12;
// Which checksums are wanted, indexed by ChecksumKind.
using ChecksumSet = std::array<bool, kDigestCount>;
inline constexpr ChecksumSet kAllChecksums{true, true, true, true, true};  // the panel's five
inline constexpr ChecksumSet kEveryChecksum{true, true, true, true, true, true, true, true, true, true, true, true};

// The algorithm id of a checksum: the hash engine's (ThvhashTAlgorithm) for
// those it offers; for the others an id after the engine's last, which this
// program's lists and checks use and the engine never sees.
int checksumAlgorithm(ChecksumKind kind);
// The checksum of an algorithm id; none for an engine digest that the reader
// does not compute (SHA-224, SHA-3 ...) or an unknown id.
std::optional<ChecksumKind> checksumOfAlgorithm(int algorithm);
// Its name as the program shows it ("SHA-256", "BLAKE2b-512").
QString checksumName(ChecksumKind kind);
// Its name on halvane-cli's command lines ("sha256", "blake2b-512").
const char* checksumCliName(ChecksumKind kind);
// The checksum a command-line name names (letter case is ignored); none for
// any other name.
std::optional<ChecksumKind> checksumByCliName(std::string_view name);

struct ChecksumValues {
  // The upper-case hexadecimal value of each wanted checksum that was
  // computed; empty for the others.
  std::array<QByteArray, kDigestCount> values;
  // Empty on success; otherwise the engine's message ("<code>: <text>"). A
  // failure leaves every checksum after the last good one empty, as one
  // ComputeHash per checksum in order would.
  QString error;
  int errorCode = 0;

  bool ok() const { return error.isEmpty(); }
  const QByteArray& value(ChecksumKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

// Called after each chunk has been hashed, on the calling thread, with the
// bytes read so far and the percentage of the input (as the engine's Progress
// event: at most 100, -1 for an input of size 0).
using ChecksumProgress = std::function<void(int64_t bytesProcessed, int percent)>;

// Holds the engine components and the second thread between inputs, so that
// a run over many files sets them up once. One input at a time.
class MultiDigestReader {
 public:
  MultiDigestReader();
  ~MultiDigestReader();
  MultiDigestReader(const MultiDigestReader&) = delete;
  MultiDigestReader& operator=(const MultiDigestReader&) = delete;

  // Whether hashFile() reads what is no regular file (a pipe, a device), as
  // ComputeHash does for a file named on a command line; off by default, so
  // that a fifo met in a folder is refused instead of waited on.
  void setReadAnyFile(bool on) { readAnyFile_ = on; }

  // The file at `path`, in the file system's bytes (as InputFile takes them).
  // An empty path is hashed as zero bytes, as ComputeHash does.
  ChecksumValues hashFile(const QByteArray& path, const ChecksumSet& wanted, const ChecksumProgress& progress = {});
  // The same for a path as text, converted as the engine converts InputFile.
  ChecksumValues hashFile(const QString& path, const ChecksumSet& wanted, const ChecksumProgress& progress = {});
  // The bytes of a message (the Text tab's text as the caller encoded it).
  ChecksumValues hashBytes(std::string_view bytes, const ChecksumSet& wanted, const ChecksumProgress& progress = {});

  // One checksum of any of the hash engine's algorithms (ThvhashTAlgorithm)
  // of the file at `path`: its upper-case hexadecimal value, or empty with
  // `error` set to the engine's message. SHA-3 is the standard one (FIPS
  // 202), as other tools write it, not the engine's default Keccak. Also any
  // checksum's id beyond the engine's (checksumAlgorithm).
  QByteArray hashFileAs(const QByteArray& path, int algorithm, QString& error, const ChecksumProgress& progress = {});

 private:
  struct State;
  std::unique_ptr<State> d_;
  bool readAnyFile_ = false;
};

}  // namespace halvane
