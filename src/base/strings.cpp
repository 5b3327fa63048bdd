/*
 * Works on UTF-8 texts and raw bytes. Changes of case, decoding, encoding and UTF-16 counting pass
 * through ICU strings by way of `ToIcu` and `FromIcu`, while trimming, splitting and escaping read
 * the bytes directly. `Trim` and `TrimEnd` return views, so the caller's text must outlive their
 * results.
 */
#include "base/strings.hpp"

#include <array>
#include <cctype>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace dm {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // Blanks alone are answered first, since `substr` throws for a start of `npos`.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string_view TrimEnd(std::string_view text) {
    auto end = static_cast<int32_t>(text.size());
    while (end > 0) {
        int32_t start = end;
        UChar32 character = 0;
        U8_PREV(text.data(), 0, start, character);
        // `U8_PREV` has moved `start` back over one character; it gives a negative one for
        // malformed bytes, which stay and end the trimming.
        if (character < 0 || !u_isUWhiteSpace(character)) break;
        end = start;
    }
    return text.substr(0, static_cast<size_t>(end));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it skips the loop and leaves the text as
    // one piece. Splitting "a,,b" at "," gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;
        text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    // The address, unlike the content, singles out the first piece even when a later one is equal.
    for (const std::string& piece : pieces) (text += &piece == pieces.data() ? "" : separator) += piece;
    return text;
}

// Passes over the text once: what `to` brings in is not searched again, and an empty `from`
// changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    // The root locale keeps results the same on every machine; Turkish rules would lower "I" to a
    // dotless letter.
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}
std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::u32string DecodeUtf8(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    std::u32string characters;
    // Steps by code point, so that a surrogate pair is read once, as one character.
    for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        characters += static_cast<char32_t>(units.char32At(i));
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    icu::UnicodeString units;
    for (const char32_t character : text) units.append(static_cast<UChar32>(character));
    return FromIcu(units);
}

bool StartsRightToLeft(std::u32string_view text) {
    for (const char32_t character : text) {
        // Digits, spaces and punctuation decide nothing, so the search goes on past them.
        switch (u_charDirection(static_cast<UChar32>(character))) {
            case U_LEFT_TO_RIGHT: return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC: return true;
            default: break;
        }
    }
    return false;
}

int Utf16Length(std::string_view text) {
    // A character above U+FFFF counts as two.
    return ToIcu(text).length();
}

std::string Hex(std::span<const unsigned char> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex(2 * bytes.size(), '0');
    for (size_t at = 0; at < bytes.size(); ++at) {
        hex[2 * at] = Digits[bytes[at] >> 4];
        hex[2 * at + 1] = Digits[bytes[at] & 15];
    }
    return hex;
}

std::string Hex(std::string_view bytes) {
    return Hex({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return Hex(digest);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // `isalnum` is undefined for a negative `char`. Each byte is escaped by itself, so "é"
        // becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = std::isalnum(byte) || Contains("-._~", {&letter, 1});
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace dm
