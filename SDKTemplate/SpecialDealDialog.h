#pragma once

#include "framework/kit/dialog/Dialog.h"

// A dialog with no behaviour of its own; nothing opens it.
class SpecialDealDialog : public Brask::Dialog {};
