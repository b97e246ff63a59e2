#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/render_device_vertex.h"

class IDevice;
class IPyroFileIO;
class IVertexBuffer2;
class PyroFile;

// Quads per draw call, and the vertices of the shared buffer.
constexpr int kPyroBatchQuads = 512;
constexpr int kPyroBatchVertices = kPyroBatchQuads * 4;

// The effect library: the device every effect draws through, the one
// vertex buffer they share, and the loader of effect files.
class PyroParticleLibrary
{
public:
    PyroParticleLibrary() = default;
    ~PyroParticleLibrary();
    PyroParticleLibrary(const PyroParticleLibrary&) = delete;
    PyroParticleLibrary& operator=(const PyroParticleLibrary&) = delete;

    // Makes the shared buffer through the device (kept, not owned). False
    // when the device cannot make it.
    bool Init(IDevice* device);
    // The effect file read from the input, or null with the message.
    std::unique_ptr<PyroFile> LoadPyroFile(IPyroFileIO& input, std::string& error);
    // Drops the shared buffer; files must be released before.
    void Shutdown();

    IDevice* GetDevice() const { return m_device; }
    IVertexBuffer2* GetVertexBuffer() const { return m_buffer.get(); }
    // Room for one batch of quads, written before they go to the buffer.
    std::vector<QuadVertex>& GetStaging() { return m_staging; }
    // A fresh seed for each emitter made.
    uint32_t NextSeed() { return m_seed += 0x6D2B79F5u; }

private:
    IDevice* m_device = nullptr;
    std::unique_ptr<IVertexBuffer2> m_buffer;
    std::vector<QuadVertex> m_staging;
    uint32_t m_seed = 0x1234567u;
};
