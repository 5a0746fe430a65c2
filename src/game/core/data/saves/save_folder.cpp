#include "game/core/data/saves/save_folder.h"

#include <fmt/core.h>

#include "game/core/data/saves/simple_data_save.h"

namespace wt {

void SaveFolder::Load() {
    WaitForWorker();
    for (const SaveFile file : kSaveFiles) {
        records_.Reset(file);
        SimpleDataSave::LoadText(PathOf(file), [&](std::string_view json) { records_.Replace(file, json); });
        stored_[file] = records_.TextOf(file);
    }
}

void SaveFolder::Save(std::span<const SaveFile> files) {
    NoteWritten(Write(Snapshot(files, false)));
}

void SaveFolder::SaveChanges() {
    NoteWritten(Write(Snapshot(kSaveFiles, true)));
}

void SaveFolder::StartWorkerSave() {
    Texts texts = Snapshot(kSaveFiles, false);
    worker_ = std::async(std::launch::async, &SaveFolder::Write, this, std::move(texts));
}

bool SaveFolder::IsWorkerBusy() const {
    return worker_.valid() && worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SaveFolder::WaitForWorker() {
    if (worker_.valid()) NoteWritten(worker_.get());
}

void SaveFolder::Clear(SaveFile file) {
    WaitForWorker();
    records_.Reset(file);
    if (SimpleDataSave::DeleteData(PathOf(file))) stored_[file] = records_.TextOf(file);
}

std::string SaveFolder::PathOf(SaveFile file) const {
    return fmt::format("{}/{}", path_, FileNameOf(file));
}

SaveFolder::Texts SaveFolder::Snapshot(std::span<const SaveFile> files, bool onlyChanges) {
    WaitForWorker();
    Texts texts;
    for (const SaveFile file : files) {
        const bool forced = file == SaveFile::Other ? std::exchange(records_.other->IsChanged, false) : !onlyChanges;
        std::string text = records_.TextOf(file);
        if (forced || text != stored_[file]) texts[file] = std::move(text);
    }
    return texts;
}

SaveFolder::Texts SaveFolder::Write(Texts texts) const {
    Texts written;
    for (auto& entry : texts) {
        if (SimpleDataSave::SaveText(entry.second, PathOf(entry.first))) written[entry.first] = std::move(entry.second);
    }
    return written;
}

void SaveFolder::NoteWritten(Texts written) {
    for (auto& entry : written) stored_[entry.first] = std::move(entry.second);
}

}  // namespace wt
