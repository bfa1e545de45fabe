// Code page conversions of the engines: values and paths between the UTF-16
// form of the entry points and the bytes of the engine's code page.
#pragma once

#include <string>
#include <string_view>

namespace halvane::engine {

// Code page 0 is the system's ANSI code page, which is UTF-8 on this
// platform. Each returns false when the code page cannot be served.
bool bytesFromUtf16(int codePage, std::u16string_view text, std::string& out);
bool utf16FromBytes(int codePage, std::string_view bytes, std::u16string& out);
// A path held in the engine's code page as the file system's own bytes.
bool nativePath(int codePage, const std::string& bytes, std::string& out);

}  // namespace halvane::engine
