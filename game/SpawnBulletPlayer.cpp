/*
 * Picks the bullet pool in use by a level counted from 1, so level 3 takes index 2.
 */
#include "game/SpawnBulletPlayer.h"

void SpawnBulletPlayer::SetpoolingObjectBullet(int level) {
    if (level >= 1 && level <= static_cast<int>(poolingObjectsArr.size())) {
        poolingObjects = poolingObjectsArr[static_cast<size_t>(level - 1)];
    }
}
