#pragma once

#include "drive/Session.h"

namespace tv {

/// Loads every asset and template, and runs the first frames of every scene: {"scenes": [...], "errors": [...]}.
Data validate(const SessionOptions& options);

}
