#pragma once

#include "server/SqliteBoardStore.h"

namespace server {

// The SQLite store's name from before the store became a choice, still used by code outside the
// service; new code names SqliteBoardStore.
using LeaderboardStore = SqliteBoardStore;

}  // namespace server
