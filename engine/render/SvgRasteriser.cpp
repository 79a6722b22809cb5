#include "engine/render/SvgRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/render/OpaqueArea.h"
#include "engine/render/SvgBands.h"

namespace engine {

namespace {

// About this many pixels per band: small enough that a full-screen picture keeps many cores busy,
// large enough that parsing the drawing once per band stays a small part of the work.
constexpr long pixelsPerBand = 256 * 256;
constexpr int maximumBands = 16;

SDL_Surface* Draw(std::string_view text, int widthPixels, int heightPixels) {
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!memory) {
        return nullptr;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(memory, widthPixels, heightPixels);
    SDL_RWclose(memory);
    return drawn;
}

SDL_Surface* ToRgba(SDL_Surface* source) {
    if (!source || source->format->format == SDL_PIXELFORMAT_RGBA32) {
        return source;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    return converted;
}

// A drawing whose root cannot be rewritten is rasterised at its own aspect; sprites are drawn at the
// size asked for, so it is then stretched.
SDL_Surface* StretchTo(SDL_Surface* source, int width, int height) {
    source = ToRgba(source);
    if (!source || (source->w == width && source->h == height)) {
        return source;
    }
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (exact) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(source, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(source);
    return exact;
}

int BandCount(int width, int height) {
    const long pixels = static_cast<long>(width) * height;
    return static_cast<int>(std::clamp(pixels / pixelsPerBand, 1L, static_cast<long>(maximumBands)));
}

// Joins the drawn bands into one surface; nullptr when a band is missing or not the size it should be.
SDL_Surface* Stitch(const std::vector<SvgBands::Band>& bands, std::vector<SDL_Surface*>& drawn, int width,
                    int height) {
    for (std::size_t band = 0; band < bands.size(); ++band) {
        drawn[band] = ToRgba(drawn[band]);
        if (!drawn[band] || drawn[band]->w != width || drawn[band]->h != bands[band].rows) {
            return nullptr;
        }
    }
    if (bands.size() == 1) {
        return std::exchange(drawn[0], nullptr);
    }
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!whole) {
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        auto* into = static_cast<std::uint8_t*>(whole->pixels) + bands[band].firstRow * whole->pitch;
        const auto* from = static_cast<const std::uint8_t*>(drawn[band]->pixels);
        for (int row = 0; row < bands[band].rows; ++row) {
            std::memcpy(into + row * whole->pitch, from + row * drawn[band]->pitch, rowBytes);
        }
    }
    return whole;
}

// One job's share of the work: its bands, or the whole drawing when it cannot be cut.
struct Plan {
    std::vector<SvgBands::Band> bands;
    std::vector<SDL_Surface*> drawn;
    SDL_Surface* whole = nullptr;
};

struct Task {
    std::size_t job;
    // The band drawn, or bands.size() for the whole drawing.
    std::size_t band;
};

// The threads that may draw at once, the calling one among them. A page in the browser has only its
// own thread.
std::size_t DrawingThreads() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}

// Runs work(0 .. count - 1) on up to the machine's cores, the calling thread among them.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    const std::size_t threads = std::min(DrawingThreads(), count);
    std::vector<std::thread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper) {
        helpers.emplace_back(drain);
    }
    drain();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

void Finish(SvgRasteriser::Job& job, Plan& plan) {
    job.drawn = plan.bands.empty() ? StretchTo(plan.whole, job.width, job.height)
                                   : Stitch(plan.bands, plan.drawn, job.width, job.height);
    for (SDL_Surface* band : plan.drawn) {
        SDL_FreeSurface(band);
    }
    if (job.drawn && job.findOpaque) {
        job.opaque = OpaqueArea::Find(static_cast<const std::uint8_t*>(job.drawn->pixels), job.drawn->w,
                                      job.drawn->h, job.drawn->pitch);
    }
}

void Run(const Task& task, std::vector<SvgRasteriser::Job>& jobs, std::vector<Plan>& plans) {
    SvgRasteriser::Job& job = jobs[task.job];
    Plan& plan = plans[task.job];
    if (task.band < plan.bands.size()) {
        plan.drawn[task.band] = Draw(plan.bands[task.band].text, job.width, plan.bands[task.band].rows);
    } else {
        plan.whole = Draw(*job.text, job.width, job.height);
    }
}

}  // namespace

SDL_Surface* SvgRasteriser::Rasterise(const std::string& text, int width, int height) {
    std::vector<Job> jobs(1);
    jobs.front().text = &text;
    jobs.front().width = width;
    jobs.front().height = height;
    RasteriseAll(jobs);
    return jobs.front().drawn;
}

void SvgRasteriser::RasteriseAll(std::vector<Job>& jobs) {
    std::vector<Plan> plans(jobs.size());
    std::vector<Task> tasks;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        Job& job = jobs[index];
        job.drawn = nullptr;
        job.opaque.reset();
        if (!job.text || job.width <= 0 || job.height <= 0) {
            continue;
        }
        Plan& plan = plans[index];
        plan.bands = SvgBands::Split(*job.text, job.width, job.height, BandCount(job.width, job.height));
        plan.drawn.assign(plan.bands.size(), nullptr);
        for (std::size_t band = 0; band < plan.bands.size(); ++band) {
            tasks.push_back({index, band});
        }
        if (plan.bands.empty()) {
            tasks.push_back({index, 0});
        }
    }
    // Bands first, then each picture is joined and measured, both spread over the cores.
    ParallelFor(tasks.size(), [&](std::size_t task) { Run(tasks[task], jobs, plans); });
    ParallelFor(jobs.size(), [&](std::size_t job) { Finish(jobs[job], plans[job]); });
}

}  // namespace engine
