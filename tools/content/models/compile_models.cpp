/*
 * Compiles model sources into output files in two kinds of run. A job with arguments builds the
 * models of the files it names, and a job without them does the work that needs the whole source
 * folder. Both pass over models that are not shipped.
 */
#include <map>

#include "content/commands.h"
#include "content/files.h"
#include "content/models/model_builder.h"
#include "content/models/rig_builder.h"
#include "engine/anim/codec.h"
#include "engine/io/storage/files.h"

namespace wt::content {
namespace {

using namespace models;

void CompileFile(const Job& job, const std::string& path) {
    const Library library = LoadModelFile(job.sourceDir, path);
    for (const ModelSource& source : std::views::filter(library.models, IsShipped)) {
        WriteIfChanged(job.outputDir + "/" + ModelFileName(source.name), EncodeModel(BuildModel(source, library)));
    }
}

/// What needs every file at once: the rigs, unique names, and clearing away models that are gone.
void LinkModels(const Job& job) {
    const RigSet rigs = LoadRigs(job.sourceDir);
    for (const auto& [name, rig] : rigs) WriteIfChanged(job.outputDir + "/" + RigFileName(name), EncodeRig(rig));

    std::map<std::string, Location> outputs;
    for (const std::string& path : ListFiles(job.sourceDir + "/models", ".model")) {
        const Library library = LoadModelFile(job.sourceDir, path);
        for (const ModelSource& source : std::views::filter(library.models, IsShipped)) {
            CheckRig(source, rigs);
            // The key is the stem of the output file, so two different names that lead to the same
            // file clash as well.
            const auto [first, isNew] = outputs.emplace(FileStem(ModelFileName(source.name)), source.where);
            if (!isNew) source.where.Fail("{} is also at {}:{}", source.name, first->second.file, first->second.line);
        }
    }
    // Comes last, because `outputs` must hold every shipped model before a file can be judged
    // stale, and a failure above ends the run before anything is removed.
    for (const std::string& path : ListFiles(job.outputDir + "/models", ".mesh")) {
        if (!outputs.contains(FileStem(path))) Files::Remove(path);
    }
}

}  // namespace

void CompileModels(const Job& job) {
    for (const std::string& path : job.arguments) CompileFile(job, path);
    if (job.arguments.empty()) LinkModels(job);
}

}  // namespace wt::content
