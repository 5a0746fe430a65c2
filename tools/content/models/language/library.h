#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/models/language/scope.h"

namespace wt::content::models {

using NamedValues = std::vector<std::pair<std::string, Value>>;

/// One line of a model or a part: a shape, a decal, a group or the use of a part.
struct Node {
    Location where;
    std::string verb;
    std::string label;
    std::string joint;
    int chainLength = 1;  ///< Joints that a tube is shared among.
    /// The line's own arguments, then those of each `edit` of it.
    std::vector<std::vector<Value>> argumentSets;
    NamedValues fields;
    std::set<std::string, std::less<>> flags;
    std::vector<Node> children;

    const Value* Find(std::string_view key) const;
};

struct Part {
    bool isDecal = false;
    NamedValues parameters;  ///< In order, with their defaults.
    std::vector<Node> body;
};

struct ModelSource {
    Location where;
    std::string name;
    std::string rig;
    int triangleBudget = 0;  ///< 0 leaves it to the model's folder.
    Definitions definitions;
    Node root;
};

/// A source file with everything that it uses.
struct Library {
    std::map<std::string, Part, std::less<>> parts;
    std::vector<ModelSource> models;  ///< The file's own, in order. Those with no folder in their name are only bases.
};

/// Gives the parsed library file that `use NAME` asks for.
using LibraryReader = std::function<Line(const Value& name)>;

/// Every file uses the library "base" without saying so.
Library ReadLibrary(const Line& file, const LibraryReader& readLibrary);

/// The fields that place and repeat any line.
bool IsPlacementField(std::string_view key);

}  // namespace wt::content::models
