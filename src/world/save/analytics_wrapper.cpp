/*
 * Writes a saved marker for an event the first time, and leaves it alone afterwards.
 */
#include "world/save/analytics_wrapper.h"

#include "world/save/keys.h"
#include "world/save/saved_data.h"

void AnalyticsWrapper::TrackEventOnce(std::string_view key) {
    const std::string marker = keys::Tracked(key);
    if (!SavedData::HasKey(marker)) SavedData::SetInt(marker, 1);
}
