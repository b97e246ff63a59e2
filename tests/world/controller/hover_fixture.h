#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/world/controller/controller_play_fixture.h"
#include "world/level/level_screen.h"

// A controller screen that records the object hints it is asked to show.
class HintScreen : public ControllerScreen
{
public:
    struct Hint
    {
        std::optional<std::u16string> text; // none: the hint fades
        Vec2 centre;
    };
    void ShowObjectHint(const std::u16string* text, const ObjectHintBox* box) override
    {
        Hint hint;
        if (text && box) {
            hint.text = *text;
            hint.centre = box->centre;
        }
        hints.push_back(hint);
    }
    std::vector<Hint> hints;
};

// The controller's level with the hint screen in place of the fixture's.
class HoverFixture : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ControllerPlayFixture::SetUp());
        level.SetScreen(&screen);
    }

    // Bird descriptions for the birds made at the level start.
    void LoadBirds(const std::string& birds)
    {
        Write("anim_params.xml", JobAnims(birds));
        Mount();
        ASSERT_TRUE(LoadAnimDescs());
    }

    HintScreen screen;
};
