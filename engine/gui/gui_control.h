#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/rect.h"

class GUIChanger;
class GUIControlList;
struct Shader;
struct Sprite;

// Kind codes of the control classes.
enum GUIControlKind
{
    kControlNone = -1,
    kControlPic = 0,
    kControlTilePic = 1,
    kControlText = 2,
    kControlHint = 3,
    kControlButton = 4,
    kControlCheckBox = 5,
    kControlProgressBar = 6,
    kControlRoundProgress = 7,
    kControlSlider = 8,
    kControlScissor = 9,
    kControlParticles = 11,
    kControlListbox = 12,
    kControlInputLine = 13,
    kControlDialog = 14,
    kControlTabDialog = 15,
};

// Base class of every GUI element: identity, rectangle, colour, flags and
// the animators that run once per frame. Owned by the list that holds it.
class GUIControl
{
public:
    GUIControl(int id, int kind);
    virtual ~GUIControl();
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;

    virtual void Draw() = 0;
    // Runs the changers; overrides call the base first.
    virtual void Update(float frameTime);
    virtual void Reset();
    virtual void SetFocus(bool focus);
    virtual void Move(Vec2 offset);
    // Moves the rect so that its first corner lies on whole units.
    virtual void SnapToPixels();
    // True when the control handled the event; cursor: where the cursor
    // was, in virtual units.
    virtual bool OnEvent(int type, int parameter, Vec2 cursor);
    virtual void SetHover(bool hover);
    virtual void SetRect(const Rect& rect);
    // w and h keep their sign.
    virtual void SetRectXYWH(float x, float y, float w, float h);
    // Also copies the sprite's UV rect; a null sprite leaves the UV rect.
    virtual void SetSprite(Sprite* sprite);
    // Text controls only; no-ops elsewhere, so that a changer on the wrong
    // class is harmless.
    virtual void SetText(const std::u16string& text);
    virtual void SetOverlayAlpha(uint8_t alpha);
    virtual void SetVisible(bool visible) { m_visible = visible; }

    Vec2 GetCentre() const;
    // Keeps the first corner; the picture hangs downwards from it.
    void FitToSprite();
    // Takes ownership; a changer with no blocking one ahead is stepped once
    // with 0 seconds so that it writes its start value at once. A null
    // changer is ignored.
    void AddChanger(std::unique_ptr<GUIChanger> changer);
    void ClearChangers();
    size_t GetChangerCount() const { return m_changers.size(); }

    int GetId() const { return m_id; }
    int GetKind() const { return m_kind; }
    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    bool IsPassThrough() const { return m_passThrough; }
    void SetPassThrough(bool on) { m_passThrough = on; }
    bool IsSolid() const { return !m_passThrough; }
    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsUVWrap() const { return m_uvWrap; }
    void SetUVWrap(bool on) { m_uvWrap = on; }
    const Rect& GetRect() const { return m_rect; }
    const Rect& GetInitialRect() const { return m_initialRect; }
    void SetInitialRect(const Rect& rect) { m_initialRect = rect; }
    uint32_t GetColour() const { return m_colour; }
    void SetColour(uint32_t colour) { m_colour = colour; }
    float GetScale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale; }
    const Rect& GetUVRect() const { return m_uvRect; }
    void SetUVRect(const Rect& uv) { m_uvRect = uv; }
    Vec2 GetRotationPivot() const { return m_rotationPivot; }
    Sprite* GetSprite() const { return m_sprite; }
    Shader* GetShader() const { return m_shader; }
    void SetShader(Shader* shader) { m_shader = shader; }
    GUIControlList* GetOwner() const { return m_owner; }
    void SetOwner(GUIControlList* owner) { m_owner = owner; }
    int GetFont() const { return m_font; }
    void SetFont(int font) { m_font = font; }
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    bool AcceptsKeys() const { return m_acceptsKeys; }
    void SetAcceptsKeys(bool on) { m_acceptsKeys = on; }
    bool HasChangers() const { return m_hasChangers; }

protected:
    int m_id;
    int m_tag = 0;
    int m_kind;
    bool m_passThrough = false;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_uvWrap = false;
    Sprite* m_sprite = nullptr;
    Shader* m_shader = nullptr;
    Rect m_rect;
    Rect m_initialRect;
    uint32_t m_colour = 0xFFFFFFFF;
    float m_scale = 1.0f;
    Rect m_uvRect;
    Vec2 m_rotationPivot;
    GUIControlList* m_owner = nullptr;
    int m_font = 0;
    float m_fontSize = 0.0f;
    bool m_acceptsKeys = false;
    bool m_hasChangers = false;
    std::vector<std::unique_ptr<GUIChanger>> m_changers;
};
