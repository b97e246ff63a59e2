/*
 * Gives each test a scratch content folder, mounted by a relative path and therefore entered
 * first, and offers a scoped switch to a locale with decimal commas.
 */
#include "tests/engine/data/content_fixture.h"

#include <clocale>
#include <fstream>
#include <unistd.h>

void ContentTest::SetUp()
{
    std::filesystem::create_directories(m_scratch.Path() / "content");
    m_scratch.Enter();
    m_files = std::make_unique<FileSystem>();
    m_files->Mount("content");
}

void ContentTest::TearDown()
{
    m_files.reset();
}

void ContentTest::AddContent(const std::string& path, const std::string& text)
{
    const std::filesystem::path file = m_scratch.Path() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    // Mounted again so that the new file is registered.
    m_files->Mount("content");
}

CommaDecimalLocale::CommaDecimalLocale()
{
    // Kept as a copy, since later setlocale calls may overwrite the returned text.
    m_previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',') {
            m_active = true;
            return;
        }
    }
    // A locale without a comma may have been set by the loop, so the earlier one is restored.
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
}
