/*
 * Empties a row's cells, skipping any that are not set.
 */
#include "cards/RowPref.h"

void RowPref::Clear() {
    for (auto& cell : itemCard)
        if (cell) cell->Clear();
}
