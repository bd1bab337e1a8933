// The output watcher that counts kills into the kill tracker and saves it beside the game.
import type { MapperAppState } from "../app-state.ts";
import { saveAppDataStore, type SafeInvoke } from "../app-data-store.ts";
import { KillDetector, type KillEvent, recordKill } from "../output/kills.ts";
import type { SessionHooks } from "../session.ts";
import { storageKeys, type TextStore, writeJson } from "../storage.ts";

export interface KillWatcherDeps {
  state: MapperAppState;
  store: TextStore | null;
  safeInvoke: SafeInvoke;
  nowMs(): number;
}

export function saveKillTracker(deps: Omit<KillWatcherDeps, "nowMs">): void {
  writeJson(deps.store, storageKeys.killTracker, deps.state.killTracker);
  saveAppDataStore(deps.safeInvoke, deps.state);
}

export function onKillEventApplied(deps: KillWatcherDeps, event: KillEvent): void {
  const { state } = deps;
  const current = state.map.currentLocation;
  const room = current === null ? undefined : state.map.locations.get(current);
  state.killTracker = recordKill(state.killTracker, event.name, new Date(deps.nowMs()).toISOString(), { location: room?.name ?? current, region: room?.region ?? null });
  saveKillTracker(deps);
}

export function registerKillWatcher(hooks: SessionHooks, deps: KillWatcherDeps): KillDetector {
  const detector = new KillDetector();
  hooks.sessionReset.push(() => detector.reset());
  hooks.afterScroll.push((raw) => {
    for (const event of detector.accept(raw, deps.state.battleState.inBattle, deps.nowMs())) onKillEventApplied(deps, event);
  });
  return detector;
}
