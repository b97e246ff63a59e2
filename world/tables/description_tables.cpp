/*
 * Runs the table loaders in a fixed order and tests the results of the required ones, ending at
 * the first failure.
 */
#include "world/tables/description_tables.h"

bool LoadDescriptionTables()
{
    if (!LoadObjectDescs() || !LoadAnimDescs())
        return false;
    LoadSymbols();
    LoadDialogPictures();
    if (!LoadSoundDescs() || !LoadBonusInfo())
        return false;
    LoadObjectParticles();
    LoadParticleInfo();
    LoadSelectorInfo();
    LoadBriefingInfo();
    LoadHelpers();
    return true;
}
