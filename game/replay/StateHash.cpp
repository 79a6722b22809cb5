/*
 * Folds the clock, the run's figures and the positions of live objects into one 64-bit number by
 * feeding them one after another into a single running hash. Each value is mixed into the result
 * of those before it, so the order of the calls is part of the fingerprint: swapping, adding or
 * dropping one changes the hash of an unchanged game state.
 */
#include "game/replay/StateHash.h"

#include <bit>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/player/BulletPlayer.h"
#include "game/player/BulletStatic.h"
#include "game/player/PickUpItems.h"
#include "game/player/Player.h"
#include "game/run/GameManager.h"

namespace {

// FNV-1a over 64 bits: simple, stable, and spreads a one-bit change over the whole value.
class Fnv1a {
public:
    void Add(std::uint32_t value) {
        // Shifting takes the low byte first on every machine, so byte order in memory plays no
        // part: 0x0102 goes in as 02, 01, 00, 00.
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((value >> shift) & 0xFF)) * 0x100000001B3ull;
        }
    }
    void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(bool value) { Add(value ? 1u : 0u); }
    // Equal floats with different bits hash differently, such as 0.0 and -0.0.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(engine::Vec3 position) {
        Add(position.x);
        Add(position.y);
        Add(position.z);
    }
    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0xCBF29CE484222325ull;
};

template <class T>
void AddPositions(Fnv1a& hash, const engine::Scene& scene) {
    const std::vector<T*> found = scene.FindObjectsOfType<T>();
    // The count marks where each list begins, so an object missing from one list and present in
    // the next cannot yield the same sequence of values.
    hash.Add(static_cast<int>(found.size()));
    for (const T* component : found) {
        hash.Add(component->transform().position());
    }
}

}  // namespace

std::uint64_t StateHash::Of(const engine::Scene& scene) {
    Fnv1a hash;
    hash.Add(engine::Time::time);
    hash.Add(engine::Time::timeScale);
    if (const GameManager* game = GameManager::Ins()) {
        hash.Add(game->updateMoney);
        hash.Add(game->waveLevel);
        hash.Add(game->GetValuePlayerHP());
        hash.Add(game->isGameOver);
    }
    if (const Player* player = scene.FindObjectOfType<Player>()) {
        hash.Add(player->transform().position());
    }
    const std::vector<Enemy*> enemies = scene.FindObjectsOfType<Enemy>();
    hash.Add(static_cast<int>(enemies.size()));
    for (const Enemy* enemy : enemies) {
        hash.Add(enemy->transform().position());
        hash.Add(enemy->healthPoint);
    }
    AddPositions<BulletPlayer>(hash, scene);
    AddPositions<BulletStatic>(hash, scene);
    AddPositions<PickUpItems>(hash, scene);
    return hash.value();
}
