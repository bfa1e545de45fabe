// Reading and writing the ASCII armor of an age file.
#include "age/armor.h"

#include "base/ascii.h"

#include <algorithm>
#include <cstring>

namespace halvane::age::detail {

namespace {
constexpr const char* kCauseBadArmor = "the ASCII armor is damaged or was changed";
}  // namespace

// ---------------------------------------------------------------- reading

ArmorSource::ArmorSource(BufferedSource& text) : text_(text) {
  if (!skipBlanks()) damaged(kCauseNotAge);
  std::string_view line;
  bool terminated = false;
  takeLine(line, terminated);
  if (line != kArmorBegin || !terminated)
    damaged(line.starts_with(kArmorBegin.substr(0, 14)) ? kCauseBadArmor : kCauseNotAge);
}

std::size_t ArmorSource::read(unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    if (pendingBegin_ < pendingEnd_) {
      std::size_t n = std::min(size - done, pendingEnd_ - pendingBegin_);
      std::memcpy(data + done, pending_ + pendingBegin_, n);
      pendingBegin_ += n;
      done += n;
    } else if (ended_) {
      break;
    } else if (size - done >= kArmorLineBytes) {
      done += nextLine(data + done);
    } else {
      pendingBegin_ = 0;
      pendingEnd_ = nextLine(pending_);
    }
  }
  return done;
}

// Skips blanks; false when only blanks were left.
bool ArmorSource::skipBlanks() {
  for (;;) {
    std::string_view have = text_.available();
    std::size_t n = 0;
    while (n < have.size() && isBlankOrLineEnd(have[n])) ++n;
    text_.consume(n);
    if (n < have.size()) return true;
    if (!text_.refill()) return false;
  }
}

// The next line without its LF or CR LF; `terminated` false when the input
// ended without one. False at the end of the input.
bool ArmorSource::takeLine(std::string_view& line, bool& terminated) {
  constexpr std::size_t kLongest = kArmorColumns + 2;  // longer than the begin and end lines too
  for (;;) {
    std::string_view have = text_.available();
    std::size_t feed = have.substr(0, kLongest).find('\n');
    if (feed != std::string_view::npos) {
      line = have.substr(0, feed);
      if (line.ends_with('\r')) line.remove_suffix(1);
      text_.consume(feed + 1);
      terminated = true;
      return true;
    }
    if (have.size() >= kLongest) damaged(kCauseBadArmor);
    if (!text_.refill()) {
      if (have.empty()) return false;
      line = have;
      text_.consume(have.size());
      terminated = false;
      return true;
    }
  }
}

// Decodes the next line to `out` (room for kArmorLineBytes); 0 at the end line.
std::size_t ArmorSource::nextLine(unsigned char* out) {
  std::string_view line;
  bool terminated = false;
  if (!takeLine(line, terminated)) damaged(kCauseTruncated);
  if (line == kArmorEnd) {
    // Only blanks may follow, up to the end of the input.
    if (skipBlanks()) damaged("there is text after the end of the ASCII armor");
    ended_ = true;
    return 0;
  }
  // A short or padded line is the last one, right before the end line.
  if (sawLastLine_ || !terminated || line.empty() || line.size() > kArmorColumns) damaged(kCauseBadArmor);
  sawLastLine_ = line.size() < kArmorColumns || line.ends_with('=');
  std::ptrdiff_t n = decodeBase64To(line, out, true);
  if (n < 0) damaged(kCauseBadArmor);
  return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------- writing

ArmorSink::ArmorSink(Sink& out) : out_(out), text_(new char[kTextBufferSize]) {
  append(kArmorBegin);
  append("\n");
}

void ArmorSink::write(const unsigned char* data, std::size_t size) {
  while (size > 0) {
    if (pending_ > 0 || size < kArmorLineBytes) {
      std::size_t n = std::min(size, kArmorLineBytes - pending_);
      std::memcpy(line_ + pending_, data, n);
      pending_ += n;
      data += n;
      size -= n;
      if (pending_ == kArmorLineBytes) line(line_, kArmorLineBytes);
    } else {
      line(data, kArmorLineBytes);
      data += kArmorLineBytes;
      size -= kArmorLineBytes;
    }
  }
}

void ArmorSink::finish() {
  if (pending_ > 0) line(line_, pending_);
  append(kArmorEnd);
  append("\n");
  flush();
  out_.finish();
}

void ArmorSink::line(const unsigned char* data, std::size_t size) {
  if (used_ + kArmorColumns + 1 > kTextBufferSize) flush();
  used_ += encodeBase64To(data, size, text_.get() + used_, true);
  text_[used_++] = '\n';
  pending_ = 0;
}

void ArmorSink::append(std::string_view s) {
  if (used_ + s.size() > kTextBufferSize) flush();
  std::memcpy(text_.get() + used_, s.data(), s.size());
  used_ += s.size();
}

void ArmorSink::flush() {
  out_.write(reinterpret_cast<const unsigned char*>(text_.get()), used_);
  used_ = 0;
}

}  // namespace halvane::age::detail
