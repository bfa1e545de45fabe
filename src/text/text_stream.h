// The Text tab's work on a text of any length, as a stream (halvane-cli's
// encrypt-text and decrypt-text): the same cipher text as the tab gives for
// the same bytes, produced piece by piece, so that memory stays bounded
// whatever the text's length.
//
// Classic texts go through the engine's block methods in the byte form,
// with the hexadecimal text encoded and decoded on the way; age texts
// through the age module's streaming reader and writer (the armor made and
// read line by line, CR LF line ends within it read as LF; binary age text
// passed on untouched).
#pragma once

#include "age/age_keys.h"
#include "text/text_crypt.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// A read or write that failed, in plain words ("cannot read standard input:
// Input/output error"); thrown by sources and sinks, reported as it is.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a stream's bytes come from: up to `size` bytes, 0 only at the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual size_t read(char* data, size_t size) = 0;
  // Reads until `size` bytes or the end; the count read.
  size_t readFull(char* data, size_t size);
};

// Where they go: all of them, or a StreamError.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(const char* data, size_t size) = 0;
  void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
};

// A descriptor, left open; one left non-blocking by another program is
// waited on. `name` goes into the failure's words ("standard input").
class FdSource final : public ByteSource {
 public:
  FdSource(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  size_t read(char* data, size_t size) override;

 private:
  int fd_;
  std::string name_;
};

class FdSink final : public ByteSink {
 public:
  FdSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  void write(const char* data, size_t size) override;
  using ByteSink::write;

 private:
  int fd_;
  std::string name_;
};

// The input of a text command. findText() reads up to the first byte above a
// blank (0x20), which settles whether the text is empty after trimming, and
// on until the first kFormatHeadBytes are known; read() then gives the whole
// text again from its first byte. The blanks before the text are kept as
// runs of one byte value, so that any number of them costs little memory;
// past `maxRuns` runs, the rest go to a temporary file without a name.
class TextInput final : public ByteSource {
 public:
  static constexpr size_t kMaxRuns = size_t{1} << 20;  // 16 MiB of runs

  explicit TextInput(ByteSource& raw, size_t maxRuns = kMaxRuns) : raw_(raw), maxRuns_(maxRuns) {}
  ~TextInput() override;
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  // True when there is a byte above a blank; false for a blank or empty text.
  bool findText();
  // The first kFormatHeadBytes bytes of the text (all of a shorter one).
  std::string_view head() const { return head_; }
  // The blanks kept before the text, and whether some went to a file.
  uint64_t blanksKept() const { return blanks_; }
  bool spilled() const { return spill_ >= 0; }

  size_t read(char* data, size_t size) override;

 private:
  struct Run {
    uint64_t count;
    unsigned char byte;
  };
  void keepBlanks(const char* data, size_t size);
  void spill(const char* data, size_t size);
  size_t readRuns(char* data, size_t size);
  size_t readSpill(char* data, size_t size);
  // The raw input, which is read no more once it has ended (a terminal's
  // Ctrl+D ends it once).
  size_t readRaw(char* data, size_t size);

  ByteSource& raw_;
  size_t maxRuns_;
  std::string head_;
  uint64_t blanks_ = 0;
  std::vector<Run> runs_;
  size_t runAt_ = 0;       // the run being given back
  uint64_t runGiven_ = 0;  // of its count
  int spill_ = -1;
  bool spillRewound_ = false;
  bool spillDone_ = false;
  bool rawEnded_ = false;
  std::string rest_;  // read from the first byte above a blank on
  size_t restAt_ = 0;
};

// Holds back the first `hold` bytes of output, so that an operation that
// fails before producing more leaves nothing written (as the tab, which
// writes its pane only after success); beyond that the output flows, and a
// failure leaves what was written.
class HeldBackSink final : public ByteSink {
 public:
  static constexpr size_t kHold = size_t{8} << 20;

  explicit HeldBackSink(ByteSink& out, size_t hold = kHold) : out_(out), hold_(hold) {}
  ~HeldBackSink() override { discard(); }
  HeldBackSink(const HeldBackSink&) = delete;
  HeldBackSink& operator=(const HeldBackSink&) = delete;
  void write(const char* data, size_t size) override;
  using ByteSink::write;
  // After success: writes what is held.
  void release();
  // After a failure: forgets (and wipes) what is held.
  void discard();

 private:
  ByteSink& out_;
  size_t hold_;
  std::string held_;
  bool flowing_ = false;
};

// age with keys instead of the password: encrypting to `recipients` when
// there are any (the format is then age); decrypting an age text with
// `identities` when there are any, the password then opening only a text
// sealed with a passphrase (it may be empty).
struct TextKeys {
  std::span<const age::Recipient> recipients;
  std::span<const age::Identity> identities;
};

// One text operation on a stream: `in` (after findText) to `out`. Encrypting
// writes `format`'s cipher text (classic: the upper-case hexadecimal digits,
// without a line end; age: the armor); decrypting reads a text whose head
// begins as age does as age, any other as classic hexadecimal text (blanks
// and line breaks skipped). Empty on success; otherwise the failure in the
// tab's words, or the StreamError's words of a read or write that failed.
// What the operation wrote goes through a HeldBackSink.
// With keys, a text for no identity given fails with "no identity matched".
QString runTextStream(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction, int algorithm,
                      TextInput& in, ByteSink& out, const QString& password, const TextKeys& keys = {});

// The Text tab's operation (runTextIn) done as a stream over the pane's
// text, piece by piece, so that it can be stopped between two pieces: the
// same cipher text, the same plain text and the same failures. `progress`
// gets the percentage of the input read; once `stop` is true (it may be set
// from another thread) the operation ends at the next piece with `cancelled`
// set and no output.
struct TextPiecesOutcome {
  QString output;  // the target pane's new text (success only)
  QString error;   // empty on success
  bool cancelled = false;
};
TextPiecesOutcome runTextInPieces(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction,
                                  int algorithm, const QString& input, const QString& password,
                                  const std::function<void(int)>& progress, const std::atomic<bool>& stop,
                                  const TextKeys& keys = {});

}  // namespace halvane
