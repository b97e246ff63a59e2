#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

class Renderer;
struct Texture;

// A hidden window of the given size with a GL context, the renderer on the
// GL device over it, and the texture manager. A derived fixture's SetUp
// calls this SetUp first (under ASSERT_NO_FATAL_FAILURE); its TearDown
// frees what draws through the texture manager, then calls this TearDown.
class GlWindowTest : public testing::Test
{
protected:
    explicit GlWindowTest(int width = 64, int height = 48) : m_width(width), m_height(height) {}

    void SetUp() override;
    void TearDown() override;

private:
    int m_width;
    int m_height;
};

// The back buffer of the renderer's GL device (g_renderer's for null) as
// ARGB values, top row first.
std::vector<uint32_t> ReadGlFrame(const Renderer* renderer = nullptr);

// Level 0 of the device texture as B, G, R, A bytes, first row first; the
// texture binding is left as it was.
std::vector<uint8_t> ReadGlTexture(const Texture& texture);
