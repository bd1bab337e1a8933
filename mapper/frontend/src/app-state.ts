// The one state object the whole front end shares, built from local storage when the page loads.
import {
  type CalendarNotesState,
  type Clock,
  emptyCalendarNotes,
  isoNow,
  type KillTrackerEntry,
  normaliseKillTracker,
  normaliseQuestBoard,
  type QuestBoardState,
  readCalendarNotes,
} from "./records.ts";
import { type GameOutput, type HoldsOutput, holdingOutput } from "./game-output.ts";
import { loadMapState, type MapState } from "./map/map-state.ts";
import { type JournalState, readJournal } from "./panels/journal-model.ts";
import { type EncounterCard, idleCard, type RoomCounts } from "./combat/encounter-card.ts";
import { type ContainerInspection, emptyInspection } from "./inventory/container-inspection.ts";
import { type AlchemyWorkshop, idleWorkshop } from "./workshop/workshop.ts";
import type { RecentFilter } from "./panels/recent-model.ts";
import {
  readFlag,
  readJson,
  readNumber,
  sidebarWidthBounds,
  storageKeys,
  terminalHeightBounds,
  type TextStore,
} from "./storage.ts";

export const tabIds = ["profile", "stats", "inventory", "skills", "atlas", "recent", "bestiary", "quests", "journal", "calendar"] as const;
export type TabId = (typeof tabIds)[number];
export const fixedTabs: readonly TabId[] = tabIds.slice(0, 4);
export const railTabs: readonly TabId[] = tabIds.slice(4);

export const characterFileKeys = ["profile", "stats", "inventory", "skills"] as const;
export type CharacterFileKey = (typeof characterFileKeys)[number];
export const characterFileNames: Record<CharacterFileKey, string> = {
  profile: "brv-map-profile.txt",
  stats: "brv-map-stats.txt",
  inventory: "brv-map-inventory.txt",
  skills: "brv-map-skills.txt",
};

export type SessionUnlockStage = "initial" | "awaiting_load_slot" | "awaiting_world";

export interface Point {
  x: number;
  y: number;
}

export interface BattleState {
  inBattle: boolean;
  availableActions: string[];
  actionStateChanged: boolean;
}

export interface MapperAppState {
  map: MapState;
  roomSignature: string | null;
  activeTab: TabId;
  tabScrollTop: Record<TabId, number>;
  zoom: number;
  pan: Point;
  mapMotionMode: "instant" | "smooth";
  skipNextMapAutoCenter: boolean;
  userMovedMap: boolean;
  isDragging: boolean;
  dragStart: Point;
  panStart: Point;
  characterFiles: Record<CharacterFileKey, string>;
  characterSignatures: Record<CharacterFileKey, string | null>;
  sessionUnlockStage: SessionUnlockStage;
  loadingSaveGame: boolean;
  sessionInputBuffer: string;
  // The session's output in pieces, with the tails its readers share; `terminalOutputBuffer` joins all of it.
  readonly output: GameOutput;
  terminalOutputBuffer: string;
  // Characters received this session, so positions in the output stay exact after the buffer drops its oldest text.
  terminalOutputTotal: number;
  terminalHeight: number;
  sidebarWidth: number;
  terminalFontSize: number;
  gameRunning: boolean;
  gamePath: string | null;
  relocationPending: boolean;
  relocationPendingUntil: number;
  relocationFromLocation: string | null;
  relocationMode: string | null;
  highlightedMapRoomName: string | null;
  autoTravelTarget: string | null;
  autoTravelExpectedNextRoom: string | null;
  autoTravelLastIssuedFromRoom: string | null;
  battleState: BattleState;
  encounterCard: EncounterCard;
  pendingHostileAttackCountsByRoom: RoomCounts;
  engagedHostileAttackCountsByRoom: RoomCounts;
  killTracker: KillTrackerEntry[];
  containerInspection: ContainerInspection;
  alchemyWorkshop: AlchemyWorkshop;
  safeSaleEnabled: boolean;
  calendarNotes: CalendarNotesState;
  questBoard: QuestBoardState;
  questBoardVisited: boolean;
  journal: JournalState;
  recentFilter: RecentFilter;
  lastVisibleSkyState: unknown;
}

export const terminalFontBounds = { min: 10, max: 24, start: 14 };

function perTab<T>(value: T): Record<TabId, T> {
  return Object.fromEntries(tabIds.map((tab) => [tab, value])) as Record<TabId, T>;
}

function perCharacterFile<T>(value: T): Record<CharacterFileKey, T> {
  return Object.fromEntries(characterFileKeys.map((key) => [key, value])) as Record<CharacterFileKey, T>;
}

export function emptyCharacterSignatures(): Record<CharacterFileKey, string | null> {
  return perCharacterFile<string | null>(null);
}

export function createAppState(store: TextStore | null, now: Clock = isoNow): MapperAppState {
  const settings: Omit<MapperAppState, keyof HoldsOutput> = {
    map: loadMapState(store),
    roomSignature: null,
    activeTab: "profile",
    tabScrollTop: perTab(0),
    zoom: 1,
    pan: { x: 0, y: 0 },
    mapMotionMode: "instant",
    skipNextMapAutoCenter: false,
    userMovedMap: false,
    isDragging: false,
    dragStart: { x: 0, y: 0 },
    panStart: { x: 0, y: 0 },
    characterFiles: perCharacterFile(""),
    characterSignatures: emptyCharacterSignatures(),
    sessionUnlockStage: "initial",
    loadingSaveGame: false,
    sessionInputBuffer: "",
    terminalOutputTotal: 0,
    terminalHeight: readNumber(store, storageKeys.terminalHeight, terminalHeightBounds),
    sidebarWidth: readNumber(store, storageKeys.sidebarWidth, sidebarWidthBounds),
    terminalFontSize: terminalFontBounds.start,
    gameRunning: false,
    gamePath: null,
    relocationPending: false,
    relocationPendingUntil: 0,
    relocationFromLocation: null,
    relocationMode: null,
    highlightedMapRoomName: null,
    autoTravelTarget: null,
    autoTravelExpectedNextRoom: null,
    autoTravelLastIssuedFromRoom: null,
    battleState: { inBattle: false, availableActions: [], actionStateChanged: false },
    encounterCard: idleCard(),
    pendingHostileAttackCountsByRoom: new Map(),
    engagedHostileAttackCountsByRoom: new Map(),
    killTracker: normaliseKillTracker(readJson(store, storageKeys.killTracker), now),
    containerInspection: emptyInspection(),
    alchemyWorkshop: idleWorkshop(),
    safeSaleEnabled: readFlag(store, storageKeys.safeSale, false),
    calendarNotes: readCalendarNotes(readJson(store, storageKeys.calendarNotes)) ?? emptyCalendarNotes(),
    questBoard: normaliseQuestBoard(readJson(store, storageKeys.questBoard), now),
    questBoardVisited: false,
    journal: readJournal(store, now),
    recentFilter: "all",
    lastVisibleSkyState: null,
  };
  return Object.assign(holdingOutput(), settings);
}
