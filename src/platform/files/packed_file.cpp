/*
 * Recognises packed data by its signature and expands it in memory. After the header come control
 * bytes, each followed by up to eight items: a literal byte, or a repeat of earlier output found
 * through a ring of 4096 bytes. The length in the header, not the end of the input, stops the
 * work.
 */
#include "platform/files/packed_file.h"

#include <array>

#include "platform/files/bytes.h"
#include "platform/files/file.h"
#include "platform/files/io_error.h"

namespace files {
namespace {

constexpr std::string_view kSignature = "SZDD\x88\xF0\x27\x33";
constexpr Slot kMethod{8, 1};
constexpr Slot kExpandedLength{10, 4};
constexpr std::size_t kHeaderSize = 14;

constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kRingStart = 4080;
constexpr std::size_t kShortestRepeat = 3;

}  // namespace

bool IsPacked(std::string_view bytes) { return bytes.starts_with(kSignature); }

std::string Expand(std::string_view packed) {
  // The size is tested first because Get would throw std::out_of_range on a shorter header.
  if (packed.size() < kHeaderSize || Get(packed, kMethod) != 'A' ||
      Get(packed, kExpandedLength) > kLargestFile) {
    throw EInOutError("The packed file has a damaged header");
  }
  const std::size_t length = Get(packed, kExpandedLength);

  std::size_t position = kHeaderSize;
  const auto take = [&]() -> std::size_t {
    if (position == packed.size()) throw EInOutError("The packed file is cut short");
    return static_cast<unsigned char>(packed[position++]);
  };

  std::string expanded;
  std::array<char, kRingSize> ring{};
  ring.fill(' ');
  const auto emit = [&](char byte) {
    // The place follows from the output so far: byte 0 goes to 4080, byte 15 to 4095 and byte 16
    // to 0.
    ring[(kRingStart + expanded.size()) % kRingSize] = byte;
    expanded += byte;
  };

  while (expanded.size() < length) {
    const std::size_t control = take();
    for (int item = 0; item < 8 && expanded.size() < length; ++item) {
      // Bits are used from the lowest up: a control byte of 0x05 makes items 0 and 2 literals and
      // the rest repeats.
      if ((control >> item & 1) != 0) {
        emit(static_cast<char>(take()));
        continue;
      }
      const std::size_t low = take();
      const std::size_t high = take();
      // Low 0xF0 and high 0xF3 give place 0xFF0, which is 4080, and a count of 3 + 3 = 6.
      const std::size_t from = low | (high & 0xF0) << 4;
      const std::size_t count = (high & 0x0F) + kShortestRepeat;
      // Going byte by byte lets a repeat read what it has just written, so a single "a" can grow
      // into a run.
      for (std::size_t i = 0; i < count; ++i) emit(ring[(from + i) % kRingSize]);
    }
  }
  // The last repeat may overshoot by up to 17 bytes.
  expanded.resize(length);
  return expanded;
}

}  // namespace files
