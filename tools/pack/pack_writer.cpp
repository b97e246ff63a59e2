/*
 * Builds an encrypted ZIP package from a folder through libzip. WritePackage opens the archive,
 * registers the listed files one by one through AddFile and closes it. Adding just records a file
 * as a source; libzip reads, compresses and encrypts the contents in zip_close. The source files
 * must therefore stay in place until then, and read errors can surface at that late step.
 */
#include "tools/pack/pack_writer.h"

#include <zip.h>

#include "engine/files/file_system_walk.h"
#include "engine/files/zip_handles.h"

namespace {

// Returns false so that callers can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& message)
{
    if (error != nullptr)
        *error = message;
    return false;
}

// Adds one file; false with the library's message on failure.
bool AddFile(zip_t* archive, const std::string& path, const std::string& name,
             const std::string& password, const PackOptions& options)
{
    // Start 0 and length -1 mean the whole file.
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
    if (source == nullptr)
        return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A successful zip_file_add takes over the source; after a failed one it still has to be
        // freed here.
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    const zip_int32_t method = options.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, entry, method, 0) == 0 &&
           zip_file_set_encryption(archive, entry, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
}

} // namespace

bool WritePackage(const std::string& folder, const std::string& output, const std::string& password,
                  const PackOptions& options, std::string* error)
{
    // Checked before the archive is opened, so the output is untouched.
    if (password.empty())
        return Fail(error, "empty package password");
    int code = 0;
    ZipArchive archive(zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (archive == nullptr) {
        // No archive exists to ask for a message, so the open code is turned into text.
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        const std::string message = output + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return Fail(error, message);
    }
    // The slash counts in the cut: with "data/", "data/a/b.png" becomes "a/b.png".
    const std::string dir = folder + "/";
    for (const std::string& path : ListContentFiles(dir)) {
        if (!AddFile(archive.get(), path, path.substr(dir.size()), password, options))
            return Fail(error, path + ": " + zip_strerror(archive.get()));
    }
    // A closed archive is freed; one that failed to close is still ours.
    if (zip_close(archive.get()) != 0)
        return Fail(error, output + ": " + zip_strerror(archive.get()));
    archive.release();
    return true;
}
