/*
 * Generates a sine tone as 16-bit samples and encodes such samples as Ogg Vorbis in memory. The
 * encoder takes samples in chunks and turns them into blocks, blocks into packets and packets into
 * pages, which are appended to the output. Drain runs this chain after each chunk and once more
 * after the end is signalled. The three header packets have to come before any audio.
 */
#include "tools/tone/tone_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

std::vector<int16_t> MakeTone(const ToneSpec& spec)
{
    // A negative length counts as zero and gives no samples.
    const auto frames = static_cast<size_t>(std::max(0.0, spec.seconds) * spec.rate);
    // At least one frame, so a fade of zero does not divide by zero below.
    const double fadeFrames = std::max(1.0, spec.fadeSeconds * spec.rate);
    std::vector<int16_t> samples(frames * static_cast<size_t>(std::max(spec.channels, 0)));
    for (size_t i = 0; i < frames; ++i) {
        // Distance to the nearer end, so the first and last frames are silent. With 100 fade
        // frames, frame 25 gets a quarter of the amplitude. A tone shorter than both fades never
        // reaches the full level.
        const double edge = std::min(static_cast<double>(i), static_cast<double>(frames - 1 - i));
        const double envelope = std::min(1.0, edge / fadeFrames);
        const double phase =
            2.0 * std::numbers::pi * spec.frequency * static_cast<double>(i) / spec.rate;
        const double value = std::clamp(spec.amplitude * envelope * std::sin(phase), -1.0, 1.0);
        // Each channel of the frame gets the same sample. The clamp above keeps the product within
        // 16 bits.
        std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(i * spec.channels), spec.channels,
                    static_cast<int16_t>(std::lround(value * 32767.0)));
    }
    return samples;
}

namespace {

void Append(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Turns the analysed blocks into packets and the packets into pages.
void Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
           std::vector<uint8_t>& out)
{
    ogg_packet packet;
    ogg_page page;
    // Each stage can hold data back, so each is emptied in its own loop. ogg_stream_pageout gives
    // a page once enough has gathered; the rest stays in the stream for the next call.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page))
                Append(out, page);
        }
    }
}

} // namespace

std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& interleaved, int channels, int rate,
                                  float quality)
{
    std::vector<uint8_t> out;
    if (channels <= 0 || rate <= 0)
        return out;
    vorbis_info info;
    vorbis_info_init(&info);
    // The setup can refuse a combination of channels, rate and quality; info needs clearing even
    // then.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces out a part-filled page, so that audio begins on a fresh page, as Ogg Vorbis
    // requires.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    constexpr size_t kChunkFrames = 1024;
    // An incomplete last frame is dropped: 2051 stereo samples make 1025 frames, sent as chunks of
    // 1024 and 1.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    for (size_t start = 0; start < frames; start += kChunkFrames) {
        const size_t count = std::min(kChunkFrames, frames - start);
        float** planes = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            // The encoder wants one float array per channel; -32768 becomes -1.0.
            for (int c = 0; c < channels; ++c)
                planes[c][i] = interleaved[(start + i) * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        Drain(dsp, block, stream, out);
    }
    // Zero samples mark the end of the input. The encoder then releases its remaining blocks and
    // flags the last packet as the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);
    Drain(dsp, block, stream, out);
    // Without this flush, a last page that is not full would be lost.
    while (ogg_stream_flush(&stream, &page))
        Append(out, page);

    // The block and the dsp state refer to earlier structs, so clearing runs from the dependent
    // ones back to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
