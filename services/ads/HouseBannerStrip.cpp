/*
 * Builds a tappable banner strip on its own canvas in the given scene, laid out from the banner's
 * size and edge, and keeps a reference to that canvas as root. IsOnScreen and Remove work through
 * root alone. Build replaces root without taking down an earlier strip, so Remove comes first, as
 * in HouseAds::ShowStrip.
 */
#include "services/ads/HouseBannerStrip.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/ads/HouseAdWidgets.h"

namespace services::ads {
namespace {

using engine::Vec2;
using Widgets = HouseAdWidgets;

// The strip at the top or bottom edge, across the canvas's width.
Widgets::Layout StripLayout(const BannerView& banner) {
    const AdSize size = banner.size();
    // A 320 x 50 banner on the 1080-wide canvas is 1080 * 50 / 320 = 168.75 units tall; a width of
    // 0 divides by 1 instead.
    const float height = engine::Canvas::defaultReferenceSize.x * static_cast<float>(size.height) /
                         static_cast<float>(size.width > 0 ? size.width : 1);
    const float edge = banner.position() == AdPosition::Top ? 1.0f : 0.0f;
    // Anchors from 0 to 1 already give the full width, so the size adds 0 to it; the pivot on the
    // same edge keeps the strip inside the canvas.
    return {{0.0f, edge}, {1.0f, edge}, {0.5f, edge}, {}, {0.0f, height}};
}

}  // namespace

void HouseBannerStrip::Build(engine::Scene& scene, const HouseAdCreative& creative, const BannerView& banner,
                             std::function<void()> click) {
    scene.BeginBuild();
    engine::SceneObject& canvas = Widgets::AddCanvas(scene, "HouseBanner", sortingOrder);
    const Widgets::Layout layout = StripLayout(banner);
    const float height = layout.size.y;
    engine::SceneObject& strip = Widgets::AddPiece(canvas, "HouseBannerStrip", layout);
    Widgets::AddImage(strip, "", Widgets::cream);
    strip.AddComponent<engine::Button>().onClick.push_back(std::move(click));

    engine::SceneObject& picture = Widgets::AddPiece(
        strip, "HouseBannerPicture", Widgets::Pinned({0.0f, 0.5f}, {24, 0}, {height, height * 0.9f}));
    Widgets::AddImage(picture, creative.sprite, engine::Rgba::White()).preserveAspect = true;

    // The picture's box ends at height + 24, so the title starts 24 units after it.
    engine::SceneObject& title = Widgets::AddPiece(
        strip, "HouseBannerTitle", Widgets::Pinned({0.0f, 0.5f}, {height + 48, 0}, {760, height}));
    Widgets::AddText(title, creative.title, height * 0.3f, true, engine::TextAnchor::MiddleLeft,
                     Widgets::navy);

    Widgets::AddAdMark(strip, Widgets::Pinned({1.0f, 1.0f}, {-16, -8}, {120, height * 0.3f}), Widgets::navy);
    scene.EndBuild();
    root.Reset(&canvas);
}

bool HouseBannerStrip::IsOnScreen() const {
    return Widgets::IsStanding(root);
}

void HouseBannerStrip::Remove() {
    Widgets::TakeDown(root);
}

}  // namespace services::ads
