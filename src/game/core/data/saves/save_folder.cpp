/*
 * Moves the records between memory and their compressed files, and remembers in stored_ the text
 * that loading each file would give, so that a save can tell what has changed. A save runs one
 * way: Snapshot copies the texts, StepsOf compresses them, Commit writes the journal, Put places
 * the files and NoteWritten records what arrived. Write and what it calls may run on the worker;
 * the records and stored_ are used only on the calling side. A file that fails keeps its old entry
 * in stored_, so SaveChanges tries it again while its record still differs.
 */
#include "game/core/data/saves/save_folder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/io/storage/compression.h"
#include "game/core/data/saves/simple_data_save.h"

namespace wt {
namespace {

using SimpleDataSave::Attempt;

Files::Change DeletionOf(SaveFile file) {
    return {std::string(FileNameOf(file)), std::nullopt};
}

// The preference file does not lie under the save path, so the journal has to be told where its
// name leads.
std::map<std::string, std::string> OutsideFiles(std::string_view prefsName, const std::string& prefsPath) {
    if (prefsPath.empty()) return {};
    return {{std::string(prefsName), prefsPath}};
}

}  // namespace

void SaveFolder::Texts::Add(Texts&& other) {
    records.merge(other.records);
    if (other.prefs) prefs = std::move(other.prefs);
}

SaveFolder::SaveFolder(const std::string& path, SavedRecords& records, const std::string& prefsPath)
    : path_(path),
      prefsPath_(prefsPath),
      records_(records),
      journal_(path, std::string(kJournalName), OutsideFiles(kPrefsName, prefsPath)) {}

bool SaveFolder::Load() {
    WaitForWorker();
    bool prefsReplaced = false;
    // Recovery has to come before the files are read, or the loop below would load a mix of two
    // saves. If it fails, loading still goes on.
    Attempt([&] {
        const std::optional<std::vector<Files::Change>> put = journal_.Recover();
        prefsReplaced =
            put && !prefsPath_.empty() && std::ranges::find(*put, kPrefsName, &Files::Change::name) != put->end();
    });
    for (const SaveFile file : kSaveFiles) {
        // The reset stays in force when the file is missing or its text cannot be read, as Replace
        // changes nothing when it throws.
        records_.Reset(file);
        SimpleDataSave::LoadText(PathOf(file), [&](std::string_view json) { records_.Replace(file, json); });
        // Taken from the record and not from the file, so that a difference in formatting alone
        // does not count as a change.
        stored_[file] = records_.TextOf(file);
    }
    return prefsReplaced;
}

void SaveFolder::Save(std::span<const SaveFile> files) {
    NoteWritten(Write(Snapshot(files, false)));
}

void SaveFolder::SaveChanges() {
    NoteWritten(Write(Snapshot(kSaveFiles, true)));
}

void SaveFolder::StartWorkerSave() {
    // The texts are copied before the worker starts, so the game may change the records while it
    // writes.
    Texts texts = Snapshot(kSaveFiles, false);
    worker_ = std::async(std::launch::async, &SaveFolder::Write, this, std::move(texts));
}

bool SaveFolder::IsWorkerBusy() const {
    return worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SaveFolder::WaitForWorker() {
    if (worker_.valid()) NoteWritten(worker_.get());
    while (PutNextFile()) {
    }
}

void SaveFolder::StartStepwiseSave() {
    const Texts texts = Snapshot(kSaveFiles, false);
    std::vector<Step> steps;
    if (!Attempt([&] { steps = StepsOf(texts); }) || steps.empty() || !Commit(steps)) return;
    // Reversed, so that taking steps off the back puts them in place in their first order.
    stepwise_.assign(std::make_move_iterator(steps.rbegin()), std::make_move_iterator(steps.rend()));
    stepwiseWhole_ = true;
}

bool SaveFolder::PutNextFile() {
    if (stepwise_.empty()) return false;
    Step step = std::move(stepwise_.back());
    stepwise_.pop_back();
    if (Put(step)) {
        NoteWritten(std::move(step.written));
    } else {
        stepwiseWhole_ = false;
    }
    if (stepwise_.empty() && stepwiseWhole_) Attempt([&] { journal_.Close(); });
    return !stepwise_.empty();
}

void SaveFolder::Clear(SaveFile file) {
    WaitForWorker();
    records_.Reset(file);
    // Loading a deleted file gives a fresh record, so the fresh record's text is what stored_ must
    // hold. An open journal is replaced first, since the next Load would otherwise finish the
    // older save over this deletion.
    const Step step{DeletionOf(file), {{{file, records_.TextOf(file)}}, {}}};
    NoteWritten(Apply({&step, 1}, journal_.IsOpen()));
}

void SaveFolder::DeleteFiles() {
    WaitForWorker();
    SavedRecords fresh;
    std::vector<Step> steps;
    steps.reserve(kSaveFiles.size());
    for (const SaveFile file : kSaveFiles) steps.push_back({DeletionOf(file), {{{file, fresh.TextOf(file)}}, {}}});
    NoteWritten(Apply(steps, true));
}

std::string SaveFolder::PathOf(SaveFile file) const {
    return fmt::format("{}/{}", path_, FileNameOf(file));
}

SaveFolder::Texts SaveFolder::Snapshot(std::span<const SaveFile> files, bool onlyChanges) {
    WaitForWorker();
    Texts texts;
    for (const SaveFile file : files) {
        // Reading the mark of the other record also clears it. Unmarked, that record is written
        // only when its text differs, even in a full save.
        const bool forced = file == SaveFile::Other ? std::exchange(records_.other->IsChanged, false) : !onlyChanges;
        std::string text = records_.TextOf(file);
        if (forced || text != stored_[file]) texts.records[file] = std::move(text);
    }
    if (!prefsPath_.empty()) texts.prefs = Prefs::PendingText();
    return texts;
}

SaveFolder::Texts SaveFolder::Write(const Texts& texts) const {
    std::vector<Step> steps;
    if (texts.IsEmpty() || !Attempt([&] { steps = StepsOf(texts); })) return {};
    return Apply(steps, steps.size() > 1 || journal_.IsOpen());
}

std::vector<SaveFolder::Step> SaveFolder::StepsOf(const Texts& texts) {
    std::vector<Step> steps;
    // The map is sorted by SaveFile, so the user's file comes first and the preferences go last.
    // Compression can throw, which is why the callers wrap this in Attempt.
    for (const auto& [file, text] : texts.records) {
        steps.push_back({{std::string(FileNameOf(file)), Zlib::Compress(text)}, {{{file, text}}, {}}});
    }
    if (texts.prefs) steps.push_back({{std::string(kPrefsName), texts.prefs->text}, {{}, texts.prefs}});
    return steps;
}

bool SaveFolder::Commit(std::span<const Step> steps) const {
    std::vector<Files::Change> changes;
    for (const Step& step : steps) changes.push_back(step.change);
    return Attempt([&] { journal_.Commit(changes); });
}

SaveFolder::Texts SaveFolder::Apply(std::span<const Step> steps, bool journaled) const {
    if (journaled && !Commit(steps)) return {};

    Texts written;
    bool whole = true;
    for (const Step& step : steps) {
        if (Put(step)) {
            written.Add(Texts(step.written));
        } else {
            whole = false;
        }
    }
    // Closed only when each step is in place; otherwise the journal stays for the next Load to
    // finish.
    if (journaled && whole) Attempt([&] { journal_.Close(); });
    return written;
}

bool SaveFolder::Put(const Step& step) const {
    return Attempt([&] { journal_.Put(step.change); });
}

void SaveFolder::NoteWritten(Texts written) {
    for (auto& entry : written.records) stored_[entry.first] = std::move(entry.second);
    if (written.prefs) Prefs::NoteWritten(written.prefs->changes);
}

}  // namespace wt
