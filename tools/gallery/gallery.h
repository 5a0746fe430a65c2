#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/pictures/bitmap.h"
#include "gallery/contact_sheet.h"

namespace wt::gallery {

/// One folder of pictures, with its contact sheets.
class Folder {
public:
    /// `window` is the size of the game's window for the pictures of screens.
    Folder(std::string outDir, std::string name, std::string filter, IVec2 window = {540, 960});

    /// Whether the filter lets "folder/picture" through. Ask before doing slow work.
    bool Wants(const std::string& picture) const;
    /// Whether the filter may let through some picture whose name starts with `prefix`, as "screens/towers-fight"
    /// lets through one of the pictures that start with "towers-".
    bool MayWant(const std::string& prefix) const;
    /// Writes folder/picture.png, if it is wanted. The label on the contact sheet defaults to the picture's name.
    void Save(const std::string& picture, const Bitmap& bitmap, const std::string& label = {});
    /// Calls `paint` only if the picture is wanted. An exception in it is logged, and the rest go on.
    void Add(const std::string& picture, const std::function<Bitmap()>& paint, const std::string& label = {});

    /// Writes the contact sheets beside the folder, and returns the number of pictures.
    int Finish() const;

    IVec2 Window() const { return window_; }

private:
    std::string outDir_;
    std::string name_;
    std::string filter_;
    IVec2 window_;
    std::vector<SheetEntry> entries_;
};

/// Who provides the runtime that a section works in.
enum class RunsIn { FreshRuntime, ItsOwnRuntime };

/// Registers a section from its own file: `const Section kIcons("icons", PaintIcons);`.
/// Several may fill one folder.
struct Section {
    Section(std::string folderName, std::function<void(Folder&)> painter, RunsIn runtime = RunsIn::FreshRuntime);

    /// By folder.
    static std::map<std::string, std::vector<const Section*>>& All();

    std::function<void(Folder&)> paint;
    RunsIn runsIn;
};

}  // namespace wt::gallery
