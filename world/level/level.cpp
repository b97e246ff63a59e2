/*
 * Sets up, loads, resets and searches the one loaded level. Load fetches the bytes of the current
 * level file and gives them to ReadXml, and a failure in either ends in Refuse, which resets the
 * level and keeps the reason. The screen, controller and behaviour are never null, because a
 * stand-by object that does nothing takes the place of a missing one. They are not owned and
 * survive a reset.
 */
#include "world/level/level.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/files/file_system.h"
#include "engine/platform/log.h"
#include "world/level/current_level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/object_behaviour.h"

Level g_level;

Level::Level()
    : m_screen(&LevelScreen::None()), m_controller(&LevelControllerHooks::None()),
      m_behaviour(&ObjectBehaviour::None())
{
    Reset();
}

Level::~Level() = default;

void Level::SetScreen(LevelScreen* screen)
{
    m_screen = screen ? screen : &LevelScreen::None();
}

void Level::SetController(LevelControllerHooks* controller)
{
    m_controller = controller ? controller : &LevelControllerHooks::None();
}

void Level::SetBehaviour(ObjectBehaviour* behaviour)
{
    m_behaviour = behaviour ? behaviour : &ObjectBehaviour::None();
}

// Also run by the constructor, so these values, not the initialisers in the class, are what a new
// level starts with.
void Level::Reset()
{
    runSpeed = 20.0f;
    timeEasy = 360;
    timeNorm = 240;
    timeHard = 120;
    period = 10;
    storage = 20;
    workerCount = 1;
    nextId = 1;
    mode = kModeNormal;
    medal = music = effect = workersFree = levelTime = periodTime = 0;
    resources = income = questRes = collected = {};
    bonusCost = {};
    workerTypes = 1;
    bonusSpeed = 100;
    questObjectCount = objectCount = workerLayer = clicksCount = bonusUsed = clocksStopped = 0;
    state = kStateLoaded;
    gameTime = 0;
    fogHeight = 0;
    fogColor = 0xFF000000u;

    // Nodes and effects refer to objects: they go first.
    specialNodes = {};
    m_maskOverlay = nullptr;
    topObjects.clear();
    respawnClocks = {};
    respawnClocksMade = false;
    objectEffects.clear();
    groundEffects.Clear();
    effects.Clear();
    pathNodes.clear();
    objects.DeleteAll();
    workers.DeleteAll();
    savedBars.clear();
    phases.clear();
}

bool Level::Load()
{
    const std::string name = LevelFileName();
    size_t size = 0;
    const uint8_t* bytes = g_fileSystem ? g_fileSystem->ReloadData(name, &size) : nullptr;
    if (!bytes)
        return Refuse(name, "no such file");
    const bool read = ReadXml(bytes, size, name);
    // The bytes are given back whether or not the read succeeded, and only after ReadXml is done
    // with them.
    g_fileSystem->ReleaseData(bytes);
    return read;
}

bool Level::ReadXml(const void* text, size_t length, std::string_view source)
{
    m_error.clear();
    m_source = source;
    std::string reason;
    if (!ReadDocument(text, length, reason))
        return Refuse(source, std::move(reason));
    return true;
}

// Reset leaves m_source and m_error alone, so a source that views m_source stays valid for the log
// line. The reason is logged before it is moved away.
bool Level::Refuse(std::string_view source, std::string reason)
{
    Reset();
    LogMissing(LogCategory::Data, source, reason);
    m_error = std::move(reason);
    return false;
}

int Level::GetTimeLimit(int difficulty) const
{
    switch (difficulty) {
    case 0: return timeEasy;
    case 1: return timeNorm;
    default: return timeHard;
    }
}

// The first match in list order wins.
LevelObject* Level::FindObjectByClass(ObjectClass objectClass, int subclass) const
{
    for (size_t i = 0; i < objects.Size(); ++i) {
        if (objects[i].Is(objectClass) && objects[i].subclass == subclass)
            return &objects[i];
    }
    return nullptr;
}

PathNode* Level::FindPathNode(const LevelObject* waypoint) const
{
    for (const auto& node : pathNodes) {
        if (node->waypoint == waypoint)
            return node.get();
    }
    return nullptr;
}

Vec2 Level::GetNodePosition(int nodeIndex) const
{
    if (nodeIndex < 0 || static_cast<size_t>(nodeIndex) >= pathNodes.size())
        return {};
    const LevelObject* waypoint = pathNodes[static_cast<size_t>(nodeIndex)]->waypoint;
    return waypoint ? waypoint->box.centre : Vec2{};
}

LevelObject* Level::GetWorker(int index) const
{
    return index >= 0 && index < kOrdinaryWorkers ? workers.At(static_cast<size_t>(index))
                                                  : nullptr;
}

// Special workers follow the six ordinary ones in the same list: type 1 is at position 6, type 5
// at position 10.
LevelObject* Level::GetSpecialWorker(int type) const
{
    return type >= 1 && type <= kSpecialWorkerTypes
               ? workers.At(static_cast<size_t>(type + kOrdinaryWorkers - 1))
               : nullptr;
}

// The id is the count before it grows: with a count of 40 the new object gets id 40 and the count
// becomes 41. Draw also uses this count to place the overlays.
LevelObject& Level::AddObject(std::string_view textureName, Vec2 point)
{
    return objects.Create(textureName, objectCount++, point);
}

std::unique_ptr<LevelObject> Level::CloneObject(const LevelObject& object) const
{
    auto copy = std::make_unique<LevelObject>();
    object.CopyTo(*copy);
    return copy;
}

// Handle 0 means that the object has no looping sound. Sounds of the workers are not touched.
void Level::PauseObjectSounds(bool pause) const
{
    if (!g_audio)
        return;
    for (size_t i = 0; i < objects.Size(); ++i) {
        const SoundHandle sound = objects[i].loopingSound;
        if (sound == 0)
            continue;
        if (pause)
            g_audio->PauseSound(sound);
        else
            g_audio->ResumeSound(sound);
    }
}

std::string LevelFileName()
{
    char name[32];
    // Episode 2, level 7 gives "level_02_07.xml".
    std::snprintf(name, sizeof(name), "level_%02d_%02d.xml", g_currentEpisode, g_currentLevel);
    return name;
}

float RoundToDecimals(float value, int decimals)
{
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    const float scaled = value * scale;
    // From 2^23 up a float holds no fractions: it is left as it is.
    if (!(std::fabs(scaled) < 8388608.0f))
        return value;
    // Halves go up, also below zero: to one decimal 1.25 becomes 1.3 and -1.25 becomes -1.2.
    return std::floor(scaled + 0.5f) / scale;
}
