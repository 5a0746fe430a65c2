/*
 * Collects the pictures of one folder and keeps the registry of sections that paint them. Add and
 * Save let wanted pictures through, write them at full size and keep a thumbnail; Finish then lays
 * the thumbnails out on contact sheets, so it must come last.
 */
#include "gallery/gallery.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/diagnostics/log.h"

namespace wt::gallery {
namespace {

constexpr std::size_t kPicturesPerSheet = 48;
constexpr float kLargestThumbnailSide = 1600;
constexpr float kLargestThumbnailPixels = 320 * 320;

Bitmap Thumbnail(const Bitmap& bitmap) {
    const float longSide = std::max({bitmap.width, bitmap.height, 1});
    const float shortSide = std::max(std::min(bitmap.width, bitmap.height), 1);
    // A long strip counts as a few pictures, so that its frames stay readable.
    const float counted = std::min(longSide, 2 * shortSide) * shortSide;
    // The tightest limit wins, and nothing is enlarged. A 540x960 screen shrinks by 0.444 to
    // 240x427; a 2160x480 strip counts as 960x480 and becomes 1018x226.
    const float scale =
        std::min({1.0f, kLargestThumbnailSide / longSide, std::sqrt(kLargestThumbnailPixels / counted)});
    return bitmap.Resized(glm::round(Vec2(bitmap.Size()) * scale));
}

}  // namespace

Folder::Folder(std::string outDir, std::string name, std::string filter, IVec2 window)
    : outDir_(std::move(outDir)), name_(std::move(name)), filter_(std::move(filter)), window_(window) {}

bool Folder::Wants(const std::string& picture) const {
    // An empty filter is found in any name, so it lets everything through.
    return (name_ + "/" + picture).find(filter_) != std::string::npos;
}

bool Folder::MayWant(const std::string& prefix) const {
    const std::string start = name_ + "/" + prefix;
    // Covers a filter found within the folder and prefix, one that spells out the folder, and one
    // that starts at the picture's name.
    return Wants(prefix) || filter_.starts_with(start) || filter_.starts_with(prefix);
}

void Folder::Save(const std::string& picture, const Bitmap& bitmap, const std::string& label) {
    if (!Wants(picture)) return;
    bitmap.SavePng(fmt::format("{}/{}/{}.png", outDir_, name_, picture));
    entries_.push_back({label.empty() ? picture : label, Thumbnail(bitmap)});
}

void Folder::Add(const std::string& picture, const std::function<Bitmap()>& paint, const std::string& label) {
    // Checked here as well as in Save, so that an unwanted picture is never painted.
    if (Wants(picture)) Log::Guarded(name_ + "/" + picture, [&] { Save(picture, paint(), label); });
}

int Folder::Finish() const {
    for (std::size_t first = 0; first < entries_.size(); first += kPicturesPerSheet) {
        // The first sheet has no number: 100 pictures give name.png, name-2.png and name-3.png,
        // the last with 4.
        const std::string number = first == 0 ? "" : fmt::format("-{}", first / kPicturesPerSheet + 1);
        ContactSheet(std::span(entries_).subspan(first, std::min(kPicturesPerSheet, entries_.size() - first)))
            .SavePng(fmt::format("{}/{}{}.png", outDir_, name_, number));
    }
    return static_cast<int>(entries_.size());
}

Section::Section(std::string folderName, std::function<void(Folder&)> painter, RunsIn runtime)
    : paint(std::move(painter)), runsIn(runtime) {
    // The registry keeps this address, so a section must stay where it was built for as long as
    // All() is used.
    All()[std::move(folderName)].push_back(this);
}

std::map<std::string, std::vector<const Section*>>& Section::All() {
    // Local to the function, so it exists as soon as the first section registers, whichever source
    // file that is in.
    static std::map<std::string, std::vector<const Section*>> sections;
    return sections;
}

}  // namespace wt::gallery
