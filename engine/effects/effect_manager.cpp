/*
 * Turns effect files into a map of loaded effects, keyed by file name without extension, and makes
 * running instances from them. Init builds the device, then the library on top of it, then reads
 * the files; Release undoes this in reverse. A running effect refers into its loaded file, so it
 * has to be deleted before Init or Release runs again.
 */
#include "engine/effects/effect_manager.h"

#include "engine/effects/particle_effect.h"
#include "engine/effects/particle_library.h"
#include "engine/effects/pyro_binding_file_io.h"
#include "engine/effects/pyro_binding_graphics.h"
#include "engine/effects/pyro_file.h"
#include "engine/files/file_system.h"

EffectManager* g_effectManager = nullptr;

namespace {

constexpr std::string_view kEffectExtension = ".pyro";

} // namespace

EffectManager::EffectManager()
{
    g_effectManager = this;
}

EffectManager::~EffectManager()
{
    Release();
    if (g_effectManager == this)
        g_effectManager = nullptr;
}

void EffectManager::Release()
{
    // Textures go while the device still exists, because a texture's destructor asks the device
    // whether it is the current one.
    for (auto& [name, file] : m_effects)
        file->DestroyTextures();
    m_effects.clear();
    if (m_library)
        m_library->Shutdown();
    m_library.reset();
    m_device.reset();
}

void EffectManager::Init()
{
    Release();
    m_device = std::make_unique<CGraphics>();
    m_library = std::make_unique<PyroParticleLibrary>();
    if (!m_library->Init(m_device.get()) || !g_fileSystem)
        return;
    for (const ListedFile& listed : g_fileSystem->ListFiles("effects/", kEffectExtension))
        if (listed.baseName.size() > kEffectExtension.size() &&
            listed.baseName.ends_with(kEffectExtension))
            LoadFile(listed.baseName);
}

void EffectManager::LoadFile(const std::string& baseName)
{
    std::unique_ptr<PyroFile> file;
    std::string error;
    {
        CFileIO input(baseName);
        if (!input.IsOpen())
            return;
        file = m_library->LoadPyroFile(input, error);
    }
    if (!file || !file->CreateTextures(error))
        return;
    // Init has checked the ending, so the last five characters are the extension: "spark.pyro"
    // becomes "spark".
    std::string name = baseName.substr(0, baseName.size() - kEffectExtension.size());
    if (m_effects.find(name) != m_effects.end()) {
        file->DestroyTextures();
        return;
    }
    m_effects.emplace(std::move(name), std::move(file));
}

std::unique_ptr<ParticleEffect> EffectManager::CreateEffect(std::string_view name)
{
    const auto it = m_effects.find(name);
    if (it == m_effects.end())
        return nullptr;
    return std::make_unique<ParticleEffect>(*it->second);
}

void CreateEffectManager()
{
    // The constructor stores the object in g_effectManager, so the result of new is not lost.
    if (!g_effectManager)
        new EffectManager();
}
