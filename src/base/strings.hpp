#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 throughout.
namespace dm {

/// Without the ASCII blanks at either end.
std::string_view Trim(std::string_view text);
/// Without the white space at its end, of any script: empty for a text of white space alone.
std::string_view TrimEnd(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
/// Keeps empty pieces; the empty text has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Whether the first letter that has a direction of its own reads from the right, as Arabic's do.
bool StartsRightToLeft(std::u32string_view text);
/// The length that limits on names and messages count in.
int Utf16Length(std::string_view text);

/// Two lower-case hexadecimal digits a byte.
std::string Hex(std::span<const unsigned char> bytes);
std::string Hex(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
/// For a part of an address: everything but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);

}  // namespace dm
