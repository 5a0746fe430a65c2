/*
 * Compiles the table sources into the files under the output's tables folder: it reads them,
 * expands species and towers in place, checks the result and writes it. The checks throw before
 * the first write, so a faulty source leaves the existing outputs as they were.
 */
#include "content/commands.h"
#include "content/files.h"
#include "content/models/model_builder.h"
#include "content/tables/table.h"
#include "engine/io/storage/compression.h"

namespace wt::content {
namespace {

/// NAME.table is a table, and so are all the files of a folder NAME together.
Tables ReadTables(const std::string& folder) {
    std::map<std::string, std::vector<Line>> sources;
    for (const std::string& path : ListFiles(folder, ".table")) {
        const std::string relative = path.substr(folder.size() + 1);
        // The name ends at the first slash or dot, so "items.table" gives "items", and
        // "monsters/fire.table" joins the other files under "monsters".
        sources[relative.substr(0, relative.find_first_of("/."))].push_back(ReadSource(path));
    }
    Tables tables;
    for (const auto& [name, files] : sources) tables[name] = ReadTable(files);
    return tables;
}

void CheckReferences(const Tables& tables, const Job& job) {
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& [name, table] : tables) keys[name] = table.keys;
    for (const std::string& path : ListFiles(job.sourceDir + "/icons", ".svg")) keys[kIcons].insert(FileStem(path));
    for (const std::string& path : ListFiles(job.sourceDir + "/models", ".model")) {
        const models::Library library = models::LoadModelFile(job.sourceDir, path);
        for (const models::ModelSource& model : library.models) keys[kModels].insert(model.name);
    }

    for (const auto& [name, table] : tables) {
        for (const Reference& reference : table.references) {
            // A table name that does not exist gets an empty key set from operator[], so a
            // reference to it fails like one to an unknown key.
            if (keys[reference.table].contains(reference.key)) continue;
            reference.where.Fail("there is no '{}' among the {}", reference.key, reference.table);
        }
    }
}

void WriteTable(const std::string& pathStem, const Table& table) {
    Json rows = Json::Array();
    for (const Row& row : table.rows) rows.Add(row.cells);
    if (!table.packed) return WriteIfChanged(pathStem + ".json", rows.Dump());
    Json wrapper;
    wrapper["Items"] = std::move(rows);
    WriteIfChanged(pathStem + ".zpl", Zlib::Compress(wrapper.Dump()));
}

}  // namespace

void CompileTables(const Job& job) {
    Tables tables = ReadTables(job.sourceDir + "/tables");
    // Expansion must come before both checks: CheckAchievements reads the evol1 and evol2 that it
    // writes, and CheckReferences has to see the model references that it adds.
    ExpandSpecies(tables["monsters"]);
    ExpandTowers(tables);
    CheckAchievements(tables["achievements"], tables["monsters"]);
    CheckReferences(tables, job);
    for (const auto& [name, table] : tables) WriteTable(fmt::format("{}/tables/{}", job.outputDir, name), table);
}

}  // namespace wt::content
