/*
 * Supplies the built-in list of house ads: each call builds a new vector of three entries, whose
 * fields follow the struct's order of title, body, picture and button label.
 */
#include "services/ads/HouseAdCreative.h"

namespace services::ads {

std::vector<HouseAdCreative> HouseAdCreative::GameCatalogue() {
    return {
        {"Coba kostum baru di Jalanan!", "Buka lemari di menu utama dan tampil beda di jalan raya.",
         "sprites/costume_03.svg", "Lihat Kostum"},
        {"Motor baru, gaya baru!", "Pilih motor favoritmu di menu utama dan melaju makin keren.",
         "sprites/bike_04.svg", "Pilih Motor"},
        {"Jadilah nomor satu di papan peringkat!", "Kumpulkan uang sebanyak-banyaknya dan pamerkan skormu.",
         "sprites/icon_trophy.svg", "Lihat Peringkat"},
    };
}

}  // namespace services::ads
