// Saving the world into a slot file and loading it back, with the checks that keep a bad file from changing anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int save_slot_count = 5;

// What the loader says of a file it refuses, and what the writer says of a state no save may hold.
inline constexpr std::string_view damaged_save_text = "This save game is damaged and cannot be loaded.\n";
inline constexpr std::string_view other_version_save_text =
    "This save game was made by another version of the game and cannot be loaded.\n";
inline constexpr std::string_view unsaveable_state_text =
    "Not saved: a value lies outside what a save can hold, so the slot keeps its old save.\n";

// "save_game1.sav" to "save_game5.sav".
std::string save_file_name(int slot);

// Removes the temporaries that saves and the mapper's files left when a signal cut their writes short; run at
// start-up and before each save.
void sweep_leftover_temporaries();

// The whole file as the writer makes it now; none when a value does not fit its line.
std::optional<std::string> save_file_text();

// The file a save writes now, the values first held within their lines, checked as the loader checks it; none
// when the state is one no save may hold.
std::optional<std::string> file_to_save();

// Writes the slot and prints "Game saved."; on any failure prints why and leaves the slot's old file whole.
void save_game(int slot);

// 0 when the slot was loaded; 1 when nothing changed: no file ("No save game.") or a refused file (its reason).
int load_game(int slot);

// Whether the named file in the working folder can be opened for reading.
bool save_file_exists(std::string_view file_name);

enum class FileVerdict { sound, damaged, other_version };
// Checks a whole file's text as the loader does before it changes anything.
FileVerdict check_save_text(std::string_view text);
