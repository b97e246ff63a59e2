#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/pyro_model.h"

class ITexture;
class PyroEmitter;
class PyroParticleLibrary;

// One loaded effect file: its contents and the textures of its used frames.
class PyroFile
{
public:
    PyroFile(PyroParticleLibrary& library, PyroFileData data);
    ~PyroFile();
    PyroFile(const PyroFile&) = delete;
    PyroFile& operator=(const PyroFile&) = delete;

    // Decodes every frame of the used shapes and makes one texture each
    // through the device. False with the message on the first failure,
    // with the textures made so far released.
    bool CreateTextures(std::string& error);
    void DestroyTextures();

    int GetEmitterCount() const { return static_cast<int>(m_data.emitters.size()); }
    const PyroEmitterProto& GetEmitter(int index) const { return m_data.emitters[index]; }
    // A new instance of the index-th emitter prototype; null for a bad index.
    std::unique_ptr<PyroEmitter> CreateEmitter(int index);

    // Null when the shape or frame has no texture.
    ITexture* GetFrameTexture(int shape, int frame) const;
    const PyroFileData& GetData() const { return m_data; }
    PyroParticleLibrary& GetLibrary() const { return m_library; }

private:
    PyroParticleLibrary& m_library;
    PyroFileData m_data;
    // Per shape, per frame.
    std::vector<std::vector<std::unique_ptr<ITexture>>> m_textures;
};
