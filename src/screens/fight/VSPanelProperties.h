/*
 * Carries the ids, names and mode that the versus panel reads when it opens.
 */
#pragma once

#include <string>
#include <utility>

#include "core/ModePlay.h"

namespace yard {

/// The two fighters that the versus panel presents.
struct VSPanelProperties {
  // The player's name comes before the enemy's here, the reverse of the fields' order.
  VSPanelProperties(int playerId, int enemyId, ModePlay mode, std::string playerName,
                    std::string enemyName)
      : playerId(playerId),
        enemyId(enemyId),
        enemyName(std::move(enemyName)),
        playerName(std::move(playerName)),
        mode(mode) {}

  int playerId;
  int enemyId;
  std::string enemyName;
  std::string playerName;
  ModePlay mode;
};

}  // namespace yard
