#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class CGraphics;
class ParticleEffect;
class PyroFile;
class PyroParticleLibrary;

// Loads every effect file of the content ("effects/*.pyro") into the
// particle library and makes running effects by name.
class EffectManager
{
public:
    EffectManager();
    // Releases every file's textures, then the files, the library and the
    // device.
    ~EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    // Once the renderer's device exists. A malformed or unsupported file,
    // or one whose pictures cannot be made into textures, is skipped; of
    // two files of one name the first (by path) stays.
    void Init();
    // A new effect; null when no effect of that name was loaded.
    std::unique_ptr<ParticleEffect> CreateEffect(std::string_view name);

    bool HasEffect(std::string_view name) const { return m_effects.find(name) != m_effects.end(); }
    size_t GetEffectCount() const { return m_effects.size(); }
    CGraphics* GetDevice() const { return m_device.get(); }

private:
    void LoadFile(const std::string& baseName);
    void Release();

    std::unique_ptr<CGraphics> m_device;
    std::unique_ptr<PyroParticleLibrary> m_library;
    std::map<std::string, std::unique_ptr<PyroFile>, std::less<>> m_effects;
};

extern EffectManager* g_effectManager;

// Creates the effect manager when g_effectManager is null.
void CreateEffectManager();
