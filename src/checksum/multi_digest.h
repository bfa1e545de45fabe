// The five checksums of the panel and the export from one read of the input:
// each chunk is read once and fed to one hash engine component per checksum,
// the checksums shared out between two threads. Values and failures are those
// of one ComputeHash per checksum, in the panel's order.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace halvane {

// The checksums, in the order the panel fills its fields.
enum class ChecksumKind { MD5, SHA1, SHA256, SHA384, SHA512 };
inline constexpr std::size_t kChecksumCount = 5;
// Which checksums are wanted, indexed by ChecksumKind.
using ChecksumSet = std::array<bool, kChecksumCount>;
inline constexpr ChecksumSet kAllChecksums{true, true, true, true, true};

// The hash engine's algorithm id of a checksum (ThvhashTAlgorithm).
int checksumAlgorithm(ChecksumKind kind);
// Its name as the program shows it ("SHA-256").
QString checksumName(ChecksumKind kind);

struct ChecksumValues {
  // The upper-case hexadecimal value of each wanted checksum that was
  // computed; empty for the others.
  std::array<QByteArray, kChecksumCount> values;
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
  // 202), as other tools write it, not the engine's default Keccak.
  QByteArray hashFileAs(const QByteArray& path, int algorithm, QString& error, const ChecksumProgress& progress = {});

 private:
  struct State;
  std::unique_ptr<State> d_;
};

}  // namespace halvane
