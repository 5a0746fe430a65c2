/*
 * Feeds short effect and tune sources, written inline, to the sound compilers and checks what
 * comes out, then measures the finished effects. Tones are judged by counting waves in the
 * samples. Broken sources must end in a SourceError whose text names file, line and reason. The
 * last test reads the compiled effects through Content, so it needs built content, while the
 * others bring their own input.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "content/commands.h"
#include "content/files.h"
#include "content/sound/score.h"
#include "content/sound/synth.h"
#include "engine/io/storage/content.h"
#include "support/temp_folder.h"

namespace wt::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::map<std::string, Samples> Effects(const char* text) {
    std::map<std::string, Samples> effects;
    Synthesise(ParseSource(text, "a.sfx"), effects);
    return effects;
}

// Looks at the first half second only, so a tone of 440 Hz gives about 220. An effect shorter than
// that makes at() throw.
int RisingCrossings(const Samples& samples) {
    int count = 0;
    for (size_t i = 1; i < kSampleRate / 2; ++i) count += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    return count;
}

std::string Tune(int bars, const char* bar = "\"C\"CEGc|") {
    std::string abc = "X:1\nM:2/4\nL:1/8\nQ:1/4=120\nK:C\n";
    for (int i = 0; i < bars; ++i) abc += bar;
    return abc + "\n";
}

TEST(Synth, PlaysNamedNotesInTuneAtEachVariantPitch) {
    // Several pitches yield numbered names, a lone pitch the bare name. Bb5 is about 932 Hz, hence
    // 466 crossings.
    const auto effects = Effects("sound a pitches=1,0.5\n  sine A4 length=1\nsound b\n  sine Bb5 length=1");
    EXPECT_NEAR(RisingCrossings(effects.at("a_0")), 220, 1);
    EXPECT_NEAR(RisingCrossings(effects.at("a_1")), 110, 1);
    EXPECT_NEAR(RisingCrossings(effects.at("b")), 466, 1);
}

TEST(Synth, RefusesBrokenEffects) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n  kazoo 440", "a.sfx:2: 'kazoo' is not one of"},
        {"sound a\n  sine H4", "a.sfx:2: 'H4' is not a number"},
        {"sound a\n  sine 440 lenght=1", "a.sfx:2: 'sine' has no field 'lenght'"},
        {"sound a\n  sine 440 hold=1", "a.sfx:2: 'hold' is outside"},
        {"sound a", "a.sfx:1: the sound is silent"},
        {"sound a\n  sine 440\nsound a\n  sine 440", "a.sfx:3: there is already a sound 'a'"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Effects(bad.first); }, ThrowsMessage<SourceError>(HasSubstr(bad.second)));
    }
}

TEST(Score, LoopsOnItsLastBarLineWithTheTailFoldedIn) {
    EXPECT_DOUBLE_EQ(LoopSeconds(Tune(18), "a.abc"), 18);
    // Two frames of stereo are four values, so the loop ends after the 4 and the tail 10, 20 is
    // added onto 1, 2.
    EXPECT_THAT(FoldIntoLoop({1, 2, 3, 4, 10, 20}, 2.0 / kSampleRate), testing::ElementsAre(11, 22, 3, 4));
}

TEST(Score, RefusesBrokenScores) {
    const std::pair<std::string, const char*> cases[] = {
        {Tune(15), "a.abc:6: 15 bars are too few"},
        {Tune(16, "CEGc|"), "no chords"},
        {Tune(16) + "|:CEGc:|\n", "a.abc:7: write repeats out in full"},
        {Tune(16) + "CEG|CEGc|\n", "a.abc:7: Track 1 Bar 16 has"},
    };
    const TempFolder folder;
    for (const auto& bad : cases) {
        WriteIfChanged(folder / "music/a.abc", bad.first);
        const auto compile = [&] { CompileMusic({folder.Path(), folder / "out", {"unused.sf2", "music/a.abc"}}); };
        EXPECT_THAT(compile, ThrowsMessage<SourceError>(HasSubstr(bad.second)));
    }
}

TEST(Sounds, AreAudibleLeaveHeadroomAndHaveSoftEdges) {
    constexpr size_t kHeaderBytes = 44;
    for (const std::string& name : Content::List("sounds")) {
        SCOPED_TRACE(name);
        const std::string bytes = Content::Read("sounds/" + name + ".wav");
        std::vector<std::int16_t> samples((bytes.size() - kHeaderBytes) / 2);
        std::memcpy(samples.data(), &bytes[kHeaderBytes], samples.size() * 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is taken as an int, because negating the lowest 16-bit value would not fit in
        // 16 bits.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1500), testing::Lt(20000)));
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100);
    }
}

}  // namespace
}  // namespace wt::content
