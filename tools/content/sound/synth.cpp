/*
 * Renders sound effects from parsed `sound` lines to mono samples and writes them as WAV files. A
 * child line of a sound is a layer: ReadLayer checks its settings, AddNote mixes its notes into a
 * buffer shared by the layers, and Render then applies echo, level and trimming to the whole.
 * Synthesise does this once for each pitch and collects the results by name. CompileSounds starts
 * writing after the last source has been rendered.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/commands.h"
#include "content/files.h"
#include "engine/math/random.h"

namespace wt::content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLongestSeconds = 6;
/// Overtones above this are left out: they would alias, and sound sharp-edged.
constexpr float kHighestHz = 9000;
constexpr size_t kLoudnessWindowSamples = kSampleRate / 12;
constexpr float kFullRms = 0.16f;
constexpr float kPeak = 0.6f;

// The order must match the word list in ReadLayer, which casts a word's index to this type.
enum class Wave { Sine, Triangle, Square, Saw, Bell, Mallet, Voice, Noise };

/// Frequencies in Hz that a note glides through, evenly spread over its length.
using Glide = std::vector<float>;

struct Wobble {
    float rateHz = 0;
    float depth = 0;

    float At(float seconds) const { return depth == 0 ? 0 : depth * std::sin(kTurn * rateHz * seconds); }
};

// The settings of one line. `attack` is in seconds, but `hold` is a share of the note's length.
// `notes` has at least one glide, and `mouth` is filled for voices alone.
struct Layer {
    Wave wave;
    std::vector<Glide> notes;
    Glide mouth;
    float start, step, length, attack, hold, gain, width;
    int repeat;
    Wobble vibrato, tremolo;
};

float ReadPitch(const Value& value) {
    // A letter's index is its distance from C in semitones, and the dots take the place of the
    // sharps between.
    static constexpr std::string_view kNames = "C.D.EF.G.A.B";
    const std::string& text = value.Text();
    // A dot is shut out because kNames contains it, while a number such as .5 may begin with one.
    const size_t letter = text.empty() || text[0] == '.' ? std::string_view::npos : kNames.find(text[0]);
    float hz = 0;
    if (letter == std::string_view::npos) {
        hz = value.Float();
    } else {
        const int accidental = (text[1] == '#') - (text[1] == 'b');
        const int octave = Value(text.substr(accidental == 0 ? 1 : 2), value.Where()).Int();
        // For C#5, 0 + 1 - 9 is 8 semitones below A, or -2/3 of an octave; the octave adds 1, so
        // the result is 440 * 2^(1/3), about 554 Hz.
        hz = 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + accidental - 9) / 12 + octave - 4);
    }
    if (hz < 20 || hz > kHighestHz) value.Where().Fail("the pitch '{}' is outside 20..{} Hz", text, kHighestHz);
    return hz;
}

Glide ReadGlide(const Value& value) {
    Glide glide;
    for (const Value& pitch : value.List('>')) glide.push_back(ReadPitch(pitch));
    if (glide.empty()) value.Where().Fail("a pitch is missing");
    return glide;
}

float ReadWithin(const Line& line, std::string_view key, float fallback, float least, float most) {
    const float value = line.Float(key, fallback);
    if (value < least || value > most) line.Fail("'{}' is outside {}..{}", key, least, most);
    return value;
}

Wobble ReadWobble(const Line& line, std::string_view key) {
    if (!line.Has(key)) return {};
    const std::vector<float> numbers = line.Field(key).Floats(2);
    return {numbers[0], numbers[1]};
}

Layer ReadLayer(const Line& line) {
    const int wave = Value(line.Keyword(), line.Where())
                         .OneOf({"sine", "triangle", "square", "saw", "bell", "mallet", "voice", "noise"});
    Layer layer{static_cast<Wave>(wave), {ReadGlide(line.Arg(0))}};
    for (const Value& note : line.Args(1)) layer.notes.push_back(ReadGlide(note));
    const bool isVoice = layer.wave == Wave::Voice;
    if (isVoice) layer.mouth = ReadGlide(line.Field("mouth"));
    layer.length = ReadWithin(line, "length", 0.2f, 0.005f, kLongestSeconds);
    layer.start = ReadWithin(line, "at", 0, 0, kLongestSeconds);
    layer.step = ReadWithin(line, "step", layer.length, 0, kLongestSeconds);
    layer.attack = ReadWithin(line, "attack", isVoice ? 0.02f : 0.004f, 0.001f, kLongestSeconds);
    // Must stay below 1, because AddNote divides by 1 - hold. It divides by `attack` too, hence
    // that one's lower limit.
    layer.hold = ReadWithin(line, "hold", isVoice ? 0.6f : 0, 0, 0.95f);
    layer.gain = line.Float("gain", 1);
    layer.width = ReadWithin(line, "width", 0.8f, 0.02f, 1.4f);
    layer.repeat = line.Has("repeat") ? line.Field("repeat").Int(1, 40) : 1;
    layer.vibrato = ReadWobble(line, "vibrato");
    layer.tremolo = ReadWobble(line, "tremolo");
    return layer;
}

// Moves by equal ratios, so that the glide sounds even: halfway from 200 to 800 Hz is 400, not
// 500. The index stops at the last but one, so that a progress of 1 still has a next pitch to lean
// on.
float GlideAt(const Glide& glide, float progress) {
    if (glide.size() == 1) return glide[0];
    const float place = progress * static_cast<float>(glide.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), glide.size() - 2);
    return glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<float>(index));
}

/// The sum of the first `count` harmonics, each as strong as `strength(number)` says.
template <class Strength>
float Harmonics(float phase, float hz, int count, Strength strength) {
    // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), which spares a sine call for each
    // harmonic. `previous` begins as sin(0).
    const float twiceCosine = 2 * std::cos(phase);
    float previous = 0, sine = std::sin(phase), sum = 0;
    for (float number = 1; number <= count && number * hz < kHighestHz; ++number) {
        sum += strength(number) * sine;
        previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    return sum;
}

float Tone(const Layer& layer, float phase, float hz, float progress) {
    const auto odd = [](float number) { return static_cast<float>(static_cast<int>(number) % 2); };
    // The decay runs over the note's progress and not in seconds, so a longer bell note rings
    // longer.
    const auto partial = [&](float ratio, float decay) {
        return ratio * hz < kHighestHz ? std::sin(phase * ratio) * std::exp(-decay * progress) : 0;
    };
    switch (layer.wave) {
        case Wave::Triangle: return Harmonics(phase, hz, 7, [&](float n) { return odd(n) / (n * n); });
        case Wave::Square: return Harmonics(phase, hz, 7, [&](float n) { return odd(n) / n; });
        case Wave::Saw: return Harmonics(phase, hz, 10, [](float n) { return 0.7f / n; });
        case Wave::Bell:
            return partial(1, 0) + 0.35f * partial(2, 3) + 0.2f * partial(3.01f, 6) + 0.12f * partial(5.4f, 12);
        case Wave::Mallet: return partial(1, 2) + 0.45f * partial(4, 16);
        case Wave::Voice: {
            const float mouthHz = GlideAt(layer.mouth, progress);
            return Harmonics(phase, hz, 20, [&](float n) {
                // Harmonics near the mouth's frequency stand out. With a note of 200 Hz and a
                // mouth at 800, number 4 gets 2.35 / 4, while number 5, a quarter of 800 away,
                // gets 1.35 / 5.
                const float offset = (n * hz - mouthHz) / (0.25f * mouthHz);
                return (0.35f + 2 / (1 + offset * offset)) / n;
            });
        }
        default: return std::sin(phase);
    }
}

/// White noise through a band-pass filter whose centre may move.
class NoiseBand {
public:
    explicit NoiseBand(size_t seed) : random_(seed + 1) {}

    float Next(float hz, float width) {
        // The cap keeps the angle well below a quarter turn, where the tangent runs off to
        // infinity.
        const float g = std::tan(kTurn / 2 * std::min(hz, kHighestHz) / kSampleRate);
        const float band = (band_ + g * (random_.Range(-1.0f, 1.0f) - low_)) / (1 + g * (g + width));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // A narrow or low band lets little through; this makes every band about as loud as a tone.
        return band * std::sqrt(width / g);
    }

private:
    RandomStream random_;
    float band_ = 0;
    float low_ = 0;
};

void AddNote(Samples& out, const Layer& layer, const Glide& note, float startSeconds, float pitch) {
    const auto first = static_cast<size_t>(startSeconds * kSampleRate);
    const auto count = static_cast<size_t>(layer.length * kSampleRate);
    out.resize(std::max(out.size(), first + count));
    NoiseBand noise(first);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        const float progress = seconds / layer.length;
        const float hz = GlideAt(note, progress) * pitch * (1 + layer.vibrato.At(seconds));
        // With a hold of 0.6 the note keeps full strength for 60 percent of its length. At 80
        // percent this is 0.5, and squaring it below leaves 0.25.
        const float fade = std::min((1 - progress) / (1 - layer.hold), 1.0f);
        const float envelope = std::min(seconds / layer.attack, 1.0f) * fade * fade * (1 + layer.tremolo.At(seconds));
        const float sample = layer.wave == Wave::Noise ? noise.Next(hz, layer.width)
                                                       : Tone(layer, static_cast<float>(phase), hz, progress);
        out[first + i] += sample * envelope * layer.gain;
        // Summed sample by sample, so that a changing pitch causes no jump. It is not wrapped to
        // one turn, because a bell multiplies it by ratios such as 3.01, which would click at the
        // seam.
        phase += kTurn * hz / kSampleRate;
    }
}

void AddEcho(Samples& samples, float delaySeconds) {
    constexpr int kRepeats = 5;
    constexpr float kFeedback = 0.3f;
    const auto delay = static_cast<size_t>(delaySeconds * kSampleRate);
    samples.resize(samples.size() + kRepeats * delay);
    // Running forwards in place makes echoes of echoes, at 0.3, 0.09, 0.027 and so on, for the
    // five delays added above. A delay of 0 is skipped, or a sample would be added to itself.
    for (size_t i = delay; delay > 0 && i < samples.size(); ++i) samples[i] += samples[i - delay] * kFeedback;
}

Samples Render(const Line& sound, float pitch) {
    Samples samples;
    for (const Line& line : sound.Children()) {
        const Layer layer = ReadLayer(line);
        // Three notes with a repeat of 2 and a step of 0.1 start at 0, 0.1 and so on to 0.5 after
        // the layer's start, going through the list twice.
        for (size_t i = 0; i < layer.notes.size() * layer.repeat; ++i) {
            const float start = layer.start + static_cast<float>(i) * layer.step;
            AddNote(samples, layer, layer.notes[i % layer.notes.size()], start, pitch);
        }
    }
    AddEcho(samples, ReadWithin(sound, "echo", 0, 0, 1));
    // Follows the echo, which adds to the level, and precedes TrimEnd, which cuts at an absolute
    // one.
    Normalise(samples, kLoudnessWindowSamples, kFullRms * ReadWithin(sound, "level", 1, 0.05f, 2), kPeak);
    TrimEnd(samples);
    if (samples.empty()) sound.Fail("the sound is silent");
    return samples;
}

}  // namespace

void Synthesise(const Line& source, std::map<std::string, Samples>& effects) {
    for (const Line* sound : source.Children("sound")) {
        const std::string& name = sound->Arg(0).Text();
        const bool hasVariants = sound->Has("pitches");
        const std::vector<float> pitches = hasVariants ? sound->Field("pitches").Floats() : std::vector{1.0f};
        for (size_t i = 0; i < pitches.size(); ++i) {
            // Two `pitches` give NAME_0 and NAME_1, and even a single one gets its number.
            // CompileSounds passes the same map for every file, so a clash between files is caught
            // too.
            const std::string fullName = hasVariants ? fmt::format("{}_{}", name, i) : name;
            if (!effects.emplace(fullName, Render(*sound, pitches[i])).second) {
                sound->Fail("there is already a sound '{}'", fullName);
            }
        }
    }
    source.RefuseUnread();
}

void CompileSounds(const Job& job) {
    std::map<std::string, Samples> effects;
    for (const std::string& path : ListFiles(job.sourceDir + "/sounds", ".sfx")) Synthesise(ReadSource(path), effects);
    for (const auto& [name, samples] : effects) {
        WriteIfChanged(job.outputDir + "/sounds/" + name + ".wav", EncodeWav(samples));
    }
}

}  // namespace wt::content
