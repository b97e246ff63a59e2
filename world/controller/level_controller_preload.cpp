#include <array>
#include <cstdint>
#include <string>

#include "engine/render/sprite_registry.h"
#include "world/controller/level_controller.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/objects/path_node.h"
#include "world/tables/anim_desc.h"
#include "world/tables/object_desc.h"

namespace {

constexpr int kFirstWorkAnim = 3; // work animation n is record 3 + n
constexpr int kMiniGameWorker = 1;
constexpr uint32_t kAlwaysLoaded = (1u << 0) | (1u << 2); // records 0 and 2 of every type
constexpr uint32_t kOrdinaryOnly = 1u << 1;

bool IsSpecialWork(int work)
{
    return work >= 1 && work <= Level::kSpecialWorkerTypes;
}

void Preload(const std::string& texture)
{
    if (!texture.empty())
        g_spriteRegistry->Get(texture);
}

} // namespace

// The pictures play needs are made resident before it starts: the working
// picture of resources that special workers work, and the animation sheets
// of each worker type with a home (in mini-games only the hero's type).
void LevelController::PreloadTextures()
{
    if (!g_spriteRegistry)
        return;
    std::array<uint32_t, Level::kSpecialWorkerTypes + 1> wanted{};
    const ObjectList& objects = m_level.objects;
    for (size_t i = 0; i < objects.Size(); ++i) {
        const LevelObject& object = objects[i];
        const ObjectDesc* desc = object.description;
        if (!desc || (!object.Is(ObjectClass::Respawning) && !object.Is(ObjectClass::Building)))
            continue;
        if (object.Is(ObjectClass::Respawning) && object.animation && IsSpecialWork(desc->work))
            Preload(object.textureName + "_a");
        const int record = kFirstWorkAnim + desc->ani;
        if (desc->time > 0.0f && desc->work >= 0 && desc->work <= Level::kSpecialWorkerTypes &&
            desc->ani >= 0 && record < kWorkerAnims)
            wanted[static_cast<size_t>(desc->work)] |= 1u << record;
    }
    const bool miniGame = m_level.mode == Level::kModeMiniGame;
    for (int type = 0; type <= Level::kSpecialWorkerTypes; ++type) {
        if (!m_level.specialNodes[static_cast<size_t>(type)] ||
            (miniGame && type != kMiniGameWorker))
            continue;
        uint32_t records =
            kAlwaysLoaded | (type == 0 ? kOrdinaryOnly : 0u) | wanted[static_cast<size_t>(type)];
        if (miniGame)
            records = ((1u << kWorkerAnims) - 1) & ~(1u << 2);
        for (int n = 0; n < kWorkerAnims; ++n)
            if (records & (1u << n))
                if (const AnimDesc* anim = GetWorkerAnim(type, n))
                    Preload(anim->name);
    }
}
