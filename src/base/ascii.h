// Character classes of the plain ASCII text that file formats, settings files
// and checksum lists are made of. Independent of the C library's locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace halvane {

// A space or a tab: what separates words within a line.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A blank or a line end: what may stand between the lines of a text format.
constexpr bool isBlankOrLineEnd(char c) { return isBlank(c) || c == '\r' || c == '\n'; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The value of a hexadecimal digit; -1 for any other character.
constexpr int hexDigitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal but for the letter case of A-Z.
constexpr bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// A text that is not empty and holds decimal or hexadecimal digits only.
inline bool allDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }
inline bool allHexDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isHexDigit);
}

}  // namespace halvane
