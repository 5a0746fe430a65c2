#pragma once

#include <future>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/io/storage/journal.h"
#include "engine/io/storage/prefs.h"
#include "game/core/data/saves/saved_records.h"

namespace wt {

/// Moves the records to and from their files; when one file fails, the others are still dealt with.
/// The files of one save reach the disk together: a kill leaves every record as one save or the other left it,
/// so that no game change that spans records (a chest and its box, a claim and its payment) is half kept.
/// The preference store's file can go with them, as the store's own writes would race the records' saves.
/// Every call first waits for the worker, so that file operations never overlap.
class SaveFolder {
public:
    /// With a `prefsPath`, the file of the preference store, every save also carries the store's pending changes.
    SaveFolder(const std::string& path, SavedRecords& records, const std::string& prefsPath = {});

    /// First finishes a save that a kill cut short. A missing file gives a fresh record; so does an unreadable one,
    /// of which a copy is kept. True when finishing that save replaced the preference store's file, which the store
    /// must then read again.
    bool Load();
    /// The other record is skipped while it is unmarked and equal to its file.
    void Save(std::span<const SaveFile> files = kSaveFiles);
    /// Writes only the records that differ from their files.
    void SaveChanges();
    /// As `Save`, with the records as they are now, but compressing and writing on a worker.
    void StartWorkerSave();
    bool IsWorkerBusy() const;
    /// Also puts the rest of a stepwise save in place.
    void WaitForWorker();
    /// As `Save`, committed now, with one file put in place by each `PutNextFile`.
    void StartStepwiseSave();
    /// False once no file of a stepwise save is left.
    bool PutNextFile();
    /// Deletes the file and puts a fresh record in its place.
    void Clear(SaveFile file);
    /// Deletes every file at once, leaving the records as they are.
    void DeleteFiles();

private:
    static constexpr std::string_view kJournalName = "SAVE_JOURNAL";
    static constexpr std::string_view kPrefsName = "prefs.json";

    /// What loading each record's file would give, and the preferences' text, for the files that a save holds.
    struct Texts {
        std::map<SaveFile, std::string> records;
        std::optional<Prefs::Pending> prefs;

        bool IsEmpty() const { return records.empty() && !prefs; }
        void Add(Texts&& other);
    };
    /// A change of a file, with what putting it in place writes.
    struct Step {
        Files::Change change;
        Texts written;
    };

    std::string PathOf(SaveFile file) const;
    Texts Snapshot(std::span<const SaveFile> files, bool onlyChanges);
    /// Returns the texts that reached the disk. Runs on any thread.
    Texts Write(const Texts& texts) const;
    static std::vector<Step> StepsOf(const Texts& texts);
    /// Writes the journal of the steps. Runs on any thread.
    bool Commit(std::span<const Step> steps) const;
    /// Puts the steps in place, through the journal when there are several or one is left open.
    /// Returns the texts that reached the disk. Runs on any thread.
    Texts Apply(std::span<const Step> steps, bool journaled) const;
    /// Puts one step in place; a failure leaves the journal open. Runs on any thread.
    bool Put(const Step& step) const;
    void NoteWritten(Texts written);

    const std::string path_;
    const std::string prefsPath_;
    SavedRecords& records_;
    const Files::Journal journal_;
    std::map<SaveFile, std::string> stored_;  // What loading each file would give.
    std::vector<Step> stepwise_;              // Committed, not yet in place; in reverse.
    bool stepwiseWhole_ = true;               // No step of the stepwise save has failed.
    std::future<Texts> worker_;               // Last, so that destruction waits for it first.
};

}  // namespace wt
