/*
 * Stands in for a real screen so that a test can check which screen is called, when and in what
 * order. The overrides append the screen's name and the event to a vector held by reference, which
 * must outlive the screen; several screens given the same vector leave one interleaved history.
 * Public fields choose what the overrides answer and can make an update ask for another screen.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/mode.h"

// A screen that logs each operation the application calls, with its name,
// into a log it shares with others.
class RecordingMode : public Mode
{
public:
    RecordingMode(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log)
    {}

    bool Load() override
    {
        Note("load");
        // Mode::Load() runs first, so the base is loaded even when `loads` then turns the answer
        // into a failure.
        return Mode::Load() && loads;
    }
    void Update() override
    {
        Note("update");
        if (switchOnUpdate) {
            g_application->SetMode(switchOnUpdate, switchShowsSign);
            // Cleared after the request, so later updates do not ask for the screen again.
            switchOnUpdate = nullptr;
        }
    }
    void Draw() override { Note("draw"); }
    void Release() override
    {
        Note("release");
        Mode::Release();
    }
    void OnFadeDone(int kind) override { Note("fade done " + std::to_string(kind)); }
    void Enter() override
    {
        Note("enter");
        Mode::Enter();
    }
    void Leave() override { Note("leave"); }
    bool OnAppActivate(bool wasActive) override
    {
        Note(wasActive ? "activate was active" : "activate was inactive");
        return wantsExtraFrame;
    }
    void Prepare() override { Note("prepare"); }
    int OnInput(int type, int parameter, Vec2 cursor) override
    {
        Note("input " + std::to_string(type) + " " + std::to_string(parameter));
        lastCursor = cursor;
        return 0;
    }

    bool loads = true;
    // Asks for this screen during the next update.
    Mode* switchOnUpdate = nullptr;
    bool switchShowsSign = false;
    bool wantsExtraFrame = false;
    Vec2 lastCursor{-1.0f, -1.0f};

private:
    void Note(const std::string& what) { m_log.push_back(m_name + " " + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
};
