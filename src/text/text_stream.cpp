/*
 * Streams a text operation from a ByteSource to a ByteSink in fixed-size pieces, so that a text of
 * any length passes through. TextInput reads ahead past leading blanks to find where the text
 * starts and to collect its head for format detection. It keeps those blanks as runs, or in an
 * unnamed temporary file once there are too many runs, so that read() still returns every byte in
 * order. runTextStream picks either age, pumped through pipes on a worker thread, or the engine's
 * block steps, and writes through a HeldBackSink that wipes what it holds on failure.
 * runTextInPieces drives all of this for the Text tab from memory, with progress and a stop flag.
 */
#include "text/text_stream.h"

#include "age/age_format.h"
#include "base/fd_io.h"
#include "engine/code_page.h"
#include "engine/engine_core.h"
#include "engine/hex.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

namespace halvane {

namespace {

// Bytes handed to the engine, or read from a descriptor, at a time.
constexpr size_t kPiece = size_t{1} << 20;

// The message reads "what: reason". runTextStream reports a StreamError's text unchanged.
[[noreturn]] void streamFailure(const std::string& what, int error) {
  throw StreamError(what + ": " + std::strerror(error));
}

// Waits with no timeout and retries after a signal. Any other poll error simply returns, and the
// caller's read or write is retried.
void waitUntil(int fd, short events) {
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

// An unnamed temporary file, in TMPDIR or /tmp.
int unnamedTemporaryFile() {
  // An empty TMPDIR is treated as unset.
  const char* dir = std::getenv("TMPDIR");
  std::string folder = dir && *dir ? dir : "/tmp";
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // A named file is used instead only when O_TMPFILE itself is refused with one of these errors;
  // any other failure returns -1 straight away.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
  std::string name = folder + "/.halvane-text-XXXXXX";
  fd = ::mkostemp(name.data(), O_CLOEXEC);
  // The name is removed at once, so the file goes away with its descriptor.
  if (fd >= 0) ::unlink(name.c_str());
  return fd;
}

}  // namespace

// ---------------------------------------------------------------- sources and sinks

size_t ByteSource::readFull(char* data, size_t size) {
  // Stops short of `size` only when read returns 0, that is, at the end of the source.
  size_t done = 0;
  while (done < size) {
    const size_t n = read(data + done, size - done);
    if (n == 0) break;
    done += n;
  }
  return done;
}

size_t FdSource::read(char* data, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, data, size);
    // EAGAIN comes from a non-blocking descriptor: wait until it is readable, then try again.
    // EINTR simply retries.
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EAGAIN)
      waitUntil(fd_, POLLIN);
    else if (errno != EINTR)
      streamFailure("cannot read " + name_, errno);
  }
}

void FdSink::write(const char* data, size_t size) {
  if (!writeAll(fd_, data, size)) streamFailure("cannot write " + name_, errno);
}

// Bytes are held while the total stays within hold_. The first write that would go past it
// switches to flowing for good. Example: with hold_ 100 and 80 bytes held, a 30-byte write makes
// 110, so the 80 bytes go out first and then the 30.
void HeldBackSink::write(const char* data, size_t size) {
  if (flowing_) {
    out_.write(data, size);
    return;
  }
  if (held_.size() + size <= hold_) {
    if (held_.capacity() < hold_) held_.reserve(hold_);  // one buffer, never copied as it grows
    held_.append(data, size);
    return;
  }
  flowing_ = true;
  // held_ is emptied before the write, so a later release or discard finds nothing left in it.
  std::string held = std::move(held_);
  held_.clear();
  out_.write(held.data(), held.size());
  explicit_bzero(held.data(), held.size());
  out_.write(data, size);
}

// Called on success only, to pass on what is still held.
void HeldBackSink::release() {
  if (held_.empty()) return;
  std::string held = std::move(held_);
  held_.clear();
  out_.write(held.data(), held.size());
  explicit_bzero(held.data(), held.size());
}

// Wipes the held bytes on failure so that none of them stays in memory.
void HeldBackSink::discard() {
  if (!held_.empty()) explicit_bzero(held_.data(), held_.size());
  held_.clear();
}

// ---------------------------------------------------------------- the text's input

TextInput::~TextInput() {
  // The spill file is unnamed or already unlinked, so closing it deletes it.
  if (spill_ >= 0) ::close(spill_);
}

