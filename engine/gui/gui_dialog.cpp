/*
 * Builds a dialog from layout files and runs it as a control with its own list of children. The
 * constructor settles the rect, adds the shade, loads the base layout and then the dialog's own
 * controls; this order decides both what is drawn on top and which control becomes the base.
 * Events pass to the child list, whose first non-zero answer is kept as the pending result. During
 * a fade Draw copies the dialog's alpha to the children, and their earlier alphas are kept in case
 * the fade is cut short.
 */
#include "engine/gui/gui_dialog.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_factory.h"
#include "engine/gui/gui_layout_loader.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/platform/input_event.h"
#include "engine/platform/virtual_screen_size.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"

namespace {

constexpr char kDefaultBaseLayout[] = "base_dlg";
constexpr uint32_t kShadeColour = 0x7F000000u;
constexpr int kChild3 = 3;

} // namespace

GUIDialog::GUIDialog(int id, const Rect& rect, const char* fileName)
    : GUIControl(id, kControlDialog)
{
    m_visible = false;
    m_enabled = false;
    m_acceptsKeys = true;
    float x = rect.x1;
    float y = rect.y1;
    float w = std::fabs(rect.x1 - rect.x2);
    float h = std::fabs(rect.y1 - rect.y2);
    std::string baseLayout = kDefaultBaseLayout;
    bool noShadow = false;
    bool tab = false;
    XmlDocument doc;
    const bool hasFile = fileName && doc.Load(fileName);
    if (hasFile) {
        doc.SetCurrent(doc.FirstChild(nullptr, "dialog"));
        w = doc.GetFloat("w", w);
        h = doc.GetFloat("h", h);
        // A zero position means centred: a w of 400 gives an x of -200, and an "x" of 10 in the
        // file then shifts it to -190.
        if (x == 0.0f)
            x = -w / 2.0f;
        if (y == 0.0f)
            y = -h / 2.0f;
        x += doc.GetFloat("x", 0.0f);
        y += doc.GetFloat("y", 0.0f);
        if (doc.HasAttribute("base"))
            baseLayout = doc.GetString("base");
        noShadow = doc.GetBool("noshadow", false);
        tab = doc.GetBool("tab", false);
    }
    m_rect = {x, y, x + w, y + h};
    const Rect screen = ScreenRect();
    if (!noShadow) {
        Sprite* black = g_spriteRegistry ? g_spriteRegistry->Get("black") : nullptr;
        // Added before the other children, so it is drawn beneath them.
        m_shade = m_children.Add(std::make_unique<GUIPic>(
            0, screen.x1, screen.y1, screen.x2 - screen.x1, screen.y2 - screen.y1, black));
        m_shade->SetColour(kShadeColour);
    }
    // FindTopDialog skips this kind, and a list reports the pending result in place of the
    // dialog's id.
    if (tab)
        m_kind = kControlTabDialog;
    LoadBaseLayout(baseLayout);
    if (hasFile)
        LoadBaseControls(doc);
    // Widened only after loading, since frames and the base control take their size from the
    // dialog's own rect.
    if (!noShadow)
        m_rect = screen;
}

Rect GUIDialog::ScreenRect()
{
    const float w = g_renderer ? g_renderer->GetWidth() : kBaseScreenWidth;
    const float h = g_renderer ? g_renderer->GetHeight() : kBaseScreenHeight;
    return {-w / 2.0f, -h / 2.0f, w / 2.0f, h / 2.0f};
}

void GUIDialog::LoadBaseLayout(std::string_view name)
{
    XmlDocument doc;
    if (doc.Load(name))
        LoadBaseControls(doc);
}

void GUIDialog::LoadBaseControls(XmlDocument& doc)
{
    ForEachLayoutElement(doc, [&] {
        // m_baseControl is null until the base exists, so earlier elements are created without a
        // parent. An element the factory turns down gives null, which Add ignores.
        GUIControl* control = m_children.Add(CreateControlFromXml(doc, m_baseControl));
        if (!control)
            return;
        if (m_baseControl)
            return;
        if (control->GetId() < 0) {
            // A frame: the dialog rect grown by the control's own size.
            const Rect& own = control->GetRect();
            // own refers to the live rect, so both sizes are worked out before SetRect changes it.
            // A 20 x 20 control around a 400 x 300 dialog becomes 420 x 320.
            const float width = std::fabs(own.x2 - own.x1) + std::fabs(m_rect.x2 - m_rect.x1);
            const float height = std::fabs(own.y2 - own.y1) + std::fabs(m_rect.y2 - m_rect.y1);
            control->SetRect(RectFromCentre(RectCentre(m_rect), width, height));
        } else {
            m_baseControl = control;
            control->SetRect(m_rect);
        }
    });
}

