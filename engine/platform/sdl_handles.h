#pragma once

#include <memory>

#include <SDL_video.h>

// Owning handles of SDL's window and GL context.

struct SdlWindowDestroy
{
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using SdlWindow = std::unique_ptr<SDL_Window, SdlWindowDestroy>;

struct GlContextDelete
{
    void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
};
using GlContext = std::unique_ptr<void, GlContextDelete>;
