/*
 * Holds the two fixed item lists, each built on its first call and then shared by reference.
 */
#include "game/menu/WardrobeItems.h"

const std::vector<WardrobeItems::Item>& WardrobeItems::Costumes() {
    // Append new costumes at the end: inserting or reordering would make a saved index select
    // another item.
    static const std::vector<Item> costumes{
        {"sprites/costume_01.svg", 0}, {"sprites/costume_02.svg", 0}, {"sprites/costume_03.svg", 0},
        {"sprites/costume_04.svg", 1}, {"sprites/costume_05.svg", 2},
    };
    return costumes;
}

const std::vector<WardrobeItems::Item>& WardrobeItems::Bikes() {
    // Lock numbers go on from the costumes' 1 and 2.
    static const std::vector<Item> bikes{
        {"sprites/bike_01.svg", 0}, {"sprites/bike_02.svg", 0}, {"sprites/bike_03.svg", 0},
        {"sprites/bike_04.svg", 3}, {"sprites/bike_05.svg", 4},
    };
    return bikes;
}

std::vector<std::string> WardrobeItems::Sprites(const std::vector<Item>& items) {
    std::vector<std::string> sprites;
    for (const Item& item : items) {
        sprites.push_back(item.sprite);
    }
    return sprites;
}
