/*
 * Builds the upgrade offer under a holder object and hands what it builds to the InterfaceManager
 * by filling the manager's fields. Make sets the level pictures first, then creates a hidden panel
 * with one frame, and both pages go inside that frame. MakePage lays out three cards through
 * MakeCard and writes each new button into the manager field passed for it. At run time a card
 * press sends its skill index to the manager, and the page's confirm button calls that page's save
 * method. The button callbacks hold the manager by reference, so it has to outlive the buttons.
 */
#include "game/interface/RidingUpgradePanel.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/UiBuilder.h"
#include "game/interface/InterfaceManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 top{0.5f, 1.0f};
constexpr Vec2 frameSize{1040.0f, 1180.0f};
// The card art is 300 x 440 with its picture window at (24, 24), 244 x 220.
constexpr Vec2 cardSize{290.0f, 425.0f};
// Converts distances measured on the card art into canvas units. The height shrinks by nearly the
// same ratio (425 / 440 is 0.966 against 0.967 here), so one factor serves both axes.
constexpr float cardScale = 290.0f / 300.0f;
// Distance between card centres: with cards 290 wide it leaves a gap of 25, and three cards span 2
// * 315 + 290 = 920, inside the frame's 1040.
constexpr float cardSpacing = 315.0f;
constexpr float cardsY = -560.0f;

std::vector<std::string> LevelPictures(const std::string& skill) {
    std::vector<std::string> pictures;
    // Levels count from 1 but the list from 0, so the picture of level n sits at index n - 1:
    // "move_speed" puts sprites/skill_move_speed_1.svg at index 0.
    for (int level = 1; level <= 5; ++level) {
        pictures.push_back(fmt::format("sprites/skill_{}_{}.svg", skill, level));
    }
    return pictures;
}

struct Card {
    const char* name;
    int index;
};

// A skill card: the picture is the card's first child, the offer text below it.
engine::Button* MakeCard(UiBuilder& ui, SceneObject& page, InterfaceManager& interface, const Card& card,
                         float x) {
    engine::Button& button = ui.SpriteButton(card.name, page, top, {x, cardsY}, cardSize, "",
                                             {"sprites/ui_skill_card.svg"}, [&interface, index = card.index] {
                                                 interface.PlaySfxInterfaceButton(true);
                                                 interface.SelectedSkillLevelByIndex(index);
                                             });
    SceneObject& object = button.gameObject();
    // Offset from the card's centre to the window's centre, in art pixels and then scaled. The
    // window's centre is (24 + 122, 24 + 110) = (146, 134) from the top left and the card's is
    // (150, 220), which gives about (-3.9, 83.1). The y difference is reversed because art counts
    // downwards and the canvas upwards.
    const Vec2 window{(146.0f - 150.0f) * cardScale, (220.0f - 134.0f) * cardScale};
    // Created before the text so that it becomes child 0. The 200 square fits inside the scaled
    // window of about 236 x 213.
    SceneObject& picture = ui.Rect("Picture", object, {0.5f, 0.5f}, window, {200.0f, 200.0f});
    ui.Picture(picture, "").preserveAspect = true;
    // The text fills the face below the picture window, clear of the face's edge: the longest offers
    // take five lines.
    SceneObject& text = ui.Rect("Text", object, {0.5f, 0.5f}, {-4.0f * cardScale, -109.5f}, {250.0f, 150.0f});
    ui.Label(text, "", 25.0f, engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    return &button;
}

// One page: its subtitle, three cards and its confirm button; answers the page.
SceneObject& MakePage(UiBuilder& ui, SceneObject& frame, InterfaceManager& interface, const std::string& name,
                      const std::string& subtitle, const std::array<Card, 3>& cards,
                      std::array<engine::Button**, 3> buttons, std::function<void()> confirm) {
    SceneObject& page = ui.Stretch(name, frame);
    ui.Label(ui.Rect("Subtitle", page, top, {0.0f, -230.0f}, {900.0f, 80.0f}), subtitle, 46.0f,
             engine::TextAnchor::MiddleCenter, UiBuilder::navy);
    // Places the cards at x = -315, 0 and 315. The index becomes a float before 1 is subtracted;
    // as an unsigned value, 0 - 1 would wrap.
    for (size_t i = 0; i < cards.size(); ++i) {
        *buttons[i] = MakeCard(ui, page, interface, cards[i], (static_cast<float>(i) - 1.0f) * cardSpacing);
    }
    engine::Button& save = ui.SpriteButton("Button Save", page, top, {0.0f, -960.0f}, {480.0f, 160.0f},
                                           "PILIH", {"sprites/ui_button.svg", UiBuilder::navy, 60.0f},
                                           [&interface, confirm = std::move(confirm)] {
                                               interface.PlaySfxInterfaceButton(true);
                                               confirm();
                                           });
    // Make builds the first page before the second, so the confirm buttons enter this list in page
    // order.
    interface.buttonSaveUpSkills.push_back(&save);
    return page;
}

}  // namespace

void RidingUpgradePanel::Make(UiBuilder& ui, SceneObject& holder, InterfaceManager& interface) {
    interface.imgButtonUpMoveSpeed = LevelPictures("move_speed");
    interface.imgButtonUpBulletSpeed = LevelPictures("bullet_speed");
    interface.imgButtonUpBulletPower = LevelPictures("bullet_power");
    interface.imgButtonUpMaxHp = LevelPictures("max_health");
    interface.imgButtonUpFireRate = LevelPictures("fire_rate");
    interface.imgButtonUpBulletSlot = LevelPictures("bullet_slots");

    SceneObject& panel = ui.HiddenStretch("Panel Upgrade", holder);
    interface.mainPanelUpgrade = &panel;
    interface.Panels.push_back(&panel);
    SceneObject& frame = ui.PanelFrame("Upgrade Frame", panel, frameSize, 0.0f, "NAIK LEVEL!");
    // Cards and button fields are matched by position, so the two lists have to be reordered
    // together. The index in each card is what the manager receives on a press: odd numbers on
    // this page, even ones on the second.
    interface.panelUpgradeFirst = &MakePage(
        ui, frame, interface, "Panel Upgrade First", "Pilih satu kemampuan (1/2)",
        {{{"Button Up Move Speed", 1}, {"Button Up Bullet Speed", 3}, {"Button Up Bullet Power", 5}}},
        {&interface.buttonUpMoveSpeed, &interface.buttonUpBulletSpeed, &interface.buttonUpBulletPower},
        [&interface] { interface.SaveUpgradeSkillLevelSelectedbyIndex(); });
    interface.panelUpgradeSecond =
        &MakePage(ui, frame, interface, "Panel Upgrade Second", "Pilih satu kemampuan (2/2)",
                  {{{"Button Up Max Hp", 2}, {"Button Up Fire Rate", 4}, {"Button Up Bullet Slot", 6}}},
                  {&interface.buttonUpMaxHp, &interface.buttonUpFireRate, &interface.buttonUpBulletSlot},
                  [&interface] { interface.SaveUpgradeSkillLevelSelectedbyIndexSecondButton(); });
}
