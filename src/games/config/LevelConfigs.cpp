/*
 * Registers the level config types and lists, for each, its base and the fields it describes.
 */
#include "games/config/LevelConfigs.h"

REGISTER_TYPE(CollectionInfo);
REGISTER_TYPE(LostLevelConfig);
REGISTER_TYPE(DifferenceAreaInfo);
REGISTER_TYPE(FindDifferenceLevelConfig);
REGISTER_TYPE(JigsawLevelConfig);

// A new member must be added to its class's list here too, or it goes undescribed.
DEFINE_FIELDS(CollectionInfo, Config, id, collectionName, clueConfig, premiseClueConfig, notScanClue)
DEFINE_FIELDS(LostLevelConfig, LevelConfig, levelPrefab, collectionInfos, targetCount, targetTime)
DEFINE_FIELDS(DifferenceAreaInfo, Config, id)
DEFINE_FIELDS(FindDifferenceLevelConfig, LevelConfig, levelPrefab, differenceAreaInfos)
DEFINE_FIELDS(JigsawLevelConfig, LevelConfig, levelPrefab)
