/*
 * Turns a batch of file changes into one checksummed text and plays it back after a kill. Commit
 * writes that text with a single atomic write, and from then on the batch counts; Put for each
 * change and then Close are to follow. Recover takes the same path from the file: Read, Put in
 * order, Close last. Putting a change twice leaves the same files, so a replay that stopped
 * halfway can start again from the first change.
 */
#include "engine/io/storage/journal.h"

#include <fmt/core.h>
#include <zlib.h>

#include <charconv>

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/files.h"

namespace wt::Files {
namespace {

constexpr std::string_view kHeader = "journal 1\n";
constexpr std::string_view kPut = "put ";
constexpr std::string_view kDelete = "delete ";
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kFooterSize = kEnd.size() + 8 + 1;  // "end ", the checksum in hex, a line break
/// Above every save folder that the game writes.
constexpr std::size_t kLimitBytes = 64 << 20;

std::uint32_t Checksum(std::string_view bytes) {
    return crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// Only a plain name of a file in the journal's own folder.
bool IsPlainName(std::string_view name) {
    // PathOf joins the name to the folder, so a slash or a dot name could lead out of it, and a
    // space or line break would spoil the entry's line. The length 5 is spelled out because the
    // literal holds a NUL, where a plain conversion would stop.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\ \n\0", 5)) == std::string_view::npos;
}

/// Reads the bytes up to the next line break, and the break.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

// Takes one entry off the front. On failure `bytes` may already have lost its line, so the caller
// has to give up the whole text.
std::optional<Change> TakeChange(std::string_view& bytes) {
    const std::optional<std::string_view> line = TakeLine(bytes);
    if (!line) return std::nullopt;
    if (line->starts_with(kDelete)) {
        const std::string_view name = line->substr(kDelete.size());
        if (!IsPlainName(name)) return std::nullopt;
        return Change{std::string(name), std::nullopt};
    }
    if (!line->starts_with(kPut)) return std::nullopt;
    const std::string_view rest = line->substr(kPut.size());
    // The last space sets off the size. A name that holds a space itself then fails IsPlainName.
    const std::size_t space = rest.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view name = rest.substr(0, space);
    const std::string_view digits = rest.substr(space + 1);
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // Parsing stops at the first character that is no digit, so "12x" leaves `end` short. The size
    // is checked here because substr would quietly cut an excessive one down to what is left.
    if (error != std::errc() || end != digits.data() + digits.size() || size > bytes.size() || !IsPlainName(name)) {
        return std::nullopt;
    }
    Change change{std::string(name), std::string(bytes.substr(0, size))};
    // Contents are skipped by count and not by line, so they may hold line breaks or even "end ".
    bytes.remove_prefix(size);
    return change;
}

}  // namespace

// A change of "a.txt" to "hi" gives "journal 1\nput a.txt 2\nhi", with the footer right behind the
// contents. Empty contents are written as size 0, which differs from a deletion.
std::string EncodeJournal(std::span<const Change> changes) {
    std::string text(kHeader);
    for (const Change& change : changes) {
        if (!IsPlainName(change.name)) throw IoError(fmt::format("cannot journal the file name '{}'", change.name));
        if (!change.bytes) {
            text += fmt::format("{}{}\n", kDelete, change.name);
        } else {
            text += fmt::format("{}{} {}\n", kPut, change.name, change.bytes->size());
            text += *change.bytes;
        }
    }
    // The checksum covers the header and all entries. Padding to eight digits keeps the footer at
    // the fixed size that DecodeJournal cuts off.
    return text + fmt::format("{}{:08x}\n", kEnd, Checksum(text));
}

std::optional<std::vector<Change>> DecodeJournal(std::string_view bytes) {
    // The size test comes first, or the subtraction below could wrap around. A journal without
    // changes passes and gives an empty list, not nothing.
    if (bytes.size() < kHeader.size() + kFooterSize || !bytes.starts_with(kHeader)) return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - kFooterSize);
    if (bytes.substr(body.size()) != fmt::format("{}{:08x}\n", kEnd, Checksum(body))) return std::nullopt;

    body.remove_prefix(kHeader.size());
    std::vector<Change> changes;
    while (!body.empty()) {
        std::optional<Change> change = TakeChange(body);
        if (!change) return std::nullopt;
        changes.push_back(std::move(*change));
    }
    return changes;
}

void Journal::Commit(std::span<const Change> changes) const {
    WriteAtomic(PathOf(name_), EncodeJournal(changes));
}

void Journal::Put(const Change& change) const {
    if (change.bytes) {
        WriteAtomic(PathOf(change.name), *change.bytes);
    } else {
        Remove(PathOf(change.name));
    }
}

void Journal::Close() const {
    Remove(PathOf(name_));
}

bool Journal::IsOpen() const {
    return Exists(PathOf(name_));
}

std::optional<std::vector<Change>> Journal::Read() const {
    const std::optional<std::string> bytes = Files::Read(PathOf(name_), kLimitBytes);
    if (!bytes) return std::nullopt;
    std::optional<std::vector<Change>> changes = DecodeJournal(*bytes);
    if (!changes) {
        Log::Warning("{} is torn, so the save it held never counted; the files stay as they were", PathOf(name_));
        // Deleting it makes IsOpen false, so the next start does not meet it again.
        Close();
    }
    return changes;
}

std::optional<std::vector<Change>> Journal::Recover() const {
    std::optional<std::vector<Change>> changes = Read();
    if (!changes) return std::nullopt;
    // If a Put throws, Close is not reached and the journal stays for another try. Of two changes
    // to one name, the later wins.
    for (const Change& change : *changes) Put(change);
    Close();
    return changes;
}

// An entry in `outside_` takes precedence over a file of that name in the folder.
std::string Journal::PathOf(const std::string& name) const {
    const auto outside = outside_.find(name);
    return outside != outside_.end() ? outside->second : folder_ + "/" + name;
}

}  // namespace wt::Files
