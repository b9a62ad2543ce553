/*
 * An open-addressing hash table that each thread fills with its own cast answers. Tables register
 * with threadTables on their first Add and are emptied when the thread ends.
 */
#include "platform/core/ClassCast.h"

#include <vector>

namespace platform::detail {
namespace {

// The tables this thread has made, freed when it ends.
struct ThreadTables {
    std::vector<ClassAnswers*> tables;
    ~ThreadTables();
};

thread_local constinit bool tablesFreed = false;
thread_local ThreadTables threadTables;

ThreadTables::~ThreadTables() {
    for (ClassAnswers* t : tables) {
        delete[] t->slots;
        *t = ClassAnswers{};
    }
    tablesFreed = true;
}

void Place(ClassAnswers& t, ClassAnswers::Entry entry) {
    size_t i = t.Slot(entry.type);
    while (t.slots[i].type) i = (i + 1) & t.mask;
    t.slots[i] = entry;
}

}  // namespace

void ClassAnswers::Add(const std::type_info* type, bool yes) {
    if (tablesFreed) return;
    // Growing at half full leaves free slots, which end the probing in Place and Find: 16 slots
    // take 8 entries, and the ninth doubles the table to 32. Add expects a type that isn't in the
    // table yet.
    if (!slots || 2 * (used + 1) > mask + 1) {
        if (!slots) threadTables.tables.push_back(this);
        const ClassAnswers old = *this;
        const size_t size = old.slots ? 2 * (old.mask + 1) : 16;
        slots = new Entry[size]{};
        mask = size - 1;
        for (size_t i = 0; old.slots && i <= old.mask; ++i)
            if (old.slots[i].type) Place(*this, old.slots[i]);
        delete[] old.slots;
    }
    Place(*this, {type, yes ? Yes : No});
    ++used;
}

}  // namespace platform::detail
