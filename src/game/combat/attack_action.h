#pragma once

struct ActionContext;

// Swings, shoots or throws what the player holds. A bow without its arrows only queues a message.
void StartAttack(ActionContext& game);
