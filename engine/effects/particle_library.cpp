/*
 * Holds the device, vertex buffer and staging array that layers share when drawing, and turns
 * parsed file data into files that refer back to this library. Init has to succeed before anything
 * is drawn. After Shutdown both pointers are null, and layers then skip rendering.
 */
#include "engine/effects/particle_library.h"

#include "engine/effects/pyro_file.h"
#include "engine/effects/pyro_graphics.h"
#include "engine/effects/pyro_reader.h"

PyroParticleLibrary::~PyroParticleLibrary() = default;

bool PyroParticleLibrary::Init(IDevice* device)
{
    m_device = device;
    m_buffer.reset();
    if (device)
        m_buffer = device->CreateVertexBuffer2(kPyroBatchVertices, sizeof(QuadVertex), 0);
    m_staging.assign(kPyroBatchVertices, QuadVertex{});
    return m_buffer != nullptr;
}

std::unique_ptr<PyroFile> PyroParticleLibrary::LoadPyroFile(IPyroFileIO& input, std::string& error)
{
    PyroFileData data;
    if (!ReadPyroFile(input, data, error))
        return nullptr;
    return std::make_unique<PyroFile>(*this, std::move(data));
}

void PyroParticleLibrary::Shutdown()
{
    m_buffer.reset();
    m_device = nullptr;
}
