/*
 * Checks JSON at two levels: the strict parser and writer for plain values, and the mapping of
 * records to and from text. A record names its members once, in Fields, and that one list serves
 * both directions. The last test covers StableList, the container that records use for entries
 * whose addresses must not change.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/io/json/record_json.h"
#include "engine/io/json/stable_list.h"
#include "engine/math/math.h"

namespace wt {
namespace {

enum class Mood { Calm, Wild };

struct Entry {
    int id = 7;

    // Takes the visitor as a template parameter, so the same function can write the members or
    // read them.
    void Fields(auto& field) { field("id", id); }
};

// Most defaults differ from zero or empty, which shows whether a missing key kept the default or
// was cleared.
struct Sample {
    std::int16_t small = 1;
    float ratio = 0.1f;
    std::string name;
    Mood mood = Mood::Wild;
    Vec3 place{0, 60, 0.5f};
    std::vector<bool> flags = {true, false};
    std::array<int, 2> pair = {3, 4};
    StableList<Entry> entries;

    void Fields(auto& field) {
        field("small", small);
        field("ratio", ratio);
        field("name", name);
        field("mood", mood);
        field("place", place);
        field("flags", flags);
        field("pair", pair);
        field("entries", entries);
    }
};

TEST(RecordJson, WritesCompactlyInFieldOrderAndReadsItBack) {
    Sample sample{.name = "Zoë \"Z\"\n"};
    sample.entries.push_back({});
    const std::string text = ToJson(sample);
    // The order is that of Fields. Enums are written as numbers, and floats in their short form,
    // 0.1 and not the longer double value, with ".0" kept on whole ones.
    EXPECT_EQ(text, R"({"small":1,"ratio":0.1,"name":"Zoë \"Z\"\n","mood":1,"place":{"x":0.0,"y":60.0,"z":0.5},)"
                    R"("flags":[true,false],"pair":[3,4],"entries":[{"id":7}]})");
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
    // Indented output must parse back to the same value, so only the spacing may differ.
    EXPECT_EQ(Json::Parse(Json::Parse(text).Dump(true)).Dump(), text);
    EXPECT_EQ(ToJsonArray<Entry>({}), R"({"Items":[]})");
}

TEST(RecordJson, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
    // A short array fills the front of a fixed one and leaves the rest, so [9] gives 9, 4. For a
    // vector the given list replaces the default, even when empty.
    const auto sample = FromJson<Sample>(R"({"extra":[1],"ratio":2,"flags":[],"pair":[9],"entries":[{}]})");
    EXPECT_EQ(sample.ratio, 2);
    EXPECT_EQ(sample.mood, Mood::Wild);
    EXPECT_TRUE(sample.flags.empty());
    EXPECT_THAT(sample.pair, testing::ElementsAre(9, 4));
    EXPECT_EQ(sample.entries[0].id, 7);

    EXPECT_EQ(FromJson<Sample>(R"({"small":null})", {.ignoreNulls = true}).small, 1);
    // Unknown keys are refused inside nested entries as well, not just at the top.
    EXPECT_THROW(FromJson<Sample>(R"({"entries":[{"di":1}]})", {.rejectUnknownKeys = true}), JsonError);
}

TEST(RecordJson, RefusesWrongKindsAndBrokenText) {
    // Besides malformed text this covers values that don't fit: 40000 exceeds the 16-bit limit of
    // 32767, and 1e60 the range of a float.
    for (const std::string text :
         {"", "[]", "{} x", R"({"small":1)", R"({"small":"1"})", R"({"small":1.5})", R"({"small":40000})",
          R"({"small":null})", R"({"ratio":1e60})", R"({"place":3})", R"({"flags":[1]})", R"({"entries":{}})"}) {
        EXPECT_THROW(FromJson<Sample>(text), JsonError) << text;
    }
    // Such depth must end in an ordinary error and not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
    // The message leads through the enclosing fields to the one at fault.
    EXPECT_THAT([] { FromJson<Sample>(R"({"entries":[{"id":true}]})"); },
                testing::ThrowsMessage<JsonError>("entries: id: expected a whole number"));
}

TEST(Json, ReadsStrictJsonWithCheckedTextAndExactNumbers) {
    struct Case {
        std::string text;
        Json value;
    };
    // The accepted extras are a leading byte order mark, which is skipped, and a zero byte, which
    // ends the text. Repeated keys are both kept. Integers stay exact down to the lowest 64-bit
    // value; one past the highest becomes a double, and 1e-400 sinks to zero.
    const Case read[] = {
        {" [ 1 , {\"a\" : [ ] } ]\r\n\t", Json::Array{1, Json::Object{{"a", Json::Array{}}}}},
        {"\xEF\xBB\xBF{}", Json::Object{}},
        {std::string("[1]\0garbage", 11), Json::Array{1}},
        {R"({"a":1,"a":2})", Json::Object{{"a", 1}, {"a", 2}}},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u00e9\ud83d\ude00")", "\u00e9\U0001F600"},
        {"\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", "\u00e9\u20ac\U0001F600"},
        {"[true,false,null]", Json::Array{true, false, Json()}},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 9223372036854775808.0},
        {"0.1", 0.1},
        {"-28.0", -28.0},
        {"0.30000000000000004", 0.30000000000000004},
        {"123456789012345.67", 123456789012345.67},
        {"1.5E-3", 1.5e-3},
        {"1e-400", 0.0},
    };
    for (const auto& [text, value] : read) EXPECT_EQ(Json::Parse(text), value) << text;
    // Negative zero equals zero when compared, so its sign needs a check of its own.
    EXPECT_TRUE(std::signbit(Json::Parse("-0.0").AsDouble()));
    // Nesting is allowed to a depth of 64, and the next level is refused.
    EXPECT_NO_THROW(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_THROW(Json::Parse(std::string(65, '[') + std::string(65, ']')), JsonError);

    // Number grammar, punctuation and cut-off words come first, then bad escapes such as half a
    // surrogate pair. The raw bytes near the end are invalid UTF-8: a cut-off sequence, overlong
    // forms, an encoded surrogate and a code point above U+10FFFF.
    const std::string refused[] = {"",
                                   " ",
                                   "01",
                                   "1.",
                                   ".5",
                                   "+1",
                                   "-",
                                   "1e",
                                   "1e400",
                                   "[1,]",
                                   "[1 2]",
                                   R"({"a" 1})",
                                   "{1:2}",
                                   "tru",
                                   "nul",
                                   "[1]x",
                                   "\"abc",
                                   "\"\x01\"",
                                   R"("\x")",
                                   R"("\u12")",
                                   R"("\ud83d")",
                                   R"("\ude00")",
                                   R"("\ud83d\u0041")",
                                   "\"\xC3\"",
                                   "\"\xC0\x80\"",
                                   "\"\xE0\x80\x80\"",
                                   "\"\xED\xA0\x80\"",
                                   "\"\xF4\x90\x80\x80\"",
                                   "\xEF\xBB{}"};
    for (const std::string& text : refused) EXPECT_THROW(Json::Parse(text), JsonError) << text;
}

TEST(RecordJson, WhateverIsWrittenCanBeReadAgain) {
    // JSON has no way to write NaN, and a lone \xC3 is not valid UTF-8. They come back as 0 and as
    // the replacement character, while the control character survives through escaping.
    const auto sample = FromJson<Sample>(ToJson(Sample{.ratio = NAN, .name = "a\x01\xC3"}));
    EXPECT_EQ(sample.ratio, 0);
    EXPECT_EQ(sample.name, "a\x01\uFFFD");
}

TEST(StableList, EntriesStayPutThroughGrowthSortingAndRemoval) {
    StableList<Entry> list;
    // Nothing has id 0 yet, so this call adds the entry; the same call further down must find it.
    Entry& first = list.FindOrAdd(&Entry::id, 0);
    for (int id = 1; id < 100; ++id) list.push_back({id});
    list.Sort([](const Entry& a, const Entry& b) { return a.id > b.id; });
    // Sorting downwards puts id 0 last among the 100 entries, yet its address is the one taken
    // before the list grew.
    EXPECT_EQ(&list[99], &first);
    EXPECT_EQ(&list.FindOrAdd(&Entry::id, 0), &first);

    list.Remove(&first);
    EXPECT_EQ(list.FindBy(&Entry::id, 0), nullptr);
    // A removed entry leaves the list, but its memory stays readable and isn't handed to the next
    // entry. References still held elsewhere therefore don't turn into another entry.
    EXPECT_NE(&list.push_back({500}), &first);
    EXPECT_EQ(first.id, 0);
}

}  // namespace
}  // namespace wt
