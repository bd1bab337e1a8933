// The quest board's changes: new cards, the selection fitted to the filter, the card lists, and a card as journal text.
import type { Clock, Quest, QuestBoardState, QuestFilter, QuestStatus } from "../records.ts";
import { addJournalEntry, type JournalClock, type JournalEntry, type JournalState } from "./journal-model.ts";

export const questStatuses: readonly QuestStatus[] = ["active", "blocked", "done"];
export const questFilters: readonly QuestFilter[] = ["all", ...questStatuses];

// A random version-4 UUID; built from random bytes since randomUUID is missing from pages not served securely.
export function randomUuid(bytes: Uint8Array = crypto.getRandomValues(new Uint8Array(16))): string {
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

export function newQuest(id: string, now: string): Quest {
  return { id, title: "New Quest", status: "active", summary: "", nextStep: "", clues: [], roomLinks: [], journalLinks: [], createdAt: now, updatedAt: now };
}

export function clearQuestDrafts(board: QuestBoardState): void {
  Object.assign(board, { draftClue: "", draftRoomLink: "", draftJournalEntryId: null });
}

export function addNewQuest(board: QuestBoardState, id: string, now: string): void {
  board.quests.unshift(newQuest(id, now));
  board.selectedQuestId = id;
  board.filter = "all";
  clearQuestDrafts(board);
}

export function selectedQuest(board: QuestBoardState): Quest | null {
  return board.quests.find((quest) => quest.id === board.selectedQuestId) ?? null;
}

const shows = (filter: QuestFilter, quest: Quest) => filter === "all" || quest.status === filter;

export function updateSelectedQuest(board: QuestBoardState, change: (quest: Quest) => void, now: Clock): boolean {
  const quest = selectedQuest(board);
  if (!quest) return false;
  change(quest);
  quest.updatedAt = now();
  return true;
}

export function fitQuestSelectionToFilter(board: QuestBoardState): void {
  const quest = selectedQuest(board);
  if (quest && shows(board.filter, quest)) return;
  board.selectedQuestId = board.quests.find((other) => shows(board.filter, other))?.id ?? null;
}

export function shownQuests(board: QuestBoardState): Quest[] {
  return board.quests.filter((quest) => shows(board.filter, quest)).sort((a, b) => (a.updatedAt < b.updatedAt ? 1 : a.updatedAt > b.updatedAt ? -1 : 0));
}

// Adds the trimmed text unless blank or already there; gives whether it was added.
export function addDistinct(list: string[], text: string): boolean {
  const item = text.trim();
  if (item === "" || list.includes(item)) return false;
  list.push(item);
  return true;
}

export function deleteSelectedQuest(board: QuestBoardState): boolean {
  const quest = selectedQuest(board);
  if (!quest) return false;
  board.quests = board.quests.filter((other) => other !== quest);
  fitQuestSelectionToFilter(board);
  return true;
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export function questJournalText(quest: Quest): string {
  const blocks = [`Quest: ${quest.title || "Untitled Quest"}`, `Status: ${capitalised(quest.status)}`];
  if (quest.summary.trim() !== "") blocks.push(`Summary:\n${quest.summary.trim()}`);
  if (quest.nextStep.trim() !== "") blocks.push(`Next Step:\n${quest.nextStep.trim()}`);
  if (quest.roomLinks.length > 0) blocks.push(["Linked Rooms:", ...quest.roomLinks.map((room) => `- ${room}`)].join("\n"));
  if (quest.clues.length > 0) blocks.push(["Clues:", ...quest.clues.map((clue) => `- ${clue}`)].join("\n"));
  return blocks.join("\n\n");
}

// The card's text becomes a quest-tagged journal entry, linked to the card.
export function createJournalEntryForQuest(board: QuestBoardState, journal: JournalState, gameDate: string | null, clock: JournalClock): boolean {
  const quest = selectedQuest(board);
  if (!quest) return false;
  const before = new Set(journal.entries.map((entry) => entry.id));
  journal.draft = questJournalText(quest);
  journal.draftTag = "quest";
  addJournalEntry(journal, gameDate, clock);
  const added = journal.entries.find((entry) => !before.has(entry.id)) ?? journal.entries[0];
  if (added) updateSelectedQuest(board, (card) => void addDistinct(card.journalLinks, added.id), clock.now);
  return true;
}

export function journalLinkTitle(entry: JournalEntry, stamp: (iso: string) => string): string {
  const words = entry.body.replace(/\s+/g, " ").trim().slice(0, 48);
  return words === "" ? stamp(entry.updatedAt) : `${stamp(entry.updatedAt)} - ${words}`;
}

export function journalLinkParagraphs(entry: JournalEntry): string[] {
  return entry.body.split(/\n\s*\n/).map((part) => part.trim()).filter((part) => part !== "").slice(0, 4);
}

export function discoveredRoomNames(names: Iterable<string>): string[] {
  return [...new Set(names)].sort((a, b) => a.localeCompare(b));
}
