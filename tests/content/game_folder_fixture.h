#pragma once

#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_services.h"

// The content services over the GL device in a small window, with a game
// folder as the working directory: "content" and "music" mounted as the
// game mounts them, then the texture manager, sprite registry (atlases
// loaded), font manager and the string and value tables.
class GameFolderTest : public GlWindowTest
{
protected:
    explicit GameFolderTest(int width = 64, int height = 48) : GlWindowTest(width, height) {}

    void TearDown() override;

    // Call first in a test; fails the test when a service cannot start.
    void StartServices(const std::filesystem::path& folder);

private:
    ScopedServices m_services;
    std::filesystem::path m_previous;
};

struct Texture;

// The RGB of one texel of the device texture's level 0, as 0xRRGGBB.
uint32_t DeviceTexel(const Texture& texture, int x, int y);
