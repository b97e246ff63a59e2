// effectgen <description.xml> <out.pyro>: writes the effect file of a text
// description (see effect_description.h); frames named by "png" are read
// beside the description.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/effectgen/effect_description.h"
#include "tools/effectgen/pyro_writer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        // Wrong usage exits with 2, while a file that cannot be read, built or written exits with
        // 1, so a calling script can tell them apart.
        std::fprintf(stderr, "usage: effectgen <description.xml> <out.pyro>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "effectgen: cannot read %s\n", argv[1]);
        return 1;
    }
    // The whole file is read in binary mode, so the text reaches BuildEffect without newline
    // translation.
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    PyroFileData data;
    std::string error;
    // A bare file name has an empty parent path, so "snow.xml" gives "." below, while
    // "fx/snow.xml" gives "fx".
    const std::string folder = std::filesystem::path(argv[1]).parent_path().string();
    if (!BuildEffect(text, folder.empty() ? "." : folder, data, error)) {
        std::fprintf(stderr, "effectgen: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = WritePyroFile(data);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // One test covers a failed open as well, because writing to a stream that did not open leaves
    // it in the failed state.
    if (!out) {
        std::fprintf(stderr, "effectgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
