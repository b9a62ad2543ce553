#pragma once

#include "ui/motion/AxisSpin.h"

// Spins its object about one local axis (see AxisSpin).
class RotateAsix : public AxisSpin {};
