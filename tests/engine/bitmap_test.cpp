/*
 * Checks that Bitmap::Decode refuses pictures whose size is vast or bad, and reads back what
 * SavePng wrote. The refused PNGs are put together in memory: ClaimedPng joins the pieces that
 * Chunk frames with a length and a checksum, so a picture can claim any size at the cost of a few
 * bytes.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/render/bitmap.hpp"

namespace dm {
namespace {
using namespace std::string_literals;

uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // The mask is all ones where the lowest bit is set and zero where it is not, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(data.size()) + body + BigEndian(Crc(body));
}

/// A sound header of eight-bit RGBA, and too little data for its rows.
std::string ClaimedPng(uint32_t width, uint32_t height) {
    const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", "\x78\x9c\x63\x00\x00") + Chunk("IEND", "");
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Bitmap, RefusesAVastPictureByItsHeaderBeforeMakingRoomForIt) {
    const long before = PeakKilobytes();
    EXPECT_FALSE(Bitmap::Decode(ClaimedPng(12000, 12000)));
    // At four bytes a pixel the claimed picture would take 576,000,000 bytes, far above the 64 MiB
    // allowed here.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);

    // Twenty bytes hold the signature, the chunk's length and type, and the width, so the cut one
    // ends before its height.
    for (const std::string& bad : {ClaimedPng(0, 4), ClaimedPng(4097, 4), ClaimedPng(0xffffffff, 4),
             ClaimedPng(4, 4).substr(0, 20), "\xff\xd8\xff\xc0\x00\x11\x08\x2e\xe0\x2e\xe0\xff\xd9"s})
        EXPECT_FALSE(Bitmap::Decode(bad));
}

TEST(Bitmap, DecodesWhatItSaves) {
    Bitmap bitmap(3, 2);
    bitmap.At(2, 1) = {255, 0, 0, 255};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("dunmarrow-bitmap-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(bitmap.SavePng(file));
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    // Removed before the checks below, so a failed decode leaves no file behind.
    std::filesystem::remove(file);

    const std::optional<Bitmap> read = Bitmap::Decode(bytes.str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->At(2, 1), bitmap.At(2, 1));
}

}  // namespace
}  // namespace dm
