/*
 * Turns the parsed lines of a source file into parts and models, whose values stay unevaluated
 * words. The library "base" is read first, then the file from top to bottom, so a model takes just
 * the lets and bases that stand before it. Files named by `use` go through the same reader and
 * share parts and lets, but their models are kept apart as bases. Inside a model, let, edit and
 * drop act at once on the tree built so far, while other lines are appended to it.
 */
#include "content/models/language/library.h"

#include <algorithm>

namespace wt::content::models {
namespace {

constexpr std::string_view kFlags[] = {"mirror", "flat", "glow", "shine", "up", "sym", "curve", "sharp", "blunt"};
constexpr std::string_view kPlacementFields[] = {"at",  "rot",   "size",  "on",     "out", "face", "front", "back",
                                                 "top", "side",  "along", "lift",   "n",   "ring", "ringx", "ringz",
                                                 "if",  "pivot", "trim",  "detail", "seg", "aim"};
constexpr int kLongestChain = 9;

// `@arm*3` gives the joint `arm` and a chain of 3. Without a `*` the chain length stays at 1.
void ReadJoint(Node& node, const Value& word) {
    const std::vector<Value> pieces = word.List('*');
    node.joint = pieces[0].Text().substr(1);
    if (pieces.size() > 1) node.chainLength = pieces[1].Int(1, kLongestChain);
}

Node ReadNode(const Line& line) {
    // The first argument set exists even for a line without arguments, because ReadNode, Edit and
    // AddLine index it unchecked.
    Node node{.where = line.Where(), .verb = line.Keyword(), .argumentSets = {{}}, .fields = line.Fields()};
    std::size_t first = 0;
    // In `hand: ball 2` the keyword is `hand:`, so the label becomes `hand`, the verb is taken
    // from argument 0 and the real arguments start at 1.
    if (node.verb.ends_with(':')) {
        node.label = node.verb.substr(0, node.verb.size() - 1);
        node.verb = line.Arg(first++).Text();
    }
    for (const Value& word : line.Args(first)) {
        if (word.Text().starts_with('@')) {
            ReadJoint(node, word);
        } else if (std::ranges::count(kFlags, word.Text())) {
            node.flags.insert(word.Text());
        } else {
            node.argumentSets[0].push_back(word);
        }
    }
    // A line without a label can then be edited or dropped by the name of its joint.
    if (node.label.empty()) node.label = node.joint;
    for (const Line& child : line.Children()) node.children.push_back(ReadNode(child));
    return node;
}

/// The list that holds the first line with that label, or null.
std::vector<Node>* FindSiblings(Node& parent, std::string_view label) {
    // The whole level is checked before going deeper, so a label among the direct children wins
    // over the same label inside an earlier child.
    if (std::ranges::count(parent.children, label, &Node::label)) return &parent.children;
    for (Node& child : parent.children) {
        if (std::vector<Node>* siblings = FindSiblings(child, label)) return siblings;
    }
    return nullptr;
}

// Gives the list and not the node, so that `drop` can erase from it. As it fails when the label is
// missing, a search of the result by that label finds a line.
std::vector<Node>& SiblingsOf(Node& root, const Value& label) {
    std::vector<Node>* siblings = FindSiblings(root, label.Text());
    if (!siblings) label.Where().Fail("no line is labelled \"{}\"", label.Text());
    return *siblings;
}

void SetField(Node& node, const std::string& key, const Value& value) {
    // Node::Find returns the first match, so an old value left in place would hide the new one.
    std::erase_if(node.fields, [&](const auto& field) { return field.first == key; });
    node.fields.emplace_back(key, value);
}

void Edit(Node& root, Node change) {
    std::vector<Value>& arguments = change.argumentSets[0];
    if (arguments.empty()) change.where.Fail("edit needs a label");
    // Changes the first line with that label, whereas `drop` removes all of them from the list.
    Node& node = *std::ranges::find(SiblingsOf(root, arguments[0]), arguments[0].Text(), &Node::label);
    // Argument 0 is the label. The rest becomes a further set, which Call::ReadArguments lays over
    // the earlier ones when the line is worked out.
    if (arguments.size() > 1) node.argumentSets.emplace_back(arguments.begin() + 1, arguments.end());
    for (const auto& [key, value] : change.fields) SetField(node, key, value);
    // Flags are added to those of the line, so an edit cannot take one away.
    node.flags.merge(change.flags);
    std::ranges::move(change.children, std::back_inserter(node.children));
}

void Define(Definitions& definitions, const NamedValues& fields) {
    for (const auto& [name, value] : fields) definitions.insert_or_assign(name, value);
}

// Carries what all the files of one load share. Load moves the library out at the end, so a loader
// serves for one call.
class LibraryLoader {
public:
    explicit LibraryLoader(const LibraryReader& readLibrary) : readLibrary_(readLibrary) {}

