#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/recording_mode.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scratch_folder.h"
#include "tools/imagelib/png_writer.h"

// The splash screen's world: a GL renderer in a small window, the texture
// manager, a file system over a fresh "content" folder, empty tables, and an
// application over fake services and a hand-moved clock, with a recording
// screen standing in for the title menu.
class SplashFixture : public GlWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GlWindowTest::SetUp());
        std::filesystem::create_directories(m_scratch.Path() / "content");
    }

    void TearDown() override
    {
        m_values.reset();
        m_strings.reset();
        GlWindowTest::TearDown();
        m_files.reset();
    }

    void Write(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path file = m_scratch.Path() / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // A small opaque picture.
    void WritePicture(const std::string& name)
    {
        RgbaImage image(8, 8);
        std::fill(image.pixels.begin(), image.pixels.end(), uint8_t{200});
        const std::vector<uint8_t> png = EncodePng(image);
        Write(name + ".png", std::string(png.begin(), png.end()));
    }

    void Mount()
    {
        m_files = std::make_unique<FileSystem>();
        m_files->Mount((m_scratch.Path() / "content").string());
    }

    // One frame 16 ms after the previous one.
    bool Step()
    {
        clock.now += 16;
        return app.Frame();
    }

    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(services.log.begin(), services.log.end(), entry));
    }

    ScratchFolder m_scratch{"kalverin-splash"};
    std::unique_ptr<FileSystem> m_files;
    std::unique_ptr<StringTable> m_strings = std::make_unique<StringTable>();
    std::unique_ptr<ValueTable> m_values = std::make_unique<ValueTable>();
    FakeAppServices services;
    FakeClock clock;
    Application app{services, clock};
    RecordingMode menu{"menu", services.log};
};
