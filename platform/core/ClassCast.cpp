#include "platform/core/ClassCast.h"

#include <utility>

namespace platform::detail {

void ClassAnswers::Add(const std::type_info* type, bool yes) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Entry> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Entry{});
        for (const Entry& e : old)
            if (e.type) Place(e);
    }
    Place({type, yes ? Yes : No});
    ++used_;
}

void ClassAnswers::Place(Entry entry) {
    size_t i = Slot(entry.type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = entry;
}

}  // namespace platform::detail
