// Following the lines typed at the game's start menu, so the map and character files reload when a world appears.
import type { MapperAppState } from "./app-state.ts";
import { emptyCharacterSignatures } from "./app-state.ts";
import { feedTypedText, loadPromptTail, loadSlotPromptIn } from "./terminal-text.ts";

export interface SessionInputEffects {
  resetRoomSourceTracking(): void;
  scheduleRoomFileBootstrap(): void;
}

function applySessionLine(state: MapperAppState, line: string, effects: SessionInputEffects): void {
  if (state.sessionUnlockStage === "initial") {
    if (/^[1-4]$/.test(line) && loadSlotPromptIn(state.output.strippedTail(loadPromptTail))) {
      state.sessionUnlockStage = "awaiting_world";
      state.loadingSaveGame = true;
      effects.resetRoomSourceTracking();
      effects.scheduleRoomFileBootstrap();
    } else if (line === "1" || line === "new" || line === "new game") {
      state.sessionUnlockStage = "awaiting_world";
      effects.resetRoomSourceTracking();
    } else if (line === "2" || line === "load" || line === "load game") {
      state.sessionUnlockStage = "awaiting_load_slot";
    }
  } else if (state.sessionUnlockStage === "awaiting_load_slot" && /^[1-5]$/.test(line)) {
    state.sessionUnlockStage = "awaiting_world";
    state.loadingSaveGame = true;
    effects.resetRoomSourceTracking();
    state.characterSignatures = emptyCharacterSignatures();
    effects.scheduleRoomFileBootstrap();
  }
}

export function trackSessionInput(state: MapperAppState, text: string, effects: SessionInputEffects): void {
  const editor = { buffer: state.sessionInputBuffer };
  for (const event of feedTypedText(editor, text)) {
    if (event.kind === "line") applySessionLine(state, event.line, effects);
  }
  state.sessionInputBuffer = editor.buffer;
}
