/*
 * Turns parsed rig declarations into finished rigs and checks them against the models that use
 * them. BuildRigs indexes the declarations of all files by name, then hands each to a fresh
 * RigAssembler, which follows the `from` chain to collect clips, blends and moves, and makes
 * clips, states and transitions in that order. The order matters, because states look up their
 * clips by index. The assembler keeps pointers to the parsed lines, so these must stay in place
 * until the rigs are built. CheckRig then works on the results.
 */
#include "content/models/rig_builder.h"

#include <algorithm>

#include "content/files.h"
#include "content/models/language/track_words.h"

namespace wt::content::models {
namespace {

using When = Transition::When;
using Lines = std::vector<const Line*>;

// Bounds both the chain of `from` rigs and the nesting of `with` clips. Neither walk remembers
// where it has been, so this limit is what ends a cycle: depth 8 still passes and 9 fails.
constexpr int kDeepestExtension = 8;
constexpr float kLongestAttackSeconds = 2.4f;
constexpr float kLongestBlowToDoneSeconds = 1.5f;

/// A clip or a blend state as written: the line that declares it, then the lines of later rigs that add to it.
struct Entry {
    std::string name;
    // The first is the `clip` or `blend` line itself, which other methods read as lines[0]; `more`
    // lines follow in the order they were met.
    Lines lines;
};

// Assembles one rig and is then spent, since Build moves the result out. A base is gathered anew
// for each rig that extends it, so one rig's additions don't reach another.
class RigAssembler {
public:
    explicit RigAssembler(const std::map<std::string, const Line*>& declarations) : declarations_(declarations) {}

    Rig Build(const Line& declaration) {
        Gather(declaration, 0);
        for (const Entry& entry : entries_) {
            if (entry.lines[0]->Keyword() == "clip") rig_.clips.push_back(BuildClip(entry));
        }
        for (const Entry& entry : entries_) rig_.states.push_back(BuildState(entry));
        if (rig_.states.empty()) declaration.Fail("a rig needs a clip");
        // Moves go in ahead of the transitions that clips and blends declare themselves.
        // TriggeredClip takes the first match for a trigger, so this order decides which one it
        // sees.
        for (const Line* line : moves_) AddMove(*line);
        for (const Entry& entry : entries_) AddTransitions(entry.name, *entry.lines[0]);
        return std::move(rig_);
    }

private:
    void Gather(const Line& rig, int depth) {
        if (depth > kDeepestExtension) rig.Fail("the rig extends itself");
        // The base comes before this rig's own lines, so that they can replace or add to what it
        // declared.
        if (rig.Has("from")) {
            const auto base = declarations_.find(rig.Text("from"));
            if (base == declarations_.end()) rig.Fail("there is no rig \"{}\"", rig.Text("from"));
            Gather(*base->second, depth + 1);
        }
        for (const Line& line : rig.Children()) {
            if (line.Keyword() == "go") {
                moves_.push_back(&line);
            } else if (line.Keyword() == "more") {
                for (const Value& name : line.Args()) Find(name).lines.push_back(&line);
            } else if (line.Keyword() == "clip" || line.Keyword() == "blend") {
                const Entry entry{line.Arg(0).Text(), {&line}};
                // A repeated name replaces the whole entry, with any `more` lines it had
                // collected, but keeps its place. The place matters for the first entry, which is
                // the default source of `while` transitions.
                const auto earlier = std::ranges::find(entries_, entry.name, &Entry::name);
                (earlier == entries_.end() ? entries_.emplace_back() : *earlier) = entry;
            } else {
                line.Fail("expected clip, more, blend or go, not \"{}\"", line.Keyword());
            }
        }
    }

    Entry& Find(const Value& name) {
        const auto match = std::ranges::find(entries_, name.Text(), &Entry::name);
        if (match == entries_.end()) name.Where().Fail("there is no clip \"{}\"", name.Text());
        return *match;
    }

    Clip BuildClip(const Entry& entry) {
        const Line& line = *entry.lines[0];
        Clip clip{entry.name, line.Arg(1).Float(), line.Flag("loop")};
        if (clip.seconds <= 0) line.Fail("a clip lasts longer than 0 seconds");
        AddMotion(entry, 1, clip, 0);
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::seconds);
        return clip;
    }

