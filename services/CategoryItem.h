#pragma once

#include "services/BaseAbstractItem.h"

// The kind of an item ("currency", "typepack", "misc").
class CategoryItem : public BaseAbstractItem {};
