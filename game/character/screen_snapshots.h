// Where a character screen hands on what it has just shown, so that the mapper link can write its file.
#pragma once

// A higher folder fills these once at start-up; an empty one does nothing.
struct ScreenSnapshots {
  void (*skills)() = nullptr;   // once the skills menu has its answer
  void (*stats)() = nullptr;    // after the statistics box
  void (*profile)() = nullptr;  // after looking at oneself
};

extern ScreenSnapshots screen_snapshots;

// Runs one of the hooks above when it is set.
void take_snapshot(void (*ScreenSnapshots::*hook)());
