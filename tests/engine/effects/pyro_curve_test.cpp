/*
 * Checks curve and colour evaluation against values worked out by hand: between keys, outside
 * them, at equal times and with no keys at all.
 */
#include "engine/effects/pyro_curve.h"

#include <gtest/gtest.h>

namespace {

// Sets only time and value; the other key fields keep their defaults.
PyroCurve Keys(std::initializer_list<std::pair<float, float>> keys, bool smooth)
{
    PyroCurve curve;
    for (const auto& [time, value] : keys)
        curve.keys.push_back({time, value});
    curve.smooth = smooth ? 1 : 0;
    return curve;
}

} // namespace

TEST(PyroCurve, Evaluation)
{
    struct Case
    {
        const char* name;
        PyroCurve curve;
        float t;
        float expected;
    };
    // The smooth quarter is 3t² - 2t³ at 0.25: 0.1875 - 0.03125 = 0.15625. The third segment falls
    // from 20 to 0, so halfway it is 10. Where two keys share a time, the later one wins.
    const Case cases[] = {
        {"one key", Keys({{0.5f, 7.0f}}, false), 3.0f, 7.0f},
        {"before the first", Keys({{1.0f, 2.0f}, {2.0f, 4.0f}}, false), 0.0f, 2.0f},
        {"after the last", Keys({{1.0f, 2.0f}, {2.0f, 4.0f}}, false), 5.0f, 4.0f},
        {"linear midpoint", Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, false), 0.5f, 0.5f},
        {"linear quarter", Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, false), 0.25f, 0.25f},
        {"smooth midpoint", Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, true), 0.5f, 0.5f},
        {"smooth quarter", Keys({{0.0f, 0.0f}, {1.0f, 1.0f}}, true), 0.25f, 0.15625f},
        {"third segment", Keys({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}, {3.0f, 0.0f}}, false),
         2.5f, 10.0f},
        {"equal key times", Keys({{0.0f, 0.0f}, {1.0f, 5.0f}, {1.0f, 9.0f}, {2.0f, 9.0f}}, false),
         1.0f, 9.0f},
        {"zero keys", PyroCurve{}, 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EvaluateCurve(c.curve, c.t), c.expected) << c.name;
    // The third argument is returned when there are no keys; without it the result is 0.
    EXPECT_EQ(EvaluateCurve(PyroCurve{}, 0.5f, 16.0f), 16.0f) << "the field's default";
}

TEST(PyroCurve, ColourChannelsAndRepeat)
{
    PyroColourCurve curve;
    curve.keys = {{0.0f, {0.0f, 1.0f, 0.0f, 1.0f}}, {1.0f, {1.0f, 0.0f, 0.0f, 0.0f}}};
    EXPECT_EQ(EvaluateColour(curve, 0.25f), (std::array<float, 4>{0.25f, 0.75f, 0.0f, 0.75f}));
    // Two repeats run the keys twice over the range: 0.625 x 2 = 1.25, whose fraction 0.25 gives
    // the same colour as above.
    curve.repeat = 2;
    EXPECT_EQ(EvaluateColour(curve, 0.625f), (std::array<float, 4>{0.25f, 0.75f, 0.0f, 0.75f}));
    // A colour curve without keys gives opaque white.
    EXPECT_EQ(EvaluateColour(PyroColourCurve{}, 0.3f), (std::array<float, 4>{1, 1, 1, 1}));
}
