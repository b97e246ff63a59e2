/*
 * Interpolates keyed values for scalar and colour curves. Both functions first settle the cases of
 * no keys, one key and a time outside the keys, so KeyAfter is reached with at least two keys and
 * a time between them. KeyAfter finds the later key of the pair and Fraction the position within
 * it.
 */
#include "engine/effects/pyro_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// The index b of the key after t (1 <= b < count), for t strictly inside
// the key times.
template <typename Keys>
size_t KeyAfter(const Keys& keys, float t)
{
    size_t b = 1;
    // Equal times are stepped over: with times 0, 0.5, 0.5 and 1, t = 0.5 yields b = 3, so the
    // later key at 0.5 is the start.
    while (b + 1 < keys.size() && keys[b].time <= t)
        ++b;
    return b;
}

// u in [0, 1] between keys a and b; 1 when b's time is not after a's.
float Fraction(float ta, float tb, float t)
{
    if (tb <= ta)
        return 1.0f;
    return std::clamp((t - ta) / (tb - ta), 0.0f, 1.0f);
}

} // namespace

float EvaluateCurve(const PyroCurve& curve, float t, float emptyValue)
{
    const std::vector<PyroKey>& keys = curve.keys;
    if (keys.empty())
        return emptyValue;
    if (keys.size() == 1 || t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    const size_t b = KeyAfter(keys, t);
    const PyroKey& ka = keys[b - 1];
    const PyroKey& kb = keys[b];
    float u = Fraction(ka.time, kb.time, t);
    // Eases in and out: u = 0.25 becomes 0.15625, so 10 to 20 gives 11.5625.
    if (curve.smooth != 0)
        u = u * u * (3.0f - 2.0f * u);
    return ka.value + (kb.value - ka.value) * u;
}

std::array<float, 4> EvaluateColour(const PyroColourCurve& curve, float t)
{
    const std::vector<PyroColourKey>& keys = curve.keys;
    if (keys.empty())
        return {1.0f, 1.0f, 1.0f, 1.0f};
    // Runs through the keys several times in one life: with repeat 4, t = 0.3 becomes 1.2 and then
    // 0.2. At t = 1 the wrap would fall back to 0, so it is skipped and the last key holds.
    if (curve.repeat > 1 && t < 1.0f)
        t = std::fmod(t * static_cast<float>(curve.repeat), 1.0f);
    if (keys.size() == 1 || t <= keys.front().time)
        return keys.front().values;
    if (t >= keys.back().time)
        return keys.back().values;
    const size_t b = KeyAfter(keys, t);
    const PyroColourKey& ka = keys[b - 1];
    const PyroColourKey& kb = keys[b];
    const float u = Fraction(ka.time, kb.time, t);
    std::array<float, 4> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ka.values[i] + (kb.values[i] - ka.values[i]) * u;
    return out;
}
