#pragma once

#include <vector>

#include "engine/app/mode.h"
#include "screens/credits/credit_lines.h"

// The credits: the game logo and the lines of "credits" rise over the
// "credits_gui" layout, still for the first 1.25 seconds and then at 80
// units a second. Once the last of at least two lines has left the top the
// screen fades back to the title menu; Escape or a click go back at once.
class ModeCredits : public Mode
{
public:
    ModeCredits() = default;

    bool Load() override;
    void Update() override;
    void Draw() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void Prepare() override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetTitleMenu(Mode* menu) { m_titleMenu = menu; }

    // A line drawn in the last frame: its index and its screen y.
    struct DrawnLine
    {
        size_t index;
        float y;
    };
    const std::vector<CreditLine>& GetLines() const { return m_lines; }
    const std::vector<DrawnLine>& GetDrawnLines() const { return m_drawn; }
    float GetScroll() const { return m_scroll; }
    // The last line that has passed the top, or 0.
    size_t GetFirstVisibleLine() const { return m_firstVisible; }

    // The logo's half-size factor: a logo wider than 1000 units is drawn at
    // half its size, any other at its own size.
    static float LogoScale(float width) { return width > 1000.0f ? 0.25f : 0.5f; }

private:
    void DrawLogo(float scroll);
    // Walks the lines from the first visible one, moving it on past the
    // lines above the top, and draws those on the screen.
    void DrawLines(float scroll);
    void BackToMenu();

    Mode* m_titleMenu = nullptr;
    float m_scroll = 0.0f;
    size_t m_firstVisible = 0;
    bool m_leaving = false;
    std::vector<CreditLine> m_lines;
    std::vector<DrawnLine> m_drawn;
};

// The credits screen of the program.
extern ModeCredits g_modeCredits;
