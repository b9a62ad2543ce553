/*
 * Runs CardDataManager::GetDataStats on the asset's own table and inputs, and logs the result.
 */
#include "data/DataCardStatsSO.h"

#include "data/CardDataManager.h"
#include "platform/core/Log.h"

void DataCardStatsSO::TestGetData() const {
    CardDataSO stats =
        CardDataManager::GetDataStats(DataStatsBase, ID, static_cast<ECardRarity>(Rarity), Star);
    platform::Debug::Log(platform::ToJson(stats));
}
