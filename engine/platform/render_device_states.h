#pragma once

// Render-state indexes for EnableState / DisableState.
constexpr int kStateLighting = 0;
constexpr int kStateDepthTest = 1;
constexpr int kStateDepthWrite = 2;
constexpr int kStateAlphaBlend = 3;
constexpr int kStateAlphaTest = 4;
constexpr int kStateCulling = 5; // on removes triangles that are clockwise on screen
constexpr int kStateScissor = 6;
constexpr int kRenderStateCount = 7;

// Sampler masks for SetSamplerFlags / ClearSamplerFlags (set = wrap or
// linear, cleared = clamp or point).
constexpr int kSamplerWrapU = 1;
constexpr int kSamplerWrapV = 2;
constexpr int kSamplerWrap = kSamplerWrapU | kSamplerWrapV;
constexpr int kSamplerLinear = 4;

// Blend modes: source and destination factors. Layout files give them by
// number.
enum BlendMode : int
{
    kBlendUnknown = -1,      // a state cache that has not told the device yet
    kBlendAlpha = 0,         // src alpha, 1 - src alpha
    kBlendAdditiveAlpha = 1, // src alpha, one
    kBlendMultiply = 2,      // dest colour, zero
    kBlendCopy = 3,          // one, zero
    kBlendAdditive = 4,      // one, one
    kBlendPremultiplied = 5, // one, 1 - src alpha
    kBlendModeCount = 6,
};

// Texture stages a texture can be bound to.
constexpr int kTextureStageCount = 8;

// The only primitive type: an indexed triangle list.
constexpr int kPrimitiveTriangleList = 0;
