#pragma once

#include "drive/BotPlanner.h"

namespace tv {

/// The part of a move that can be walked now: up to a saw's lane, or across it once the saw is out of the way. Empty
/// while it is better to wait. Like a player, it goes by where a saw is, how fast it runs and where it turns round.
BotPlanner::Move clearOfSaws(Vec3 start, BotPlanner::Move move);

}
