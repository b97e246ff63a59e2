#pragma once

#include <map>
#include <string>
#include <string_view>

struct Shader;

// Shaders by name, read from "<name>.zsd" descriptions. The renderer makes
// no shader, so every look-up gives null and the registry stays empty.
// Main thread only.
class ShaderRegistry
{
public:
    ShaderRegistry();
    // Unsets the renderer's shader and releases every stored one.
    ~ShaderRegistry();
    ShaderRegistry(const ShaderRegistry&) = delete;
    ShaderRegistry& operator=(const ShaderRegistry&) = delete;

    // Null for an empty name; a stored shader; otherwise the one made from
    // the description (root "ShaderDesc", children "Shader" with "name" and
    // "type" "vertex" for "<name>.vsh" or "pixel" for "<name>.psh").
    // Missing files are silent. Each name is looked up once; a failed
    // look-up stays null.
    Shader* Get(std::string_view name);

private:
    static Shader* CreateFromDescription(std::string_view name);

    std::map<std::string, Shader*, std::less<>> m_shaders;
};

extern ShaderRegistry* g_shaderRegistry;

// Creates the shader registry when g_shaderRegistry is null.
void CreateShaderRegistry();
