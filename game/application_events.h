#pragma once

#include "engine/platform/window_procedure.h"

class Mode;

// Delivers the window procedure's results to g_application and the main
// window.
class ApplicationEvents : public EventSink
{
public:
    // firstScreen: the screen during which deactivation is ignored.
    explicit ApplicationEvents(const Mode* firstScreen) : m_firstScreen(firstScreen) {}

    void OnInput(int type, int parameter) override;
    void OnQuit() override;
    void OnActivate(bool active) override;
    ActivationFacts GetActivationFacts() const override;

private:
    const Mode* m_firstScreen;
};
