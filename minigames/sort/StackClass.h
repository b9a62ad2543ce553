#pragma once

// One class of a sort-puzzle round and its copies over all stacks.
struct StackClass {
    int eCardClass = 0;  // ECardClass
    int amount = 0;

    friend bool operator==(const StackClass&, const StackClass&) = default;
};
