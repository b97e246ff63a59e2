// The hero: it walks only in the phases that need it, and its arrival at a
// special node reports whether it reached the active target.
#include <gtest/gtest.h>

#include "tests/world/minigame/mini_game_fixture.h"
#include "world/jobs/worker_jobs.h"

namespace {

// The hero 90 at its node 2; node 3 (subclass 3) links the target 30,
// whose first respawn value is its number 4.
const char* const kHeroLevel = R"(
  <object id="2" class="3" subclass="2" pos="0,-200" size="10,10" links="3"/>
  <object id="3" class="3" subclass="3" pos="0,0" size="10,10" obj_link="30"/>
  <object id="30" class="0" flags="i" pos="0,10" size="20,20" respawn="4,6"/>
  <object id="90" class="6" subclass="1" pos="0,-200" size="30,30" sprite="8,8,50,0,0,0" obj_link="30"/>)";

class HeroTest : public MiniGameTest
{
protected:
    LevelObject& Hero()
    {
        LevelObject& hero = Object(90);
        if (!hero.job)
            hero.job = std::make_unique<WorkerJob>();
        return hero;
    }
};

TEST_F(HeroTest, WalksInTheWalkingPhasesAndOnlyTurnsInOthers)
{
    struct Case
    {
        int type;
        bool walks;
    };
    for (const Case c :
         {Case{3, true}, Case{5, true}, Case{0, false}, Case{1, false}, Case{4, false}}) {
        Load(kHeroLevel, Phase(c.type, 1, 10));
        walks.walked.clear();
        LevelObject& hero = Hero();
        hero.job->direction = 2;
        hero.animation->currentFrame = 5;
        Step(20.0f);
        EXPECT_EQ(walks.walked, c.walks ? std::vector<int>{90} : std::vector<int>{}) << c.type;
        // Without a worker animation record a direction has one frame.
        EXPECT_EQ(hero.animation->firstFrame, c.walks ? 0 : 2) << c.type;
    }
}

TEST_F(HeroTest, ArrivalShowsTheObjectReachedAndReportsAHitOnTheActiveNumberOnly)
{
    for (const int target : {4, 5, 0}) {
        MiniGamePhase phase = Phase(3, 2, 10);
        phase.angle = 6;
        Load(kHeroLevel, phase);
        hooks.phaseHits.clear();
        hooks.target = target;
        LevelObject& hero = Hero();
        objects.OnHeroArrived(hero);
        EXPECT_EQ(hooks.phaseHits, std::vector<bool>{target == 4}) << target;
        EXPECT_EQ(hero.job->direction, 6);
        LevelObject& reached = Object(30);
        EXPECT_FALSE(reached.IsHidden());
        EXPECT_EQ(reached.fadeDirection, 1); // a fading object: it fades in
        EXPECT_EQ(reached.box.Alpha(), 0);
    }
}

TEST_F(HeroTest, ArrivalWithoutAnObjectReportsNothing)
{
    Load(kHeroLevel, Phase(3, 2, 10));
    LevelObject& hero = Hero();
    hero.objLink = 0;
    objects.OnHeroArrived(hero);
    hero.objLink = 777; // deleted meanwhile
    objects.OnHeroArrived(hero);
    EXPECT_TRUE(hooks.phaseHits.empty());
    EXPECT_TRUE(Object(30).IsHidden());
}

TEST_F(HeroTest, TheWorkerWalkEndsAtASpecialNodeInTheArrival)
{
    WorkerJobs jobs{level, behaviour};
    MiniGameObjects withJobs{level, behaviour, jobs};
    behaviour.SetJobs(&withJobs);
    Load(kHeroLevel, Phase(3, 2, 10));
    hooks.target = 4;
    LevelObject& hero = Hero();
    hero.flags |= kFlagBusy;
    hero.job->path = {Object(2).pathNode->index};
    hero.job->destination = Object(2).box.centre;
    hero.box.centre = {0.5f, -200.0f}; // within a unit of its node
    Step(20.0f);
    EXPECT_EQ(hooks.phaseHits, std::vector<bool>{true});
    EXPECT_TRUE(hero.job->path.empty());
    EXPECT_FALSE(hero.Has(kFlagBusy));
    EXPECT_FALSE(hero.IsHidden()); // a worker coming home would be hidden
}

} // namespace