    // Adds the tracks and events of an entry block by block, and recurses into the clips that a
    // block names in `with`. Throughout, `clip` is the outermost one, so times and repeats follow
    // its length and not that of a clip in between.
    void AddMotion(const Entry& entry, int repeats, Clip& clip, int depth) {
        for (const Line* block : entry.lines) {
            if (depth > kDeepestExtension) block->Fail("the clip includes itself");
            for (const Line& line : block->Children()) {
                if (line.Keyword() != "event") {
                    AddTracks(line, repeats, clip);
                } else {
                    // The position is a percentage of the outermost clip: 25 in a clip of 2
                    // seconds gives 0.5 seconds. The event is added once, whatever `repeats` says.
                    clip.events.push_back(
                        {clip.seconds * line.Arg(1).Int(0, 100) / 100, line.Arg(0).Text(), line.Int("value", 0)});
                }
            }
            if (!block->Has("with")) continue;
            for (const Value& name : block->Field("with").List()) {
                const Entry& other = Find(name);
                // A shorter clip repeats a whole number of times to fill the outer one: 0.5
                // seconds within 2 gives 4. A much longer one would round to 0, so it is held at
                // 1.
                AddMotion(other, std::max(1, RoundToInt(clip.seconds / other.lines[0]->Arg(1).Float())), clip,
                          depth + 1);
            }
        }
    }

    int ClipIndex(const Value& name) const {
        const auto match = std::ranges::find(rig_.clips, name.Text(), &Clip::name);
        if (match == rig_.clips.end()) name.Where().Fail("there is no clip \"{}\"", name.Text());
        return static_cast<int>(match - rig_.clips.begin());
    }

    AnimatorState BuildState(const Entry& entry) const {
        const Line& line = *entry.lines[0];
        if (line.Keyword() == "clip") return {entry.name, {{0, ClipIndex(line.Arg(0))}}};
        AnimatorState state{entry.name, {}, line.Text("by")};
        for (const Value& point : line.Args(1)) {
            const std::vector<Value> halves = point.List(':');
            if (halves.size() != 2) line.Fail("write: blend NAME by=PARAMETER value:clip ...");
            state.points.push_back({halves[0].Float(), ClipIndex(halves[1])});
        }
        // Equal neighbouring values pass. An empty list doesn't, so a finished state has the
        // points[0] that ClipOf reads.
        if (state.points.empty() || !std::ranges::is_sorted(state.points, {}, &BlendPoint::value)) {
            line.Fail("a blend lists its clips by rising value");
        }
        return state;
    }

    void Add(const Line& line, std::string from, std::string to, When when, std::string parameter = {}) {
        rig_.transitions.push_back(
            {std::move(from), std::move(to), when, std::move(parameter), line.Float("fade", Transition().fadeSeconds)});
    }

    void AddMove(const Line& line) {
        // A `*` becomes an empty source name, the same form that a state's own `trigger` gets in
        // AddTransitions.
        const std::string from = line.Arg(0).Text() == "*" ? "" : Find(line.Arg(0)).name;
        const When when = line.Has("trigger") ? When::Trigger : line.Has("unless") ? When::False : When::True;
        const char* field = when == When::Trigger ? "trigger" : when == When::False ? "unless" : "if";
        Add(line, from, Find(line.Arg(1)).name, when, line.Text(field));
    }

    void AddTransitions(const std::string& state, const Line& line) {
        if (line.Has("then")) Add(line, state, Find(line.Field("then")).name, When::Finished);
        if (line.Has("trigger")) Add(line, {}, state, When::Trigger, line.Text("trigger"));
        if (!line.Has("while")) return;
        // With sources A and B, a `while` state gets three transitions: from A and from B when the
        // parameter is true, and back to A when it is false. It returns to the first source even
        // if it was entered from the other. Without `from`, the source is the rig's first entry.
        const std::vector<Value> sources = Value(line.Text("from", entries_.front().name), line.Where()).List();
        for (const Value& source : sources) Add(line, Find(source).name, state, When::True, line.Text("while"));
        Add(line, state, sources.at(0).Text(), When::False, line.Text("while"));
    }

