// pack [--store] <folder> [<output>]
// Packs a content folder into "<folder>.pak" (or <output>) with the package
// password (KALVERIN_PACKAGE_PASSWORD overrides the built-in one).

#include <cstdio>
#include <string>

#include "engine/files/package_password.h"
#include "tools/pack/pack_writer.h"

int main(int argc, char** argv)
{
    PackOptions options;
    int arg = 1;
    if (arg < argc && std::string(argv[arg]) == "--store") {
        options.store = true;
        ++arg;
    }
    if (argc - arg < 1 || argc - arg > 2) {
        std::fprintf(stderr, "usage: pack [--store] <folder> [<output>]\n");
        return 2;
    }
    std::string folder = argv[arg];
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string output = argc - arg == 2 ? argv[arg + 1] : folder + ".pak";
    std::string error;
    if (!WritePackage(folder, output, PackagePassword(), options, &error)) {
        std::fprintf(stderr, "pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
