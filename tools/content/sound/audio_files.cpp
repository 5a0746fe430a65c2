/*
 * Levels and trims samples in memory and encodes them as WAV or Ogg Vorbis. The encoders return
 * the finished file as a string and leave writing it to the caller. Neither scales its input, so
 * Normalise has to run first if the level matters. OggEncoder wraps the C libraries: its
 * constructor writes the headers, a Write adds audio, and an empty Write closes the stream.
 */
#include "content/sound/audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace wt::content {
namespace {

constexpr float kInaudible = 0.002f;
constexpr size_t kFadeSamples = kSampleRate / 200;
constexpr float kOggQuality = 0.3f;
constexpr size_t kOggBlockFrames = 4096;

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

class OggEncoder {
public:
    OggEncoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kOggQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder cannot start");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
        WriteHeaders();
    }

    ~OggEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    /// No frames end the stream.
    void Write(const float* stereo, size_t frames) {
        float** channels = vorbis_analysis_buffer(&state_, static_cast<int>(frames));
        // Splits the pairs into the encoder's own buffers: sample 5 goes to channel 1, frame 2.
        for (size_t i = 0; i < frames * 2; ++i) channels[i % 2][i / 2] = stereo[i];
        vorbis_analysis_wrote(&state_, static_cast<int>(frames));
        // The encoder holds samples back until it has a block, so one call may yield no packet or
        // several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    std::string bytes;

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushing ends the page, because the format wants audio to begin on a fresh one;
        // ogg_stream_pageout could wait for more data.
        TakePages(ogg_stream_flush);
        vorbis_comment_clear(&comment);
    }

    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream_, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void Normalise(Samples& samples, size_t windowSamples, float rms, float peak) {
    double energy = 0;
    double mostEnergy = 0;
    float highest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= windowSamples) energy -= samples[i - windowSamples] * samples[i - windowSamples];
        mostEnergy = std::max(mostEnergy, energy);
        highest = std::max(highest, std::abs(samples[i]));
    }
    if (highest == 0) return;
    // Divides by the full window even when there are fewer samples, as though silence followed.
    // With a window of 4 and steady samples of 0.5, the sum is 1 and the level 0.5; an `rms` of
    // 0.1 then gives a gain of 0.2, unless `peak` asks for less.
    const auto loudest = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(windowSamples)));
    const float gain = std::min(rms / loudest, peak / highest);
    for (float& sample : samples) sample *= gain;
}

void TrimEnd(Samples& mono) {
    while (!mono.empty() && std::abs(mono.back()) < kInaudible) mono.pop_back();
    for (size_t i = 0; i < std::min(kFadeSamples, mono.size()); ++i) {
        // Works back from the end: the last sample becomes 0, and the one 110 before it is halved.
        mono[mono.size() - 1 - i] *= static_cast<float>(i) / kFadeSamples;
    }
}

std::string EncodeWav(const Samples& mono) {
    const auto dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's header, and the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    // The size of this chunk; plain samples; one channel; samples and bytes a second; bytes and bits a sample.
    const std::pair<int, int> format[] = {{16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {kSampleRate * 2, 4},
                                          {2, 2},  {16, 2}};
    for (const auto& [value, size] : format) AppendLittleEndian(bytes, value, size);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // Samples must lie in -1..1, as nothing is clipped here: 0.5 becomes 16383, but 1.1 would wrap
    // to a negative number.
    for (const float sample : mono) AppendLittleEndian(bytes, static_cast<int>(sample * INT16_MAX), 2);
    return bytes;
}

std::string EncodeOgg(const Samples& stereo) {
    OggEncoder encoder;
    const size_t frames = stereo.size() / 2;
    for (size_t first = 0; first < frames; first += kOggBlockFrames) {
        encoder.Write(&stereo[first * 2], std::min(kOggBlockFrames, frames - first));
    }
    encoder.Write(nullptr, 0);
    return std::move(encoder.bytes);
}

}  // namespace wt::content
