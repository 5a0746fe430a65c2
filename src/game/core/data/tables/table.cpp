/*
 * Finds a table by name, preferring the packed file to the plain JSON one, and passes its rows to
 * the caller's reader. Packed rows sit under "Items", while a plain file is passed on whole.
 */
#include "game/core/data/tables/table.h"

#include <fmt/core.h>

#include <atomic>

#include "engine/io/storage/compression.h"
#include "engine/io/storage/content.h"

namespace wt {
namespace {

std::atomic<int> tablesRead = 0;

}  // namespace

int TablesRead() {
    return tablesRead;
}

void ReadTable(std::string_view name, const std::function<void(const Json& rows)>& read) {
    ++tablesRead;
    const std::string packed = fmt::format("tables/{}.zpl", name);
    try {
        if (Content::Exists(packed)) {
            read(Json::Parse(Zlib::Decompress(Content::Read(packed))).At("Items"));
        } else {
            read(Json::Parse(Content::Read(fmt::format("tables/{}.json", name))));
        }
    } catch (const JsonError& error) {
        // The reader runs inside the try, so a JsonError it throws gains the table's name too.
        throw IoError(fmt::format("the table \"{}\" is broken: {}", name, error.what()));
    }
}

}  // namespace wt
