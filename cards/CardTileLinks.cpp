#include "cards/CardTileLinks.h"

#include "platform/core/Engine.h"

CardTileLinks& CardTileLinks::Current() {
    return platform::Engine::Current().Extension<CardTileLinks>();
}
