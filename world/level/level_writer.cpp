/*
 * Writes a level in play as the XML that the reader takes back. The root element gathers settings
 * from the level, running clocks and the current message from the screen, and quest counters and
 * queued commands from the controller. Objects follow, then workers, then the sections the screen
 * adds for itself. Values that equal the reader's defaults are often left out, so a change to a
 * default or an attribute name has to be made on both sides. The level itself is not altered.
 */
#include <charconv>
#include <climits>
#include <cmath>
#include <span>

#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"

namespace {

// Whole units towards zero, within the int range.
int Truncate(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(static_cast<double>(value));
    // Compared as double, which holds both int limits exactly, because casting a value out of
    // range is undefined. 3e9 gives 2147483647 and -7.9 gives -7.
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

// Appends attributes as name="value" followed by one blank. Numbers are
// written in the "C" convention whatever the locale.
class AttributeWriter
{
public:
    // Keeps a reference to the string, which must outlive the writer; other code may append to it
    // between attributes.
    explicit AttributeWriter(std::string& out) : m_out(out) {}

    // The span points at the parameter itself, which lives until the call returns.
    void Int(const char* name, int value) { Ints(name, std::span(&value, 1)); }
    void Ints(const char* name, std::span<const int> values) { List(name, values); }
    // Two decimals.
    void Fixed(const char* name, std::span<const float> values) { List(name, values); }
    void Hex(const char* name, uint32_t value)
    {
        Open(name);
        char text[16];
        const auto result = std::to_chars(text, text + sizeof(text), value, 16);
        // Digits come out in lower case and are raised here: 0xff8040 is written as FF8040,
        // without a prefix or leading zeros.
        for (const char* c = text; c != result.ptr; ++c)
            m_out += (*c >= 'a' && *c <= 'f') ? static_cast<char>(*c - 'a' + 'A') : *c;
        Close();
    }
    // Escapes & < > and the quote, so any name reads back as written.
    void Text(const char* name, std::string_view value)
    {
        Open(name);
        for (const char c : value) {
            switch (c) {
            case '&': m_out += "&amp;"; break;
            case '<': m_out += "&lt;"; break;
            case '>': m_out += "&gt;"; break;
            case '"': m_out += "&quot;"; break;
            default: m_out += c;
            }
        }
        Close();
    }

private:
    void Open(const char* name)
    {
        m_out += name;
        m_out += "=\"";
    }
    // The trailing blank separates this attribute from the next one or from the closing bracket.
    void Close() { m_out += "\" "; }
    template <typename T>
    void List(const char* name, std::span<const T> values)
    {
        Open(name);
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                m_out += ',';
            Number(values[i]);
        }
        Close();
    }
    void Number(int value)
    {
        char text[16];
        const auto result = std::to_chars(text, text + sizeof(text), value);
        m_out.append(text, result.ptr);
    }
    void Number(float value)
    {
        // Fixed notation of the largest float takes 39 digits, a sign, a point and two decimals,
        // which fits.
        char text[64];
        const auto result =
            std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 2);
        m_out.append(text, result.ptr);
    }

    std::string& m_out;
};

std::vector<int> NonZero(std::span<const int> ids)
{
    std::vector<int> kept;
    for (const int id : ids) {
        if (id != 0)
            kept.push_back(id);
    }
    return kept;
}

