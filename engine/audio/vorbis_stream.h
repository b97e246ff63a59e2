#pragma once

#include "engine/files/file_stream.h"

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// One Ogg Vorbis file from the file system decoded to 16-bit native-endian
// PCM. Only mono and stereo files open.
class VorbisStream
{
public:
    VorbisStream() = default;
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // False when the file is missing, not Vorbis, or not mono or stereo.
    bool Open(std::string_view fileName);
    void Close();

    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }
    // Sample frames in the whole file; negative when unknown.
    int64_t TotalFrames();

    // Reads up to `capacity` bytes (whole frames), skipping gaps in the
    // stream; stops early at the end or at a decoding error. Returns the
    // bytes read.
    size_t Read(char* out, size_t capacity);
    // Like Read, but starts again from the beginning at the end, so the fill
    // is short only when the file yields nothing at all.
    size_t ReadLooping(char* out, size_t capacity);
    bool Rewind();

private:
    // One ov_read past any gaps: bytes read, 0 at the end, negative on an
    // error.
    long ReadOnce(char* out, size_t capacity);

    std::unique_ptr<FileStream> m_file;
    OggVorbis_File m_vorbis{};
    bool m_open = false;
    int m_channels = 0;
    int m_rate = 0;
};
