/*
 * Copies the in-memory files to the browser's storage through FS.syncfs, keeping the state of the
 * copy on Module so that separate Persist calls share it. A call made during a copy only sets a
 * flag, and the completion callback starts the follow-up.
 */
#include "engine/storage/BrowserFiles.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Log.h"

// The page's code calls this when a copy has failed.
extern "C" EMSCRIPTEN_KEEPALIVE void jalanan_saved_data_copy_failed(const char* reason) {
    engine::Log::Error(std::string("PlayerPrefs: cannot keep saved data in the browser's storage: ") +
                       reason);
}

namespace engine {

void BrowserFiles::Persist() {
    EM_ASM({
        const copy = Module.savedDataCopy || (Module.savedDataCopy = {running : false, again : false});
        if (copy.running) {
            copy.again = true;
            return;
        }
        const start = function() {
            copy.running = true;
            // Cleared before the copy begins: five calls during it set the flag again and lead to
            // one further copy, not five.
            copy.again = false;
            FS.syncfs(
                false, function(error) {
                    copy.running = false;
                    if (error) {
                        const reason = String(error && error.message || error);
                        Module.ccall("jalanan_saved_data_copy_failed", null, ["string"], [reason]);
                    }
                    if (copy.again) {
                        start();
                    }
                });
        };
        start();
    });
}

}  // namespace engine
