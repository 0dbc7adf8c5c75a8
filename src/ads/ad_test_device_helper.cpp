/*
 * Computes an MD5 digest in plain C++ and uses it to turn the device's id into a test device id.
 * GetDeviceId reads the id through a replaceable function, hashes it with Md5Hex, logs an
 * upper-case copy and returns the lower-case digest. Md5Hex pads a copy of the input to whole
 * 64-byte blocks, folds each block into four running words, and prints those words as hexadecimal.
 * The only state kept between calls is its constant tables.
 */
#include "ads/ad_test_device_helper.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/log.h"

namespace vantrel {
namespace {

// The count must lie between 1 and 31, because a count of 0 would shift right by the full 32 bits,
// which is undefined. The table below uses 4 to 23.
uint32_t RotateLeft(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    static const std::array<int, 64> shifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                               5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                               4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                               6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // Built once, on the first call, from the sine of 1 to 64 radians scaled by 2 to the 32nd. The
    // first entry is 0.84147 times 4294967296, rounded down to 0xd76aa478.
    static const std::array<uint32_t, 64> constants = [] {
        std::array<uint32_t, 64> k{};
        for (int i = 0; i < 64; ++i)
            k[static_cast<size_t>(i)] =
                static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return k;
    }();

    std::vector<uint8_t> message(bytes.begin(), bytes.end());
    const uint64_t bitLength = static_cast<uint64_t>(bytes.size()) * 8;
    // Padding fills up to 56 bytes past a block boundary, leaving eight for the bit length. A
    // 3-byte input becomes one block of 64 bytes; a 56-byte input has no room left for the length
    // and grows to 128.
    message.push_back(0x80);
    while (message.size() % 64 != 56) message.push_back(0);
    for (int i = 0; i < 8; ++i) message.push_back(static_cast<uint8_t>(bitLength >> (8 * i)));

    uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (size_t chunk = 0; chunk < message.size(); chunk += 64) {
        uint32_t w[16];
        for (size_t i = 0; i < 16; ++i) {
            const uint8_t* p = &message[chunk + 4 * i];
            w[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // These sums are meant to wrap at 32 bits, which unsigned arithmetic guarantees.
            f += a + constants[static_cast<size_t>(i)] + w[g];
            // The order matters: each word takes its neighbour's old value, and b changes last,
            // after c has copied it.
            a = d;
            d = c;
            c = b;
            b += RotateLeft(f, shifts[static_cast<size_t>(i)]);
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }

    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint32_t word : h)
        for (int i = 0; i < 4; ++i) {
            // Takes the low byte of each word first, so 0x67452301 would print as 01234567.
            const uint8_t byte = static_cast<uint8_t>(word >> (8 * i));
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    return out;
}

std::string AdTestDeviceHelper::GetDeviceId() const {
    const std::string androidId = m_AndroidId ? m_AndroidId() : std::string();
    const std::string id = Md5Hex(androidId);
    std::string upper = id;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    vt::Log::Info("Ad network test device id: " + upper);
    return id;
}

}  // namespace vantrel
