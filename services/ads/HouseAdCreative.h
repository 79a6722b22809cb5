#pragma once

#include <string>
#include <vector>

namespace services::ads {

// One house ad: the game's own content it promotes, in the words the player reads.
struct HouseAdCreative {
    std::string title;
    std::string body;
    // Picture file, relative to the asset folder.
    std::string sprite;
    // Label of the button the player taps to follow the ad.
    std::string callToAction;

    // The promotions of Jalanan itself: the wardrobe's costumes and bikes, and the leaderboard.
    static std::vector<HouseAdCreative> GameCatalogue();
};

}  // namespace services::ads
