#pragma once

#include <string>
#include <vector>

#include "engine/app/mode.h"
#include "engine/net/http_request.h"
#include "screens/ratings/score_fetch.h"

class GUIHint;

// The screens the score table leads to.
struct RatingsScreens
{
    Mode* level = nullptr;
    Mode* map = nullptr;
};

// Commands of the "ratings_gui" layout.
constexpr int kRatingsPlay = 1;
constexpr int kRatingsBack = 2;
constexpr int kRatingsPreviousLevel = 3;
constexpr int kRatingsNextLevel = 4;
constexpr int kRatingsTitle = 9;
constexpr int kRatingsDaily = 10;
constexpr int kRatingsWeekly = 11;
constexpr int kRatingsAllTime = 12;
constexpr int kRatingsAllLevelsOn = 13;
constexpr int kRatingsAllLevelsOff = 14;

// The online score table of the current level or of all levels, over the
// last day, week or all time, fetched from the "stat_server" service in
// the background, with the player's own best score below it.
class ModeRatings : public Mode
{
public:
    enum RequestState
    {
        kRequestIdle = 0,
        kRequestWanted = 1,
        kRequestRunning = 2,
        kRequestReady = 3,
        kRequestFailed = 4,
    };

    ModeRatings() = default;
    ~ModeRatings() override;

    bool Load() override;
    void Update() override;
    void Release() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void OnCommand(int commandId) override;
    void Prepare() override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetScreens(const RatingsScreens& screens) { m_screens = screens; }
    // Tests shorten the requests' bounds.
    void SetHttpLimits(const HttpLimits& limits) { m_limits = limits; }

    int GetRequestState() const { return m_requestState; }
    int GetPeriod() const { return m_period; }
    bool IsAllLevels() const { return m_allLevels; }
    GUIHint* GetHint() const { return m_hint; }
    // The table's controls, top row first, then the own-score row.
    const std::vector<GUIControl*>& GetRows() const { return m_rows; }

private:
    void MakeHint();
    void Rebuild();
    void StartScoreRequest();
    void BuildRatingsTable(const ScoreReply& reply);
    void ShowRatingsError();
    void AddOwnScoreRow();
    void DropRows();
    void ShowControlHelp();
    GUIControl* AddRowText(float x, float y, float w, float h, int font, float size, int align,
                           uint32_t colour, const std::u16string& text);
    void MarkTabs();

    RatingsScreens m_screens;
    HttpLimits m_limits{std::chrono::milliseconds(5000), std::chrono::milliseconds(15000),
                        size_t(256) << 10};
    ScoreFetch m_fetch;
    int m_requestState = kRequestIdle;
    int m_period = 0;
    bool m_allLevels = false;
    GUIHint* m_hint = nullptr;       // in m_controls
    std::vector<GUIControl*> m_rows; // in m_controls
};

// The score table of the program.
extern ModeRatings g_modeRatings;
