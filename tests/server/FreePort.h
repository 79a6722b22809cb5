#pragma once

// A loopback port that nothing listens on at the moment of asking. Another program may take it
// before the caller binds, so callers that start a server on it try again with a new port when the
// server cannot listen.
int FreeLoopbackPort();
