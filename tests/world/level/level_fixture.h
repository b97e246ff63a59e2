/*
 * Connects a real Level to a screen and a controller that note its calls and answer from public
 * fields, so a test sets the answers first and inspects the records afterwards. Level text goes in
 * through ReadXml and comes back through WriteXml, while error boxes are caught by a hook and
 * collected in a static list. SetUp makes these connections before a test reads its level, and
 * TearDown removes the hook and restores the global episode and level numbers.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/message_box.h"
#include "tests/world/tables/table_fixture.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"

// A level screen that records what the level tells it and answers with
// settable values.
class RecordingScreen : public LevelScreen
{
public:
    void ShowMessage(const MessageRecord& record) override { shown.push_back(record); }
    // Answers with a field the test sets; showing a message does not change it.
    MessageRecord GetCurrentMessage() const override { return current; }
    void RefreshObjectives() override { ++refreshes; }
    void RebuildObjectives(const std::vector<int>& ids) override { objectives = ids; }
    void QueueTrophy(int id) override { trophies.push_back(id); }
    // Changes the level instead of recording the call, so that counting down a phase has its real
    // effect. It does nothing without a level or a current phase.
    void DecrementPhaseCounter() override
    {
        if (level && level->CurrentPhase())
            --level->CurrentPhase()->count;
    }
    int GetLevelTime() const override { return bars[0]; }
    int GetPeriodTime() const override { return bars[1]; }
    int GetBonusTime() const override { return bars[2]; }
    // Appends to the text already written rather than replacing it.
    void WriteLevelState(std::string& out) const override { out += state; }
    bool IsDimmerVisible() const override { return dimmer; }
    bool IsPausedByMenu() const override { return pausedByMenu; }
    bool IsStartTextVisible() const override { return startText; }
    bool IsWideScreen() const override { return wide; }

    Level* level = nullptr;
    std::vector<MessageRecord> shown;
    MessageRecord current;
    int refreshes = 0;
    std::vector<int> objectives;
    std::vector<int> trophies;
    int bars[3] = {};
    std::string state;
    bool dimmer = false;
    bool pausedByMenu = false;
    bool startText = false;
    bool wide = false;
};

// Controller hooks that record calls, in one log shared with the drawing.
class RecordingController : public LevelControllerHooks
{
public:
    float GetStateTime() const override { return stateTime; }
    void UpdateFreeWorkerFlag() override { log.push_back("free"); }
    void DrawSelector(LevelObject& o) override
    {
        log.push_back("selector " + std::to_string(o.id));
    }
    void DrawQueueNumber(LevelObject& o) override
    {
        log.push_back("queue " + std::to_string(o.id));
    }
    // Asking for a hero is logged with its animation, while FindHero gives the same pointer
    // without a trace. The pointer is null unless a test sets it.
    LevelObject* GetHero(int animation) override
    {
        log.push_back("hero " + std::to_string(animation));
        return hero;
    }
    LevelObject* FindHero() const override { return hero; }
    void StartPhase() override { log.push_back("start phase"); }
    std::array<int, 3> GetQuestResourceCounters() const override { return questCounters; }
    // Quest counters, quest objects and commands are kept as given and handed back by their
    // getters, so values restored from a saved level can be read back.
    void SetQuestResourceCounters(const std::array<int, 3>& c) override { questCounters = c; }
    std::array<int, 2> GetQuestObjects() const override { return questObjects; }
    void SetQuestObjects(const std::array<int, 2>& q) override { questObjects = q; }
    std::vector<int> GetQueuedCommands() const override { return commands; }
    void RestoreCommands(const std::array<int, 3>& ids) override
    {
        // A restore replaces the whole list and leaves three entries, whatever ids they hold.
        commands.assign(ids.begin(), ids.end());
    }
    void ForgetObject(const LevelObject& o) override
    {
        log.push_back("forget " + std::to_string(o.id));
    }
    void ResetSceneClock() override { ++clockResets; }

    std::vector<std::string> log;
    // Tests use -1 for a level still undecided and 0 for one just decided.
    float stateTime = -1.0f;
    LevelObject* hero = nullptr;
    std::array<int, 3> questCounters{};
    std::array<int, 2> questObjects{};
    std::vector<int> commands;
    int clockResets = 0;
};

// Opened as binary so that line endings reach the parser unchanged. A file that cannot be opened
// gives an empty string.
inline std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(KALVERIN_LEVEL_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level with recording seams over a content folder, message boxes
// captured, the current episode and level kept.
class LevelTest : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Mount();
        // The list is static and would otherwise still hold the messages of the test before.
        s_messages.clear();
        SetMessageBoxHook(CaptureMessage);
        // The current episode and level are globals, so their values are kept here and put back in
        // TearDown, whatever the test sets.
        m_episode = g_currentEpisode;
        m_levelNumber = g_currentLevel;
        screen.level = &level;
        level.SetScreen(&screen);
        level.SetController(&controller);
    }

    void TearDown() override
    {
        // The hook goes first and the base fixture last, the reverse of SetUp.
        SetMessageBoxHook(nullptr);
        g_currentEpisode = m_episode;
        g_currentLevel = m_levelNumber;
        TableFixture::TearDown();
    }

    bool Read(const std::string& text) { return level.ReadXml(text.data(), text.size()); }
    bool ReadFile(const std::string& name) { return Read(ReadFixture(name)); }
    std::string WriteLevel() const
    {
        std::string out;
        // A failed write fails the test but does not stop it, and the text written so far is still
        // returned.
        EXPECT_TRUE(level.WriteXml(out));
        return out;
    }

    // Static because it is passed as a plain function without an object, which is why the messages
    // are static too. The view is copied into a string, since its text may not outlive the call.
    static bool CaptureMessage(std::u16string_view text, MessageBoxKind kind)
    {
        s_messages.emplace_back(text);
        EXPECT_EQ(kind, MessageBoxKind::Error);
        return false;
    }

    inline static std::vector<std::u16string> s_messages;
    Level level;
    RecordingScreen screen;
    RecordingController controller;

private:
    int m_episode = 1;
    int m_levelNumber = 1;
};