// Reads until the first byte above 0x20 turns up. Everything before it is handed to keepBlanks,
// and that byte onward goes into rest_. head_ collects the first kFormatHeadBytes bytes read,
// blanks included. The result is false when the input holds only blanks.
bool TextInput::findText() {
  std::unique_ptr<char[]> buffer(new char[kPiece]);
  // Takes only as many bytes as head_ still lacks, so head_ never grows past kFormatHeadBytes.
  auto keepHead = [&](size_t n) { head_.append(buffer.get(), std::min(n, kFormatHeadBytes - head_.size())); };
  bool found = false;
  while (!found) {
    const size_t n = readRaw(buffer.get(), kPiece);
    if (n == 0) break;
    keepHead(n);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.get());
    const size_t first =
        static_cast<size_t>(std::find_if(bytes, bytes + n, [](unsigned char c) { return c > 0x20; }) - bytes);
    keepBlanks(buffer.get(), first);
    if (first < n) {
      rest_.assign(buffer.get() + first, n - first);
      found = true;
    }
  }
  // The head that decides the format of a text to decrypt.
  while (found && head_.size() < kFormatHeadBytes) {
    // Reads on until the head is full or the input ends.
    const size_t n = readRaw(buffer.get(), kPiece);
    if (n == 0) break;
    keepHead(n);
    // Each byte read for the head is also kept in rest_, so read() still returns it.
    rest_.append(buffer.get(), n);
  }
  return found;
}

// Stores the blanks as runs of one repeated byte, extending the last run across calls. For
// example, "\r\n\r\n  " makes five runs. Once maxRuns_ runs exist, the rest goes to the spill
// file, and after the file has been opened all later blanks go there, to keep the original order.
void TextInput::keepBlanks(const char* data, size_t size) {
  blanks_ += size;
  size_t i = 0;
  while (i < size && spill_ < 0) {
    const auto byte = static_cast<unsigned char>(data[i]);
    size_t end = i + 1;
    while (end < size && static_cast<unsigned char>(data[end]) == byte) ++end;
    if (!runs_.empty() && runs_.back().byte == byte) {
      runs_.back().count += end - i;
    } else if (runs_.size() < maxRuns_) {
      runs_.push_back({end - i, byte});
    } else {
      break;  // the rest goes to the file
    }
    i = end;
  }
  if (i < size) spill(data + i, size - i);
}

void TextInput::spill(const char* data, size_t size) {
  const std::string what = "cannot keep the blanks before the text in a temporary file";
  // The file is created on the first spill only.
  if (spill_ < 0 && (spill_ = unnamedTemporaryFile()) < 0) streamFailure(what, errno);
  if (!writeAll(spill_, data, size)) streamFailure(what, errno);
}

// Expands the runs again with memset. runAt_ and runGiven_ let a run continue across reads of any
// size.
size_t TextInput::readRuns(char* data, size_t size) {
  size_t done = 0;
  while (done < size && runAt_ < runs_.size()) {
    const Run& run = runs_[runAt_];
    // Run counts are 64-bit, so they are compared as uint64_t before narrowing.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size - done, run.count - runGiven_));
    std::memset(data + done, run.byte, n);
    done += n;
    runGiven_ += n;
    if (runGiven_ == run.count) {
      ++runAt_;
      runGiven_ = 0;
    }
  }
  return done;
}

size_t TextInput::readSpill(char* data, size_t size) {
  if (spill_ < 0 || spillDone_) return 0;
  const std::string what = "cannot read the blanks before the text back from a temporary file";
  // Writing left the offset at the end, so the file is rewound once before it is first read back.
  if (!spillRewound_) {
    if (::lseek(spill_, 0, SEEK_SET) < 0) streamFailure(what, errno);
    spillRewound_ = true;
  }
  for (;;) {
    const ssize_t n = ::read(spill_, data, size);
    if (n > 0) return static_cast<size_t>(n);
    if (n == 0) {
      spillDone_ = true;
      return 0;
    }
    if (errno != EINTR) streamFailure(what, errno);
  }
}

// Returns bytes in their original order: runs, then spilled blanks, then rest_, then the raw
// source. A source is moved past only when it returns 0, meaning it is exhausted.
size_t TextInput::read(char* data, size_t size) {
  if (size == 0) return 0;
  if (size_t n = readRuns(data, size)) return n;
  if (size_t n = readSpill(data, size)) return n;
  if (restAt_ < rest_.size()) {
    const size_t n = std::min(size, rest_.size() - restAt_);
    std::memcpy(data, rest_.data() + restAt_, n);
    restAt_ += n;
    if (restAt_ == rest_.size()) {
      rest_.clear();
      // Frees rest_'s buffer once it has been handed out, since it can hold a whole piece.
      rest_.shrink_to_fit();
      restAt_ = 0;
    }
    return n;
  }
  return readRaw(data, size);
}

