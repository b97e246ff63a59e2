/*
 * Reads a manifest into a list of key and value pairs and answers questions about it. Load fills
 * the list in file order, and the getters search it from the front, which is what makes the first
 * of several equal keys win. Numbers and sizes stay text until asked for, so a badly written one
 * shows up only in its getter.
 */
#include "tools/contentgen/manifest.h"

#include <charconv>
#include <cstdio>
#include <fstream>

namespace {
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

// Old entries are dropped only once the file is open. After a line without "=" the entries read
// before it remain, so callers must heed the result.
bool Manifest::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    m_entries.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = Trimmed(line);
        // Only a "#" at the start of a line makes a comment; later ones belong to the value.
        if (text.empty() || text[0] == '#')
            continue;
        // The first "=" divides the line, so "a = b=c" gives the key a and the value "b=c".
        const size_t equals = text.find('=');
        if (equals == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": expected \"key = value\"";
            return false;
        }
        m_entries.emplace_back(Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
    }
    return true;
}

std::string Manifest::Get(const std::string& key, const std::string& fallback) const
{
    for (const auto& [name, value] : m_entries)
        if (name == key)
            return value;
    return fallback;
}

std::vector<std::string> Manifest::GetAll(const std::string& key) const
{
    std::vector<std::string> values;
    for (const auto& [name, value] : m_entries)
        if (name == key)
            values.push_back(value);
    return values;
}

double Manifest::GetNumber(const std::string& key, double fallback) const
{
    const std::string text = Get(key);
    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" stops early and yields the fallback.
    return status == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                      : fallback;
}

bool Manifest::GetSize(const std::string& key, int& width, int& height) const
{
    const std::string text = Get(key);
    int w = 0, h = 0;
    char tail = 0;
    // The extra character catches a tail: "64x32" fills two fields and passes, "64x32a" fills
    // three and fails. The outputs are written only on success.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 ||
        h > 8192)
        return false;
    width = w;
    height = h;
    return true;
}
