// pyrodump <file.pyro>: prints the fields of an effect file, or the reason
// it is rejected.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/effects/pyro_file_io.h"
#include "engine/effects/pyro_reader.h"
#include "tools/effectgen/pyro_dump.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pyrodump <file.pyro>\n");
        // 2 means wrong usage; 1 means a file that cannot be opened or is rejected.
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pyrodump: cannot read %s\n", argv[1]);
        return 1;
    }
    // The file is held in memory whole before parsing; an empty one reaches ReadPyroFile as zero
    // bytes.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    PyroByteIO input(bytes);
    PyroFileData data;
    std::string error;
    // On failure nothing is dumped, so a partly filled model never appears on standard output.
    if (!ReadPyroFile(input, data, error)) {
        std::fprintf(stderr, "pyrodump: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    DumpPyroFile(data, std::cout);
    return 0;
}
