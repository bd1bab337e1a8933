// The four records kept both in local storage and in "data.dat": their shapes and reading rules.

export interface KillTrackerEntry {
  name: string;
  count: number;
  firstKilledAt: string;
  lastKilledAt: string;
  lastLocation: string | null;
  lastRegion: string | null;
  regionsSeen: string[];
  notes: string;
}

export interface CalendarNote {
  note: string;
  updatedAt: string;
}

export interface CalendarNotesState {
  notes: Record<string, CalendarNote>;
  selectedKey: string | null;
  draft: string;
}

export type QuestStatus = "active" | "blocked" | "done";
export type QuestFilter = "all" | QuestStatus;

export interface Quest {
  id: string;
  title: string;
  status: QuestStatus;
  summary: string;
  nextStep: string;
  clues: string[];
  roomLinks: string[];
  journalLinks: string[];
  createdAt: string;
  updatedAt: string;
}

export interface QuestBoardState {
  quests: Quest[];
  selectedQuestId: string | null;
  filter: QuestFilter;
  draftClue: string;
  draftRoomLink: string;
  draftJournalEntryId: string | null;
}

export type Clock = () => string;
export const isoNow: Clock = () => new Date().toISOString();

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

const textOr = (value: unknown, fallback: string): string => (typeof value === "string" ? value : fallback);
const textOrNull = (value: unknown): string | null => (typeof value === "string" ? value : null);

export function normaliseKillTracker(value: unknown, now: Clock = isoNow): KillTrackerEntry[] {
  if (!Array.isArray(value)) return [];
  const entries: KillTrackerEntry[] = [];
  for (const item of value) {
    if (!isPlainObject(item) || typeof item.name !== "string") continue;
    const count = typeof item.count === "number" && Number.isFinite(item.count) && item.count > 0 ? Math.floor(item.count) : 1;
    const lastKilledAt = textOr(item.lastKilledAt, now());
    const firstKilledAt = textOr(item.firstKilledAt, textOr(item.lastKilledAt, now()));
    const regionsSeen = Array.isArray(item.regionsSeen)
      ? item.regionsSeen.filter((region): region is string => typeof region === "string" && region.trim() !== "")
      : [];
    entries.push({
      name: item.name,
      count: Math.max(1, count),
      firstKilledAt,
      lastKilledAt,
      lastLocation: textOrNull(item.lastLocation),
      lastRegion: textOrNull(item.lastRegion),
      regionsSeen,
      notes: textOr(item.notes, ""),
    });
  }
  return entries;
}

export function emptyCalendarNotes(): CalendarNotesState {
  return { notes: {}, selectedKey: null, draft: "" };
}

// Day notes and room pins alike: entries whose note or time is not text are dropped one by one.
export function readDatedNotes(value: unknown): Array<[string, CalendarNote]> {
  const notes: Array<[string, CalendarNote]> = [];
  for (const [key, entry] of Object.entries(isPlainObject(value) ? value : {})) {
    if (isPlainObject(entry) && typeof entry.note === "string" && typeof entry.updatedAt === "string") notes.push([key, { note: entry.note, updatedAt: entry.updatedAt }]);
  }
  return notes;
}

// Null means "no value": not an object, or `notes` present but not an object.
export function readCalendarNotes(value: unknown): CalendarNotesState | null {
  if (!isPlainObject(value)) return null;
  if ("notes" in value && !isPlainObject(value.notes)) return null;
  return { notes: Object.fromEntries(readDatedNotes(value.notes)), selectedKey: textOrNull(value.selectedKey), draft: textOr(value.draft, "") };
}

export function calendarNotesHaveContent(state: CalendarNotesState): boolean {
  return state.selectedKey !== null || state.draft.trim() !== "" || Object.keys(state.notes).length > 0;
}

export function emptyQuestBoard(): QuestBoardState {
  return { quests: [], selectedQuestId: null, filter: "all", draftClue: "", draftRoomLink: "", draftJournalEntryId: null };
}

function distinctTexts(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  for (const item of value) {
    if (typeof item !== "string") continue;
    const text = item.trim();
    if (text !== "") seen.add(text);
  }
  return [...seen];
}

function normaliseQuest(value: unknown, now: Clock): Quest | null {
  if (!isPlainObject(value) || typeof value.id !== "string" || value.id.trim() === "") return null;
  const createdAt = textOr(value.createdAt, now());
  const status: QuestStatus = value.status === "blocked" || value.status === "done" ? value.status : "active";
  return {
    id: value.id,
    title: typeof value.title === "string" && value.title.trim() !== "" ? value.title : "Untitled Quest",
    status,
    summary: textOr(value.summary, ""),
    nextStep: textOr(value.nextStep, ""),
    clues: distinctTexts(value.clues),
    roomLinks: distinctTexts(value.roomLinks),
    journalLinks: distinctTexts(value.journalLinks),
    createdAt,
    updatedAt: textOr(value.updatedAt, createdAt),
  };
}

export function normaliseQuestBoard(value: unknown, now: Clock = isoNow): QuestBoardState {
  if (!isPlainObject(value)) return emptyQuestBoard();
  const quests = Array.isArray(value.quests)
    ? value.quests.map((quest) => normaliseQuest(quest, now)).filter((quest): quest is Quest => quest !== null)
    : [];
  const named = typeof value.selectedQuestId === "string" && quests.some((quest) => quest.id === value.selectedQuestId);
  const filter: QuestFilter = value.filter === "all" || value.filter === "blocked" || value.filter === "done" ? value.filter : "active";
  return {
    ...emptyQuestBoard(),
    quests,
    selectedQuestId: named ? (value.selectedQuestId as string) : (quests[0]?.id ?? null),
    filter,
  };
}

export function storedQuestBoard(board: QuestBoardState): { quests: Quest[]; selectedQuestId: string | null; filter: QuestFilter } {
  const named = board.selectedQuestId !== null && board.quests.some((quest) => quest.id === board.selectedQuestId);
  return { quests: board.quests, selectedQuestId: named ? board.selectedQuestId : null, filter: board.filter };
}

export function storedCalendarNotes(state: CalendarNotesState): { notes: Record<string, CalendarNote>; selectedKey: string | null; draft: string } {
  return { notes: state.notes, selectedKey: state.selectedKey, draft: state.draft };
}
