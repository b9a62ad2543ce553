/*
 * Maps an index to a theme number by fixed thresholds, so a negative index gives 1.
 */
#include "data/RateUnlockCardSOExcel.h"

int RateUnlockCardSOExcel::GetThemeByIndex(int index) {
    if (index < 20) return 1;
    if (index < 40) return 2;
    return 3;
}
