#include "engine/app/mode.h"

#include "engine/app/application.h"
#include "engine/app/background_texture_load.h"

bool Mode::Load()
{
    if (m_loaded)
        return false;
    m_loaded = true;
    return true;
}

void Mode::Update()
{
    m_controls.Update(g_application->GetFrameTime());
}

void Mode::Draw()
{
    m_controls.Draw();
}

void Mode::Release()
{
    m_controls.Clear();
}

void Mode::OnFadeDone(int) {}

void Mode::Enter()
{
    FinishBackgroundTextureLoad();
    if (m_loaded || Load()) {
        g_application->StartFade(kFadeIn);
        m_controls.ResetAll();
    } else {
        g_application->SetQuit();
    }
}

void Mode::Leave() {}

void Mode::OnCommand(int) {}

void Mode::Reserved() {}

bool Mode::OnAppActivate(bool)
{
    return false;
}

void Mode::Prepare() {}

int Mode::OnInput(int type, int parameter)
{
    return m_controls.Dispatch(type, parameter);
}

void Mode::GoTo(Mode* next)
{
    m_nextMode = next;
    g_application->StartFade(kFadeOut);
    if (next)
        next->Prepare();
}

void Mode::AddControl(GUIControl* control)
{
    m_controls.Add(control);
}
