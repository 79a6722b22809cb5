#pragma once

namespace engine {

// In the browser the saved-data folder (SDL's /libsdl/...) is a copy in memory of the page's
// IndexedDB, read back before the game starts (by the page, web/start.js). Persist copies every change
// back: asynchronously, one copy at a time, another one following when changes came meanwhile. A copy
// that fails is an error line in the log, naming the browser's reason.
class BrowserFiles {
public:
    static void Persist();
};

}  // namespace engine
