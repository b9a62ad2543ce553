#pragma once

#include "platform/core/Component.h"

// A piece of the track kit with a size; nothing in the game reads it.
class Block : public platform::Behaviour {
public:
    int startingSize = 1;
    int Size() const { return startingSize; }
};
