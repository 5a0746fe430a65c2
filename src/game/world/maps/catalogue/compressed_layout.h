#pragma once

#include <fmt/core.h>

#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/content.h"

namespace wt {

/// Reads a content file of zlib JSON. Throws an error that names the file when it is missing or damaged.
template <class Record>
Record ReadCompressedLayout(const std::string& path) {
    try {
        return FromJson<Record>(Zlib::Decompress(Content::Read(path)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot read the layout {}: {}", path, error.what()));
    }
}

}  // namespace wt
