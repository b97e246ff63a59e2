#pragma once

#include <string>
#include <utility>
#include <vector>

// A content manifest: "key = value" lines; "#" starts a comment line;
// keys may repeat. Values keep their inner blanks.
class Manifest
{
public:
    // False with a message when the file cannot be read or a line has no "=".
    bool Load(const std::string& path, std::string& error);

    // The first value of the key, or the fallback.
    std::string Get(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::string> GetAll(const std::string& key) const;
    // A number, or the fallback when the key is missing or not a number.
    double GetNumber(const std::string& key, double fallback) const;
    // "<w>x<h>" with both sides from 1 to 8192; false otherwise.
    bool GetSize(const std::string& key, int& width, int& height) const;

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};
