// Every picture the demo levels and the description tables name is in the
// built game folder, and the worker sheets have the grid their records say.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/xml_document.h"
#include "engine/files/file_system.h"
#include "engine/render/sprite_registry.h"
#include "tests/content/game_folder_fixture.h"

namespace {
// Collects picture names from the demo levels and description tables and asks the sprite registry
// for each. ForEach walks the elements under a document's root and hands each one to a visitor,
// which reads its attributes and mostly passes the names on to ExpectSprite. Counters and
// emptiness checks keep a walk over nothing from passing as success.
class LevelSpritesTest : public GameFolderTest
{
protected:
    void SetUp() override { StartServices(KALVERIN_GAME_DIR); }

    // Calls visit(document) for each element of that name below the root.
    template <typename Visit>
    static void ForEach(XmlDocument& document, const char* root, const char* element, Visit visit)
    {
        const XmlElement* top = document.FirstChild(nullptr, root);
        ASSERT_NE(top, nullptr) << root;
        // The loop keeps its own element pointer, so it does not depend on which element is
        // current after a visit.
        for (XmlElement* e = document.FirstChild(top, element); e != nullptr;
             e = XmlDocument::NextSibling(e, element)) {
            document.SetCurrent(e);
            visit(document);
        }
    }

    // A missing sprite is a non-fatal failure, so one run reports every missing name along with
    // the level or table that uses it.
    static void ExpectSprite(const std::string& name, const std::string& where)
    {
        EXPECT_NE(g_spriteRegistry->Get(name), nullptr) << where << " names \"" << name << "\"";
    }
};

TEST_F(LevelSpritesTest, EveryTextureOfEveryDemoLevelExists)
{
    const std::vector<ListedFile> levels = g_fileSystem->ListFiles("levels/", ".xml");
    ASSERT_FALSE(levels.empty());
    for (const ListedFile& file : levels) {
        XmlDocument level;
        ASSERT_TRUE(level.Load(file.baseName)) << file.path;
        ForEach(level, "level", "object", [&](XmlDocument& object) {
            const std::string tex = object.GetString("tex");
            // An object with an empty tex names no picture and is passed over.
            if (!tex.empty())
                ExpectSprite(tex, file.baseName);
        });
    }
}

TEST_F(LevelSpritesTest, EveryPictureTheTablesDrawExists)
{
    // One row per kind of element: the table to load, its root, the element below it and the
    // attribute that holds the picture's name. A table with two kinds of element has two rows and
    // is loaded twice.
    struct Named
    {
        const char* table;
        const char* root;
        const char* element;
        const char* attribute;
    } const tables[] = {
        {"anim_params", "DescTable", "Worker", "name"},
        {"anim_params", "DescTable", "Bird", "name"},
        {"bonus_params", "BonusDesc", "Bonus", "pic"},
        {"helpers_desc", "Helpers", "Helper", "tex"},
    };
    for (const Named& named : tables) {
        XmlDocument document;
        ASSERT_TRUE(document.Load(named.table)) << named.table;
        // Counted per row, so a renamed element fails here even when the table still loads.
        int count = 0;
        ForEach(document, named.root, named.element, [&](XmlDocument& element) {
            ExpectSprite(element.GetString(named.attribute), named.table);
            ++count;
        });
        EXPECT_GT(count, 0) << named.table;
    }
}

// A story character is shown by its head and its figure.
TEST_F(LevelSpritesTest, EveryDialogCharacterHasHeadAndFigure)
{
    XmlDocument pictures;
    ASSERT_TRUE(pictures.Load("dialog_pictures"));
    int count = 0;
    ForEach(pictures, "DialogPictures", "Pic", [&](XmlDocument& pic) {
        // A character named king needs king_head and king_figure.
        const std::string name = pic.GetString("name");
        ExpectSprite(name + "_head", "dialog_pictures");
        ExpectSprite(name + "_figure", "dialog_pictures");
        ++count;
    });
    EXPECT_GT(count, 0);
}

// A worker sheet holds one column per heading and the record's frames down
// each column, in square cells.
TEST_F(LevelSpritesTest, WorkerSheetsMatchTheirRecords)
{
    XmlDocument anims;
    ASSERT_TRUE(anims.Load("anim_params"));
    ForEach(anims, "DescTable", "Worker", [&](XmlDocument& record) {
        const std::string name = record.GetString("name");
        SCOPED_TRACE(name);
        const int frames = record.GetInt("l", 0);
        const int columns = record.GetInt("x", 0);
        const int rows = record.GetInt("y", 0);
        EXPECT_EQ(columns, 8);
        EXPECT_EQ(rows, frames);
        const Sprite* sprite = g_spriteRegistry->Get(name);
        // A fatal failure returns from the lambda alone, so the remaining records are still
        // visited.
        ASSERT_NE(sprite, nullptr);
        // Missing attributes read as 0, and these two checks keep the divisions below from
        // dividing by it.
        ASSERT_GT(columns, 0);
        ASSERT_GT(rows, 0);
        // A 512 x 320 sheet with 8 columns and 5 rows has cells of 64 by 64. Unequal sides mean
        // that the picture and its record disagree.
        EXPECT_FLOAT_EQ(sprite->m_width / static_cast<float>(columns),
                        sprite->m_height / static_cast<float>(rows));
    });
}
} // namespace
