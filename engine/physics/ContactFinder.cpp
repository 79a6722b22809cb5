/*
 * Finds the pairs of collider outlines that started to overlap since the last search and records
 * them with the dispatcher. Each outline is a proxy addressed by index, listed under its layer and
 * carrying its pose and bounding box. FindBegunTouches drops touches that ended, sorts each
 * layer's boxes by their bottom edge and sweeps the layer pairs that may touch; Meet then filters
 * each candidate. MoveProxy must have been called with an outline's latest pose before the search,
 * which uses the stored one.
 */
#include "engine/physics/ContactFinder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Room made for touches ahead of need, per outline: a bullet among enemies has one or two.
constexpr size_t touchesPerProxy = 4;

bool IsLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::layerCount;
}

size_t Row(int layer) {
    return static_cast<size_t>(layer);
}

bool BoxesOverlap(const b2AABB& first, const b2AABB& second) {
    return b2TestOverlap(first, second);
}

}  // namespace

ContactFinder::ContactFinder(ContactDispatcher& dispatcher) : dispatcher(dispatcher) {}

void ContactFinder::IgnoreLayers(int first, int second, bool ignore) {
    if (!IsLayer(first) || !IsLayer(second)) {
        return;
    }
    // Each row is a bit set of ignored layers: ignoring 2 and 5 sets bit 5 in row 2 and bit 2 in
    // row 5. Keeping both in step lets the search ask about a pair in one order only.
    auto set = [ignore](uint32_t& row, int column) {
        row = ignore ? row | (1u << column) : row & ~(1u << column);
    };
    set(ignoredLayers[Row(first)], second);
    set(ignoredLayers[Row(second)], first);
}

bool ContactFinder::AreLayersIgnored(int first, int second) const {
    return IsLayer(first) && IsLayer(second) && (ignoredLayers[Row(first)] >> second & 1u) != 0;
}

int ContactFinder::CreateProxy(Collider2D& collider, const void* owner, bool standing, const b2Shape& shape,
                               const b2Transform& pose) {
    int index;
    if (freeProxies.empty()) {
        index = static_cast<int>(proxies.size());
        proxies.emplace_back();
        // Made ahead, so the lists of a steady scene never grow while it runs.
        freeProxies.reserve(proxies.capacity());
        retiredProxies.reserve(proxies.capacity());
        // A capacity of 64 proxies makes room for 256 touches.
        touches.reserve(touchesPerProxy * proxies.capacity());
        touching.Reserve(touchesPerProxy * proxies.capacity());
        dispatcher.Reserve(touchesPerProxy * proxies.capacity());
    } else {
        index = freeProxies.back();
        freeProxies.pop_back();
    }
    Proxy& proxy = proxies[static_cast<size_t>(index)];
    proxy.collider = &collider;
    proxy.owner = owner;
    proxy.standing = standing;
    proxy.isTrigger = collider.isTrigger();
    proxy.layer = collider.layer();
    proxy.isCircle = shape.GetType() == b2Shape::e_circle;
    if (proxy.isCircle) {
        proxy.circle = static_cast<const b2CircleShape&>(shape);
    } else {
        // Whatever is not a circle is taken to be a polygon, so other shape types must not be
        // passed in.
        proxy.polygon = static_cast<const b2PolygonShape&>(shape);
    }
    std::vector<int>& layerMembers = members[Row(proxy.layer)];
    proxy.member = layerMembers.size();
    layerMembers.push_back(index);
    sorted[Row(proxy.layer)].reserve(layerMembers.capacity());
    MoveProxy(index, pose);
    return index;
}

void ContactFinder::DestroyProxy(int index) {
    Proxy& proxy = proxies[static_cast<size_t>(index)];
    std::vector<int>& layerMembers = members[Row(proxy.layer)];
    const int last = layerMembers.back();
    // The last member fills the gap, so removal needs no shifting: taking 4 out of [4, 7, 9]
    // leaves [9, 7], and proxy 9 now records position 0.
    layerMembers[proxy.member] = last;
    proxies[static_cast<size_t>(last)].member = proxy.member;
    layerMembers.pop_back();
    proxy.collider = nullptr;
    proxy.owner = nullptr;
    // The touches list may still name this index, so it is not reused until the next search has
    // dropped those entries; a new outline under it could otherwise pass for the old one and its
    // touch go unreported.
    retiredProxies.push_back(index);
}

b2Shape& ContactFinder::ShapeOf(int proxy) {
    return proxies[static_cast<size_t>(proxy)].shape();
}

void ContactFinder::MoveProxy(int index, const b2Transform& pose) {
    Proxy& proxy = proxies[static_cast<size_t>(index)];
    proxy.pose = pose;
    proxy.shape().ComputeAABB(&proxy.box, pose, 0);
}

