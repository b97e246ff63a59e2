#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"

class ParticleEffect;

// A named particle effect at a world point plus an offset. The effect is
// null when the effect manager has none of that name.
class LevelEffectItem
{
public:
    LevelEffectItem(std::string_view name, Vec2 point);
    ~LevelEffectItem();
    LevelEffectItem(const LevelEffectItem&) = delete;
    LevelEffectItem& operator=(const LevelEffectItem&) = delete;

    // Places the effect at point + offset (stored negated in the effect),
    // advances it when asked, and draws it while alive. False when there is
    // no live effect.
    bool Render(float frameTime, bool advance);
    bool IsAlive() const;

    const std::string& GetName() const { return m_name; }
    ParticleEffect* GetEffect() const { return m_effect.get(); }

    Vec2 point;
    Vec2 offset;

private:
    std::string m_name;
    std::unique_ptr<ParticleEffect> m_effect;
};

// Owned effect items, drawn in order.
class LevelEffectList
{
public:
    // Nothing for an empty name.
    void Add(std::string_view name, Vec2 point);
    void Append(std::unique_ptr<LevelEffectItem> item);
    // Every item in order; an item without a live effect is deleted when
    // removeDead is set.
    void Render(float frameTime, bool advance, bool removeDead);
    void Clear() { m_items.clear(); }
    size_t Size() const { return m_items.size(); }
    const LevelEffectItem& At(size_t index) const { return *m_items[index]; }

private:
    std::vector<std::unique_ptr<LevelEffectItem>> m_items;
};
