#pragma once
// The walk over a content folder shared by mounting and packing.

#include <string>
#include <vector>

// The path of every regular file under `dir` (which ends in "/"), as `dir`
// followed by the names below it, in registration order: each directory's
// names sorted byte-wise, a folder's files listed where the folder sorts.
// Names beginning with "." are left out and links to folders not followed.
// A missing folder gives an empty list.
std::vector<std::string> ListContentFiles(const std::string& dir);
