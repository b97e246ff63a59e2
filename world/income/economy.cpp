/*
 * Connects an Economy to its level and the audio's sounds, and returns its own bonus, loss and
 * quest values to their starting state; Reset leaves the level's stocks and worker count as they
 * are.
 */
#include "world/income/economy.h"

#include "world/income/game_sounds.h"

Economy::Economy(Level& level, LevelBehaviour& behaviour)
    : m_level(level), m_behaviour(behaviour), m_sounds(&GameSounds::Audio())
{}

void Economy::SetSounds(GameSounds* sounds)
{
    m_sounds = sounds ? sounds : &GameSounds::Audio();
}

void Economy::Reset(bool saved)
{
    m_lost = {};
    if (!saved) {
        m_questCounters = {};
        m_destroyedQuestObjects = 0;
    }
    m_deliveryBonus = 0;
    m_gatherBonus = 0;
    m_bonusGathered = 0;
    m_walkSpeedBonus = 0.0f;
    m_speedFactor = 1.0f;
    m_clockStopped = false;
    m_runningBonuses = 0;
    m_extraWorker = false;
    m_extraWorkerEndPending = false;
}
