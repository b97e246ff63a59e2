/*
 * Hands libzip's archives and entries back to the library when their owners go.
 */
#include "engine/files/zip_handles.h"

#include <zip.h>

void ZipDiscard::operator()(zip* archive) const
{
    zip_discard(archive);
}

void ZipFileClose::operator()(zip_file* file) const
{
    zip_fclose(file);
}
