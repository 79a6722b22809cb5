#include "game/bot/BotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "game/bot/BotSight.h"

using engine::Vec2;

namespace {

// Moments ahead, in game seconds, at which a drag is checked.
constexpr std::array<float, 5> lookAhead{0.08f, 0.16f, 0.3f, 0.45f, 0.65f};
constexpr int directions = 16;
constexpr std::array<float, 2> dragLengths{1.0f, 0.35f};
// Closer than this to anything harmful costs more the closer it gets, world units.
constexpr float safeGap = 0.9f;
constexpr float touchCost = 400.0f;
constexpr float nearCost = 30.0f;
constexpr float goalWeight = 1.0f;
// The goal is judged at this moment ahead, and the direct drag aims to arrive there by then.
constexpr float goalSeconds = 0.3f;
constexpr float steadiness = 0.3f;
// The bike waits this far above the bottom of its reach, and aims only at enemies this far above it.
constexpr float homeHeight = 4.0f;
constexpr float aimAhead = 6.0f;

Vec2 Clamp(Vec2 point, Vec2 low, Vec2 high) {
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

}  // namespace

Vec2 BotSteering::Choose(const BotSight& sight) {
    currentGoal = ChooseGoal(sight);
    Vec2 best;
    float bestCost = Cost(sight, best);
    if (sight.playerSpeed > 0.0f) {
        Vec2 direct = (currentGoal - sight.player.position) / (sight.playerSpeed * goalSeconds);
        if (direct.SqrMagnitude() > 1.0f) {
            direct = direct / direct.Magnitude();
        }
        if (const float cost = Cost(sight, direct); cost < bestCost) {
            bestCost = cost;
            best = direct;
        }
    }
    for (int direction = 0; direction < directions; ++direction) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(direction) / directions;
        for (const float length : dragLengths) {
            const Vec2 drag{std::cos(angle) * length, std::sin(angle) * length};
            const float cost = Cost(sight, drag);
            if (cost < bestCost) {
                bestCost = cost;
                best = drag;
            }
        }
    }
    lastDrag = best;
    return best;
}

// A pickup falls at its dropper's speed: the bike heads for where it will be when the bike gets there.
Vec2 BotSteering::ChooseGoal(const BotSight& sight) const {
    const Vec2 home{0.0f, sight.reachMin.y + homeHeight};
    const Vec2 bike = sight.player.position;
    float nearest = std::numeric_limits<float>::max();
    Vec2 goal = home;
    for (const BotBody& pickUp : sight.pickUps) {
        const float distance = (pickUp.position - bike).Magnitude();
        const float reachSeconds = sight.playerSpeed > 0.0f ? distance / sight.playerSpeed : 0.0f;
        const Vec2 meeting = pickUp.PositionAfter(reachSeconds);
        if (meeting.y > sight.reachMin.y && distance < nearest) {
            nearest = distance;
            goal = Clamp(meeting, sight.reachMin, sight.reachMax);
        }
    }
    if (nearest < std::numeric_limits<float>::max()) {
        return goal;
    }
    float lowest = std::numeric_limits<float>::max();
    for (const BotBody& enemy : sight.enemies) {
        if (enemy.position.y > bike.y + aimAhead && enemy.position.y < lowest) {
            lowest = enemy.position.y;
            goal.x = std::clamp(enemy.position.x, sight.reachMin.x, sight.reachMax.x);
        }
    }
    return goal;
}

float BotSteering::Cost(const BotSight& sight, Vec2 drag) const {
    float cost = steadiness * (drag - lastDrag).Magnitude();
    BotBody bike = sight.player;
    for (const float seconds : lookAhead) {
        bike.position = Clamp(sight.player.position + drag * (sight.playerSpeed * seconds), sight.reachMin,
                              sight.reachMax);
        for (const BotBody& threat : sight.threats) {
            cost += ThreatCost(bike, threat, seconds);
        }
    }
    const Vec2 atGoalTime = Clamp(sight.player.position + drag * (sight.playerSpeed * goalSeconds),
                                  sight.reachMin, sight.reachMax);
    return cost + goalWeight * (atGoalTime - currentGoal).Magnitude();
}

// Boxes apart by gap on their more separated axis; overlapping boxes touch, sooner touches cost more.
float BotSteering::ThreatCost(const BotBody& bike, const BotBody& threat, float seconds) {
    const Vec2 apart = threat.PositionAfter(seconds) - bike.position;
    const float gap = std::max(std::abs(apart.x) - (bike.halfSize.x + threat.halfSize.x),
                               std::abs(apart.y) - (bike.halfSize.y + threat.halfSize.y));
    if (gap < 0.0f) {
        return touchCost / (seconds + 0.1f);
    }
    if (gap < safeGap) {
        return nearCost * (safeGap - gap) * (safeGap - gap);
    }
    return 0.0f;
}
