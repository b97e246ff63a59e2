/*
 * Builds a level from its XML text, whether authored or saved during play. The root's attributes
 * fill the level's settings and pass saved messages and counters to the screen and controller;
 * then each child element becomes an object, a worker, a trophy, an objective or a saved bar.
 * Waypoints gain path nodes as they arrive. Whatever refers to something else by id or index waits
 * until every child is read: worker paths are checked, links resolved and queued commands restored
 * at the end. Fields read early steer later steps, as the mode, the state and the current episode
 * and level do.
 */
#include <cmath>
#include <cstdio>

#include "engine/data/xml_document.h"
#include "engine/platform/message_box.h"
#include "engine/platform/render_device_texture.h"
#include "engine/render/texture_manager.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/object_links.h"
#include "world/tables/profile_progress.h"

namespace {

float Finite(float value)
{
    // Infinity and NaN become 0, so they cannot spread through later box arithmetic.
    return std::isfinite(value) ? value : 0.0f;
}

Vec2 ReadPair(const XmlDocument& doc, const char* name)
{
    // Zeroed first, so a number the parse does not fill stays 0.
    float pair[2] = {};
    doc.GetFloatPair(name, pair);
    return {Finite(pair[0]), Finite(pair[1])};
}

// The list is zeroed first and N caps how many numbers are taken, so short lists end in zeros.
template <size_t N>
std::array<int, N> ReadInts(const XmlDocument& doc, const char* name)
{
    std::array<int, N> values{};
    doc.GetIntList(name, values.data(), static_cast<int>(N));
    return values;
}

std::vector<int> ReadIntVector(const XmlDocument& doc, const char* name)
{
    // The vector is sized from the item count before the fill, so a path can have any length.
    std::vector<int> values(static_cast<size_t>(doc.CountListItems(name)));
    doc.GetIntList(name, values.data(), static_cast<int>(values.size()));
    return values;
}

// Any number the file holds, kept to its 16 bits.
ObjectClass ReadClass(const XmlDocument& doc)
{
    return static_cast<ObjectClass>(static_cast<uint16_t>(doc.GetInt("class", 0)));
}

void ReadRoot(const XmlDocument& doc, Level& level)
{
    level.mode = doc.GetInt("mode", 0);
    level.music = doc.GetInt("music", 0);
    level.effect = doc.GetInt("effect", 0);
    level.fogColor = static_cast<uint32_t>(doc.GetHex("fog_color", 0));
    level.fogHeight = doc.GetInt("fog_height", 0);
    level.timeEasy = doc.GetInt("time_easy", 0);
    level.timeNorm = doc.GetInt("time_norm", 0);
    level.timeHard = doc.GetInt("time_hard", 0);
    // Defaults stand in for attributes the file omits; the writer relies on this when it leaves
    // out fog, effect or the normal-mode values.
    level.period = doc.GetInt("period", 10);
    level.runSpeed = static_cast<float>(doc.GetInt("run_speed", 15));
    level.storage = doc.GetInt("storage", 20);
    level.bonusSpeed = doc.GetInt("bonus_speed", 100);
    level.clicksCount = doc.GetInt("clicks_count", 0);
    level.bonusUsed = doc.GetInt("bonus_used", 0);
    level.clocksStopped = doc.GetInt("clocks_stopped", 0);
    level.resources = ReadInts<3>(doc, "resources");
    level.income = ReadInts<3>(doc, "income");
    level.questRes = ReadInts<3>(doc, "quest_res");
    level.collected = ReadInts<3>(doc, "collected");
    level.bonusCost = ReadInts<Level::kBonuses>(doc, "bonus_cost");
    // ReadSavedPlace and CheckPrepared both go by this state, so it must be read before either
    // runs.
    level.state = doc.GetInt("state", 0);
    level.gameTime = doc.GetInt("game_time", 0);
    level.levelTime = doc.GetInt("level_time", 0);
    level.periodTime = doc.GetInt("period_time", 0);
    level.bonusTime = doc.GetInt("bonus_time", 0);
}

// The current episode and level of a saved level; false when they lie
// outside the levels the progress record keeps.
bool ReadSavedPlace(const XmlDocument& doc, const Level& level)
{
    // A level that is not resumed, or lacks either number, keeps the episode and level already
    // current.
    if (level.state != Level::kStateResumed || !doc.HasAttribute("episode") ||
        !doc.HasAttribute("level"))
        return true;
    const int episode = doc.GetInt("episode", 0);
    const int number = doc.GetInt("level", 0);
    if (episode < 1 || episode > ProfileProgress::kEpisodes || number < 1 ||
        number > ProfileProgress::kLevelsUsed)
        return false;
    // Set only after both numbers pass, so a refused save leaves the current place as it was.
    // ReadDocument later picks the mini-game table by them.
    g_currentEpisode = episode;
    g_currentLevel = number;
    return true;
}

void ReadRootState(const XmlDocument& doc, Level& level)
{
    MessageRecord dialog;
    doc.GetIntList("dialog", dialog.values.data(), MessageRecord::kFieldCount);
    // A text of 0 means that no message was showing.
    if (dialog.values[MessageRecord::kText] > 0)
        level.Screen().ShowMessage(dialog);
    if (doc.HasAttribute("quest_res_collect")) {
        // Four numbers are read and the first three passed on.
        const std::array<int, 4> counters = ReadInts<4>(doc, "quest_res_collect");
        level.Controller().SetQuestResourceCounters({counters[0], counters[1], counters[2]});
    }
    if (doc.HasAttribute("quest_objects"))
        level.Controller().SetQuestObjects(ReadInts<2>(doc, "quest_objects"));
    level.workersFree = doc.GetInt("workers_free", 0);
    level.workerTypes = doc.GetInt("worker_types", 1);
}

// The attributes that "object" and "worker" share.
void ReadObject(const XmlDocument& doc, LevelObject& object, Level& level, std::string& background)
{
    object.id = static_cast<uint16_t>(doc.GetInt("id", 0));
    object.objectClass = ReadClass(doc);
    object.subclass = static_cast<uint16_t>(doc.GetInt("subclass", 0));
    object.flags = ParseObjectFlags(doc.GetString("flags"));
    // The writer stores the centre as pos and the half extents as size, so a box 64 wide has a
    // size of 32.
    object.box.Set(ReadPair(doc, "pos"), ReadPair(doc, "size"), Finite(doc.GetFloat("rot", 0.0f)));
    object.texSpeed = ReadPair(doc, "tex_speed");
    // With several background objects the last one read names the mask.
    if (object.Has(kFlagBackground))
        background = object.textureName;
    if (object.Has(kFlagQuest))
        ++level.questObjectCount;
    object.respawn = ReadInts<2>(doc, "respawn");
    object.animTime = ReadInts<3>(doc, "animtime");
    // The map's objects carry their episode and level numbers as links.
    if (object.Is(ObjectClass::Waypoint) || level.mode == Level::kModeMap)
        object.links = ReadInts<LevelObject::kLinks>(doc, "links");
    object.objLink = doc.GetInt("obj_link", 0);
    object.startTime = doc.GetInt("start_time", 0);
    object.respTime = doc.GetInt("resp_time", 0);
    const std::array<int, 6> sheet = ReadInts<6>(doc, "sprite");
    // A third number of 0 means no sheet: the object gets no animation and its flags stay as read.
    if (sheet[2] != 0) {
        object.animation = std::make_unique<ObjectAnimation>(ObjectAnimation::FromSheet(sheet));
        object.flags |= kFlagAnimated;
    }
    if (object.Has(kFlagMessage)) {
        object.message.emplace();
        doc.GetIntList("dialog", object.message->values.data(), MessageRecord::kFieldCount);
    }
    // Must come after the sheet is read, since it overwrites the frame, timer and step of the
    // animation made there.
    if (object.animation && doc.HasAttribute("sprite_state")) {
        const std::array<int, 3> spriteState = ReadInts<3>(doc, "sprite_state");
        object.animation->currentFrame = spriteState[0];
        object.animation->timer = static_cast<float>(spriteState[1]);
        object.animation->step = spriteState[2];
    }
    if (doc.HasAttribute("alpha_state")) {
        const std::array<int, 2> alpha = ReadInts<2>(doc, "alpha_state");
        object.fadeDirection = alpha[0];
        object.fadeValue = static_cast<float>(alpha[1]);
    }
}

void ReadWorkerJob(const XmlDocument& doc, LevelObject& worker)
{
    // ReadObject may just have restored a saved step; a worker starts from 0 regardless.
    if (worker.animation)
        worker.animation->step = 0;
    worker.job = std::make_unique<WorkerJob>();
    worker.job->direction = doc.GetInt("work_angle", 0);
    worker.job->animation = doc.GetInt("work_anim", 0);
    worker.job->destination = ReadPair(doc, "work_dest");
    // These are indices into pathNodes. They are stored unchecked because waypoints may still
    // follow in the file; CheckWorkers tests them later.
    worker.job->path = ReadIntVector(doc, "work_path");
    worker.job->returnPath = ReadIntVector(doc, "work_rpath");
}

void AddToNetwork(LevelObject& object, Level& level)
{
    // Home is the waypoint of subclass 1 in normal mode and of subclass 2 in the other modes.
    const bool home =
        object.Is(ObjectClass::Waypoint) && object.subclass == (level.IsNormalMode() ? 1 : 2);
    // 0 means not found yet, so the first home wins. The object is already in the list, so a home
    // read as the fifth object gives layer 5.
    if (level.workerLayer == 0 && home)
        level.workerLayer = static_cast<int>(level.objects.Size());
    // Keeps nextId above the ids read here: an id of 41 raises it to at least 42, which
    // AddMaskOverlay and later objects can use.
    if (object.id + 1 > level.nextId)
        level.nextId = object.id + 1;
    if (object.Is(ObjectClass::Waypoint)) {
        auto node = std::make_unique<PathNode>();
        // The index is the node's position in pathNodes, and saved worker paths use the same
        // numbers. The order of waypoints in the file is therefore part of the format.
        node->index = static_cast<int>(level.pathNodes.size());
        node->waypoint = &object;
        // The level owns the node; the object and the node only point at each other.
        object.pathNode = node.get();
        level.pathNodes.push_back(std::move(node));
    }
}

void AttachFog(LevelObject& object, Level& level)
{
    if (!object.Is(ObjectClass::FogPatch) || object.subclass == 0 || object.IsHidden())
        return;
    char name[16];
    // Subclass 3 gives "fog03". The subclass has 16 bits, so the longest name, "fog65535", fits
    // the buffer.
    std::snprintf(name, sizeof(name), "fog%02d", object.subclass);
    level.effects.Append(object.AttachEffect(name));
}

SavedBar ReadBar(const XmlDocument& doc, int kind)
{
    return {kind, doc.GetInt("id", 0), doc.GetInt("cur", 0), doc.GetInt("max", 0)};
}

bool InNetwork(const std::vector<int>& path, size_t nodes)
{
    for (const int index : path) {
        if (index < 0 || static_cast<size_t>(index) >= nodes)
            return false;
    }
    return true;
}

// A normal level has no workers or the full crew: six ordinary ones, then
// one of each special type in order. Every path runs over known nodes.
bool CheckWorkers(const Level& level, std::string& reason)
{
    // No workers at all is accepted, because Prepare then creates the crew.
    if (level.IsNormalMode() && !level.workers.Empty()) {
        bool crew = level.workers.Size() == static_cast<size_t>(Level::kWorkers);
        for (size_t i = 0; crew && i < level.workers.Size(); ++i) {
            // Index 5 is still ordinary and gives type 0; index 6 gives type 1.
            const int type =
                i < Level::kOrdinaryWorkers ? 0 : static_cast<int>(i) - Level::kOrdinaryWorkers + 1;
            crew = level.workers[i].subclass == type;
        }
        if (!crew) {
            reason = "the workers are not six ordinary and one of each special type";
            return false;
        }
    }
    for (size_t i = 0; i < level.workers.Size(); ++i) {
        const WorkerJob* job = level.workers[i].job.get();
        // Paths are checked in every mode, and an empty path passes.
        if (job && (!InNetwork(job->path, level.pathNodes.size()) ||
                    !InNetwork(job->returnPath, level.pathNodes.size()))) {
            reason = "a worker's path names a node the level does not have";
            return false;
        }
    }
    return true;
}

// The "<background>_mask" overlay when that texture exists; null else.
const LevelObject* AddMaskOverlay(Level& level, const std::string& background)
{
    if (background.empty() || !g_textureManager)
        return nullptr;
    const std::string mask = background + "_mask";
    // An overlong name is turned down before any load is tried.
    if (mask.size() >= static_cast<size_t>(kTextureNameSize) ||
        !g_textureManager->Load(mask, false))
        return nullptr;
    // Takes the next unused id, so it must run after all objects have raised nextId.
    return &level.objects.Create(mask, level.nextId++, {});
}

} // namespace

