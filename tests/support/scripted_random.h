#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/random.h"

// Answers the game's random draws with the given values in order, then
// with the last one again, while it lives.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom(std::initializer_list<int> values) : m_values(values)
    {
        m_previous = SetRandomSource(this);
    }
    ~ScriptedRandom() override { SetRandomSource(m_previous); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int Next() override
    {
        ++m_draws;
        if (m_values.empty())
            return 0;
        const int value = m_values[m_next];
        if (m_next + 1 < m_values.size())
            ++m_next;
        return value;
    }
    int Draws() const { return m_draws; }

private:
    std::vector<int> m_values;
    size_t m_next = 0;
    int m_draws = 0;
    RandomSource* m_previous = nullptr;
};
