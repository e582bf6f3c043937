/*
 * Opens, reads and writes one plain WAV layout: a 44-byte header with the samples right behind it.
 * Load checks the header and the file's length but keeps only the path and the format, so Read
 * opens the file again on each call and seeks to the frame. WavHeader::For builds the header for
 * EncodeWav and is also what IsPlayable measures a loaded header against, which keeps the two
 * sides in step.
 */
#include "platform/engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/engine/assets.h"

namespace Orvane {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

using Tag = std::array<char, 4>;

// The plain form of the file, in which the samples follow the format at once.
struct WavHeader {
    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfter = 0;
    Tag wave{'W', 'A', 'V', 'E'}, format{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1, channels = 0;
    std::uint32_t rate = 0, bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0, bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    static WavHeader For(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataBytes) {
        WavHeader header;
        // Counts what follows this field: 44 - 8 = 36 bytes of header plus the samples. Ten mono
        // samples, 20 bytes, give 56.
        header.bytesAfter = sizeof(WavHeader) - offsetof(WavHeader, wave) + dataBytes;
        header.channels = channels;
        header.rate = rate;
        header.bytesPerFrame = channels * sizeof(std::int16_t);
        header.bytesPerSecond = rate * header.bytesPerFrame;
        header.dataBytes = dataBytes;
        return header;
    }

    bool IsPlayable() const {
        constexpr std::uint32_t kLowestRate = 8000, kHighestRate = 192000;
        // Rebuilding the header from three of its fields and comparing the whole checks the tags,
        // the encoding and the derived sizes at once. One or two channels also means that
        // bytesPerFrame is not 0 when Load divides by it.
        return *this == For(channels, rate, dataBytes) && (channels == 1 || channels == 2) && rate >= kLowestRate &&
               rate <= kHighestRate && dataBytes >= bytesPerFrame;
    }

    bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_unique<AudioClip>();
    clip->file_ = Assets::FilePath(path);
    std::ifstream file(clip->file_, std::ios::binary);
    if (!file) throw ContentError(path + ": cannot be read");

    WavHeader header;
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsPlayable())
        throw ContentError(path + ": is not a plain 16-bit WAV file");
    if (file.seekg(0, std::ios::end).tellg() < static_cast<std::streamoff>(sizeof header + header.dataBytes))
        throw ContentError(path + ": is cut short");

    clip->rate_ = static_cast<int>(header.rate);
    clip->channels_ = header.channels;
    clip->frames_ = static_cast<int>(header.dataBytes / header.bytesPerFrame);
    return clip;
}

void AudioClip::Read(int firstFrame, std::span<std::int16_t> samples) const {
    // The read below may fail or stop short at the end of the file; what it does not reach stays
    // 0.
    std::fill(samples.begin(), samples.end(), 0);
    std::ifstream file(file_, std::ios::binary);
    file.seekg(sizeof(WavHeader) + sizeof(std::int16_t) * channels_ * firstFrame);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
}

std::string EncodeWav(std::span<const float> samples, int channels, int rate) {
    const WavHeader header = WavHeader::For(channels, rate, samples.size() * sizeof(std::int16_t));
    std::string bytes(sizeof header + header.dataBytes, 0);
    std::memcpy(bytes.data(), &header, sizeof header);
    char* out = bytes.data() + sizeof header;
    for (const float sample : samples) {
        // 1 becomes 32767 and -1 becomes -32767. Without the clamp a louder sample would not fit
        // in 16 bits.
        const auto value = static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    }
    return bytes;
}

}  // namespace Orvane
