#pragma once

#include <string>

class ProfileProgress;

// Where the level end finds and keeps the current player's progress.
class ProgressStore
{
public:
    virtual ~ProgressStore() = default;

    // Null while there is no player.
    virtual ProfileProgress* Progress() = 0;
    // Writes the record; false when it could not be written.
    virtual bool Save() = 0;
    // The player's name in UTF-8.
    virtual std::string PlayerName() const = 0;
    // Removes the player's saved level.
    virtual void DeleteSavedLevel() = 0;
};

// The current profile's record and files.
class CurrentProfileStore final : public ProgressStore
{
public:
    ProfileProgress* Progress() override;
    bool Save() override;
    std::string PlayerName() const override;
    void DeleteSavedLevel() override;
};
