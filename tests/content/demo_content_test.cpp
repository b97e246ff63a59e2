// The demo game folder the build makes holds what the engine asks for.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_decoder.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/data/xml_document.h"
#include "engine/files/file_system.h"
#include "engine/fonts/font_manager.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/content/game_folder_fixture.h"

namespace {
// Loads the built game folder's tables, pictures, fonts and sounds through the engine's services
// and checks what comes back. SetUp enters the folder and starts the services as globals; each
// test then loads what it needs itself, since the fixture loads just the atlases. Some tests ask
// for fixed names, while others walk a folder or a table, so content added there is checked
// without a change here.
class DemoContentTest : public GameFolderTest
{
protected:
    void SetUp() override { StartServices(KALVERIN_GAME_DIR); }
};

TEST_F(DemoContentTest, TablesTheApplicationLoadsArePresent)
{
    for (const char* name : {"strings", "achivements", "story", "objects_names"})
        EXPECT_TRUE(g_stringTable->Load(name)) << name;
    for (const char* name : {"fonts", "costs", "interface"})
        EXPECT_TRUE(g_valueTable->Load(name)) << name;
    EXPECT_FALSE(g_stringTable->Get(u"title").empty());
}

// The symbols register the icons while the description tables load; the
// string tables read before that ("strings" and "achivements" by the
// application, "objects_names" first among the description tables) keep a
// macro as its text, so none of them may use one.
TEST_F(DemoContentTest, TablesLoadedBeforeTheSymbolsUseNoIconMacros)
{
    XmlDocument symbols;
    ASSERT_TRUE(symbols.Load("symbols"));
    std::vector<std::string> macros;
    const XmlElement* symbolTable = symbols.FirstChild(nullptr, "SymbolTable");
    for (XmlElement* symbol = symbols.FirstChild(symbolTable, "Symbol"); symbol != nullptr;
         symbol = XmlDocument::NextSibling(symbol, "Symbol")) {
        // GetString reads from the current element, so each symbol is made current before its name
        // is asked for.
        symbols.SetCurrent(symbol);
        std::string name = symbols.GetString("name");
        // toupper is undefined for a negative char, hence the step through unsigned char. A symbol
        // named gold gives the macro %GOLD%.
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        macros.push_back("%" + name + "%");
    }
    // With no macros the search below would compare nothing and pass.
    ASSERT_FALSE(macros.empty());
    for (const char* table : {"strings", "achivements", "objects_names"}) {
        // Reading the XML directly gives the value as written in the file, with no string table in
        // between that could replace a macro.
        XmlDocument strings;
        ASSERT_TRUE(strings.Load(table)) << table;
        const XmlElement* root = strings.FirstChild(nullptr, "StringTable");
        for (XmlElement* text = strings.FirstChild(root, "String"); text != nullptr;
             text = XmlDocument::NextSibling(text, "String")) {
            strings.SetCurrent(text);
            const std::string value = strings.GetString("value");
            for (const std::string& macro : macros)
                EXPECT_EQ(value.find(macro), std::string::npos)
                    << table << ": " << strings.GetString("name");
        }
    }
}

TEST_F(DemoContentTest, CursorAndLoadingSignComeFromAnAtlas)
{
    for (const char* name : {"cursor", "loading_sign"}) {
        Sprite* sprite = g_spriteRegistry->Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_NE(sprite->m_textureName, name);
        EXPECT_GT(sprite->m_width, 0.0f);
        // A sprite that covers part of its sheet's width spans less than 1 in u: 16 pixels of a
        // 64-pixel sheet span 0.25.
        EXPECT_LT(sprite->m_u2 - sprite->m_u1, 1.0f) << name;
    }
}

TEST_F(DemoContentTest, AtLeastThreeFontsWithTheGlyphsTextNeeds)
{
    ASSERT_TRUE(g_fontManager->Load());
    ASSERT_GE(g_fontManager->GetFontCount(), 3);
    for (int font = 0; font < g_fontManager->GetFontCount(); ++font) {
        // GetCurrentFont follows the selection, so the font is selected first.
        g_fontManager->SelectFont(font);
        const FontDescription& description = g_fontManager->GetCurrentFont()->GetDescription();
        // The level-time text's default is drawn when its table entry is missing.
        for (char16_t c : std::u16string(u"?F\\\u5173\u5361\u65F6\u95F4:"))
            EXPECT_NE(description.Find(c), nullptr)
                << "font " << font << " char " << static_cast<int>(c);
    }
}

TEST_F(DemoContentTest, EveryPictureLoadsAndEveryFormatIsUsed)
{
    std::set<std::string> extensions;
    std::set<int> zifFormats;
    bool composite = false;
    for (const ListedFile& file : g_fileSystem->ListFiles("pictures/", ".")) {
        SCOPED_TRACE(file.path);
        const size_t dot = file.baseName.rfind('.');
        std::string name = file.baseName.substr(0, dot);
        const std::string extension = file.baseName.substr(dot + 1);
        // A composite background's file has a leading underscore and a _comp ending, which are not
        // part of the name given to Load. The two take 6 characters, so _sky_comp (9) keeps 3 from
        // index 1, sky; a size above 6 leaves at least one character.
        if (name.size() > 6 && name.front() == '_' && name.ends_with("_comp"))
            name = name.substr(1, name.size() - 6);
        Texture* texture = g_textureManager->Load(name, false);
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(texture, nullptr);
        extensions.insert(extension);
        if (extension == "zif")
            zifFormats.insert(texture->m_pixelFormat);
        composite = composite || (texture->m_flags & kTextureComposite) != 0;
    }
    // Whole sets are compared, so an extension outside the list fails as surely as one that no
    // picture uses.
    EXPECT_EQ(extensions, (std::set<std::string>{"jpa", "jpg", "png", "tga", "zif"}));
    EXPECT_EQ(zifFormats, (std::set<int>{kPixelFormatArgb, kPixelFormatArgb4444,
                                         kPixelFormatArgb1555, kPixelFormatRgb565}));
    EXPECT_TRUE(composite);
}

TEST_F(DemoContentTest, SoundsAndMusicDecode)
{
    const std::vector<ListedFile> sounds = g_fileSystem->ListFiles("sounds/", ".ogg");
    EXPECT_FALSE(sounds.empty());
    for (const ListedFile& file : sounds)
        EXPECT_TRUE(DecodeSoundFile(file.baseName).has_value()) << file.path;
    const auto music = DecodeSoundFile("main_menu.ogg");
    ASSERT_TRUE(music.has_value());
    // Long enough to stream: more than 0.75 s.
    EXPECT_GT(music->pcm.size() / 2 / music->channels, static_cast<size_t>(music->rate * 3 / 4));
}
} // namespace