void GUIDialog::Show(int fadeMilliseconds)
{
    ClearChangers();
    ShowOrHide(true);
    if (fadeMilliseconds > 0) {
        // A second Show during a fade keeps the first record; recording again would store
        // half-faded alphas.
        if (m_alphasBeforeFade.empty())
            KeepChildAlphas();
        auto fade =
            std::make_unique<AlphaChanger>(1, static_cast<float>(fadeMilliseconds) * 0.001f);
        fade->SetRange(0.0f, 1.0f);
        AddChanger(std::move(fade));
        // Update would set this only on the next frame; set now, it blocks input and lets Draw
        // apply the starting alpha at once.
        m_hasChangers = true;
        return;
    }
    // An interrupted fade must not leave the dialog part transparent.
    m_colour = WithAlpha(m_colour, 255);
    RestoreChildAlphas();
}

void GUIDialog::Hide()
{
    ShowOrHide(false);
}

void GUIDialog::SetVisible(bool visible)
{
    ShowOrHide(visible);
}

void GUIDialog::ShowOrHide(bool visible)
{
    m_pendingResult = 0;
    m_visible = visible;
    m_enabled = visible;
    // This also drops the children's capture, focus and hover, so routing starts afresh at the
    // next showing.
    m_children.ResetAll();
}

GUIControl* GUIDialog::SetChild3Visible(bool visible)
{
    GUIControl* child = m_children.FindById(kChild3);
    if (child)
        child->SetVisible(visible);
    return child;
}

int GUIDialog::TakePendingResult()
{
    const int result = m_pendingResult;
    m_pendingResult = 0;
    return result;
}

void GUIDialog::PassAlphaToChildren()
{
    const uint8_t alpha = AlphaOf(m_colour);
    // The shade keeps its own alpha, so the background darkens at once while the other children
    // fade in.
    for (const auto& child : m_children.GetControls())
        if (child.get() != m_shade)
            child->SetColour(WithAlpha(child->GetColour(), alpha));
}

void GUIDialog::KeepChildAlphas()
{
    m_alphasBeforeFade.clear();
    for (const auto& child : m_children.GetControls())
        m_alphasBeforeFade.emplace_back(child.get(), AlphaOf(child->GetColour()));
}

void GUIDialog::RestoreChildAlphas()
{
    // Kept pointers are only compared, not followed, so a child removed in the meantime is
    // skipped.
    for (const auto& [kept, alpha] : m_alphasBeforeFade)
        for (const auto& child : m_children.GetControls())
            if (child.get() == kept)
                child->SetColour(WithAlpha(child->GetColour(), alpha));
    m_alphasBeforeFade.clear();
}

void GUIDialog::Draw()
{
    // The flag outlasts the fade by one frame, so the final alpha still reaches the children.
    if (m_hasChangers)
        PassAlphaToChildren();
    m_children.Draw();
}

void GUIDialog::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    // The record serves only an interrupted fade; dropping it here lets the next fade record
    // afresh.
    if (m_changers.empty())
        m_alphasBeforeFade.clear();
    m_children.Update(frameTime);
}

void GUIDialog::Reset()
{
    m_children.ResetAll();
}

bool GUIDialog::OnEvent(int type, int parameter, Vec2 cursor)
{
    // Lists offer characters without looking at visibility, so a hidden dialog turns them down
    // itself.
    if (type == kEventCharacter && !m_visible)
        return false;
    if (!m_hasChangers) {
        const int id = m_children.Dispatch(type, parameter, cursor);
        // The first answer holds: with 3 pending, a later 5 is dropped until the result is
        // cleared.
        if (m_pendingResult == 0)
            m_pendingResult = id;
    }
    return true;
}
