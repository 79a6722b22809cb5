#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ProxyPairSet.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class ContactDispatcher;

// Finds the touches that begin between colliders, for every kind of body, and hands them to the
// dispatcher. Internal to the physics module.
//
// Every step, the outlines of each layer are sorted by the bottom of their boxes, and only layers
// that touch are swept against each other, so a crowd of bullets that ignore each other never
// meets itself: the cost grows with the outlines and the touches that can happen, not with the
// square of the crowd. A touch is reported when two outlines come to overlap, and again only after
// they have parted; a touch going on lasts until the two part, even if their layers are told to
// ignore each other meanwhile.
class ContactFinder {
public:
    explicit ContactFinder(ContactDispatcher& dispatcher);

    // Layers out of range are ignored.
    void IgnoreLayers(int first, int second, bool ignore);
    bool AreLayersIgnored(int first, int second) const;

    // An outline of the collider in Box2D's frame of its body (owner), placed at the body's pose. Two
    // outlines of one owner never touch, nor do two of standing (static) owners. Layer and trigger
    // flag are the collider's at this moment. Answers the outline's number.
    int CreateProxy(Collider2D& collider, const void* owner, bool standing, const b2Shape& shape,
                    const b2Transform& pose);
    void DestroyProxy(int proxy);
    // The outline's shape, to be reshaped in place; MoveProxy then refreshes its box.
    b2Shape& ShapeOf(int proxy);
    // Places the outline at its body's new pose.
    void MoveProxy(int proxy, const b2Transform& pose);

    // After the step: drops the touches that have ended and records every touch that has just begun.
    void FindBegunTouches();

private:
    // What every step reads and writes (box, pose and a circle's outline) shares the first cache
    // line of the slot, the large polygon comes last.
    struct alignas(64) Proxy {
        // The outline's tight box at its pose.
        b2AABB box;
        b2Transform pose;
        b2CircleShape circle;
        bool isCircle = false;
        // Nullptr on a free slot.
        Collider2D* collider = nullptr;
        const void* owner = nullptr;
        // Its place in its layer's list.
        size_t member = 0;
        int layer = 0;
        bool standing = false;
        bool isTrigger = false;
        b2PolygonShape polygon;

        b2Shape& shape() { return isCircle ? static_cast<b2Shape&>(circle) : polygon; }
        const b2Shape& shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
    };

    // An outline of a layer's sorted list with its box's bottom, top, left and right.
    struct Span {
        float bottom;
        float top;
        float left;
        float right;
        int proxy;
    };

    struct Touch {
        int first;
        int second;
    };

    void KeepLastingTouches();
    void SortLayers();
    void SweepLayer(const std::vector<Span>& spans);
    void SweepLayers(const std::vector<Span>& first, const std::vector<Span>& second);
    // Boxes side by side cannot touch; told apart here, in the sweep, most pairs never reach Meet.
    static bool SideBySide(const Span& first, const Span& second);
    void Meet(int first, int second);
    bool IsLive(int proxy) const { return proxies[static_cast<size_t>(proxy)].collider != nullptr; }
    bool Overlap(int first, int second) const;

    ContactDispatcher& dispatcher;
    // Bit j of entry i: layers i and j do not touch.
    std::array<uint32_t, PhysicsWorld::layerCount> ignoredLayers{};
    static_assert(PhysicsWorld::layerCount <= 32, "a layer's row is one 32-bit mask");
    std::vector<Proxy> proxies;
    std::vector<int> freeProxies;
    // Destroyed outlines whose touches are still listed; their slots are free once the touches are
    // gone, so a touch's two numbers always name the outlines it was made for.
    std::vector<int> retiredProxies;
    // The outlines of each layer, and the same sorted by box bottom during a step.
    std::array<std::vector<int>, PhysicsWorld::layerCount> members;
    std::array<std::vector<Span>, PhysicsWorld::layerCount> sorted;
    std::vector<Touch> touches;
    ProxyPairSet touching;
};

}  // namespace engine
