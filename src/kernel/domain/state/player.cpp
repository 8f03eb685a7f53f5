/*
 * Defined here because reading the id needs the full PlayerAuth type.
 */
#include "kernel/domain/state/player.h"

#include "kernel/domain/state/player_auth.h"

namespace Com::Orvan::Vode {

const std::string& Player::Id() { return Auth().PlayerId; }

}  // namespace Com::Orvan::Vode
