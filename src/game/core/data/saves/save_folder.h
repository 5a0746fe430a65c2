#pragma once

#include <future>
#include <map>
#include <span>
#include <string>

#include "game/core/data/saves/saved_records.h"

namespace wt {

/// Moves the records to and from their files; when one file fails, the others are still dealt with.
/// Every call first waits for the worker, so that file operations never overlap.
class SaveFolder {
public:
    SaveFolder(std::string path, SavedRecords& records) : path_(std::move(path)), records_(records) {}

    /// A missing file gives a fresh record; so does an unreadable one, of which a copy is kept.
    void Load();
    /// The other record is skipped while it is unmarked and equal to its file.
    void Save(std::span<const SaveFile> files = kSaveFiles);
    /// Writes only the records that differ from their files.
    void SaveChanges();
    /// As `Save`, with the records as they are now, but compressing and writing on a worker.
    void StartWorkerSave();
    bool IsWorkerBusy() const;
    void WaitForWorker();
    /// Deletes the file and puts a fresh record in its place.
    void Clear(SaveFile file);

private:
    using Texts = std::map<SaveFile, std::string>;

    std::string PathOf(SaveFile file) const;
    Texts Snapshot(std::span<const SaveFile> files, bool onlyChanges);
    /// Returns the texts that reached the disk. Runs on any thread.
    Texts Write(Texts texts) const;
    void NoteWritten(Texts written);

    const std::string path_;
    SavedRecords& records_;
    Texts stored_;               // What loading each file would give.
    std::future<Texts> worker_;  // Last, so that destruction waits for it first.
};

}  // namespace wt
