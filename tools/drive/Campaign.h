#pragma once

#include "drive/Session.h"

namespace tv {

/// Plays every level in order, through the map, the speeches and the panels, as a patient player would. With a folder,
/// it leaves a picture of each level's opening and of each speech on the map there.
/// {"won": [...], "attempts", "replaysForCoins", "store": {...}, "faults": [...]}
Data campaign(const SessionOptions& options, const std::string& screenshotFolder);

}
