#pragma once

#include "services/BaseAbstractItem.h"

// An item a shop pack costs or gives.
class BaseItem : public BaseAbstractItem {};
