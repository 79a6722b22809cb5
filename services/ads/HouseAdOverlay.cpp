/*
 * Builds the widget tree of a full-screen house ad and keeps it in step with a timer. Build
 * creates a canvas with a backdrop, the card and the top bar, and keeps references to the parts
 * that change: caption, progress bar and close button. Refresh copies the timer's state into those
 * parts, and Remove destroys the tree and empties the references. Taps leave through the two
 * callbacks given to Build, and the overlay does not take itself down when one arrives.
 */
#include "services/ads/HouseAdOverlay.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/HouseAdTimer.h"
#include "services/ads/HouseAdWidgets.h"

namespace services::ads {
namespace {

using engine::TextAnchor;
using engine::Vec2;
using Widgets = HouseAdWidgets;

// Anchors are fractions of the parent, x from the left and y from the bottom, so offsets from a
// top anchor are negative to move down.
constexpr Vec2 topLeft{0.0f, 1.0f};
constexpr Vec2 topRight{1.0f, 1.0f};
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 cardTop{0.5f, 1.0f};
constexpr Vec2 cardBottom{0.5f, 0.0f};

}  // namespace

void HouseAdOverlay::Build(engine::Scene& scene, const HouseAdCreative& creative, AdFormat format,
                           Actions actions) {
    scene.BeginBuild();
    engine::SceneObject& canvas = Widgets::AddCanvas(scene, "HouseAd", sortingOrder);
    engine::SceneObject& backdrop = Widgets::AddPiece(canvas, "HouseAdBackdrop", Widgets::Filling());
    Widgets::AddImage(backdrop, "", Widgets::navy);
    BuildCard(canvas, creative, std::move(actions.click));
    BuildTopBar(canvas, format, std::move(actions.close));
    scene.EndBuild();
    root.Reset(&canvas);
}

void HouseAdOverlay::BuildCard(engine::SceneObject& canvas, const HouseAdCreative& creative,
                               std::function<void()> click) {
    engine::SceneObject& card =
        Widgets::AddPiece(canvas, "HouseAdCard", Widgets::Pinned(centre, {0, -40}, {940, 1300}));
    Widgets::AddImage(card, "sprites/ui_panel_frame.svg", engine::Rgba::White());

    // The card's pieces are stacked by hand within its height of 1300. From the top, the picture
    // takes 210 to 610, the title 640 to 820 and the body 850 to 1010; the button, 170 high and 70
    // above the bottom edge, starts at 1060. Changing one height means moving its neighbours.
    engine::SceneObject& picture =
        Widgets::AddPiece(card, "HouseAdPicture", Widgets::Pinned(cardTop, {0, -210}, {480, 400}));
    Widgets::AddImage(picture, creative.sprite, engine::Rgba::White()).preserveAspect = true;

    engine::SceneObject& title =
        Widgets::AddPiece(card, "HouseAdTitle", Widgets::Pinned(cardTop, {0, -640}, {820, 180}));
    Widgets::AddText(title, creative.title, 64.0f, true, TextAnchor::MiddleCenter, Widgets::navy);

    engine::SceneObject& body =
        Widgets::AddPiece(card, "HouseAdBody", Widgets::Pinned(cardTop, {0, -850}, {800, 160}));
    Widgets::AddText(body, creative.body, 44.0f, false, TextAnchor::UpperCenter, Widgets::navy);

    engine::SceneObject& action =
        Widgets::AddPiece(card, "HouseAdAction", Widgets::Pinned(cardBottom, {0, 70}, {600, 170}));
    Widgets::AddImage(action, "sprites/ui_button_teal.svg", engine::Rgba::White());
    action.AddComponent<engine::Button>().onClick.push_back(std::move(click));
    engine::SceneObject& actionLabel = Widgets::AddPiece(action, "HouseAdActionLabel", Widgets::Filling());
    Widgets::AddText(actionLabel, creative.callToAction, 54.0f, true, TextAnchor::MiddleCenter,
                     engine::Rgba::White());
}

void HouseAdOverlay::BuildTopBar(engine::SceneObject& canvas, AdFormat format, std::function<void()> close) {
    Widgets::AddAdMark(canvas, Widgets::Pinned(topLeft, {50, -60}, {240, 70}), Widgets::cream);

    engine::SceneObject& countdown =
        Widgets::AddPiece(canvas, "HouseAdCaption", Widgets::Pinned(topRight, {-210, -60}, {640, 70}));
    caption.Reset(&Widgets::AddText(countdown, "", 46.0f, true, TextAnchor::MiddleRight, Widgets::cream));

    if (format == AdFormat::Rewarded) {
        // Anchored to both top corners, the bar takes its width from the canvas; the size adds
        // nothing to that and only sets the height of 18. For other formats progress stays empty,
        // and Refresh skips it.
        engine::SceneObject& bar =
            Widgets::AddPiece(canvas, "HouseAdProgress", {topLeft, topRight, topLeft, {0, -170}, {0, 18}});
        engine::Image& fill = Widgets::AddImage(bar, "", Widgets::saffron);
        fill.type = engine::ImageType::Filled;
        fill.fillMethod = engine::FillMethod::Horizontal;
        fill.fillAmount = 0.0f;
        progress.Reset(&fill);
    }

    engine::SceneObject& button =
        Widgets::AddPiece(canvas, "HouseAdClose", Widgets::Pinned(topRight, {-40, -30}, {140, 140}));
    Widgets::AddImage(button, "sprites/ui_close.svg", engine::Rgba::White());
    button.AddComponent<engine::Button>().onClick.push_back(std::move(close));
    // Hidden until Refresh finds that the timer allows closing.
    button.SetActive(false);
    closeButton.Reset(&button);
}

void HouseAdOverlay::Refresh(const HouseAdTimer& timer) {
    if (caption) {
        caption->text = timer.Caption();
    }
    if (progress) {
        progress->fillAmount = timer.Progress();
    }
    // Compared first, so SetActive is called only when the state changes and not on every refresh.
    if (closeButton && closeButton->activeSelf() != timer.CanClose()) {
        closeButton->SetActive(timer.CanClose());
    }
}

bool HouseAdOverlay::IsOnScreen() const {
    return Widgets::IsStanding(root);
}

void HouseAdOverlay::Remove() {
    Widgets::TakeDown(root);
    caption.Reset(nullptr);
    progress.Reset(nullptr);
    closeButton.Reset(nullptr);
}

}  // namespace services::ads
