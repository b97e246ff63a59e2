/*
 * Turns parsed effect contents into device textures and emitter instances. CreateTextures fills
 * m_textures in step with m_data.shapes, so the shape and frame indexes of the data also address
 * the textures. Until it has succeeded, GetFrameTexture returns null.
 */
#include "engine/effects/pyro_file.h"

#include "engine/effects/particle_emitter.h"
#include "engine/effects/particle_library.h"
#include "engine/effects/pyro_errors.h"
#include "engine/effects/pyro_frame_decode.h"
#include "engine/effects/pyro_graphics.h"
#include "engine/render/decoded_image.h"

PyroFile::PyroFile(PyroParticleLibrary& library, PyroFileData data)
    : m_library(library), m_data(std::move(data))
{}

// Defined here because the header only forward-declares ITexture, and destroying the unique_ptrs
// needs the complete type.
PyroFile::~PyroFile() = default;

bool PyroFile::CreateTextures(std::string& error)
{
    // Starting from empty makes a repeated call replace the textures instead of appending to them.
    DestroyTextures();
    IDevice* device = m_library.GetDevice();
    m_textures.resize(m_data.shapes.size());
    for (size_t s = 0; s < m_data.shapes.size(); ++s) {
        for (const PyroFrame& frame : m_data.shapes[s].frames) {
            DecodedImage image;
            if (!DecodeFramePicture(frame.picture, image)) {
                error = kPyroErrorBitmap;
                DestroyTextures();
                return false;
            }
            const CBitmap bitmap{image.pixels.data(), image.imageWidth, image.imageHeight, 0};
            // A missing device counts as a texture failure, but a file with no frames still
            // succeeds without one.
            std::unique_ptr<ITexture> texture = device ? device->CreateTexture(bitmap) : nullptr;
            if (!texture) {
                error = kPyroErrorTexture;
                DestroyTextures();
                return false;
            }
            m_textures[s].push_back(std::move(texture));
        }
    }
    return true;
}

void PyroFile::DestroyTextures()
{
    m_textures.clear();
}

std::unique_ptr<PyroEmitter> PyroFile::CreateEmitter(int index)
{
    if (index < 0 || index >= GetEmitterCount())
        return nullptr;
    // The seed is drawn after the index check, so a bad index does not advance the library's
    // seeds.
    return std::make_unique<PyroEmitter>(*this, m_data.emitters[index], m_library.NextSeed());
}

ITexture* PyroFile::GetFrameTexture(int shape, int frame) const
{
    if (shape < 0 || static_cast<size_t>(shape) >= m_textures.size())
        return nullptr;
    const auto& frames = m_textures[shape];
    if (frame < 0 || static_cast<size_t>(frame) >= frames.size())
        return nullptr;
    return frames[frame].get();
}
