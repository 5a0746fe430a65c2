/*
 * Tests storage from the bytes up: compression and Base64, then the journal that puts a group of
 * file changes in place together, then the preferences kept in one JSON file. The journal tests
 * commit, in one case damage the journal, and recover. The preference tests start a Runtime before
 * Prefs::Open, since its steps drive the delayed writes and its end flushes what is pending.
 * Log::Capture counts the warnings, and a fault injection watches or breaks the steps of a write
 * while it is in scope.
 */
#include <gmock/gmock.h>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/files.h"
#include "engine/io/storage/journal.h"
#include "engine/io/storage/prefs.h"
#include "support/temp_folder.h"

namespace wt {
namespace {

using testing::SizeIs;

TEST(Compression, RoundTripsAndRefusesCutOrOversizedStreams) {
    const std::string text(100'000, 'a');
    const std::string stream = Zlib::Compress(text);
    EXPECT_TRUE(stream.starts_with("\x78\xDA"));
    EXPECT_EQ(Zlib::Decompress(stream, text.size()), text);
    EXPECT_EQ(Zlib::DecompressFromBase64(Zlib::CompressToBase64("")), "");

    // The second argument is a ceiling on the unpacked size: 100,000 bytes pass under a limit of
    // 100,000 and fail under 99,999. The next line cuts one byte off the trailing checksum, so the
    // stream must fail although its data is complete.
    EXPECT_THROW(Zlib::Decompress(stream, text.size() - 1), IoError);
    EXPECT_THROW(Zlib::Decompress(stream.substr(0, stream.size() - 1)), IoError);
    EXPECT_THROW(Zlib::Decompress(""), IoError);
}

TEST(Base64, UsesTheStandardAlphabetWithPadding) {
    // One and two bytes need two and one padding signs. The last pair reaches the symbols in which
    // Base64 alphabets differ: FB FF BF splits into the six-bit groups 62, 63, 62, 63, written + /
    // + /.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding left out, a lone symbol that carries six bits and so no whole byte, data
    // after padding, and a sign outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!=="}) EXPECT_THROW(Base64::Decode(text), IoError) << text;
}

TEST(Journal, ReadsBackOnlyWhatWasWrittenWhole) {
    // The length is given because a string built from the bare literal would end at the null. A
    // change without content stands for a removed file.
    const std::vector<Files::Change> changes = {
        {"a.zpl", std::string("line\nbreaks and \0 nulls", 23)}, {"gone.zpl", std::nullopt}, {"empty.zpl", ""}};
    const std::string whole = Files::EncodeJournal(changes);
    EXPECT_EQ(Files::DecodeJournal(whole), changes);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(Files::DecodeJournal(whole.substr(0, size)), std::nullopt) << "cut to " << size;
    }
    // Flipping the lowest bit of one byte at a time shows that no part of the journal, header
    // included, goes unchecked.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] ^= 0x01;
        EXPECT_EQ(Files::DecodeJournal(damaged), std::nullopt) << "damaged at " << at;
    }
    // Names are refused on encoding, so one that climbs out of the folder, points into a subfolder
    // or holds a space does not get into a journal.
    for (const char* name : {"", "..", "../prefs.json", "sub/file", "two words"}) {
        EXPECT_THROW(Files::EncodeJournal({{{name, ""}}}), IoError) << name;
    }
}

TEST(Journal, RecoveryPutsAWholeJournalInPlaceAndDropsATornOne) {
    TempFolder folder;
    const Files::Journal journal(folder.Path(), "JOURNAL");
    Files::WriteAtomic(folder / "kept", "old");
    Files::WriteAtomic(folder / "gone", "old");
    // Commit writes the journal alone; the files named in it change when Recover runs. The three
    // changes cover replacing, removing and creating.
    journal.Commit(std::vector<Files::Change>{{"kept", "new"}, {"gone", std::nullopt}, {"made", "new"}});
    EXPECT_TRUE(journal.IsOpen());
    EXPECT_TRUE(journal.Recover());
    EXPECT_FALSE(journal.IsOpen());
    EXPECT_EQ(Files::Read(folder / "kept"), "new");
    EXPECT_EQ(Files::Read(folder / "gone"), std::nullopt);
    EXPECT_EQ(Files::Read(folder / "made"), "new");

    journal.Commit(std::vector<Files::Change>{{"kept", "newer"}});
    // Losing its first byte makes the journal unreadable, as a torn write would. Recover then
    // reports false, warns once and drops it, so "kept" stays at "new" and does not become
    // "newer".
    Files::WriteAtomic(folder / "JOURNAL", Files::Read(folder / "JOURNAL")->substr(1));
    Log::Capture log;
    EXPECT_FALSE(journal.Recover());
    EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
    EXPECT_FALSE(journal.IsOpen());
    EXPECT_EQ(Files::Read(folder / "kept"), "new");
}

TEST(Journal, ReachesAFileOutsideItsFolderOnlyUnderTheNameGivenToIt) {
    TempFolder folder;
    const std::string outside = folder / "prefs.json";
    // The third argument maps a name in the journal to a path elsewhere. A plain name can thus
    // reach outside the folder, though names with a path in them are refused.
    const Files::Journal journal(folder / "saves", "JOURNAL", {{"prefs.json", outside}});
    journal.Commit(std::vector<Files::Change>{{"prefs.json", "{}"}, {"USR.zpl", "new"}});
    EXPECT_TRUE(journal.Recover());
    EXPECT_EQ(Files::Read(outside), "{}");
    EXPECT_EQ(Files::Read(folder / "saves/USR.zpl"), "new");
    EXPECT_FALSE(Files::Exists(folder / "saves/prefs.json"));
}

struct PrefsTest : testing::Test {
    // Declared before the path, which is built from it; members are initialised in this order.
    TempFolder folder;
    std::string path = folder / "prefs.json";
};

TEST_F(PrefsTest, TypedValuesOutliveTheRun) {
    {
        // The inner scope ends this Runtime without a call to Save, so the file read below was
        // written by the shutdown.
        Runtime runtime;
        Prefs::Open(path);
        Prefs::SetInt("count", 3);
        Prefs::SetFloat("volume", 0.3f);
        Prefs::SetString("name", "Ada");
        Prefs::SetInt("gone", 1);
        Prefs::DeleteKey("gone");
    }
    // Keys come out sorted, whatever the order of the calls, and 0.3f is written in its short
    // form, not as the longer double nearest to it.
    EXPECT_EQ(Files::Read(path), R"({"count":3,"name":"Ada","volume":0.3})");

    Runtime runtime;
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("count"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(Prefs::GetInt("gone", 9), 9);
}

TEST_F(PrefsTest, WritesSoonAfterAChangeAndAtFocusLossButNotPerWrite) {
    Runtime runtime;
    Prefs::Open(path);
    int writes = 0;
    // One atomic write passes through several steps, so counting the Open step counts whole
    // writes.
    const Files::FaultInjection counter(
        [&](Files::WriteStep step, auto&) { writes += step == Files::WriteStep::Open; });
    for (int frame = 0; frame < 150; ++frame) {
        Prefs::SetInt("frame", frame);
        runtime.Step();
    }
    EXPECT_EQ(writes, 2);

    Runtime::SetFocused(false);
    EXPECT_EQ(Files::Read(path), R"({"frame":149})");
    // Setting the value already held makes nothing due: the count stays at the two timed writes
    // plus the one at focus loss.
    Prefs::SetInt("frame", 149);
    runtime.Run(2);
    EXPECT_EQ(writes, 3);
}

TEST_F(PrefsTest, AFailedWriteIsTriedAgain) {
    Runtime runtime;
    Prefs::Open(path);
    Prefs::SetInt("count", 1);
    {
        // Throws at whichever step comes first, so no write succeeds until the block ends and the
        // injection is lifted.
        const Files::FaultInjection fullDisk([](auto, auto&) { throw IoError("no space"); });
        runtime.Run(2);
    }
    // Nothing is set again here; the change must have stayed pending after the failure, and its
    // retry must come within these 31 seconds.
    runtime.Run(31);
    EXPECT_EQ(Files::Read(path), R"({"count":1})");
}

TEST_F(PrefsTest, AnUnreadableFileIsLoggedAndKept) {
    // Valid JSON followed by 9 MiB of spaces, so its size is the one reason to refuse it.
    const std::string oversized = R"({"count":1})" + std::string(9 << 20, ' ');
    for (const std::string& bytes : std::vector<std::string>{"", R"({"count":)", "\x9C\xFF", "[1]", R"({"count":[1]})",
                                                             R"({"count":"one"})", oversized}) {
        SCOPED_TRACE(bytes.substr(0, 20));
        Files::WriteAtomic(path, bytes);
        Log::Capture log;
        Runtime runtime;
        Prefs::Open(path);
        EXPECT_EQ(Prefs::GetInt("count", 5), 5);
        Prefs::SetInt("count", 6);
        // Save replaces the file at the path, which leaves the original bytes in the .bad copy
        // alone.
        Prefs::Save();
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of spaces.
        EXPECT_TRUE(Files::Read(path + ".bad") == bytes);
    }
}

TEST_F(PrefsTest, ABadValueIsDroppedWithAWarningAndEveryOtherKept) {
    struct Case {
        std::string member;
        std::function<void()> read;  ///< Reads the bad value as the game would, and expects the fallback.
    };
    const auto asInt = [] { EXPECT_EQ(Prefs::GetInt("bad", 7), 7); };
    // The first four are kinds that no preference can hold. The others are sound values read as
    // the wrong type: 2.5 has a fraction, and 1e12 is far above 2147483647, the largest 32-bit
    // int.
    const Case cases[] = {
        {R"("bad":{"a":1})", asInt},
        {R"("bad":[1,2])", asInt},
        {R"("bad":true)", asInt},
        {R"("bad":null)", asInt},
        {R"("bad":"loud")", [] { EXPECT_EQ(Prefs::GetFloat("bad", 0.5f), 0.5f); }},
        {R"("bad":2.5)", asInt},
        {R"("bad":1e12)", asInt},
        {R"("bad":3)", [] { EXPECT_EQ(Prefs::GetString("bad", "x"), "x"); }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.member);
        const std::string bytes = R"({"DEVICE_UUID":"d-1","c_session":4,)" + bad.member + R"(,"MUSIC":0.25})";
        Files::WriteAtomic(path, bytes);
        // Clears the copy left by the case before, so the one found below was made by this case.
        std::filesystem::remove(path + ".bad");
        Log::Capture log;
        Runtime runtime;
        Prefs::Open(path);
        Prefs::SetInt("later", 1);
        runtime.Run(2);  // The file is written again before the bad value is read.
        bad.read();
        EXPECT_EQ(Prefs::GetString("DEVICE_UUID"), "d-1");
        EXPECT_EQ(Prefs::GetInt("c_session"), 4);
        EXPECT_EQ(Prefs::GetFloat("MUSIC"), 0.25f);
        EXPECT_THAT(log.TakeWarnings(), SizeIs(1));
        EXPECT_EQ(Files::Read(path + ".bad"), bytes);
        Prefs::Save();
        // The bad member is gone and the rest are in byte order, where capitals come before small
        // letters.
        EXPECT_EQ(Files::Read(path), R"({"DEVICE_UUID":"d-1","MUSIC":0.25,"c_session":4,"later":1})");
    }
}

TEST_F(PrefsTest, HandedOverItWritesOnlyThroughItsWriterUntilGivenBack) {
    Runtime runtime;
    Prefs::Open(path);
    std::vector<bool> asked;  // Whether each request had to be done before it returned.
    std::optional<Prefs::Pending> started;
    // The writer takes a snapshot of the text when asked and writes it later, as a background
    // writer would. It captures locals by reference, so it must not be called after they are gone.
    Prefs::HandWritingTo([&](bool now) {
        asked.push_back(now);
        started = Prefs::PendingText();
    });
    // Ends the write in progress. Handing back the snapshot's own change mark lets Prefs tell what
    // was saved from what changed since. Throws if no request has come yet.
    const auto finish = [&] {
        Files::WriteAtomic(path, started.value().text);
        Prefs::NoteWritten(started->changes);
    };
    Prefs::SetInt("count", 1);
    // With a writer in place, losing focus does not force a write; the request comes with the
    // usual delay and is not urgent.
    Runtime::SetFocused(false);
    EXPECT_THAT(asked, SizeIs(0));
    runtime.Run(2);
    EXPECT_EQ(asked, std::vector{false});

    // A change made while a write is under way is due soon after it ends, not at the next retry.
    Prefs::SetInt("count", 2);
    // The snapshot was taken before the second change, so the file gets 1 while 2 stays pending.
    finish();
    EXPECT_EQ(Files::Read(path), R"({"count":1})");
    runtime.Run(2);
    EXPECT_EQ(asked, (std::vector{false, false}));
    finish();
    EXPECT_EQ(Files::Read(path), R"({"count":2})");
    runtime.Run(2);
    EXPECT_THAT(asked, SizeIs(2));

    // A write that never ends is asked for again later; a save asks for one at once.
    Prefs::SetInt("count", 3);
    runtime.Run(2);
    runtime.Run(31);
    // Two requests came before; the first run adds the third, and the second run the fourth,
    // because NoteWritten was not called.
    EXPECT_THAT(asked, SizeIs(4));
    Prefs::Save();
    EXPECT_EQ(asked.back(), true);
    finish();

    // The Runtime was declared first and so outlives the writer's locals; giving the writing back
    // here keeps its shutdown from calling into them.
    Prefs::HandWritingTo(nullptr);
    Prefs::SetInt("count", 4);
    Prefs::Save();
    EXPECT_THAT(asked, SizeIs(5));
    EXPECT_EQ(Files::Read(path), R"({"count":4})");
}

}  // namespace
}  // namespace wt
