#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/gui_control.h"
#include "engine/platform/render_device_states.h"

class XmlDocument;

// The clickable control: up to four state frames (normal, hover, pressed,
// disabled) in one sprite, a hover glow, a caption or an overlay icon.
// Laid out with a positive height; the texture's top edge is drawn at y2.
// A click is reported by answering true from OnEvent.
class GUIButton : public GUIControl
{
public:
    // Frame layouts of the sprite.
    static constexpr int kFramesGrid = 0;
    static constexpr int kFramesBands = 1;

    // Rect (x, y, x + w, y + h); the size is not taken from the sprite.
    GUIButton(int id, float x, float y, float w, float h, Sprite* sprite);
    // Layout element "button".
    GUIButton(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    // Runs the changers, then moves the glow towards the hover state.
    void Update(float frameTime) override;
    // Clears pressed and hovered; the glow decays by itself.
    void Reset() override;
    bool OnEvent(int type, int parameter, Vec2 cursor) override;
    void SetHover(bool hover) override;
    void SetText(const std::u16string& caption) override;
    void SetOverlayAlpha(uint8_t alpha) override;

    // A non-null sprite also sets the overlay size to its size.
    void SetOverlaySprite(Sprite* sprite);
    void SetOverlaySize(float width, float height)
    {
        m_overlayWidth = width;
        m_overlayHeight = height;
    }
    // The UV rect of frame index of count inside the sprite's UV rect.
    Rect GetFrameUV(int index, int count, const Sprite& sprite) const;

    const std::u16string& GetCaption() const { return m_caption; }
    void SetCaptionColour(uint32_t colour) { m_captionColour = colour; }
    void SetHoverCaptionColour(uint32_t colour) { m_hoverCaptionColour = colour; }
    uint32_t GetOverlayColour() const { return m_overlayColour; }
    void SetOverlayColour(uint32_t colour) { m_overlayColour = colour; }
    void SetOverlayBlendMode(int mode) { m_overlayBlendMode = mode; }
    void SetFrames(int frames) { m_frames = frames < 2 ? 1 : frames; }
    void SetOverlayFrames(int frames) { m_overlayFrames = frames < 2 ? 1 : frames; }
    int GetFrameLayout() const { return m_frameLayout; }
    void SetFrameLayout(int layout) { m_frameLayout = layout; }
    void SetOffset(Vec2 offset) { m_offset = offset; }
    void SetFireOnPress(bool on) { m_fireOnPress = on; }
    void SetReleaseOnDragOff(bool on) { m_releaseOnDragOff = on; }
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hovered; }
    float GetGlow() const { return m_glow; }

private:
    int StateFrame(int frames) const;
    Rect SpriteQuad() const;
    // The centre plus the caption and overlay offset.
    Vec2 CaptionCentre() const;
    void DrawCaption(int glow);
    void DrawOverlay();

    bool m_fireOnPress = false;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_releaseOnDragOff = false;
    int m_frameLayout = kFramesBands;
    float m_glow = 0.0f;
    Sprite* m_overlaySprite = nullptr;
    std::u16string m_caption;
    uint32_t m_captionColour = 0xFF323232u;
    uint32_t m_hoverCaptionColour = 0xFF5A5A5Au;
    uint32_t m_overlayColour = 0xFFFFFFFFu;
    int m_overlayBlendMode = kBlendAlpha;
    int m_frames = 4;
    int m_overlayFrames = 1;
    Vec2 m_offset;
    float m_overlayWidth = 0.0f;
    float m_overlayHeight = 0.0f;
};
