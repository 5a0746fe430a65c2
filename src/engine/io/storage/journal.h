#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/io/storage/io_error.h"

/// Changes to several files of one folder that must outlive a kill together: all of them, or none.
/// The new contents go into one journal file first; a kill after that leaves a whole journal, which the next
/// start puts in place. A journal that is cut short or damaged was never committed and is dropped.
/// Safe on any thread, as long as two never touch the folder at once.
namespace wt::Files {

/// One file's new bytes, or its deletion when there are none. `name` is a plain file name in the folder.
struct Change {
    std::string name;
    std::optional<std::string> bytes;

    bool operator==(const Change&) const = default;
};

class Journal {
public:
    /// The journal lives in `folder` under `name`. `outside` gives files of other folders that it may change too,
    /// each under a plain name of its own; a journal read back can reach no other file outside the folder.
    Journal(std::string folder, std::string name, std::map<std::string, std::string> outside = {})
        : folder_(std::move(folder)), name_(std::move(name)), outside_(std::move(outside)) {}

    /// Writes the journal whole. Throws IoError, and then the files are as they were.
    void Commit(std::span<const Change> changes) const;
    /// Puts one change in place. Throws IoError.
    void Put(const Change& change) const;
    /// The changes are all in place: deletes the journal. Throws IoError.
    void Close() const;
    /// A journal is left, from a kill or a failure after `Commit`.
    bool IsOpen() const;

    /// The changes of a whole journal; nothing when there is none, or when it is torn (it is then deleted).
    std::optional<std::vector<Change>> Read() const;
    /// Puts a whole journal's changes in place and closes it; drops a torn one. Throws IoError, keeping the journal.
    /// The changes that it put in place, when there was a whole journal.
    std::optional<std::vector<Change>> Recover() const;

private:
    std::string PathOf(const std::string& name) const;

    const std::string folder_;
    const std::string name_;
    const std::map<std::string, std::string> outside_;
};

/// The text of a journal, and back. Parsing gives nothing for anything but a whole journal.
std::string EncodeJournal(std::span<const Change> changes);
std::optional<std::vector<Change>> DecodeJournal(std::string_view bytes);

}  // namespace wt::Files
