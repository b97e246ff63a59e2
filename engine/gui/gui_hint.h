#pragma once

#include <memory>

#include "engine/gui/gui_text.h"

class GUITilePic;

// A text with a frame behind it, shown on request at a place, kept inside
// the screen's right and top edges, faded in and, after a countdown, faded
// out. Countdown in ms: > 0 shown and counting (fading in while >= 255,
// fading out below), 0 hidden, < 0 shown without a time limit.
class GUIHint : public GUIText
{
public:
    GUIHint(int id, float x, float y, float w, float h, int font, float fontSize,
            uint32_t textColour, Sprite* background);
    // Layout element "hint": everything of "text", plus "tile" (non-zero: a
    // tiled frame), "time" (the countdown) and "spr" (the frame's sprite).
    GUIHint(const XmlDocument& doc, const GUIControl* parent);
    ~GUIHint() override;

    // Places and fills the hint and starts its countdown. A positive margin
    // wraps the text that much narrower than the rect (half on each side);
    // a negative one grows the rect by the text's size. With a non-zero
    // margin the hint is moved back inside the right and top edges. Returns
    // the alpha set: 0 when it fades in, else 255.
    int ShowAt(float x, float y, float w, float h, const std::u16string& text, float countdown,
               int margin);
    // Fades out over at most 255 ms.
    void FadeOut();
    float GetCountdown() const { return m_countdown; }
    const GUITilePic& GetBackground() const { return *m_background; }
    GUITilePic& GetBackground() { return *m_background; }

    // Shows the hint without a time limit.
    void SetText(const std::u16string& text) override;
    void SetRect(const Rect& rect) override;
    void Move(Vec2 offset) override;
    // Sets the frame's sprite; the hint's own stays.
    void SetSprite(Sprite* sprite) override;
    void Update(float frameTime) override;
    void Draw() override;

private:
    void SetAlpha(uint8_t alpha);

    std::unique_ptr<GUITilePic> m_background;
    float m_countdown = 0.0f;
};