    Library Load(const Line& file) {
        // Being first, the base library can be overridden by the lets and parts of the file.
        Use(Value("base", file.Where()));
        ReadFile(file, library_.models);
        return std::move(library_);
    }

private:
    void Use(const Value& name) {
        // The name is marked before its file is read, so two files that use each other do not
        // recurse forever, and a file that is reached twice is read once.
        if (used_.insert(name.Text()).second) ReadFile(readLibrary_(name), borrowed_);
    }

    void ReadFile(const Line& file, std::vector<ModelSource>& models) {
        // The set belongs to this one file: a part may replace one that came from another file,
        // but not one from its own.
        std::set<std::string> ownParts;
        for (const Line& line : file.Children()) {
            const std::string& keyword = line.Keyword();
            if (keyword == "use") {
                for (const Value& name : line.Args()) Use(name);
            } else if (keyword == "let") {
                Define(definitions_, line.Fields());
            } else if (keyword == "part" || keyword == "decal") {
                if (!ownParts.insert(line.Arg(0).Text()).second) line.Fail("this file already has a part of that name");
                library_.parts[line.Arg(0).Text()] = ReadPart(line);
            } else if (keyword == "model") {
                models.push_back(ReadModel(line));
            } else {
                line.Fail("expected use, let, part, decal or model, not \"{}\"", keyword);
            }
        }
        file.RefuseUnread();
    }

    static Part ReadPart(const Line& line) {
        Part part{line.Keyword() == "decal", line.Fields()};
        for (const auto& [name, value] : part.parameters) {
            if (IsPlacementField(name)) line.Fail("\"{}\" places a line, so it cannot name a parameter", name);
        }
        for (const Line& child : line.Children()) part.body.push_back(ReadNode(child));
        return part;
    }

    // The file's own models are searched first, so they hide borrowed ones of the same name. The
    // reference points into a vector that still grows, so ReadModel copies from it before anything
    // is added.
    const ModelSource& FindBase(const Value& name) const {
        for (const auto* models : {&library_.models, &borrowed_}) {
            const auto match = std::ranges::find(*models, name.Text(), &ModelSource::name);
            if (match != models->end()) return *match;
        }
        name.Where().Fail("no model \"{}\" comes before this one", name.Text());
    }

    ModelSource ReadModel(const Line& line) const {
        ModelSource model = line.Has("from") ? FindBase(line.Field("from")) : ModelSource{.root = {.verb = "group"}};
        model.where = model.root.where = line.Where();
        model.name = line.Arg(0).Text();
        // `insert` keeps the entries that are there, so what a base defines wins over the lets of
        // this file. With w as 2 in the base and 3 in a let, the model gets 2, unless its own line
        // gives w, which replaces either.
        model.definitions.insert(definitions_.begin(), definitions_.end());
        if (line.Flag("flat")) model.root.flags.insert("flat");
        for (const auto& [key, value] : line.Fields()) {
            if (key == "rig") {
                model.rig = value.Text();
            } else if (key == "tris") {
                model.triangleBudget = value.Int(1, 10000);
            } else if (key == "size" || key == "at" || key == "rot") {
                // These place the root group, and replace what was copied from the base.
                SetField(model.root, key, value);
            } else if (key != "from") {
                model.definitions.insert_or_assign(key, value);
            }
        }
        for (const Line& child : line.Children()) AddLine(model, ReadNode(child));
        return model;
    }

    static void AddLine(ModelSource& model, Node node) {
        if (node.verb == "let") {
            Define(model.definitions, node.fields);
        } else if (node.verb == "edit") {
            Edit(model.root, std::move(node));
        } else if (node.verb == "drop") {
            for (const Value& label : node.argumentSets[0]) {
                // Each label is looked up afresh, in the tree that the earlier drops left. The
                // children of a dropped line go with it.
                std::erase_if(SiblingsOf(model.root, label),
                              [&](const Node& line) { return line.label == label.Text(); });
            }
        } else {
            model.root.children.push_back(std::move(node));
        }
    }

    const LibraryReader& readLibrary_;
    Library library_;
    std::vector<ModelSource> borrowed_;
    Definitions definitions_;
    std::set<std::string> used_;
};

}  // namespace

const Value* Node::Find(std::string_view key) const {
    const auto match = std::ranges::find_if(fields, [&](const auto& field) { return field.first == key; });
    return match == fields.end() ? nullptr : &match->second;
}

Library ReadLibrary(const Line& file, const LibraryReader& readLibrary) {
    return LibraryLoader(readLibrary).Load(file);
}

bool IsPlacementField(std::string_view key) {
    return std::ranges::count(kPlacementFields, key) > 0;
}

}  // namespace wt::content::models