size_t TextInput::readRaw(char* data, size_t size) {
  // Once the source has reported its end, it is not read again.
  if (rawEnded_) return 0;
  const size_t n = raw_.read(data, size);
  rawEnded_ = n == 0;
  return n;
}

// ---------------------------------------------------------------- classic texts

namespace {

// Raised as the engine's error code 2003.
[[noreturn]] void notWholeBlocks() { throw EhvCipher(2003, ""); }

// Each byte becomes two hex characters; `hex` is reused from piece to piece.
void writeHex(ByteSink& out, std::string_view bytes, std::string& hex) {
  hex.resize(bytes.size() * 2);
  engine::hexEncode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hex.data());
  out.write(hex);
}

// The engine's whole-input operation, piece by piece: the block step gets
// the same bytes in the same order, so it gives the same cipher text. Empty,
// or the failure of a text without cipher text in the tab's words.
QString classicStream(ThvCipher& cipher, TextDirection direction, int algorithm, ByteSource& in, ByteSink& out,
                      const QString& password) {
  // The same setup and password as the whole-input path, so the block steps run under the same
  // engine settings.
  prepareTextEngine(cipher, algorithm);
  cipher.SetKeyPassword(password.toStdU16String());
  std::unique_ptr<char[]> chunk(new char[kPiece]);
  std::string hex;
  if (direction == TextDirection::Encrypt) {
    // readFull makes every piece full-sized except the last. The final call with `true` finishes
    // the last block.
    for (size_t n; (n = in.readFull(chunk.get(), kPiece)) > 0;)
      writeHex(out, cipher.EncryptBlockB({chunk.get(), n}, false), hex);
    writeHex(out, cipher.EncryptBlockB({}, true), hex);
    return {};
  }
  engine::HexDecoder decoder;
  // Room for one piece's decoded bytes plus a spare.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[kPiece / 2 + 1]);
  bool anyText = false;
  uint64_t cipherBytes = 0;
  for (size_t n; (n = in.readFull(chunk.get(), kPiece)) > 0;) {
    anyText = true;
    const size_t m = decoder.feed(reinterpret_cast<const uint8_t*>(chunk.get()), n, bytes.get());
    // kInvalid means the decoder rejected the input.
    if (m == engine::HexDecoder::kInvalid) notWholeBlocks();
    if (m == 0) continue;
    cipherBytes += m;
    out.write(cipher.DecryptBlockB({reinterpret_cast<const char*>(bytes.get()), m}, false));
  }
  // An odd number of hex digits cannot make whole bytes.
  if (!decoder.even()) notWholeBlocks();
  if (cipherBytes == 0) {
    // No cipher text at all: the whole-input operation knows what that is
    // (with blanks only, not whole blocks for a padded mode).
    const TextBytesOutcome none = runTextBytes(cipher, direction, algorithm, anyText ? " " : "", password);
    if (none.error.isEmpty()) out.write(none.output);
    return none.error;
  }
  // The final call finishes decryption of the last block.
  out.write(cipher.DecryptBlockB({}, true));
  return {};
}

// ---------------------------------------------------------------- age texts

