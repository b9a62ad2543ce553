#pragma once

#include "app/ScreenReport.h"

namespace tallyfold {

// The service layer's lines of `state`: "fps", the frame-rate counter's last shown rate.
StateLines ServiceState();

}  // namespace tallyfold
