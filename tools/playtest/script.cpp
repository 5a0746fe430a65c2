// The script language: one command a line.

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <map>

#include "playtest/driver.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/new_game.h"

namespace wt::playtest {
namespace {

/// The words of a line. A text in double quotes is one word, and keeps its quotes.
class Words {
public:
    // Keeps a view, not a copy, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line) {}

    // Also skips the blanks before the next word, which the other methods rely on. When only
    // blanks are left, find_first_not_of gives npos, and min cuts that to the length. A # counts
    // as the end only where a word would start, so a#b is one word.
    bool Empty() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
        return rest_.empty() || rest_[0] == '#';
    }

    std::string Next() {
        if (Empty()) throw Failure("an argument is missing");
        // The search for the blank that ends the word starts at the closing quote. In "Let's go!"
        // that quote is at index 10, so the blank at index 6 does not split the text. Unquoted
        // words are searched from 0.
        const std::size_t closingQuote = rest_[0] == '"' ? rest_.find('"', 1) : 0;
        std::string word(rest_.substr(0, rest_.find_first_of(" \t\r", closingQuote)));
        rest_.remove_prefix(word.size());
        return word;
    }

    /// The rest of the line, without quotes around it.
    std::string Text() {
        // Unquoted text takes all that is left, blanks and # included, and leaves nothing over for
        // Run to complain of. With nothing left, Next below throws.
        if (!Empty() && rest_[0] != '"') return std::string(std::exchange(rest_, {}));
        const std::string quoted = Next();
        return quoted.substr(1, quoted.size() - 2);
    }

    double Number() {
        const std::string word = Next();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // `end` points into a string that ends in a null, so anything else there is a leftover: 3x
        // is refused. from_chars also reads inf and nan, which isfinite keeps out.
        if (error != std::errc() || *end || !std::isfinite(number)) throw Failure(word + " is not a number");
        return number;
    }

    float Float() { return static_cast<float>(Number()); }
    // The time to wait may be left off at the end of a command, and is then the Driver's own.
    float Patience() { return Empty() ? Driver::kPatienceSeconds : Float(); }
    // The braces matter: they read x before y, while arguments in parentheses could be evaluated
    // in either order.
    Vec2 Point() { return Vec2{Float(), Float()}; }
    // Looks at the first character only and takes no word. Empty must come first, as there may be
    // no character to look at.
    bool NextIsNumber() { return !Empty() && (std::isdigit(rest_[0]) || rest_[0] == '-'); }

private:
    std::string_view rest_;
};

// What a command gets: the game, the words after its name, and a place for its answer, which stays
// empty if it has none.
struct Call {
    Driver& game;
    Words& words;
    std::string output{};
};

void Tap(Call& call) {
    // A point such as 120 -40 taps that spot; any other word is the name of a target.
    if (call.words.NextIsNumber()) return call.game.Tap(call.words.Point());
    call.game.Tap(call.words.Next());
}

void Until(Call& call) {
    // Taken in a statement of its own, as the arguments of one call may be evaluated in any order
    // and the target stands before the time.
    const std::string target = call.words.Next();
    call.game.Until(target, call.words.Patience());
}

void Gone(Call& call) {
    const std::string target = call.words.Next();
    call.game.Gone(target, call.words.Patience());
}

void Stick(Call& call) {
    // Both numbers of the direction come before the time, so they are read first.
    const Vec2 direction = call.words.Point();
    call.game.Stick(direction, call.words.Float());
}

void Focus(Call& call) {
    const std::string word = call.words.Next();
    // Any other word is refused instead of being taken for off.
    if (word != "on" && word != "off") throw Failure("focus is on or off");
    call.game.Focus(word == "on");
}

void Device(Call& call) {
    const std::string key = call.words.Next();
    // The value is the rest of the line, so it may have blanks in it.
    call.game.Device(key, call.words.Text());
}

// Each entry takes just the words it needs and leaves the rest for Run to check. The lambdas
// capture nothing, or they would not convert to function pointers. The kill command ends the
// process on the spot, without destructors or exit handlers, so no answer comes back from it.
const std::map<std::string, void (*)(Call&)> kCommands = {
    {"wait", [](Call& c) { c.game.Wait(c.words.Float()); }},
    {"until", Until},
    {"gone", Gone},
    {"boot", [](Call& c) { c.game.Boot(); }},
    {"newgame", [](Call& c) { NewGame(c.game, c.words.Empty() ? "fire" : c.words.Next()); }},
    {"tap", Tap},
    {"await-tap", [](Call& c) { c.game.TapWhenReady(c.words.Next()); }},
    {"press", [](Call& c) { c.game.Press(c.words.Point()); }},
    {"move", [](Call& c) { c.game.Move(c.words.Point()); }},
    {"release", [](Call& c) { c.game.Release(); }},
    {"type", [](Call& c) { c.game.Type(c.words.Text()); }},
    {"stick", Stick},
    {"goto",
     [](Call& c) {
         // A walk the game stops (a challenge, a talk) is play, not a failure, but the script is told.
         if (!c.game.GoTo(c.words.Point())) c.output = "goto stopped: the game took the controls";
     }},
    {"fight", [](Call& c) { Fight(c.game); }},
    {"focus", Focus},
    {"skip", [](Call& c) { c.game.Skip(c.words.Number()); }},
    {"device", Device},
    {"monkey", [](Call& c) { c.game.Monkey(c.words.Float()); }},
    {"ui", [](Call& c) { c.output = c.game.DescribeUi(); }},
    {"state", [](Call& c) { c.output = c.game.DescribeState(); }},
    {"memory", [](Call& c) { c.output = c.game.DescribeMemory(); }},
    {"shot", [](Call& c) { c.game.Shot(c.words.Text()); }},
    {"restart", [](Call& c) { c.game.Restart(); }},
    {"kill", [](Call&) { std::_Exit(EXIT_SUCCESS); }},
};

}  // namespace

// Runs one line and returns the command's answer. Blank lines and comments do nothing and answer
// with an empty string; an unknown name or a bad argument throws Failure.
std::string Driver::Run(std::string_view line) {
    Words words(line);
    if (words.Empty()) return {};
    const std::string name = words.Next();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("there is no command " + name);
    Call call{*this, words};
    command->second(call);
    // How many words a command takes is known only once it has run, so when this throws, the
    // command has already had its effect.
    if (!words.Empty()) throw Failure("too many arguments");
    return call.output;
}

}  // namespace wt::playtest
