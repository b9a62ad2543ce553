/*
 * Keeps the first-open day in memory and in the preference store, creating it on first use; once a
 * non-blank day is stored, later loads reuse it.
 */
#include "services/TrackUser.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// True for an empty text too, since all_of holds over no characters.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

const std::string& TrackUser::FirstOpenedDay() {
    if (IsBlank(firstOpenedDay)) Load();
    return firstOpenedDay;
}

void TrackUser::Load() {
    firstOpenedDay = platform::PlayerPrefs::GetString(KEY_SAVE, "");
    if (IsBlank(firstOpenedDay)) {
        firstOpenedDay = platform::Clock::UtcNow().ToString("dd/MM/yyyy");
        platform::PlayerPrefs::SetString(KEY_SAVE, firstOpenedDay);
    }
}
