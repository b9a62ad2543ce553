#pragma once

#include "shell/Tutorial.h"

// The picture puzzle's hint over the board, shown in the first rounds until two drops on the
// board have dismissed it.
class TutorialCombineCard : public Tutorial {
public:
    void InitTut(Action cb = nullptr) override { Tutorial::InitTut(std::move(cb)); }
};
