#pragma once

#include <string>

#include "engine/gui/gui_changer.h"

// Changers that act once at their first step with time passing; the zero
// step of AddChanger does not fire them.

// Sets the control's text (a copy of it is kept).
class TextChanger : public GUIChanger
{
public:
    explicit TextChanger(std::u16string text) : m_text(std::move(text)) {}
    bool Step(float seconds, GUIControl& control) override;

private:
    std::u16string m_text;
};

// Toggles the control's visibility.
class VisibleChanger : public GUIChanger
{
public:
    bool Step(float seconds, GUIControl& control) override;
};
