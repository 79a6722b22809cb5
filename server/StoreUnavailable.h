#pragma once

#include "server/StoreError.h"

namespace server {

// The store cannot be reached right now (refused or lost connection, no answer in time). The
// service answers 503 and tries again on the next request.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace server
