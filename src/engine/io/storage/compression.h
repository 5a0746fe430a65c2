#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/io/storage/io_error.h"

// Bytes travel in std::string. Everything here is safe to call from any thread.

namespace wt::Zlib {

inline constexpr std::size_t kDefaultLimitBytes = 16 << 20;

/// One zlib stream (RFC 1950) at the best compression level.
std::string Compress(std::string_view bytes);
/// Throws IoError when the stream is damaged, cut short, or inflates to more than `limitBytes`.
std::string Decompress(std::string_view stream, std::size_t limitBytes = kDefaultLimitBytes);

/// The same stream as base64 text, for the preference store.
std::string CompressToBase64(std::string_view bytes);
std::string DecompressFromBase64(std::string_view text, std::size_t limitBytes = kDefaultLimitBytes);

}  // namespace wt::Zlib

namespace wt::Base64 {

/// The standard alphabet (RFC 4648), padded.
std::string Encode(std::string_view bytes);
/// Throws IoError for anything but padded base64.
std::string Decode(std::string_view text);

}  // namespace wt::Base64
