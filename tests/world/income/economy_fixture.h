#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/effects/effect_manager.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tests/world/behaviour/behaviour_fixture.h"
#include "tests/world/income/recording_sounds.h"
#include "tools/effectgen/pyro_writer.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/tables/bonus_info.h"
#include "world/tables/object_desc.h"
#include "world/tables/sound_desc.h"

// A level screen that also records the economy's HUD calls.
class EconomyScreen : public RecordingScreen
{
public:
    // One record serves four lists, and the meaning of amount depends on the list: a yield, points
    // or an obstacle id. Resource stays -1 where the call names none.
    struct Label
    {
        Vec2 point;
        int amount = 0; // gain labels: the yield or points
        int resource = -1;
        std::u16string text;
    };

    // The shown maps keep the latest value per resource. A missing key means the call was never
    // made, which tests check with count, as reading with [] would add the key.
    void ShowResource(int r, int amount) override { shownStock[r] = amount; }
    void ShowResourceLost(int r, int lost) override { shownLost[r] = lost; }
    void ShowIncome(int r, int income) override { shownIncome[r] = income; }
    void FlashResourceCounter(int r, bool spending) override { flashes.push_back({r, spending}); }
    void ShowResourceGain(int amount, int r, Vec2 point) override
    {
        gains.push_back({point, amount, r, {}});
    }
    void AddFloatingLabel(const std::u16string& text, Vec2 point) override
    {
        labels.push_back({point, 0, -1, text});
    }
    void ShowGainLabel(int points, Vec2 point) override
    {
        pointLabels.push_back({point, points, -1, {}});
    }
    void AddObstacleBar(int id, float seconds, Vec2 point) override
    {
        // The id goes into amount and the seconds into barSeconds at the same index, so the two
        // lists must be cleared together.
        obstacleBars.push_back({point, id, -1, {}});
        barSeconds.push_back(seconds);
    }
    // The presence of the key decides, not the stored bool: {2, false} would still count as
    // running.
    bool IsBonusRunning(int bonus) const override { return running.count(bonus) != 0; }
    void HideMessageArrow() override { ++arrowsHidden; }

    std::map<int, int> shownStock, shownLost, shownIncome;
    std::vector<std::pair<int, bool>> flashes;
    std::vector<Label> gains, labels, pointLabels, obstacleBars; // obstacle bars: amount is the id
    std::vector<float> barSeconds;
    std::map<int, bool> running;
    int arrowsHidden = 0;
};

// Controller hooks with house 0, the queue and the achievements recorded.
class EconomyController : public BehaviourController
{
public:
    // Only type 0 has a house here. SetHouse ignores other types in the same way, so a building
    // set under another type cannot be read back.
    LevelObject* GetHouse(int type) const override { return type == 0 ? house : nullptr; }
    void SetHouse(int type, LevelObject& building) override
    {
        if (type == 0)
            house = &building;
    }
    void RunQueue() override { ++queueRuns; }
    void ClearClickTarget() override { ++clickClears; }
    bool HasAchievement(int index) const override { return earned.count(index) != 0; }
    void AwardAchievement(int index) override
    {
        // HasAchievement reads earned, while awards keeps the order and any repeats. Clearing
        // earned alone lets an achievement be won a second time.
        earned[index] = true;
        awards.push_back(index);
    }
    void ReportAchievementProgress(int index, float fraction) override
    {
        progress.push_back({index, fraction});
    }

    LevelObject* house = nullptr;
    int queueRuns = 0;
    int clickClears = 0;
    std::map<int, bool> earned;
    std::vector<int> awards;
    std::vector<std::pair<int, float>> progress;
};

// A level with the behaviour, the economy over recording seams, the effect
// "worker_bonus", a sound table and the bonus sounds, and every worker made.
class EconomyTest : public BehaviourTest
{
protected:
    // The effect, sound and bonus files are written first, then mounted, and only then are the
    // tables loaded from them.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BehaviourTest::SetUp());
        const std::vector<uint8_t> bytes = WritePyroFile(EffectOf({LayerSpec{}}));
        for (const char* name : {"worker_bonus", "objective"})
            Write(std::string("effects/") + name + ".pyro",
                  std::string(bytes.begin(), bytes.end()));
        // One sound for each loop value: none, 1 and 2. The work tests rely on these ids and on 9
        // being absent.
        Write("sounds_table.xml", R"(<SoundsTable>
  <Sound id="1" name="saw"/>
  <Sound id="2" name="hammer" loop="1"/>
  <Sound id="3" name="chop" loop="2" frame="3"/>
</SoundsTable>)");
        Write("bonus_params.xml", R"(<BonusDesc>
  <Bonus id="0" sound="b0"/><Bonus id="1" sound="b1"/><Bonus id="2" sound="b2"/>
  <Bonus id="3" sound="b3"/><Bonus id="4" sound="b4" time="0"/><Bonus id="5" sound="b5"/>
</BonusDesc>)");
        Mount();
        ASSERT_TRUE(LoadSoundDescs());
        ASSERT_TRUE(LoadBonusInfo());
        CreateEffectManager();
        g_effectManager->Init();
        economyScreen.level = &level;
        level.SetScreen(&economyScreen);
        level.SetController(&host);
        economy.SetSounds(&sounds);
        // All workers are made although two are in use, so an extra worker is there to be added.
        // Their ids start at 100, away from the low ids the tests give to objects.
        for (int i = 0; i < Level::kWorkers; ++i)
            level.workers.Create("", 100 + i, {static_cast<float>(i), 0.0f});
        level.workerCount = 2;
        level.storage = 20;
    }

    void TearDown() override
    {
        // The level is reset while the effect manager still exists. It must also drop its pointer
        // to the screen, because this class's members are destroyed before the inherited level.
        level.Reset();
        delete g_effectManager;
        level.SetScreen(nullptr);
        BehaviourTest::TearDown();
    }

    // An object of that class described by a description the test keeps.
    LevelObject& Described(int id, ObjectClass kind, const ObjectDesc& desc, Vec2 centre = {})
    {
        // The object points at the copy in descs, so later edits to the caller's desc do not reach
        // it. Tests that change a description afterwards go through descs.back().
        descs.push_back(desc);
        LevelObject& object = Add(id, kind, 0, centre);
        object.description = &descs.back();
        return object;
    }

    static ObjectDesc Yielding(std::array<int, 3> income)
    {
        ObjectDesc desc;
        std::copy(income.begin(), income.end(), desc.income);
        return desc;
    }

    // The recorders and the economy are members, so each test starts with fresh ones. The economy
    // is built on the inherited level and behaviour, which already exist by then.
    EconomyScreen economyScreen;
    RecordingSounds sounds;
    EconomyController host;
    Economy economy{level, behaviour};
    std::deque<ObjectDesc> descs; // stable addresses
};