// On false, reason is set and the level may be partly filled, so the caller must not play it.
bool Level::ReadDocument(const void* text, size_t length, std::string& reason)
{
    // The lists and counters below only grow, so they have to start from an empty level.
    Reset();
    XmlDocument doc;
    doc.Parse(text, length);
    XmlElement* root = doc.FirstChild(nullptr, "level");
    if (!root) {
        reason = "no root element \"level\"";
        return false;
    }
    // The attribute getters read the current element, so it has to be set before each group of
    // reads.
    doc.SetCurrent(root);
    ReadRoot(doc, *this);
    if (!ReadSavedPlace(doc, *this)) {
        reason = "the saved episode and level lie outside the game";
        return false;
    }
    ReadRootState(doc, *this);

    std::string background;
    std::vector<int> objectives;
    for (XmlElement* child = doc.FirstChild(root, nullptr); child;
         child = XmlDocument::NextSibling(child, nullptr)) {
        doc.SetCurrent(child);
        const std::string_view name = child->name();
        if (name == "object" || name == "worker") {
            const bool isWorker = name == "worker";
            const ObjectClass objectClass = ReadClass(doc);
            // Waypoints and effect spots have fixed texture names, which is why the writer leaves
            // out tex for them.
            const std::string texture = objectClass == ObjectClass::Waypoint ? "wp"
                                        : objectClass == ObjectClass::EffectSpot
                                            ? "fx"
                                            : doc.GetString("tex");
            // Created with id 0; ReadObject fills in the real id.
            LevelObject& object = (isWorker ? workers : objects).Create(texture, 0, {});
            ReadObject(doc, object, *this, background);
            if (isWorker)
                ReadWorkerJob(doc, object);
            else
                AddToNetwork(object, *this);
            AttachFog(object, *this);
        } else if (name == "trophy")
            Screen().QueueTrophy(doc.GetInt("id", 0));
        else if (name == "objective")
            objectives.push_back(doc.GetInt("id", 0));
        else if (name == "obstacle")
            savedBars.push_back(ReadBar(doc, SavedBar::kObstacle));
        else if (name == "bonus")
            savedBars.push_back(ReadBar(doc, SavedBar::kBonus));
        else {
            ShowMessageBox(u"Unknown section", false);
            reason = "unknown section \"" + std::string(name) + "\"";
            return false;
        }
    }
    // Waits for the whole file, since a worker may come before the waypoints its path names.
    if (!CheckWorkers(*this, reason))
        return false;

    // Counted before the overlay is added, so objectCount covers just the objects from the file.
    objectCount = static_cast<int>(objects.Size());
    m_maskOverlay = AddMaskOverlay(*this, background);

    MiniGameTable table = ReadMiniGameTable(g_currentEpisode, g_currentLevel);
    phases = std::move(table.phases);
    phaseTotal = table.phaseTotal;
    health = table.health;

    // An object may link to one further down the file, so links are resolved once all exist.
    for (size_t i = 0; i < objects.Size(); ++i)
        ResolveLinks(objects[i], objects);
    // The loop left a child as the current element, and commands belongs to the root.
    doc.SetCurrent(root);
    if (doc.HasAttribute("commands"))
        Controller().RestoreCommands(ReadInts<3>(doc, "commands"));
    if (!objectives.empty())
        Screen().RebuildObjectives(objectives);
    Controller().ResetSceneClock();
    return true;
}
