// The ASCII armor of an age file ("-----BEGIN AGE ENCRYPTED FILE-----"):
// padded base64 in lines of 64 columns between the begin and end lines, read
// and written as a stream. For age_format.cpp; not a public interface.
#pragma once

#include "age/age_io.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace halvane::age::detail {

inline constexpr std::size_t kArmorColumns = 64;
inline constexpr std::size_t kArmorLineBytes = kArmorColumns / 4 * 3;

// The bytes inside the ASCII armor. Blanks may come before the begin line
// and after the end line; in between, lines end in LF or CR LF, every line of
// base64 but the last has 64 columns, and the base64 is canonical and padded.
// Anything else stops as Damaged (with "not an age file" when the text does
// not open as the armor does).
class ArmorSource final : public Source {
 public:
  // Reads through the begin line.
  explicit ArmorSource(BufferedSource& text);
  std::size_t read(unsigned char* data, std::size_t size) override;

 private:
  bool skipBlanks();
  bool takeLine(std::string_view& line, bool& terminated);
  std::size_t nextLine(unsigned char* out);

  BufferedSource& text_;
  unsigned char pending_[kArmorLineBytes];
  std::size_t pendingBegin_ = 0, pendingEnd_ = 0;
  bool sawLastLine_ = false;
  bool ended_ = false;
};

// Base64 lines of 64 columns between the begin and end lines, as the armor
// wants them; finish() writes the last line and the end line.
class ArmorSink final : public Sink {
 public:
  explicit ArmorSink(Sink& out);
  void write(const unsigned char* data, std::size_t size) override;
  void finish() override;
  using Sink::write;

 private:
  void line(const unsigned char* data, std::size_t size);
  void append(std::string_view s);
  void flush();

  Sink& out_;
  std::unique_ptr<char[]> text_;
  std::size_t used_ = 0;
  unsigned char line_[kArmorLineBytes];
  std::size_t pending_ = 0;
};

}  // namespace halvane::age::detail
