#pragma once

#include <string>
#include <vector>

// The costumes and motorbikes of the wardrobe, in the one order the menu and the riding scene both
// list them (a saved choice is an index into these lists).
class WardrobeItems {
public:
    struct Item {
        // SVG file, relative to the asset folder; a costume and a motorbike share one canvas and overlay.
        std::string sprite;
        // The number of the item's lock overlay, shared between costumes and motorbikes; 0: never locked.
        int unlockNumber = 0;
    };

    static const std::vector<Item>& Costumes();
    static const std::vector<Item>& Bikes();
    // The sprite files of a list, in order.
    static std::vector<std::string> Sprites(const std::vector<Item>& items);
};
