/*
 * Keeps named particle effects placed in the level and draws them. Each item owns its effect and
 * passes it the position anew on every render, so a change to point or offset shows on the next
 * draw. The list owns the items and can drop finished ones as it renders.
 */
#include "world/objects/level_effect.h"

#include <algorithm>

#include "engine/effects/effect_manager.h"
#include "engine/effects/particle_effect.h"

LevelEffectItem::LevelEffectItem(std::string_view name, Vec2 where) : point(where), m_name(name)
{
    if (g_effectManager)
        m_effect = g_effectManager->CreateEffect(name);
    if (m_effect)
        m_effect->SetPosition(-point.x, -point.y);
}

LevelEffectItem::~LevelEffectItem() = default;

bool LevelEffectItem::Render(float frameTime, bool advance)
{
    if (!m_effect)
        return false;
    m_effect->SetPosition(-(point.x + offset.x), -(point.y + offset.y));
    if (advance)
        m_effect->Update(frameTime);
    // Checked after the update, so an effect that ends on this frame is not drawn again.
    if (!m_effect->IsAlive())
        return false;
    m_effect->Draw();
    return true;
}

bool LevelEffectItem::IsAlive() const
{
    return m_effect && m_effect->IsAlive();
}

void LevelEffectList::Add(std::string_view name, Vec2 point)
{
    if (!name.empty())
        m_items.push_back(std::make_unique<LevelEffectItem>(name, point));
}

void LevelEffectList::Append(std::unique_ptr<LevelEffectItem> item)
{
    if (item)
        m_items.push_back(std::move(item));
}

void LevelEffectList::Render(float frameTime, bool advance, bool removeDead)
{
    for (size_t i = 0; i < m_items.size();) {
        // After an erase the next item has moved into slot i, so i stays put and none is skipped.
        if (!m_items[i]->Render(frameTime, advance) && removeDead)
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