void ContactFinder::FindBegunTouches() {
    KeepLastingTouches();
    freeProxies.insert(freeProxies.end(), retiredProxies.begin(), retiredProxies.end());
    retiredProxies.clear();
    SortLayers();
    for (int first = 0; first < PhysicsWorld::layerCount; ++first) {
        if (sorted[Row(first)].empty()) {
            continue;
        }
        if (!AreLayersIgnored(first, first)) {
            SweepLayer(sorted[Row(first)]);
        }
        for (int second = first + 1; second < PhysicsWorld::layerCount; ++second) {
            if (!sorted[Row(second)].empty() && !AreLayersIgnored(first, second)) {
                SweepLayers(sorted[Row(first)], sorted[Row(second)]);
            }
        }
    }
}

void ContactFinder::KeepLastingTouches() {
    size_t kept = 0;
    for (const Touch& touch : touches) {
        if (IsLive(touch.first) && IsLive(touch.second) && Overlap(touch.first, touch.second)) {
            // Compacts in place; kept never passes the entry being read, so nothing unread is
            // overwritten.
            touches[kept++] = touch;
        } else {
            // Forgetting the pair lets a later overlap count as a new touch.
            touching.Erase(touch.first, touch.second);
        }
    }
    touches.resize(kept);
}

void ContactFinder::SortLayers() {
    for (int layer = 0; layer < PhysicsWorld::layerCount; ++layer) {
        std::vector<Span>& spans = sorted[Row(layer)];
        spans.clear();
        // A layer that touches none is left out of the sweeps.
        if (ignoredLayers[Row(layer)] == ~0u) {
            continue;
        }
        for (int index : members[Row(layer)]) {
            const b2AABB& box = proxies[static_cast<size_t>(index)].box;
            spans.push_back({box.lowerBound.y, box.upperBound.y, box.lowerBound.x, box.upperBound.x, index});
        }
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.bottom < b.bottom; });
    }
}

void ContactFinder::SweepLayer(const std::vector<Span>& spans) {
    for (size_t i = 0; i < spans.size(); ++i) {
        // Sorted bottoms allow the early stop: for heights 0-2, 1-3 and 5-6, the first box tries
        // the second and quits at the third, since 5 > 2.
        for (size_t j = i + 1; j < spans.size() && spans[j].bottom <= spans[i].top; ++j) {
            if (!SideBySide(spans[i], spans[j])) {
                Meet(spans[i].proxy, spans[j].proxy);
            }
        }
    }
}

// Two boxes overlap upwards when one's bottom lies within the other's height: each list walks the
// other from its own bottom up, the second strictly above, so no pair is met twice.
void ContactFinder::SweepLayers(const std::vector<Span>& first, const std::vector<Span>& second) {
    size_t start = 0;
    for (const Span& span : first) {
        // start never moves back, because a later span has an equal or higher bottom.
        while (start < second.size() && second[start].bottom < span.bottom) {
            ++start;
        }
        for (size_t k = start; k < second.size() && second[k].bottom <= span.top; ++k) {
            if (!SideBySide(span, second[k])) {
                Meet(span.proxy, second[k].proxy);
            }
        }
    }
    start = 0;
    for (const Span& span : second) {
        // With both bottoms at 1, the loop above has met the pair already; <= passes over it here
        // where < would offer it again.
        while (start < first.size() && first[start].bottom <= span.bottom) {
            ++start;
        }
        for (size_t k = start; k < first.size() && first[k].bottom <= span.top; ++k) {
            if (!SideBySide(first[k], span)) {
                Meet(first[k].proxy, span.proxy);
            }
        }
    }
}

// In the same form as b2TestOverlap's test across, so exactly the pairs it would turn down are left out.
bool ContactFinder::SideBySide(const Span& first, const Span& second) {
    // Edges that just meet still count as overlapping: right 3 against left 3 gives 0, which is
    // not above 0.
    return second.left - first.right > 0.0f || first.left - second.right > 0.0f;
}

void ContactFinder::Meet(int first, int second) {
    const Proxy& a = proxies[static_cast<size_t>(first)];
    const Proxy& b = proxies[static_cast<size_t>(second)];
    // The cheap checks come first and the exact shape test last. Outlines of one owner, two
    // standing ones and pairs already touching are turned down.
    if (a.owner == b.owner || (a.standing && b.standing) || !BoxesOverlap(a.box, b.box) ||
        touching.Contains(first, second) || !Overlap(first, second)) {
        return;
    }
    touches.push_back({first, second});
    // The list is walked to drop ended touches and the set answers lookups, so both must hold the
    // same pairs.
    touching.Insert(first, second);
    dispatcher.Record(*a.collider, *b.collider, a.isTrigger || b.isTrigger);
}

bool ContactFinder::Overlap(int first, int second) const {
    const Proxy& a = proxies[static_cast<size_t>(first)];
    const Proxy& b = proxies[static_cast<size_t>(second)];
    return BoxesOverlap(a.box, b.box) && b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.pose, b.pose);
}

}  // namespace engine
