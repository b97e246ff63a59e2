/*
 * Flies birds across the screen and replaces each one that leaves it or has been clicked often
 * enough. SpawnBird both adds a bird and restarts one in place; MoveBirds and OnBirdClick call it
 * for the restart. m_birds and m_birdVelocity share their indices, so they must grow and be
 * cleared together. Positions are measured from the middle of the screen, which is why half sizes
 * serve as bounds.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "world/controller/bird_flight.h"
#include "world/controller/level_controller.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/anim_desc.h"
#include "world/tables/game_settings.h"

namespace {

constexpr float kEscapeX = 20.0f;
constexpr float kEscapeY = 40.0f;
constexpr float kDefaultHalfWidth = 640.0f;
constexpr float kDefaultHalfHeight = 384.0f;

Vec2 HalfScreen()
{
    if (g_renderer)
        return {g_renderer->GetHalfWidth(), g_renderer->GetHalfHeight(false)};
    return {kDefaultHalfWidth, kDefaultHalfHeight};
}

const GameSettingsValues& Settings()
{
    static const GameSettingsValues defaults;
    return g_gameSettings ? *g_gameSettings : defaults;
}

// Frame times below 1 ms count as 1: they divide the flight step.
int FrameTimeOf(const LevelObject& bird)
{
    return bird.animation && bird.animation->frameTime > 1 ? bird.animation->frameTime : 1;
}

} // namespace

Vec2 LevelController::GetBirdVelocity(size_t index) const
{
    return index < m_birdVelocity.size() ? m_birdVelocity[index] : Vec2{};
}

void LevelController::ClearBirds()
{
    m_birds.DeleteAll();
    m_birdVelocity.clear();
}

// An index past the end is cut to the current size and adds one bird: with 2 birds, index 7 makes
// bird 2. A smaller index reuses the object already there. With no bird kinds nothing changes.
void LevelController::SpawnBird(size_t index)
{
    const std::vector<AnimDesc>& kinds = GetBirdAnims();
    if (kinds.empty())
        return;
    const AnimDesc& kind = kinds[static_cast<size_t>(Random()) % kinds.size()];
    if (index >= m_birds.Size()) {
        index = m_birds.Size();
        m_birds.Append(std::make_unique<LevelObject>());
        m_birdVelocity.emplace_back();
    }
    LevelObject& bird = m_birds[index];
    // Birds past the first two come in on the sides of the first two.
    Vec2 point;
    Vec2 direction;
    PickBirdStart(static_cast<int>(index % 2), HalfScreen(), point, direction);
    const float speed = Settings().flySpeed / 1000.0f;
    const Vec2 velocity{direction.x * speed, direction.y * speed};
    m_birdVelocity[index] = velocity;

    bird.Init(kind.name);
    bird.objectClass = ObjectClass::Bird;
    bird.flags = kFlagShadow | kFlagAnimated;
    // Clicks left, held in 16 bits; without the lower bound a negative setting would wrap to a
    // large number.
    bird.subclass = static_cast<uint16_t>(std::max(Settings().birdLife, 0));
    auto animation = std::make_unique<ObjectAnimation>();
    animation->columns = kind.CellColumns();
    animation->rows = kind.CellRows();
    animation->endFrame = kind.FrameCount();
    const int frameTime = kind.frameTime > 1 ? kind.frameTime : 1;
    // A base of 40 gives 40 to 79, so birds of one kind differ in pace. MoveBirds divides by this
    // value, so slower frames also mean slower flight.
    animation->frameTime = frameTime + Random() % frameTime;
    animation->currentFrame = Random() % animation->EndFrame();
    bird.animation = std::move(animation);
    Vec2 half = bird.box.halfSize;
    if (kind.width != 0 && kind.height != 0)
        half = {static_cast<float>(kind.width) * 0.5f, static_cast<float>(kind.height) * 0.5f};
    bird.box.Set(point, half, DirectionAngle(velocity) + 180.0f);
}

void LevelController::MoveBirds(float frameTime)
{
    const Vec2 half = HalfScreen();
    for (size_t i = 0; i < m_birds.Size(); ++i) {
        LevelObject& bird = m_birds[i];
        // At an animation frame time of 100 the step equals the elapsed time; at 50, an elapsed 16
        // counts as 32.
        const float step = frameTime * 100.0f / static_cast<float>(FrameTimeOf(bird));
        bird.box.centre.x += m_birdVelocity[i].x * step;
        bird.box.centre.y += m_birdVelocity[i].y * step;
        if (std::abs(bird.box.centre.x) > half.x + kEscapeX ||
            std::abs(bird.box.centre.y) > half.y + kEscapeY)
            SpawnBird(i);
    }
}

void LevelController::OnBirdClick(LevelObject& bird)
{
    const int index = m_birds.IndexOf(&bird);
    if (index < 0)
        return;
    // A life of 3 loses two clicks here and the third ends the bird; lives of 0 and 1 both end at
    // the first.
    if (bird.subclass > 1) {
        --bird.subclass;
        return;
    }
    m_sounds->Play("bird_click");
    // Must come before SpawnBird, which moves this same object to a new start.
    m_level.PlayEffect("bird_click", bird.box.centre);
    SpawnBird(static_cast<size_t>(index));
}

void LevelController::DrawBirds(float frameTime)
{
    for (size_t i = 0; i < m_birds.Size(); ++i)
        m_level.Behaviour().Draw(m_birds[i], false, frameTime);
}
