// save_seeds <folder>: writes seed save files of the save targets into
// <folder>/save_<file>/, written by the game's own save code into a
// private save folder under <folder> (an absolute path).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/player_profiles.h"
#include "engine/files/save_files.h"
#include "engine/files/settings.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace fs = std::filesystem;

// Copies the save as it stands now, replacing a seed left by an earlier run. It has to follow each
// save directly, before the next one overwrites the same file. If the folder cannot be made, the
// copy into it fails and that error is the one reported.
static bool Keep(const std::string& saveName, const fs::path& folder, const std::string& seedName)
{
    std::error_code error;
    fs::create_directories(folder, error);
    fs::copy_file(GetSavePath(saveName), folder / seedName, fs::copy_options::overwrite_existing,
                  error);
    if (error)
        std::fprintf(stderr, "save_seeds: %s: %s\n", saveName.c_str(), error.message().c_str());
    return !error;
}

int main(int argc, char** argv)
{
    // The folder goes into XDG_DATA_HOME, where the XDG rules ignore relative paths.
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: save_seeds <absolute folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    // Must come before any save code runs, so that the user's own saves are left alone.
    setenv("XDG_DATA_HOME", (root / ".saves").c_str(), 1);
    bool ok = true;

    Settings settings;
    settings.musicVolume = 35;
    settings.flags = kSettingsOwnCursor;
    // `ok` stands last so that an earlier failure does not skip this seed; Keep runs only if the
    // save succeeded.
    ok = settings.Save() && Keep("Settings", root / "save_settings", "settings.sav") && ok;

    {
        PlayerProfiles profiles(nullptr);
        profiles.AddProfile(u"Ada");
        profiles.AddProfile(u"Bj\u00f6rk \u00c5sa");
        ok = profiles.SaveProfiles() && Keep("Profiles", root / "save_profiles", "three.sav") && ok;
        // The first copy is already taken, so deleting entry 0 and saving again gives a second
        // seed from the same save name.
        profiles.DeleteProfile(0);
        ok = profiles.SaveProfiles() && Keep("Profiles", root / "save_profiles", "gap.sav") && ok;
    }

    ProfileProgress progress;
    progress.lastEpisode = 2;
    progress.lastLevel = 7;
    progress.crystals = 12;
    progress.totalScore = 98765;
    progress.flags = kProgressStarted | kProgressTipsOff;
    progress.levels[0][0] = {3, 5200, 184, 1};
    // The same indices as lastEpisode and lastLevel above, so the last level reached has a result.
    progress.levels[2][7] = {1, 1900, 402, 0};
    progress.resourceBonus[1] = 5;
    ok = progress.Save(0) &&
         Keep(ProfileSaveName(0, "Progress"), root / "save_progress", "played.sav") && ok;
    // Reuses the same save, so played.sav had to be copied before this point.
    progress.Clear();
    ok = progress.Save(0) &&
         Keep(ProfileSaveName(0, "Progress"), root / "save_progress", "empty.sav") && ok;

    // The level text is written out by hand, so no running game is needed to make this seed.
    ok = WriteGameFile("<Game level=\"3\" episode=\"1\" time=\"81.5\">\n"
                       "  <Worker x=\"120\" y=\"340\" task=\"wood\"/>\n</Game>\n",
                       0) &&
         Keep(ProfileSaveName(0, "Game"), root / "save_game", "level.sav") && ok;
    return ok ? 0 : 1;
}
