#pragma once

#include <string>
#include <vector>

/// The sub-commands of `contentc KIND SOURCE_DIR OUTPUT_DIR [ARGUMENT...]`. Each throws at the first fault.
namespace wt::content {

struct Job {
    std::string sourceDir;  ///< The project's content folder.
    std::string outputDir;  ///< The content folder beside the game's binary.
    std::vector<std::string> arguments;
};

/// Compiles the model files named by the arguments; with none, compiles the rigs and checks all files together.
void CompileModels(const Job& job);

/// Draws models into the picture `outputDir`. Arguments: model files, parts of names to keep, and `clip=NAME|all`.
void PreviewModels(const Job& job);

void CompileTables(const Job& job);

void CompileMaps(const Job& job);

/// Compiles the roads between the cities.
void CompileTracks(const Job& job);

/// Compiles the tracks of the monster race.
void CompileRaces(const Job& job);

/// Deals the ball-sort levels, and proves each solvable.
void CompileBallSort(const Job& job);

/// Takes a sound font and a score as arguments. A score in music/ becomes the loop music/NAME.ogg; any other, the
/// effect sounds/NAME.wav.
void CompileMusic(const Job& job);

/// Synthesises every effect to sounds/NAME.wav.
void CompileSounds(const Job& job);

}  // namespace wt::content
