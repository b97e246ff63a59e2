/*
 * Checks that the demo comics can be played from the source content, without running the screen.
 * Each description is read with the game's own reader, and the names its pictures and events lead
 * to are looked up as files or strings. A second test loads the two comic layouts and looks for
 * the controls the screen needs.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_text.h"
#include "screens/comics/comic_desc.h"
#include "screens/comics/mode_comics.h"
#include "tests/support/content_source_test.h"

namespace {

// The demo content's comics, read from the sources: every name a comic
// plays by has its picture, text or voice line there.
class DemoComicsTest : public ContentSourceTest
{
protected:
    DemoComicsTest() : ContentSourceTest({"strings"}) {}

    static bool HasSource(const std::string& name)
    {
        size_t size = 0;
        const uint8_t* bytes = g_fileSystem->GetData(name, &size);
        if (bytes)
            g_fileSystem->ReleaseData(bytes);
        // After the release the pointer is only compared, not read through. A file of no bytes
        // counts as absent.
        return bytes && size > 0;
    }

    static int Count(const ComicDesc& desc, int type)
    {
        return static_cast<int>(
            std::count_if(desc.events.begin(), desc.events.end(),
                          [type](const ComicEvent& event) { return event.type == type; }));
    }

    static std::string Key(const char* format, int comic, int counter = 0)
    {
        char key[48];
        // A format with a single number ignores the counter, as printf does with surplus
        // arguments: "comics_name_%02d" with comic 1 gives comics_name_01.
        std::snprintf(key, sizeof key, format, comic, counter);
        return key;
    }
};

TEST_F(DemoComicsTest, EachComicHasItsPicturesTextsAndVoices)
{
    for (int comic : {1, 2}) {
        SCOPED_TRACE(comic);
        const ComicDesc desc = ReadComicDesc(comic);
        // A comic without phases ends on its first update.
        ASSERT_FALSE(desc.phases.empty());
        EXPECT_FALSE(g_stringTable->GetByAsciiKey(Key("comics_name_%02d", comic)).empty());
        for (const ComicLayer& layer : desc.layers)
            for (const ComicPicture& picture : layer.pictures)
                EXPECT_TRUE(HasSource(picture.sprite + ".pic")) << picture.sprite;
        for (const ComicEvent& event : desc.events) {
            // An event at time 0 never fires, and one for a layer that does not exist is dropped;
            // neither would show as an error in play.
            EXPECT_GT(event.time, 0.0f);
            EXPECT_TRUE(
                std::any_of(desc.layers.begin(), desc.layers.end(),
                            [&](const ComicLayer& layer) { return layer.id == event.layer; }));
        }
        const int subtitles = Count(desc, kComicSubtitle);
        EXPECT_GT(subtitles, 0);
        // Texts are taken in the order of the events, so two subtitle events in comic 1 need
        // comics_subtitle_01_1 and comics_subtitle_01_2. Counting from 1 finds any gap.
        for (int counter = 1; counter <= subtitles; ++counter)
            EXPECT_FALSE(
                g_stringTable->GetByAsciiKey(Key("comics_subtitle_%02d_%d", comic, counter))
                    .empty())
                << counter;
        const int voices = Count(desc, kComicVoice);
        for (int counter = 1; counter <= voices; ++counter)
            EXPECT_TRUE(HasSource(Key("comics_%02d_%d", comic, counter) + ".say")) << counter;
    }
}

TEST_F(DemoComicsTest, ComicLayoutsHaveTheOriginTheTextAndTheSkipButton)
{
    GUIControlList list;
    list.LoadLayout("comics", true);
    // Control 10 gives the origin from which the pictures are placed.
    EXPECT_NE(list.FindById(10), nullptr);
    list.LoadLayout("comics_ovr", false);
    EXPECT_NE(dynamic_cast<GUIText*>(list.FindById(3)), nullptr);
    const auto* skip = dynamic_cast<const GUIButton*>(list.FindById(kComicsSkip));
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->GetCaption().empty());
}

} // namespace
