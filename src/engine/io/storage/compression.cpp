/*
 * Packs bytes into zlib streams and unpacks them under a size limit, and converts between bytes
 * and base64 text. The two combined functions chain these steps, compressing before encoding and
 * decoding before inflating. Failures surface as IoError.
 */
#include "engine/io/storage/compression.h"

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace wt::Zlib {

std::string Compress(std::string_view bytes) {
    // The worst-case size, so the output always fits. compress2 then overwrites it with the real
    // length, to which the string is cut.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw IoError("out of memory while compressing");
    }
    stream.resize(size);
    return stream;
}

std::string Decompress(std::string_view stream, std::size_t limitBytes) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) throw IoError("out of memory while inflating");
    // Frees zlib's state on every way out, including the throws in the loop.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflater, inflateEnd);
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[1 << 15];
        inflater.next_out = reinterpret_cast<Bytef*>(chunk);
        inflater.avail_out = sizeof chunk;
        status = inflate(&inflater, Z_NO_FLUSH);
        // A stream that is cut short ends up here too: with no input left, inflate makes no
        // progress and reports Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw IoError("not a whole zlib stream");
        bytes.append(chunk, sizeof chunk - inflater.avail_out);
        // Checked after each chunk, so a small stream that inflates enormously is stopped at most
        // 32768 bytes past the limit.
        if (bytes.size() > limitBytes) throw IoError(fmt::format("inflates to more than {} bytes", limitBytes));
    }
    return bytes;
}

std::string CompressToBase64(std::string_view bytes) {
    return Base64::Encode(Compress(bytes));
}

std::string DecompressFromBase64(std::string_view text, std::size_t limitBytes) {
    return Decompress(Base64::Decode(text), limitBytes);
}

}  // namespace wt::Zlib

namespace wt::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        // Old bits fall off the top of the 32-bit value; only the lowest `count` bits are still
        // pending.
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 0x3F];
    }
    // Fills the last letter with zero bits. "M" is 77: its upper six bits give T, the remaining 01
    // becomes 010000, or Q, and padding makes it "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw IoError("not base64 text");
    // At most two signs are padding; a further '=' is not in the alphabet and throws below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) throw IoError("not base64 text");
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        // Emits a byte once eight bits are pending. "TQ" holds twelve: the first eight give 77,
        // "M", and the four filler bits are dropped.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace wt::Base64
