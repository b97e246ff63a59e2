/*
 * Swaps the sprite of one picture control, which the constructor looks up once and which may be
 * missing.
 */
#include "screens/level/dialogs/mini_game_hint.h"

#include "engine/render/sprite_registry.h"

MiniGameHint::MiniGameHint() : GUIDialog(0, Rect{}, "mg_hint")
{
    m_kind = kControlTabDialog;
    m_picture = GetChildren().FindById(kPicture);
}

void MiniGameHint::SetPicture(const std::string& name)
{
    if (!m_picture)
        return;
    // An empty name means no picture and is not looked up.
    Sprite* sprite = g_spriteRegistry && !name.empty() ? g_spriteRegistry->Get(name) : nullptr;
    m_picture->SetSprite(sprite);
}
