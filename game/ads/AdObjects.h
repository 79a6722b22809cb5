#pragma once

#include <functional>
#include <string>

#include "engine/core/Prefab.h"
#include "game/ads/AdsSceneValues.h"

namespace engine {
class Scene;
}  // namespace engine

class AdsScript;

// Adds the scene's ad object: the coordinator, the banner, interstitial and rewarded managers with
// the scene's values, and the error notice template. onRewardedAdClosed (when set) is the scene's
// binding of the rewarded manager's OnAdClosedEvent: the revive in the riding scene, the unlock in
// the menu; it runs only after an earned reward.
AdsScript& AddAdObjects(engine::Scene& scene, const AdsSceneValues& values,
                        std::function<void()> onRewardedAdClosed);

// The error notice: a card with the message high over the game, not in the way of the pointer.
engine::Prefab AdsErrorNoticeTemplate(const std::string& message);
