// Files are held as strings of bytes. These are the ways in which numbers and names stand in them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// The place of an unsigned little-endian integer of up to four bytes.
struct Slot {
  std::size_t offset;
  std::size_t size;
};

inline std::uint32_t Get(std::string_view bytes, Slot slot) {
  std::uint32_t value = 0;
  for (std::size_t i = slot.size; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(slot.offset + i));
  }
  return value;
}

inline void Put(std::string& bytes, Slot slot, std::size_t value) {
  for (std::size_t i = 0; i < slot.size; ++i) {
    bytes.at(slot.offset + i) = static_cast<char>(value >> (8 * i));
  }
}

inline std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

inline std::string_view TrimLeft(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

inline std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// `text`, cut or filled with blanks to `width`.
inline std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letter case is that of ASCII, whatever the machine's locale.
inline char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string UpperCase(std::string text) {
  std::ranges::transform(text, text.begin(), ToUpper);
  return text;
}

inline std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), ToLower);
  return text;
}

inline bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

}  // namespace files
