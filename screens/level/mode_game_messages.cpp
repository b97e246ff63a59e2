/*
 * Shows level messages in one of two forms, a framed text with a character's head or a bubble with
 * a figure and a continue button, and chains them. ShowMessage keeps the record in m_message and
 * picks the form; a record without text closes the frame and goes on to the follow-up. A framed
 * message ends through m_messageTimer and a bubble through OnMessageContinue, and both find the
 * follow-up in the stored record. The controls are made once and from then on are filled, moved,
 * shown and hidden.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/gui/gui_wave_changers.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/mode_game.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/dialog_pictures.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

constexpr uint32_t kMessageColour = 0xFF282828u;
constexpr uint32_t kCaptionColour = 0xFFF4F1DEu;
constexpr uint32_t kCaptionHoverColour = 0xFFFFFFFFu;
constexpr float kFrameMargin = 44.0f;
constexpr int kBubbleMargin = 16;
constexpr float kTallText = 60.0f;
constexpr float kFigureSlideSeconds = 0.5f;
constexpr float kArrowReach = 50.0f;
constexpr float kArrowSwing = -15.0f;
constexpr float kArrowFrequency = 2.5f;
constexpr float kButtonWidth = 225.0f;
constexpr float kButtonHeight = 50.0f;
// Empty messages chained to each other end after this many, so that a
// follow-up cycle in a level file cannot run away.
constexpr int kMaxChain = 16;

using Field = MessageRecord::Field;

bool TipsOff()
{
    // Without a progress record the tips count as on.
    const ProfileProgress* progress = CurrentProgress();
    return progress && (progress->flags & kProgressTipsOff) != 0;
}

const std::u16string& DialogText(int textId)
{
    std::string key;
    // The id is padded to four digits, so 7 looks up dialog_0007. The key is needed for the lookup
    // alone.
    return hud::Text(FormatString(key, "dialog_%04d", textId));
}

// The character's picture with that ending ("_head", "_figure"), or null.
Sprite* CharacterSprite(int character, const char* ending)
{
    const DialogPicture* picture = FindDialogPicture(character);
    return picture ? hud::SpriteNamed(picture->name + ending) : nullptr;
}

Vec2 SpriteSize(const Sprite* sprite)
{
    // A null sprite counts as 0 by 0, so callers can pass on a failed lookup unchecked.
    return sprite ? Vec2{sprite->m_width, sprite->m_height} : Vec2{};
}

float Width(const Rect& rect)
{
    return std::fabs(rect.x2 - rect.x1);
}

float Height(const Rect& rect)
{
    return std::fabs(rect.y1 - rect.y2);
}

// Upright, x1 < x2 when facing right, else mirrored.
Rect FacingRect(Vec2 centre, Vec2 size, bool facingRight)
{
    // A negative width swaps the left and right edges, which mirrors the picture.
    return RectFromCentre(centre, facingRight ? size.x : -size.x, size.y);
}

void Hide(GUIControl* control)
{
    if (control)
        control->SetVisible(false);
}

} // namespace

void ModeGame::BuildMessageControls()
{
    Sprite* frameBack = hud::SpriteNamed("dialog_frame");
    const Vec2 frameSize = SpriteSize(frameBack);
    // The sprite's own size is the fallback where the layout gives none.
    m_messages.frame = m_overlay.Add(
        std::make_unique<GUIHint>(11, 0.0f, 0.0f, hud::Value("if_gm_msg_frame_w", frameSize.x),
                                  hud::Value("if_gm_msg_frame_h", frameSize.y),
                                  static_cast<int>(hud::Value("ft_game_message", 0.0f)),
                                  hud::Value("fs_game_message", 14.0f), kMessageColour, frameBack));
    m_messages.frameHead = m_overlay.Add(std::make_unique<GUIPic>(
        11, 0.0f, 0.0f, hud::Value("if_gm_msg_circle_w", 0.0f),
        hud::Value("if_gm_msg_circle_h", 0.0f), hud::SpriteNamed("frame_head")));
    // The head and the figure start without sprite and size. Both depend on the speaking character
    // and are set each time a message is shown.
    m_messages.head = m_overlay.Add(std::make_unique<GUIPic>(0, 0.0f, 0.0f, 0.0f, 0.0f, nullptr));
    m_messages.figure = m_overlay.Add(std::make_unique<GUIPic>(0, 0.0f, 0.0f, 0.0f, 0.0f, nullptr));
    m_messages.bubble = m_overlay.Add(std::make_unique<GUIHint>(
        0, 0.0f, 0.0f, 0.0f, 0.0f, static_cast<int>(hud::Value("ft_game_dialog", 0.0f)),
        hud::Value("fs_game_dialog", 14.0f), kMessageColour, hud::SpriteNamed("dialog_bubble")));
    m_messages.tail = m_overlay.Add(
        std::make_unique<GUIPic>(0, 0.0f, 0.0f, 0.0f, 0.0f, hud::SpriteNamed("dialog_tail")));
    Sprite* arrow = hud::SpriteNamed("hintarrow");
    const Vec2 arrowSize = SpriteSize(arrow);
    // Unlike the other message controls, the arrow goes through AddControl and not into the
    // overlay, because PointArrow raises it within m_controls.
    m_messages.arrow =
        AddControl(std::make_unique<GUIPic>(0, 0.0f, 0.0f, hud::Value("if_gm_arrow_w", arrowSize.x),
                                            hud::Value("if_gm_arrow_h", arrowSize.y), arrow));
    m_messages.continueButton = m_overlay.Add(
        std::make_unique<GUIButton>(game_command::kMessageContinue, 0.0f, 0.0f, kButtonWidth,
                                    kButtonHeight, hud::SpriteNamed("dialog_btn")));
    // Four state frames in a two by two grid, with the dialogs' caption.
    m_messages.continueButton->SetFrameLayout(GUIButton::kFramesGrid);
    m_messages.continueButton->SetFont(1);
    m_messages.continueButton->SetFontSize(28.0f);
    m_messages.continueButton->SetCaptionColour(kCaptionColour);
    m_messages.continueButton->SetHoverCaptionColour(kCaptionHoverColour);
    // Everything starts hidden, with an empty record and no timer.
    HideMessage();
}

void ModeGame::ShowMessage(const MessageRecord& record)
{
    const auto& v = record.values;
    // With the tips off nothing shows and no chain runs; a frame already up
    // still closes.
    if (TipsOff()) {
        // A text id of 0 marks a record that closes the frame and shows nothing.
        if (v[Field::kText] == 0 && m_messages.frame) {
            m_messages.frame->FadeOut();
            Hide(m_messages.frameHead);
            Hide(m_messages.head);
        }
        return;
    }
    // Kept before anything is shown or chained, since the timer and the continue button later work
    // from m_message.
    m_message = record;
    HideMessageArrow();
    // Placements 0 to 3 are the corners of the framed form, and from 4 on the message is a bubble.
    const bool bubble = v[Field::kPlacement] >= 4;
    if (bubble || v[Field::kText] == 0) {
        if (m_messages.frame) {
            // Before a bubble the frame vanishes at once, while a record without text lets it fade
            // out.
            m_messages.frame->FadeOut();
            if (bubble)
                m_messages.frame->SetVisible(false);
        }
        Hide(m_messages.frameHead);
        Hide(m_messages.head);
        if (v[Field::kText] == 0) {
            // This runs ahead of the sound, so an empty link in a chain stays silent.
            ContinueChain(record);
            return;
        }
    }
    hud::PlaySound("message_show");
    const std::u16string& text = DialogText(v[Field::kText]);
    if (bubble)
        ShowBubble(record, text);
    else
        ShowFramedMessage(record, text);
}

bool ModeGame::ContinueChain(const MessageRecord& record)
{
    // The follow-up is the id of another level object, and 0 means none. That object must carry a
    // message whose trigger is 4, otherwise the chain ends here.
    LevelObject* next = record.values[Field::kFollowUp] != 0
                            ? m_level.FindObject(record.values[Field::kFollowUp])
                            : nullptr;
    if (!next || !next->message || next->message->values[Field::kTrigger] != 4 ||
        m_chainDepth >= kMaxChain)
        return false;
    // The depth is raised only during the call, so it counts empty messages nested in one another.
    // A chain that waits for a timer or the continue button starts again from the lower depth.
    ++m_chainDepth;
    // The record may be m_message itself, which a newly shown message overwrites, so it must not
    // be read after this call.
    m_level.Behaviour().TriggerDialog(*next, 4);
    --m_chainDepth;
    return true;
}

void ModeGame::ShowBubble(const MessageRecord& record, const std::u16string& text)
{
    const MessageControls& c = m_messages;
    // Tested before anything changes, so an incomplete set of controls leaves the screen as it
    // was.
    if (!c.bubble || !c.figure || !c.tail || !c.continueButton)
        return;
    const bool left = record.values[Field::kPlacement] == 4;
    Hide(m_objectHint);
    // A visible dimmer also makes Update hold the clocks and the message timer until the bubble is
    // closed.
    if (m_dimmer) {
        m_controls.MoveToTop(m_dimmer);
        m_dimmer->SetVisible(true);
    }
    const float x =
        left ? hud::Value("if_gm_dialog_left", -300.0f) : hud::Value("if_gm_dialog_right", -400.0f);
    const float y = hud::Value("if_gm_dialog_y", -340.0f);
    const float w = hud::Value("if_gm_dialog_width", 700.0f);
    const float h = hud::Value("if_gm_dialog_height", 150.0f);

    // The figure stands on the bottom of the screen beside the bubble.
    Sprite* figureSprite = CharacterSprite(record.values[Field::kCharacter], "_figure");
    const Vec2 size = SpriteSize(figureSprite);
    // At most 768 counts, and that is also the value without a renderer. A height of 600 puts the
    // bottom at -300, one of 1080 at -384.
    const float screenHeight = std::min(g_renderer ? g_renderer->GetHeight() : 768.0f, 768.0f);
    const float bottom = -screenHeight / 2.0f;
    // With the default layout the figure starts at -300 - 350 = -650 on the left and at -400 + 700
    // - 75 = 225 on the right.
    const float figureX = left ? x - w / 2.0f : x + w - 75.0f;
    const bool wasHidden = !c.figure->IsVisible();
    // A copy, because the rectangle is replaced below while the old facing is still needed.
    const Rect old = c.figure->GetRect();
    // A figure already up keeps the way it faces.
    const bool facingRight = wasHidden ? left : old.x1 < old.x2;
    c.figure->SetSprite(figureSprite);
    const Rect target{figureX, bottom + size.y, figureX + (facingRight ? size.x : -size.x), bottom};
    c.figure->SetRect(target);
    if (wasHidden) {
        // The figure slides in from outside, half a bubble width further out: 350 at the default
        // 700. One already on screen takes its new place without a slide.
        const float shift = left ? -w / 2.0f : w / 2.0f;
        auto slide = std::make_unique<RectChanger>(hud::kDurationMode, kFigureSlideSeconds);
        slide->SetRects({target.x1 + shift, target.y1, target.x2 + shift, target.y2}, target);
        // A slide left over from an earlier bubble would otherwise run along with the new one.
        c.figure->ClearChangers();
        c.figure->AddChanger(std::move(slide));
        c.figure->SetVisible(true);
    }

    c.bubble->SetVisible(true);
    // The bubble gets no countdown, as OnMessageContinue is what closes it.
    c.bubble->ShowAt(x, y, w, h, text + u"\\\\", -1.0f, kBubbleMargin);

    const Rect tail = c.tail->GetRect();
    // Taken as an absolute value, since the last bubble may have left the tail mirrored. On the
    // right side the tail runs back from its start and is mirrored again.
    const float tailWidth = Width(tail);
    const float tailX = left ? x - 35.0f : x + w - 19.0f;
    const float tailY = y + h - 4.0f;
    c.tail->SetRect(
        {tailX, tailY, left ? tailX + tailWidth : tailX - tailWidth, tailY - Height(tail)});
    c.tail->SetVisible(true);

    const Rect button = c.continueButton->GetRect();
    const float buttonWidth = Width(button);
    c.continueButton->SetText(hud::Text("continue"));
    // Centred under the text: a button 225 wide in a bubble of 700 starts 237.5 from the left
    // edge.
    c.continueButton->SetRectXYWH(x + (w - buttonWidth) / 2.0f, y - 21.0f, buttonWidth,
                                  Height(button));
    c.continueButton->SetVisible(true);
}

void ModeGame::ShowFramedMessage(const MessageRecord& record, const std::u16string& text)
{
    const MessageControls& c = m_messages;
    if (!c.frame || !c.frameHead || !c.head)
        return;
    const auto& v = record.values;
    // Seconds become milliseconds, so 5 gives 5000. With 0 the timer never runs and the message
    // stays until something else closes it.
    m_messageTimer = static_cast<float>(v[Field::kSeconds]) * 1000.0f;
    // An earlier fade may have left the frame transparent.
    SetMessageFrameAlpha(255);
    const int placement = v[Field::kPlacement];
    // 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    const bool top = placement == 0 || placement == 1;
    const bool left = placement == 0 || placement == 2;
    const float y =
        top ? hud::Value("if_gm_msg_top", 220.0f) : hud::Value("if_gm_msg_bottom", -320.0f);
    const float x =
        left ? hud::Value("if_gm_msg_left", -350.0f) : hud::Value("if_gm_msg_right", -250.0f);
    const float w = hud::Value("if_gm_msg_width", 632.0f);
    float h = hud::Value("if_gm_msg_height", 100.0f);

    c.frame->SetVisible(true);
    c.frame->ShowAt(x, y, w, h, text, -1.0f, static_cast<int>(kFrameMargin));
    // The text height is known only after ShowAt has laid the text out. A default height of 100
    // grows to 118, and the frame also reaches 6 lower.
    if (c.frame->GetTextHeight() > kTallText) {
        h += 18.0f;
        c.frame->SetRect({x, y - 6.0f, x + w, y + h});
    }

    const float circleX = hud::Value("if_gm_msg_circle_x", 38.0f);
    const float circleY = hud::Value("if_gm_msg_circle_y", -6.0f);
    // Uses the grown height, so the circle stays level with a taller frame. It sits outside the
    // frame's side: 38 left of x, or 38 beyond x + w, by default.
    c.frameHead->SetRect(RectSetCentre(
        c.frameHead->GetRect(), {(left ? -circleX : w + circleX) + x, y + h / 2.0f + circleY}));
    c.frameHead->SetVisible(true);

    Sprite* headSprite = CharacterSprite(v[Field::kCharacter], "_head");
    const float headX = hud::Value("if_gm_msg_head_x", 38.0f);
    const float headY = hud::Value("if_gm_msg_head_y", 16.0f);
    c.head->SetSprite(headSprite);
    // The head on the left faces right and the one on the right is mirrored, so both look towards
    // the text.
    c.head->SetRect(FacingRect({(left ? -headX : w + headX) + x, y + h / 2.0f + headY},
                               SpriteSize(headSprite), left));
    c.head->SetVisible(true);

    // ShowMessage has already hidden the arrow, so 0 leaves it off.
    if (v[Field::kArrow] != 0)
        PointArrow(v[Field::kArrow]);
}

// Above 0 a level object, below 0 a control of the main list; the arrow
// points at it from its side of the screen centre.
void ModeGame::PointArrow(int target)
{
    GUIPic* arrow = m_messages.arrow;
    if (!arrow)
        return;
    Vec2 point;
    Vec2 direction{1.0f, 1.0f};
    if (target < 0) {
        // The sign only tells the kinds apart: -12 means the control with id 12. An unknown target
        // leaves the arrow hidden, while the message still shows.
        const GUIControl* control = m_controls.FindById(-target);
        if (!control)
            return;
        point = control->GetCentre();
        // The direction leads from the control towards the screen centre, so the arrow keeps off
        // the edge. The lower left quarter and all level objects keep the preset 1, 1.
        if (point.x <= 0.0f && point.y >= 0.0f)
            direction = {1.0f, -1.0f};
        else if (point.x > 0.0f && point.y >= 0.0f)
            direction = {-1.0f, -1.0f};
        else if (point.x > 0.0f)
            direction = {-1.0f, 1.0f};
    } else {
        const LevelObject* object = m_level.FindObject(target);
        if (!object)
            return;
        // Level units through the camera into the screen's.
        const LevelControllerHooks& camera = m_level.Controller();
        const float scale = camera.GetCameraScale();
        const Vec2 centre = camera.GetCameraCentre();
        // An object at 300 with the camera centre at 100 and scale 2 lands at 200.
        point = {(object->box.centre.x + centre.x) / scale,
                 (object->box.centre.y + centre.y) / scale};
    }
    const float w =
        hud::Value("if_gm_arrow_w", arrow->GetSprite() ? arrow->GetSprite()->m_width : 0.0f);
    const float h =
        hud::Value("if_gm_arrow_h", arrow->GetSprite() ? arrow->GetSprite()->m_height : 0.0f);
    // A negative direction also turns the size negative, which mirrors the arrow. For a control at
    // 100, 100 its centre is 50, 50, and the swing of 15, 15 goes back towards the control.
    arrow->SetRect(
        RectFromCentre({point.x + kArrowReach * direction.x, point.y + kArrowReach * direction.y},
                       w * direction.x, h * direction.y));
    // The arrow is reused, so the swing of the last target has to go first.
    arrow->ClearChangers();
    arrow->AddChanger(std::make_unique<PosInfChanger>(
        Vec2{kArrowSwing * direction.x, kArrowSwing * direction.y}, kArrowFrequency));
    arrow->SetVisible(true);
    m_controls.MoveToTop(arrow);
}

void ModeGame::HideMessageArrow()
{
    Hide(m_messages.arrow);
}

void ModeGame::HideMessage()
{
    // The dimmer is not among these; in play, Update hides it once the bubble is gone.
    const MessageControls& c = m_messages;
    for (GUIControl* control :
         {static_cast<GUIControl*>(c.frame), static_cast<GUIControl*>(c.frameHead),
          static_cast<GUIControl*>(c.head), static_cast<GUIControl*>(c.bubble),
          static_cast<GUIControl*>(c.tail), static_cast<GUIControl*>(c.figure),
          static_cast<GUIControl*>(c.arrow), static_cast<GUIControl*>(c.continueButton)})
        Hide(control);
    m_message = {};
    m_messageTimer = 0.0f;
}

void ModeGame::AdvanceMessageTimer(float frameTime)
{
    // 0 means no timer is running, which is why an expired one is set back to exactly 0.
    if (m_messageTimer == 0.0f)
        return;
    m_messageTimer -= frameTime;
    if (m_messageTimer > 0.0f)
        return;
    m_messageTimer = 0.0f;
    // The copy loses its text but keeps its follow-up, so ShowMessage fades the frame out and then
    // goes on with the chain.
    MessageRecord closing = m_message;
    closing.values[Field::kText] = 0;
    ShowMessage(closing);
}

void ModeGame::OnMessageContinue()
{
    // The next bubble of the chain takes this one's place.
    if (ContinueChain(m_message))
        return;
    // The chain has ended, so the whole bubble goes, and hiding the dimmer lets the clocks run
    // again.
    for (GUIControl* control :
         {static_cast<GUIControl*>(m_messages.arrow), static_cast<GUIControl*>(m_messages.figure),
          static_cast<GUIControl*>(m_messages.bubble), static_cast<GUIControl*>(m_messages.tail),
          static_cast<GUIControl*>(m_messages.continueButton), static_cast<GUIControl*>(m_dimmer)})
        Hide(control);
    Click();
}
