/*
 * Builds the wardrobe screen from top to bottom in one stretched panel and hands the menu what it
 * needs to run it: two preview images, two rows of buttons and two sprite lists. The buttons and
 * the sprites of a row come from the same WardrobeItems list, so index i means the same item in
 * both, and a tap passes that i to the menu. The lists must therefore stay in step. Locked items
 * get an overlay with its own button on top of the slot.
 */
#include "game/menu/MenuWardrobe.h"

#include <fmt/format.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/UiBuilder.h"
#include "game/menu/CanvasMenuManager.h"
#include "game/menu/LockItems.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/WardrobeItems.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent: this is the middle of its top edge, so the negative y
// offsets used below lead downwards.
constexpr Vec2 top{0.5f, 1.0f};
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 itemSize{176.0f, 176.0f};
// Distance between the centres of neighbouring slots; at a slot width of 176 it leaves a gap of
// 24.
constexpr float itemSpacing = 200.0f;
// The rider's art is 2 x 3.5: a slot shows it at this size, the preview larger.
constexpr Vec2 itemPictureSize{88.0f, 154.0f};
// Keeps the proportions of the slot picture: 360 / 630 equals 88 / 154.
constexpr Vec2 previewSize{360.0f, 630.0f};

// Both layers stretch over the same rectangle and keep their aspect, so a costume and a bike drawn
// on one canvas line up at whatever size the preview has.
engine::Image& PreviewLayer(UiBuilder& ui, SceneObject& preview, const char* name) {
    engine::Image& image = ui.Picture(ui.Stretch(name, preview), "");
    image.preserveAspect = true;
    return image;
}

void MakePreview(UiBuilder& ui, SceneObject& panel, CanvasMenuManager& menu) {
    ui.Picture(ui.Rect("Pedestal", panel, top, {0.0f, -860.0f}, {640.0f, 240.0f}),
               "sprites/menu_pedestal.svg");
    SceneObject& preview = ui.Rect("Preview", panel, top, {0.0f, -560.0f}, previewSize);
    // The costume is drawn over the motorbike, as on the road.
    menu.imagePlayerMotorbike = &PreviewLayer(ui, preview, "Preview Bike");
    menu.imagePlayerCostume = &PreviewLayer(ui, preview, "Preview Costume");
}

void AddLock(UiBuilder& ui, SceneObject& item, int unlockNumber) {
    SceneObject& overlay = ui.Stretch("Lock", item);
    // The overlay takes pointer hits itself, so a tap on a locked item goes to the lock's button
    // and does not choose the item underneath.
    ui.Picture(overlay, "sprites/ui_lock_overlay.svg").raycastTarget = true;
    auto& lock = overlay.AddComponent<LockItems>();
    lock.indexItems = unlockNumber;
    // The handler refers to the lock component by reference; both sit on the same overlay object.
    overlay.AddComponent<engine::Button>().onClick.push_back([&lock] { lock.PressToUnlockItems(); });
}

// An item's button: child 0 is its highlight, then its picture, then the lock of a locked item.
engine::Button& MakeItem(UiBuilder& ui, SceneObject& row, int index, Vec2 position,
                         const WardrobeItems::Item& item, const std::function<void(int)>& choose) {
    // The handler holds its own copies of choose and index, because it is called long after this
    // function and its parameters are gone.
    engine::Button& button = ui.SpriteButton(fmt::format("Item {}", index), row, centre, position, itemSize,
                                             "", UiBuilder::ButtonStyle("sprites/ui_item_slot.svg"),
                                             [choose, index] { choose(index); });
    // The order of creation gives the order of the children, so anything new in a slot has to be
    // added after the highlight.
    ui.Picture(ui.HiddenStretch("Highlight", button.gameObject()), "sprites/ui_item_highlight.svg");
    ui.Picture(ui.Rect("Picture", button.gameObject(), centre, {}, itemPictureSize), item.sprite)
        .preserveAspect = true;
    if (item.unlockNumber != 0) {
        AddLock(ui, button.gameObject(), item.unlockNumber);
    }
    return button;
}

std::vector<engine::Button*> MakeItemRow(UiBuilder& ui, SceneObject& panel, const std::string& name,
                                         float height, const std::vector<WardrobeItems::Item>& items,
                                         const std::function<void(int)>& choose) {
    const float count = static_cast<float>(items.size());
    SceneObject& row = ui.Rect(name, panel, top, {0.0f, height}, {itemSpacing * count, itemSize.y});
    std::vector<engine::Button*> buttons;
    for (size_t i = 0; i < items.size(); ++i) {
        // Spreads the slots evenly around the row's middle: five items give x = -400, -200, 0, 200
        // and 400, and a single item lands on 0.
        const Vec2 position{itemSpacing * (static_cast<float>(i) - (count - 1.0f) / 2.0f), 0.0f};
        buttons.push_back(&MakeItem(ui, row, static_cast<int>(i), position, items[i], choose));
    }
    return buttons;
}

void MakeSectionTitle(UiBuilder& ui, SceneObject& panel, const std::string& text, float height) {
    ui.Label(ui.Rect(text, panel, top, {0.0f, height}, {900.0f, 70.0f}), text, 52.0f,
             engine::TextAnchor::MiddleCenter, UiBuilder::saffron);
}

}  // namespace

SceneObject& MenuWardrobe::Make(UiBuilder& ui, SceneObject& layer, CanvasMenuManager& menu) {
    SceneObject& panel = ui.Stretch(panelName, layer);
    SceneObject& banner = ui.Rect("Banner", panel, top, {0.0f, -150.0f}, {960.0f, 240.0f});
    ui.Picture(banner, "sprites/ui_wave_banner.svg");
    ui.Label(ui.Stretch("Title", banner), "GARASI", 80.0f);
    MakePreview(ui, panel, menu);

    MakeSectionTitle(ui, panel, "KOSTUM", -1030.0f);
    const auto& costumes = WardrobeItems::Costumes();
    // The handler keeps a reference to the menu, so the menu must outlive these buttons.
    menu.buttonCostume = MakeItemRow(ui, panel, "Costumes", -1160.0f, costumes,
                                     [&menu](int index) { menu.SaveSetPlayerCostume(index); });
    menu.spritesCostume = WardrobeItems::Sprites(costumes);

    // The bike section repeats the costume section 290 units lower: the title moves from -1030 to
    // -1320 and the row from -1160 to -1450.
    MakeSectionTitle(ui, panel, "MOTOR", -1320.0f);
    const auto& bikes = WardrobeItems::Bikes();
    menu.buttonBike = MakeItemRow(ui, panel, "Bikes", -1450.0f, bikes,
                                  [&menu](int index) { menu.SaveSetPlayerBike(index); });
    menu.spritesBike = WardrobeItems::Sprites(bikes);

    // Clear of the banner strip along the screen's bottom edge, whose taps go to the ad.
    MenuButtons::Back(ui, panel, 270.0f, menu);
    return panel;
}
