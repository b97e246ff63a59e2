/*
 * Gives each file-system test its own working folder and FileSystem, and turns what it reads back
 * into text that can be compared.
 */
#include "tests/engine/files/content_folder_fixture.h"

#include <stdlib.h>

#include <fstream>

void ContentFolderTest::SetUp()
{
    // Entered before the file system is made, so that relative paths already resolve inside the
    // scratch folder.
    m_scratch.Enter();
    m_files = std::make_unique<FileSystem>();
}

void ContentFolderTest::TearDown()
{
    m_files.reset();
}

void ContentFolderTest::WriteFile(const std::string& path, const std::string& bytes)
{
    const std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ContentFolderTest::Read(const std::string& name)
{
    size_t size = 0;
    const uint8_t* data = m_files->GetData(name, &size);
    std::string text = AsText(data, size);
    // The text is a copy by now, so the hold can go.
    m_files->ReleaseData(data);
    return text;
}

std::string AsText(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        return "<null>";
    return std::string(reinterpret_cast<const char*>(data), size);
}
