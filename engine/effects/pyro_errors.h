/*
 * Fixed texts for failed effect loads: the reader reports the ID, version, corruption and
 * short-read ones, and texture creation in PyroFile the bitmap and texture ones.
 */
#pragma once
// Messages of a rejected effect file.

constexpr const char* kPyroErrorInvalidId = "Invalid .pyro file ID";
constexpr const char* kPyroErrorNewEditor =
    "File was saved using new Pyro editor. Please, make sure your are using SDK from the same "
    "distribution.";
constexpr const char* kPyroErrorOldEditor =
    "File was saved using old Pyro editor. Please, update this .pyro file.";
// Covers failed structure checks, such as a count too large for the remaining bytes.
constexpr const char* kPyroErrorCorrupted = "Invalid or corrupted .pyro file ";
// printf pattern: bytes asked, bytes read.
constexpr const char* kPyroErrorShortRead =
    "Archive serialization error: Cannot read %d bytes, %d readed";
constexpr const char* kPyroErrorBitmap = "Unable to load bitmap";
constexpr const char* kPyroErrorTexture = "Can't create shape texture";
