/*
 * Builds the chosen models and photographs them onto one PNG sheet. PreviewModels sorts its
 * arguments with Request, then loads, checks and builds the wanted models before it starts the
 * Runtime under which the pictures are taken. A model gives one row of three views or, when clips
 * are named, one row for each matching clip of its rig. Sheet then lays the rows out in columns.
 */
#include <algorithm>
#include <cmath>

#include "content/commands.h"
#include "content/models/model_builder.h"
#include "content/models/rig_builder.h"
#include "engine/anim/model/clip_pictures.h"
#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/render/studio/studio.h"

namespace wt::content {
namespace {

using namespace models;
using Row = std::vector<Bitmap>;

constexpr int kSheetWidth = 1800;
constexpr int kClipFrames = 9;
constexpr Color kBackground = Color::Hex(0xCFE6EE);

// Arguments are told apart by form alone: `clip=` names a clip, an ending of `.model` a file, and
// anything else is part of a model's name.
struct Request {
    std::vector<std::string> files;
    std::vector<std::string> filters;
    std::vector<std::string> clips;

    explicit Request(const std::vector<std::string>& arguments) {
        for (const std::string& argument : arguments) {
            if (argument.starts_with("clip=")) {
                clips.push_back(argument.substr(argument.find('=') + 1));
            } else {
                (argument.ends_with(".model") ? files : filters).push_back(argument);
            }
        }
    }

    bool Wants(const std::string& model) const {
        // No filter takes every model; with several, one match is enough.
        return filters.empty() ||
               std::ranges::any_of(filters, [&](const auto& part) { return model.find(part) != std::string::npos; });
    }
};

/// Bodies are seen from three quarters, the front and behind; scenery also from above, as in play.
Row ThreeViews(const Model& model, int size) {
    const bool isScenery = model.name.starts_with("props/") || model.name.starts_with("tiles/");
    const std::array<Vec2, 3> angles = {Vec2(30, isScenery ? 22 : 10), Vec2(0, isScenery ? 47 : 4), Vec2(120, 22)};
    Row row;
    for (const Vec2& angle : angles) {
        row.push_back(
            Studio::Photograph(model.mesh, {.size = IVec2(size), .yaw = angle.x, .pitch = angle.y, .margin = 0.04f}));
    }
    return row;
}

void AddClipRows(const Model& model, const Rig& rig, const Request& request, std::vector<Row>& rows) {
    Model unrigged = model;
    // The rig is handed over directly below, so the copy carries no rig name of its own.
    unrigged.rigName.clear();
    ModelInstance& instance = Models::AddTo(Object::Create("Subject"), std::make_shared<const Model>(unrigged));
    instance.animator->SetRig(std::make_shared<const Rig>(rig));
    for (const Clip& clip : rig.clips) {
        // A clip name that the rig lacks is passed over in silence; if nothing matches at all,
        // PreviewModels fails.
        if (!std::ranges::count(request.clips, clip.name) && !std::ranges::count(request.clips, "all")) continue;
        fmt::print("    {}\n", clip.name);
        rows.push_back(PhotographClip(instance, clip.name, kClipFrames, kSheetWidth / kClipFrames));
    }
}

Bitmap Sheet(const std::vector<Row>& rows) {
    // Needs at least one row with a picture, and takes the first row's size for all. A run shows
    // either views or clips, not both, so the rows are alike.
    const IVec2 cell = rows[0][0].Size() * IVec2(rows[0].size(), 1);
    const int columns = std::min<int>(kSheetWidth / cell.x, rows.size());
    // Rounds up, so seven rows in three columns make three lines.
    Bitmap sheet(cell.x * columns, cell.y * ((std::ssize(rows) + columns - 1) / columns), kBackground);
    for (int index = 0; const Row& row : rows) {
        IVec2 corner = cell * IVec2(index % columns, index / columns);
        for (const Bitmap& picture : row) {
            sheet.Draw(picture, corner);
            corner.x += picture.width;
        }
        ++index;
    }
    return sheet;
}

}  // namespace

void PreviewModels(const Job& job) {
    const Request request(job.arguments);
    const RigSet rigs = LoadRigs(job.sourceDir);
    std::vector<Model> subjects;
    for (const std::string& file : request.files) {
        const Library library = LoadModelFile(job.sourceDir, file);
        for (const ModelSource& source : library.models) {
            if (!IsShipped(source) || !request.Wants(source.name)) continue;
            CheckRig(source, rigs);
            subjects.push_back(BuildModel(source, library));
        }
    }

    const Runtime runtime;
    // Three views of 400 take 1200 of the sheet's 1800, which leaves room for one column; 300
    // gives two columns and 200 three.
    const int size = subjects.size() <= 3 ? 400 : subjects.size() <= 12 ? 300 : 200;
    std::vector<Row> rows;
    for (const Model& model : subjects) {
        // Bounds are in units of 100 centimetres, and the report is in centimetres like the model
        // files.
        const Vec3 extent = model.bounds.Size() * 100.0f;
        fmt::print("{}: {} triangles, {:.0f} wide, {:.0f} deep, y {:.0f} to {:.0f}\n", model.name,
                   model.mesh->TriangleCount(), extent.x, extent.z, model.bounds.min.y * 100, model.bounds.max.y * 100);
        if (request.clips.empty()) {
            rows.push_back(ThreeViews(model, size));
        } else if (!model.rigName.empty()) {
            // A model without a rig gets no row when clips are asked for.
            AddClipRows(model, rigs.at(model.rigName), request, rows);
        }
    }
    // Also guards Sheet, which reads the first picture of the first row.
    if (rows.empty())
        throw std::runtime_error("nothing to show: name a .model file, and models or clips that are in it");
    Sheet(rows).SavePng(job.outputDir);
}

}  // namespace wt::content