// Runs `work` (an age operation from one descriptor to another) on a thread
// of its own between two pipes, while this thread feeds it `in` and passes
// what it writes on to `out`. After a read or write failure the age side is
// brought to its end (its input closed, its output drained) before the
// failure is thrown.
age::Outcome pumpThroughAge(ByteSource& in, ByteSink& out, const std::function<age::Outcome(int, int)>& work) {
  // toAge carries input to the worker; fromAge carries its output back.
  int toAge[2] = {-1, -1};
  int fromAge[2] = {-1, -1};
  if (::pipe2(toAge, O_CLOEXEC) != 0) streamFailure("cannot make a pipe", errno);
  if (::pipe2(fromAge, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(toAge[0]);
    ::close(toAge[1]);
    streamFailure("cannot make a pipe", error);
  }
  ::fcntl(toAge[1], F_SETFL, ::fcntl(toAge[1], F_GETFL) | O_NONBLOCK);
  bool feeding = true;
  // Closing the write end is what tells the age side its input has ended; `feeding` makes sure it
  // is closed only once.
  auto stopFeeding = [&] {
    if (feeding) ::close(toAge[1]);
    feeding = false;
  };
  auto closeAll = [&] {
    stopFeeding();
    ::close(toAge[0]);
    ::close(fromAge[0]);
  };

  age::Outcome result;
  std::thread worker;
  try {
    // The worker closes its output end when done, which is how the loop sees the end.
    worker = std::thread([&] {
      result = work(toAge[0], fromAge[1]);
      ::close(fromAge[1]);  // the end of its output
    });
  } catch (...) {
    ::close(fromAge[1]);
    closeAll();
    throw;
  }

  std::exception_ptr failure;
  std::unique_ptr<char[]> inBuffer(new char[kPiece]);
  std::unique_ptr<char[]> outBuffer(new char[kPiece]);
  size_t inBegin = 0, inEnd = 0;
  for (;;) {
    // A new piece is read only after the last one has been written out completely.
    if (feeding && inBegin == inEnd) {
      try {
        inBegin = 0;
        inEnd = in.read(inBuffer.get(), kPiece);
        if (inEnd == 0) stopFeeding();
      } catch (...) {
        failure = std::current_exception();
        inEnd = 0;
        stopFeeding();
      }
    }
    // poll ignores a descriptor of -1, so once feeding stops only the output is watched.
    pollfd fds[2] = {{fromAge[0], POLLIN, 0}, {feeding ? toAge[1] : -1, POLLOUT, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      // If waiting fails, the age output is drained until the worker closes it, so that join below
      // can return.
      if (!failure) failure = std::make_exception_ptr(StreamError(std::string("cannot wait: ") + std::strerror(errno)));
      stopFeeding();
      for (ssize_t n; (n = ::read(fromAge[0], outBuffer.get(), kPiece)) != 0;)
        if (n < 0 && errno != EINTR) break;
      break;
    }
    if (fds[0].revents) {
      const ssize_t n = ::read(fromAge[0], outBuffer.get(), kPiece);
      // 0 means the worker has closed its output end, that is, it has finished.
      if (n == 0) break;  // the age side has finished
      if (n < 0 && errno != EINTR && errno != EAGAIN) break;
      // After a failure the rest is drained and dropped, so that the age side can end.
      if (n > 0 && !failure) {
        try {
          out.write(outBuffer.get(), static_cast<size_t>(n));
        } catch (...) {
          failure = std::current_exception();
          stopFeeding();
        }
      }
    }
    // POLLERR lets a write fail, and feeding stop, when the age side has closed its input.
    if (feeding && (fds[1].revents & (POLLOUT | POLLERR)) && inBegin < inEnd) {
      const ssize_t n = ::write(toAge[1], inBuffer.get() + inBegin, inEnd - inBegin);
      if (n > 0)
        inBegin += static_cast<size_t>(n);
      else if (n < 0 && errno != EAGAIN && errno != EINTR)
        stopFeeding();
    }
  }
  stopFeeding();
  // join comes before closing the read ends and before `result` is read, since the worker writes
  // it.
  worker.join();
  closeAll();
  // A read or write failure takes precedence over age's own outcome.
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace

QString runTextStream(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction, int algorithm,
                      TextInput& in, ByteSink& out, const QString& password, const TextKeys& keys) {
  // Output is held back, and a failed operation discards what is held.
  HeldBackSink held(out);
  QString error;
  try {
    const bool encrypt = direction == TextDirection::Encrypt;
    const bool toKeys = encrypt && !keys.recipients.empty();
    const bool fromKeys = !encrypt && !keys.identities.empty();
    // Recipients mean age even when classic was the chosen format.
    if (toKeys || isAgeText(format, direction, in.head())) {
      const QByteArray passphrase = password.toUtf8();
      const std::string_view pass(passphrase.constData(), static_cast<size_t>(passphrase.size()));
      const age::Outcome result = pumpThroughAge(in, held, [&](int from, int to) {
        if (toKeys) return age::encryptFile(from, to, keys.recipients, true);
        if (encrypt) return age::encryptFile(from, to, pass, workFactor, true);
        if (fromKeys)
          return age::decryptFile(from, to,
                                  age::Unlock{keys.identities, pass.empty() ? std::nullopt : std::optional(pass)});
        return age::decryptFile(from, to, pass);
      });
      // These three statuses carry their own cause text, which is translated in the AgeCause
      // context.
      const bool keyCause = result.status == age::Status::NoIdentityMatched ||
                            result.status == age::Status::PassphraseNeeded || result.status == age::Status::BadKey;
      // Those causes are fixed texts of the age layer's list.
      if (keyCause)
        error = QCoreApplication::translate("AgeCause", result.cause.c_str());
      else if (!result.ok())
        error = ageTextFailure(result.status, direction);
    } else if (fromKeys && password.isEmpty()) {
      // Only keys were given: a classic text has no password to open it.
      error = ageTextFailure(age::Status::Damaged, direction);
    } else {
      error = classicStream(cipher, direction, algorithm, in, held, password);
    }
    // Held bytes are passed on only when there is no error.
    if (error.isEmpty()) held.release();
  } catch (const StreamError& e) {
    // Stopped is a StreamError too, so a stop inside the stream ends up here as "stopped".
    error = QString::fromStdString(e.what());
  } catch (const std::exception& e) {
    error = textFailure(&e, direction);
  } catch (...) {
    error = textFailure(nullptr, direction);
  }
  // The rest of a failed output is wiped and dropped.
  if (!error.isEmpty()) held.discard();
  return error;
}

// ---------------------------------------------------------------- the tab's text in pieces

namespace {

// Bytes given out per read, so that progress and a stop come at least this often.
constexpr size_t kTabPiece = size_t{256} << 10;

// Thrown by the source or the sink when the stop flag is set, to unwind whatever is running on
// them.
struct Stopped : StreamError {
  Stopped() : StreamError("stopped") {}
};

// The pane's bytes, a piece at a time, reporting how far it has got.
class PiecesSource final : public ByteSource {
 public:
  PiecesSource(std::string_view bytes, const std::function<void(int)>& progress, const std::atomic<bool>& stop)
      : bytes_(bytes), progress_(progress), stop_(stop) {}
  // Each read checks the flag and returns at most kTabPiece bytes, so stop checks and progress
  // reports come at least every 256 KiB.
  size_t read(char* data, size_t size) override {
    if (stop_.load(std::memory_order_relaxed)) throw Stopped();
    const size_t n = std::min({size, kTabPiece, bytes_.size() - at_});
    std::memcpy(data, bytes_.data() + at_, n);
    at_ += n;
    if (progress_ && n > 0)
      progress_(engine::progressPercent(static_cast<int64_t>(at_), static_cast<int64_t>(bytes_.size())));
    return n;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  // Held by reference: the caller's callback and flag must outlive the source.
  const std::function<void(int)>& progress_;
  const std::atomic<bool>& stop_;
};

class StringSink final : public ByteSink {
 public:
  explicit StringSink(const std::atomic<bool>& stop) : stop_(stop) {}
  // The stop flag is checked on output too, so an age side that is still writing stops as well.
  void write(const char* data, size_t size) override {
    if (stop_.load(std::memory_order_relaxed)) throw Stopped();
    bytes.append(data, size);
  }
  using ByteSink::write;
  std::string bytes;

 private:
  const std::atomic<bool>& stop_;
};

}  // namespace

TextPiecesOutcome runTextInPieces(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction,
                                  int algorithm, const QString& input, const QString& password,
                                  const std::function<void(int)>& progress, const std::atomic<bool>& stop,
                                  const TextKeys& keys) {
  TextPiecesOutcome outcome;
  // The bytes the engine makes of InputMessage, and the text it makes of
  // OutputMessage, after "CodePage=65001".
  std::string bytes;
  // These are the bytes the engine would make of InputMessage, so the streamed result matches the
  // whole-input one.
  engine::bytesFromUtf16(65001, input.toStdU16String(), bytes);
  PiecesSource raw(bytes, progress, stop);
  TextInput in(raw);
  StringSink out(stop);
  try {
    // findText must run first, so that in.head() is filled in when runTextStream chooses the
    // format.
    in.findText();
    outcome.error = runTextStream(format, workFactor, cipher, direction, algorithm, in, out, password, keys);
  } catch (const Stopped&) {
  }
  // The input copy is wiped whatever the outcome.
  explicit_bzero(bytes.data(), bytes.size());
  // The flag decides cancellation no matter where the stop landed. This also clears the "stopped"
  // error that runTextStream turns a Stopped into.
  if (stop.load(std::memory_order_relaxed)) {
    explicit_bzero(out.bytes.data(), out.bytes.size());
    outcome.error.clear();
    outcome.cancelled = true;
    return outcome;
  }
  if (outcome.error.isEmpty()) {
    std::u16string text;
    // Turns the output bytes back into text the same way the engine makes OutputMessage.
    engine::utf16FromBytes(65001, out.bytes, text);
    outcome.output = QString::fromStdU16String(text);
  }
  // Wiped after conversion, and also when the operation failed.
  explicit_bzero(out.bytes.data(), out.bytes.size());
  return outcome;
}

}  // namespace halvane