// One object's attributes, rounded to two decimals for saving without
// touching the object.
void WriteObjectAttributes(const LevelObject& object, std::string& out)
{
    AttributeWriter w(out);
    const Vec2 centre{RoundToDecimals(object.box.centre.x, 2),
                      RoundToDecimals(object.box.centre.y, 2)};
    // Half extents, not the full width and height; the reader takes them back the same way.
    const float size[2] = {RoundToDecimals(object.box.halfSize.x, 2),
                           RoundToDecimals(object.box.halfSize.y, 2)};
    const float angle = RoundToDecimals(object.box.angle, 2);
    const float speed[2] = {RoundToDecimals(object.texSpeed.x, 2),
                            RoundToDecimals(object.texSpeed.y, 2)};

    w.Int("id", object.id);
    if (!object.Is(ObjectClass::Waypoint) && !object.Is(ObjectClass::EffectSpot))
        w.Text("tex", object.textureName);
    w.Int("class", static_cast<int>(object.objectClass));
    w.Int("subclass", object.subclass);
    if (object.flags != 0)
        w.Text("flags", FormatObjectFlags(object.flags));
    // The centre was rounded first, so 12.999 becomes 13 and not 12, while 12.75 still drops to
    // 12.
    const int pos[2] = {Truncate(centre.x), Truncate(centre.y)};
    w.Ints("pos", pos);
    w.Fixed("size", size);
    if (angle != 0.0f)
        w.Fixed("rot", std::span(&angle, 1));
    // Sway ranges and mini-game timers live in tex_speed too: kept whenever
    // set, with its decimals.
    if (speed[0] != 0.0f || speed[1] != 0.0f)
        w.Fixed("tex_speed", speed);
    if (object.respawn[0] != 0 || object.respawn[1] != 0)
        w.Ints("respawn", object.respawn);
    if (object.animTime[0] != 0 || object.animTime[1] != 0)
        w.Ints("animtime", object.animTime);
    if (object.animation)
        w.Ints("sprite", object.animation->Sheet());
    if (object.message)
        w.Ints("dialog", object.message->values);
    if (object.Is(ObjectClass::Waypoint)) {
        // Zeros are dropped and the rest close up: 4,0,7 is written as 4,7 and reads back into the
        // first two slots.
        const std::vector<int> links = NonZero(object.links);
        if (!links.empty())
            w.Ints("links", links);
    }
    if (object.objLink != 0)
        w.Int("obj_link", object.objLink);
    // The fade value is saved only while a fade has a direction.
    if (object.fadeDirection != 0) {
        const int alpha[2] = {object.fadeDirection, Truncate(object.fadeValue)};
        w.Ints("alpha_state", alpha);
    }
    if (object.startTime != 0)
        w.Int("start_time", object.startTime);
    if (object.respTime != 0)
        w.Int("resp_time", object.respTime);
    if (object.animation) {
        // Written after sprite, because the reader applies this state only to an object whose
        // sheet gave it an animation.
        const int spriteState[3] = {object.animation->currentFrame,
                                    Truncate(object.animation->timer), object.animation->step};
        w.Ints("sprite_state", spriteState);
    }
    // A hidden worker's job is left out; the reader then gives it a new job with zero values and
    // empty paths.
    if (object.job && !object.IsHidden()) {
        w.Int("work_angle", object.job->direction);
        w.Int("work_anim", object.job->animation);
        const float dest[2] = {object.job->destination.x, object.job->destination.y};
        w.Fixed("work_dest", dest);
        if (!object.job->path.empty())
            w.Ints("work_path", object.job->path);
        if (!object.job->returnPath.empty())
            w.Ints("work_rpath", object.job->returnPath);
    }
    out += "/>\n";
}

} // namespace

bool Level::WriteXml(std::string& out) const
{
    // An estimate that spares regrowth; longer output still fits, as the string grows by itself.
    out.reserve(out.size() + 128 * (objects.Size() + workers.Size()) + 1024);
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level ";
    AttributeWriter w(out);
    w.Int("episode", g_currentEpisode);
    w.Int("level", g_currentLevel);
    w.Int("mode", mode);
    w.Int("music", music);
    // Without a fog height both attributes are omitted and read back as 0.
    if (fogHeight != 0) {
        w.Hex("fog_color", fogColor);
        w.Int("fog_height", fogHeight);
    }
    if (effect != 0)
        w.Int("effect", effect);
    w.Int("time_easy", timeEasy);
    w.Int("time_norm", timeNorm);
    w.Int("time_hard", timeHard);
    w.Int("period", period);
    w.Int("run_speed", Truncate(runSpeed));
    w.Int("storage", storage);
    w.Ints("resources", resources);
    w.Ints("income", income);
    w.Ints("quest_res", questRes);
    if (IsNormalMode()) {
        w.Ints("collected", collected);
        w.Int("bonus_speed", bonusSpeed);
        w.Int("clicks_count", clicksCount);
        w.Int("bonus_used", bonusUsed);
        w.Int("clocks_stopped", clocksStopped);
        w.Ints("bonus_cost", bonusCost);
    }
    // Written whatever the level's own state is: it makes the reader restore the episode and
    // level, and lets CheckPrepared accept copies and broken links.
    w.Int("state", kStateResumed);
    w.Int("game_time", gameTime);
    // The three running times come from the screen's bars, not from the level's own fields.
    w.Int("level_time", Screen().GetLevelTime());
    w.Int("period_time", Screen().GetPeriodTime());
    w.Int("bonus_time", Screen().GetBonusTime());
    w.Ints("quest_res_collect", Controller().GetQuestResourceCounters());
    const std::array<int, 2> questObjects = Controller().GetQuestObjects();
    // A first number of 0 counts as no quest objects, so the attribute is left out.
    if (questObjects[0] != 0)
        w.Ints("quest_objects", questObjects);
    const MessageRecord dialog = Screen().GetCurrentMessage();
    if (dialog.values[MessageRecord::kText] > 0)
        w.Ints("dialog", dialog.values);
    w.Int("workers_free", workersFree);
    w.Int("worker_types", workerTypes);
    const std::vector<int> commands = Controller().GetQueuedCommands();
    if (!commands.empty())
        w.Ints("commands", commands);
    out += ">\n";
    // The mask overlay is made anew from the background when read back.
    for (size_t i = 0; i < objects.Size(); ++i) {
        if (&objects[i] == m_maskOverlay)
            continue;
        out += "<object ";
        WriteObjectAttributes(objects[i], out);
    }
    for (size_t i = 0; i < workers.Size(); ++i) {
        out += "<worker ";
        WriteObjectAttributes(workers[i], out);
    }
    // Must stay inside the level element, since the reader looks for these sections among the
    // root's children.
    Screen().WriteLevelState(out);
    out += "</level>\n";
    return true;
}