    const std::map<std::string, const Line*>& declarations_;
    std::vector<Entry> entries_;
    Lines moves_;
    Rig rig_;
};

/// Checks one rig against what a battle waits for.
struct MonsterCheck {
    const ModelSource& model;
    const Rig& rig;

    void Require(bool met, std::string_view need) const {
        if (!met) model.where.Fail("a monster's rig needs {}, which \"{}\" lacks", need, model.rig);
    }

    const Clip& ClipOf(std::string_view name) const {
        const AnimatorState* state = rig.FindState(name);
        Require(state, fmt::format("the state \"{}\"", name));
        return rig.clips[state->points[0].clip];
    }

    const Clip& ReturningClip(std::string_view name) const {
        const Clip& clip = ClipOf(name);
        const bool returns = std::ranges::any_of(rig.transitions, [&](const Transition& transition) {
            return transition.from == name && transition.when == When::Finished && transition.to == "Battle Idle";
        });
        Require(returns && !clip.loop && clip.seconds < kLongestAttackSeconds,
                fmt::format("a short \"{}\" that returns to \"Battle Idle\"", name));
        return clip;
    }

    const Clip& TriggeredClip(std::string_view trigger) const {
        // Matches by parameter name alone, whatever the kind of transition, and takes the first.
        const auto match = std::ranges::find(rig.transitions, trigger, &Transition::parameter);
        Require(match != rig.transitions.end(), fmt::format("the trigger {}", trigger));
        return ReturningClip(match->to);
    }

    float TimeOf(const Clip& clip, std::string_view event) const {
        Require(std::ranges::count(clip.events, event, &ClipEvent::name) == 1,
                fmt::format("one {} in \"{}\"", event, clip.name));
        return std::ranges::find(clip.events, event, &ClipEvent::name)->seconds;
    }

    void Run() const {
        for (const char* state : {"movement", "Battle Idle", "Battle Die"}) ClipOf(state);
        for (const char* state : {"Battle Hit", "Evolute"}) ReturningClip(state);
        const Clip& normal = TriggeredClip("Normal_Atk");
        // In a clip of 2 seconds, events at 40 and 70 percent lie at 0.8 and 1.4, and their gap of
        // 0.6 passes. A gap of 0 or of 1.5 fails.
        const float gap = TimeOf(normal, "DoneNormalAttackEvent") - TimeOf(normal, "NormalAttackEvent");
        Require(gap > 0 && gap < kLongestBlowToDoneSeconds, "DoneNormalAttackEvent soon after NormalAttackEvent");
        TimeOf(TriggeredClip("Special_Atk"), "SpecialAttack");
        TimeOf(ReturningClip("Battle Special Atk 2"), "SpecialAttack");
    }
};

}  // namespace

RigSet BuildRigs(const std::vector<Line>& files) {
    // Filled before any rig is built, so that a rig may extend one declared later or in another
    // file. The pointers lead into `files`.
    std::map<std::string, const Line*> declarations;
    for (const Line& file : files) {
        for (const Line* rig : file.Children("rig")) {
            if (!declarations.emplace(rig->Arg(0).Text(), rig).second) rig->Fail("there is already a rig of that name");
        }
    }
    RigSet rigs;
    for (const auto& [name, declaration] : declarations) rigs[name] = RigAssembler(declarations).Build(*declaration);
    // Comes last because building is what reads the lines.
    for (const Line& file : files) file.RefuseUnread();
    return rigs;
}

RigSet LoadRigs(const std::string& contentDir) {
    std::vector<Line> files;
    for (const std::string& path : ListFiles(contentDir + "/models", ".rig")) files.push_back(ReadSource(path));
    return BuildRigs(files);
}

void CheckRig(const ModelSource& model, const RigSet& rigs) {
    const bool isMonster = model.name.starts_with("monsters/");
    // A monster without a rig goes on to the lookup instead of being let off here.
    if (model.rig.empty() && !isMonster) return;
    const auto rig = rigs.find(model.rig);
    if (rig == rigs.end()) model.where.Fail("there is no rig \"{}\"", model.rig);
    if (isMonster) MonsterCheck{model, rig->second}.Run();
}

}  // namespace wt::content::models
