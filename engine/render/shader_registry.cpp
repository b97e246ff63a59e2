/*
 * Keeps one map entry per requested shader name and fills it on the first look-up. Get searches
 * the map and, on a miss, CreateFromDescription walks the XML description, reads the program files
 * it names and passes their bytes to the renderer. The registry releases its shaders through the
 * global renderer, so it must be destroyed while that still exists.
 */
#include "engine/render/shader_registry.h"

#include <cstdint>

#include "engine/data/xml_document.h"
#include "engine/files/file_system.h"
#include "engine/render/renderer.h"

ShaderRegistry* g_shaderRegistry = nullptr;

void CreateShaderRegistry()
{
    // The constructor publishes the object in g_shaderRegistry, so the result of new needs no
    // storing.
    if (!g_shaderRegistry)
        new ShaderRegistry();
}

ShaderRegistry::ShaderRegistry()
{
    g_shaderRegistry = this;
}

ShaderRegistry::~ShaderRegistry()
{
    if (g_renderer) {
        // Unset first, so the renderer does not keep a shader that the loop releases.
        g_renderer->SetShader(nullptr);
        for (const auto& [name, shader] : m_shaders)
            if (shader)
                g_renderer->ReleaseShader(shader);
    }
    m_shaders.clear();
    if (g_shaderRegistry == this)
        g_shaderRegistry = nullptr;
}

Shader* ShaderRegistry::Get(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (const auto found = m_shaders.find(name); found != m_shaders.end())
        return found->second;
    // A failed look-up is kept too, so a shader asked for every frame (the
    // fade's) reads its description once.
    Shader* shader = CreateFromDescription(name);
    m_shaders.emplace(std::string(name), shader);
    return shader;
}

namespace {

// Bytes of one program file, held from the file system until released.
class ShaderProgramBytes
{
public:
    ShaderProgramBytes() = default;
    ~ShaderProgramBytes() { Release(); }
    // A copy would hold the same pointer and release it a second time.
    ShaderProgramBytes(const ShaderProgramBytes&) = delete;
    ShaderProgramBytes& operator=(const ShaderProgramBytes&) = delete;

    void Read(const std::string& file)
    {
        // A second element of the same type replaces the first, so the old bytes go back before
        // the pointer is overwritten.
        Release();
        m_bytes = g_fileSystem ? g_fileSystem->GetData(file) : nullptr;
    }
    const uint8_t* Get() const { return m_bytes; }

private:
    void Release()
    {
        if (m_bytes)
            g_fileSystem->ReleaseData(m_bytes);
        m_bytes = nullptr;
    }

    const uint8_t* m_bytes = nullptr;
};

} // namespace

Shader* ShaderRegistry::CreateFromDescription(std::string_view name)
{
    XmlDocument description;
    description.Load(std::string(name) + ".zsd");
    ShaderProgramBytes vertex;
    ShaderProgramBytes pixel;
    XmlElement* root = description.FirstChild(nullptr, "ShaderDesc");
    for (XmlElement* element = root ? description.FirstChild(root, "Shader") : nullptr; element;
         element = XmlDocument::NextSibling(element, "Shader")) {
        description.SetCurrent(element);
        const std::string file = description.GetString("name");
        const std::string type = description.GetString("type");
        if (file.empty())
            continue;
        if (type == "vertex")
            vertex.Read(file + ".vsh");
        else if (type == "pixel")
            pixel.Read(file + ".psh");
    }
    // Both byte holders live until this call returns; a program that was not read is passed as
    // null.
    return g_renderer ? g_renderer->CreateShader(vertex.Get(), pixel.Get()) : nullptr;
}
