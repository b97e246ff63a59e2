/*
 * Ogg Vorbis data is pulled from a FileStream through four vorbisfile callbacks and handed out as
 * 16-bit PCM. Open must succeed before reads give anything, and it fixes the channel count and
 * rate that ReadOnce holds later data to. Read and ReadLooping both fill their buffer by calling
 * ReadOnce repeatedly, and differ in what they do when it yields nothing.
 */
#include "engine/audio/vorbis_stream.h"

#include <bit>
#include <climits>
#include <cstdio>

namespace {

size_t ReadCallback(void* out, size_t size, size_t count, void* source)
{
    // The result is a count of items, as with fread, so a zero size would divide by zero below.
    if (size == 0)
        return 0;
    return static_cast<FileStream*>(source)->Read(out, size * count) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    const int origin = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? 1
                       : whence == SEEK_END ? 2
                                            : -1;
    return static_cast<FileStream*>(source)->Seek(offset, origin);
}

long TellCallback(void* source)
{
    return static_cast<long>(static_cast<FileStream*>(source)->Tell());
}

// The stream belongs to the VorbisStream, which closes it.
int CloseCallback(void*)
{
    return 0;
}

const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};

} // namespace

VorbisStream::~VorbisStream()
{
    Close();
}

bool VorbisStream::Open(std::string_view fileName)
{
    Close();
    m_file = std::make_unique<FileStream>(fileName);
    // When ov_open_callbacks fails, m_open is still false, so Close skips ov_clear and just drops
    // the file.
    if (!m_file->IsOpen() ||
        ov_open_callbacks(m_file.get(), &m_vorbis, nullptr, 0, kCallbacks) != 0) {
        Close();
        return false;
    }
    // Set before the format checks, so that Close also clears the decoder of a file they reject.
    m_open = true;
    const vorbis_info* info = ov_info(&m_vorbis, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 ||
        info->rate > INT_MAX) {
        Close();
        return false;
    }
    m_channels = info->channels;
    m_rate = static_cast<int>(info->rate);
    return true;
}

void VorbisStream::Close()
{
    // The decoder goes before the file, since it holds a pointer to the FileStream.
    if (m_open)
        ov_clear(&m_vorbis);
    m_open = false;
    m_file.reset();
    m_channels = 0;
    m_rate = 0;
}

int64_t VorbisStream::TotalFrames()
{
    return m_open ? ov_pcm_total(&m_vorbis, -1) : -1;
}

long VorbisStream::ReadOnce(char* out, size_t capacity)
{
    if (!m_open)
        return -1;
    // ov_read takes its length as an int, so a larger capacity is cut to INT_MAX and the callers'
    // loops fetch the rest.
    const int length = capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    int link = 0;
    long n = 0;
    // A hole (lost or damaged pages) is reported once; decoding goes on after it.
    do
        n = ov_read(&m_vorbis, out, length, bigEndian, 2, 1, &link);
    while (n == OV_HOLE);
    if (n <= 0)
        return n;
    // A chained file may change its format between links.
    const vorbis_info* info = ov_info(&m_vorbis, link);
    // The bytes are already in `out`, but -1 keeps the callers from counting them, so sound in
    // another format is not passed on.
    if (!info || info->channels != m_channels || info->rate != m_rate)
        return -1;
    return n;
}

size_t VorbisStream::Read(char* out, size_t capacity)
{
    size_t filled = 0;
    // ov_read may return far less than asked for, so one call seldom fills the buffer.
    while (filled < capacity) {
        const long n = ReadOnce(out + filled, capacity - filled);
        if (n <= 0)
            break;
        filled += static_cast<size_t>(n);
    }
    return filled;
}

size_t VorbisStream::ReadLooping(char* out, size_t capacity)
{
    size_t filled = 0;
    bool readSinceRewind = true;
    while (filled < capacity) {
        const long n = ReadOnce(out + filled, capacity - filled);
        if (n > 0) {
            filled += static_cast<size_t>(n);
            readSinceRewind = true;
            continue;
        }
        // One rewind is allowed for each stretch of data, so a file that yields nothing cannot
        // loop forever. With 1000 bytes of PCM and a capacity of 2500, the fill is 1000 + 1000 +
        // 500. A decoding error also leads to a rewind.
        if (!readSinceRewind || !Rewind())
            break;
        readSinceRewind = false;
    }
    return filled;
}

bool VorbisStream::Rewind()
{
    // Seeks to byte 0 of the file; ov_raw_seek returns 0 on success and fails on a stream that
    // cannot seek.
    return m_open && ov_raw_seek(&m_vorbis, 0) == 0;
}
