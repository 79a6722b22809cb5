#include "engine/render/QuadQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Occluders.h"

namespace engine {

namespace {

constexpr std::size_t reservedQuads = 4096;

// The pixels a quad paints: its bounds when upright, else the area of its four corners (a quad is
// drawn as two triangles, so a slanted streak costs its own area, not its box's).
long long PaintedPixels(const QuadQueue::Queued& queued) {
    const long long box = static_cast<long long>(queued.bounds.width) * queued.bounds.height;
    if (queued.upright) {
        return box;
    }
    double twiceArea = 0.0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const SDL_FPoint a = queued.corners[corner].position;
        const SDL_FPoint b = queued.corners[(corner + 1) % 4].position;
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::min(box, static_cast<long long>(std::abs(twiceArea) * 0.5));
}

SDL_BlendMode Blending(const QuadQueue::Queued& queued) {
    if (queued.replaces) {
        return SDL_BLENDMODE_NONE;
    }
    return queued.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

QuadQueue::QuadQueue() {
    queue.reserve(reservedQuads);
    vertices.reserve(reservedQuads * 4);
    clips.push_back(std::nullopt);
}

void QuadQueue::SetClip(std::optional<PixelRect> clip) {
    if (clips.back() != clip) {
        clips.push_back(clip);
    }
}

QuadQueue::Queued& QuadQueue::Add(PixelRect bounds) {
    Queued& queued = queue.emplace_back();
    queued.texture = nullptr;
    queued.blend = BlendMode::Alpha;
    queued.clip = static_cast<int>(clips.size()) - 1;
    queued.bounds = bounds;
    queued.covers.reset();
    queued.upright = false;
    queued.replaces = false;
    queued.hidden = false;
    return queued;
}

void QuadQueue::Drop() {
    queue.clear();
    clips.erase(clips.begin(), clips.end() - 1);
}

void QuadQueue::Drain(const Sink& sink) {
    if (queue.empty()) {
        return;
    }
    HideCovered();
    const Queued* first = nullptr;
    auto send = [&] {
        if (first) {
            sink(first->texture, Blending(*first), clips[static_cast<std::size_t>(first->clip)], vertices);
        }
        vertices.clear();
    };
    for (const Queued& queued : queue) {
        if (queued.hidden) {
            continue;
        }
        if (!first || first->texture != queued.texture || Blending(*first) != Blending(queued) ||
            first->clip != queued.clip) {
            send();
            first = &queued;
        }
        vertices.insert(vertices.end(), std::begin(queued.corners), std::end(queued.corners));
        painted += PaintedPixels(queued);
        ++drawn;
    }
    send();
    Drop();
}

// Walks the frame from the last quad drawn to the first, so each quad meets the opaque ones that
// will be drawn over it: wholly hidden ones are left out, upright ones partly hidden are cut down to
// what shows.
void QuadQueue::HideCovered() {
    Occluders occluders;
    for (auto queued = queue.rbegin(); queued != queue.rend(); ++queued) {
        PixelRect shown = queued->bounds;
        if (occluders.Cover(shown) ||
            (queued->upright && occluders.Trim(shown) && !Reframe(*queued, shown))) {
            queued->hidden = true;
            ++hidden;
        } else if (queued->covers) {
            occluders.Add(*queued->covers);
        }
    }
}

bool QuadQueue::Reframe(Queued& queued, PixelRect to) {
    if (to.width <= 0 || to.height <= 0) {
        return false;
    }
    SDL_Vertex* v = queued.corners;
    const SDL_FPoint from = v[0].position;
    const float across = v[1].position.x - from.x;
    const float down = v[3].position.y - from.y;
    const float uAcross = v[1].tex_coord.x - v[0].tex_coord.x;
    const float vDown = v[3].tex_coord.y - v[0].tex_coord.y;
    const auto low = static_cast<float>(to.x);
    const auto high = static_cast<float>(to.x + to.width);
    const auto top = static_cast<float>(to.y);
    const auto bottom = static_cast<float>(to.y + to.height);
    // Corner 0 stays on its own side, so a mirrored quad stays mirrored.
    const float x0 = across > 0.0f ? low : high;
    const float x1 = across > 0.0f ? high : low;
    const float y0 = down > 0.0f ? top : bottom;
    const float y3 = down > 0.0f ? bottom : top;
    const float u0 = v[0].tex_coord.x + (x0 - from.x) / across * uAcross;
    const float u1 = v[0].tex_coord.x + (x1 - from.x) / across * uAcross;
    const float v0 = v[0].tex_coord.y + (y0 - from.y) / down * vDown;
    const float v3 = v[0].tex_coord.y + (y3 - from.y) / down * vDown;
    v[0].position = {x0, y0};
    v[0].tex_coord = {u0, v0};
    v[1].position = {x1, y0};
    v[1].tex_coord = {u1, v0};
    v[2].position = {x1, y3};
    v[2].tex_coord = {u1, v3};
    v[3].position = {x0, y3};
    v[3].tex_coord = {u0, v3};
    queued.bounds = to;
    return true;
}

}  // namespace engine
