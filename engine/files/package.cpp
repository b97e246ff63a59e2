/*
 * Reads password-encrypted entries from a ZIP archive through libzip. Open yields a Package that
 * keeps the archive handle, Entries lists the files with their directory indexes, and Read takes
 * such an index and returns the decrypted bytes. Read checks what the directory says about an
 * entry before allocating, then checks the data against it. Its refusals go through Drop, which
 * logs the reason and returns an empty buffer. The methods share one archive handle, so calls must
 * not overlap.
 */
#include "engine/files/package.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/platform/log.h"

namespace {

// Deflate expands at most about 1032 to 1; any method is held to that.
constexpr zip_uint64_t kMaxExpansion = 1032;

// Checks the entry's CRC-32 against the directory's value.
bool MatchesCrc(const FileBuffer& buffer, uint32_t expected)
{
    // The CRC is built up in steps of at most 1 GiB, because zlib takes the length as a uInt; 1.5
    // GiB takes two steps.
    uLong crc = crc32(0L, Z_NULL, 0);
    size_t done = 0;
    while (done < buffer.size) {
        const uInt chunk = static_cast<uInt>(std::min<size_t>(buffer.size - done, 1u << 30));
        crc = crc32(crc, buffer.bytes.get() + done, chunk);
        done += chunk;
    }
    return static_cast<uint32_t>(crc) == expected;
}

} // namespace

std::unique_ptr<Package> Package::Open(const std::string& path, std::string password)
{
    int error = 0;
    ZipArchive archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (archive == nullptr) {
        // A folder without its package is an ordinary layout.
        if (error != ZIP_ER_NOENT) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            LogMissing(LogCategory::Files, path, zip_error_strerror(&reason));
            zip_error_fini(&reason);
        }
        return nullptr;
    }
    std::error_code failure;
    // If the size cannot be read, 0 is kept, and Read then refuses an entry that has compressed
    // data.
    const uintmax_t fileSize = std::filesystem::file_size(path, failure);
    // make_unique could not reach the private constructor.
    return std::unique_ptr<Package>(
        new Package(std::move(archive), path, std::move(password), failure ? 0 : fileSize));
}

Package::Package(ZipArchive archive, std::string path, std::string password, uint64_t fileSize)
    : m_archive(std::move(archive)), m_path(std::move(path)), m_password(std::move(password)),
      m_fileSize(fileSize)
{}

std::vector<Package::Entry> Package::Entries() const
{
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the name's bytes unconverted, which suits a lookup that compares
        // byte for byte.
        const char* name =
            zip_get_name(m_archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr)
            continue;
        std::string text(name);
        if (text.empty() || text.back() == '/')
            continue;
        // The directory index is stored because skipped entries make it differ from the place in
        // this list.
        entries.push_back({std::move(text), static_cast<uint64_t>(i)});
    }
    return entries;
}

FileBuffer Package::Read(uint64_t index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive.get(), index, 0, &stat) != 0)
        return Drop(index, "no such entry");
    constexpr zip_uint64_t kNeeded =
        ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    // libzip sets a bit for each field it filled in; the code below relies on all four.
    if ((stat.valid & kNeeded) != kNeeded)
        return Drop(index, "incomplete directory entry");
    if (stat.encryption_method != ZIP_EM_TRAD_PKWARE)
        return Drop(index, "not encrypted");
    if (stat.size == 0)
        return Drop(index, "empty");
    // A damaged directory must not make us allocate what the data cannot hold.
    if (stat.comp_size > m_fileSize || stat.size / kMaxExpansion > stat.comp_size)
        return Drop(index, "sizes beyond the package's data");

    // The test above divides so that it cannot overflow: 10 compressed bytes allow sizes up to
    // 11351, since 11352 / 1032 is 11.
    FileBuffer buffer = FileBuffer::Allocate(stat.size);
    if (buffer.Empty())
        return Drop(index, "out of memory");
    ZipFile file(zip_fopen_index_encrypted(m_archive.get(), index, 0, m_password.c_str()));
    if (file == nullptr)
        return Drop(index, "wrong password or unreadable entry");
    size_t done = 0;
    bool failed = false;
    while (!failed && done < buffer.size) {
        const zip_int64_t n = zip_fread(file.get(), buffer.bytes.get() + done, buffer.size - done);
        // 0 means the data ended short of the stated size, a negative value an error.
        if (n <= 0)
            failed = true;
        else
            done += static_cast<size_t>(n);
    }
    // Reading on to the end lets the library verify the CRC; more data than
    // the directory states is a damaged entry too.
    uint8_t extra = 0;
    if (!failed && zip_fread(file.get(), &extra, 1) != 0)
        failed = true;
    // release() gives up the handle so that it is not closed a second time when file goes out of
    // scope; a failed close also counts as damage.
    if (zip_fclose(file.release()) != 0)
        failed = true;
    if (failed || !MatchesCrc(buffer, stat.crc))
        return Drop(index, "damaged data");
    return buffer;
}

FileBuffer Package::Drop(uint64_t index, const char* reason) const
{
    // An entry whose name cannot be read, such as an index out of range, is logged as "?".
    const char* name = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_RAW);
    LogMissing(LogCategory::Files, m_path + ":" + (name != nullptr ? name : "?"), reason);
    return {};
}
