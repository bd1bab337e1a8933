// The side panel's tabs: labels, the rail's arrows, and the text handed to the four character panels.
import { type CharacterFileKey, characterFileNames, type MapperAppState, railTabs, type TabId } from "./app-state.ts";

export function tabLabel(tab: TabId): string {
  return tab.charAt(0).toUpperCase() + tab.slice(1);
}

export function isCharacterTab(tab: TabId): tab is CharacterFileKey {
  return tab in characterFileNames;
}

// The rail's arrows step through its tabs, wrapping; from outside the rail they enter at either end.
export function railStep(active: TabId, step: 1 | -1, rail: readonly TabId[] = railTabs): TabId | null {
  if (rail.length <= 1) return null;
  const index = rail.indexOf(active);
  if (index < 0) return step > 0 ? rail[0] : rail[rail.length - 1];
  return rail[(index + step + rail.length) % rail.length];
}

export function characterPanelText(state: MapperAppState, key: CharacterFileKey): string {
  const text = state.characterFiles[key];
  if (text !== "") return text;
  if (key === "inventory" && state.characterFiles.profile !== "") return state.characterFiles.profile;
  return `Waiting for ${characterFileNames[key]}\n\nAsk the game to write the ${key} screen here.`;
}
