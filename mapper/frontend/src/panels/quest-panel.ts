// The quests tab: the intro and filters, the list of cards, and the editor of the selected card with its clues and links.
import { button, el } from "../dom.ts";
import { nameField } from "../kept-field.ts";
import type { Clock, Quest, QuestBoardState, QuestStatus } from "../records.ts";
import { deleteJournalEntry, formatJournalTimestamp, type JournalClock, type JournalState } from "./journal-model.ts";
import {
  addDistinct,
  addNewQuest,
  clearQuestDrafts,
  createJournalEntryForQuest,
  deleteSelectedQuest,
  fitQuestSelectionToFilter,
  journalLinkParagraphs,
  journalLinkTitle,
  questFilters,
  questStatuses,
  selectedQuest,
  shownQuests,
  updateSelectedQuest,
} from "./quest-model.ts";

export interface QuestHooks {
  board(): QuestBoardState;
  journal(): JournalState;
  currentRoom(): string | null;
  roomNames(): string[];
  gameDate(): string | null;
  clock: JournalClock;
  newId(): string;
  save(): void;
  saveLocal(): void;
  saveJournal(): void;
  rebuild(keepScroll: boolean): void;
  scrollToTop(): void;
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

export class QuestPanel {
  constructor(private readonly hooks: QuestHooks) {}

  private get now(): Clock {
    return this.hooks.clock.now;
  }

  private act(label: string, className: string, run: () => void): HTMLButtonElement {
    const control = button(label, label, `panel-button ${className}`);
    control.addEventListener("click", run);
    return control;
  }

  // A change of the selected card, then saving and rebuilding.
  private change(edit: (quest: Quest) => void): void {
    if (updateSelectedQuest(this.hooks.board(), edit, this.now)) this.done();
  }

  private done(): void {
    this.hooks.save();
    this.hooks.rebuild(true);
  }

  render(): HTMLElement {
    const board = this.hooks.board();
    const filters = questFilters.map((filter) => {
      const chip = button(capitalised(filter), capitalised(filter), `filter-chip${board.filter === filter ? " active" : ""}`, { "data-filter": filter });
      chip.addEventListener("click", () => {
        board.filter = filter;
        fitQuestSelectionToFilter(board);
        this.hooks.scrollToTop();
        this.hooks.save();
        this.hooks.rebuild(false);
      });
      return chip;
    });
    const intro = el("section", { className: "panel-card quest-intro" }, [
      el("div", { className: "card-head" }, [
        el("h3", { text: "Quests" }),
        this.act("New Quest", "quest-new", () => {
          addNewQuest(board, this.hooks.newId(), this.now());
          this.done();
        }),
      ]),
      el("p", { className: "card-subtitle", text: "Track active leads, next steps, rooms, and linked journal evidence." }),
      el("div", { className: "filter-chips" }, filters),
    ]);
    const quest = selectedQuest(board);
    const parts: HTMLElement[] = [intro];
    if (!quest) parts.push(el("section", { className: "panel-card" }, [el("h4", { text: "Select a quest" }), el("p", { text: "Create a quest card, then use this panel to track clues, rooms, and linked journal notes." })]));
    parts.push(this.list(board));
    if (quest) parts.push(this.editor(board, quest));
    return el("div", { className: "quest-panel" }, parts);
  }

  private list(board: QuestBoardState): HTMLElement {
    const cards = shownQuests(board).map((quest) => {
      const card = el("button", { className: `quest-card${quest.id === board.selectedQuestId ? " selected" : ""}`, attrs: { type: "button", "data-quest-id": quest.id } }, [
        el("span", { className: "badge", text: capitalised(quest.status) }),
        el("h4", { text: quest.title || "Untitled Quest" }),
        el("p", { text: quest.nextStep || quest.summary || "No next step yet." }),
        el("p", { className: "card-subtitle", text: `Updated ${formatJournalTimestamp(quest.updatedAt)}` }),
      ]);
      card.addEventListener("click", () => {
        board.selectedQuestId = board.selectedQuestId === quest.id ? null : quest.id;
        clearQuestDrafts(board);
        this.hooks.saveLocal();
        this.hooks.rebuild(true);
        if (board.selectedQuestId !== null) requestAnimationFrame(() => document.querySelector(".quest-editor")?.scrollIntoView({ behavior: "smooth", block: "start" }));
      });
      return card;
    });
    return el("section", { className: "quest-list" }, cards.length > 0 ? cards : [
      el("div", { className: "panel-card" }, [el("h4", { text: "No quests in this view" }), el("p", { text: "Create one to start turning loose notes into a clear action list." })]),
    ]);
  }

  private field(quest: Quest, label: string, value: string, placeholder: string, multiline: boolean, set: (quest: Quest, text: string) => void): HTMLElement {
    const input = multiline ? el("textarea", { className: "quest-field", attrs: { placeholder, "aria-label": label } }) : el("input", { className: "quest-field", attrs: { placeholder, "aria-label": label } });
    nameField(input, `quest-${label}:${quest.id}`);
    input.value = value;
    input.addEventListener("input", () => {
      if (updateSelectedQuest(this.hooks.board(), (quest) => set(quest, input.value), this.now)) this.hooks.saveLocal();
    });
    input.addEventListener("change", () => this.hooks.save());
    return el("label", { className: "quest-label", text: label }, [input]);
  }

  private editor(board: QuestBoardState, quest: Quest): HTMLElement {
    const status = nameField(el("select", { className: "quest-status", attrs: { "aria-label": "Status" } }, questStatuses.map((value) => el("option", { text: capitalised(value), attrs: { value } }))), `quest-status:${quest.id}`);
    status.value = quest.status;
    status.addEventListener("change", () => {
      if (!updateSelectedQuest(board, (card) => void (card.status = status.value as QuestStatus), this.now)) return;
      fitQuestSelectionToFilter(board);
      this.done();
    });
    const markDone = this.act("Mark Done", "quest-done", () => {
      if (!updateSelectedQuest(board, (card) => void (card.status = "done"), this.now)) return;
      board.selectedQuestId = null;
      this.done();
    });
    markDone.disabled = quest.status === "done";
    return el("section", { className: "panel-card quest-editor" }, [
      el("h3", { text: "Quest Details" }),
      el("p", { className: "card-subtitle", text: `Created ${formatJournalTimestamp(quest.createdAt)}` }),
      this.field(quest, "Title", quest.title, "Find the Lux Gate Key", false, (card, text) => void (card.title = text)),
      el("label", { className: "quest-label", text: "Status" }, [status]),
      this.field(quest, "Next Step", quest.nextStep, "Check the flooded cellar after dusk.", false, (card, text) => void (card.nextStep = text)),
      this.field(quest, "Summary", quest.summary, "What is this quest about?", true, (card, text) => void (card.summary = text)),
      this.clues(board, quest),
      this.rooms(board, quest),
      this.journalLinks(board, quest),
      el("div", { className: "quest-actions" }, [
        this.act("Save Quest", "quest-save", () => {
          this.hooks.save();
          board.selectedQuestId = null;
          this.hooks.saveLocal();
          this.hooks.rebuild(true);
        }),
        markDone,
        this.act("Delete", "quest-delete", () => {
          if (deleteSelectedQuest(board)) this.done();
        }),
      ]),
    ]);
  }

  private removableRows(items: readonly string[], remove: (index: number) => void, empty: string): HTMLElement[] {
    if (items.length === 0) return [el("p", { className: "empty-note", text: empty })];
    return items.map((item, index) => el("div", { className: "quest-row" }, [el("span", { text: item }), this.act("Remove", "quest-remove", () => remove(index))]));
  }

  private draftInput(quest: Quest, value: string, placeholder: string, className: string, store: (text: string) => void, adder: HTMLButtonElement, list?: string): HTMLInputElement {
    const input = nameField(el("input", { className, attrs: { placeholder, "aria-label": placeholder, ...(list ? { list } : {}) } }), `${className}:${quest.id}`);
    input.value = value;
    adder.disabled = value.trim() === "";
    input.addEventListener("input", () => {
      store(input.value);
      adder.disabled = input.value.trim() === "";
    });
    return input;
  }

  private clues(board: QuestBoardState, quest: Quest): HTMLElement {
    const add = this.act("Add Clue", "quest-add-clue", () => {
      const clue = board.draftClue;
      board.draftClue = "";
      this.change((card) => void addDistinct(card.clues, clue));
    });
    return el("div", { className: "quest-section" }, [
      el("h4", { text: "Clues" }),
      ...this.removableRows(quest.clues, (index) => this.change((card) => void card.clues.splice(index, 1)), "No clues yet. Add scraps of information as you discover them."),
      this.draftInput(quest, board.draftClue, "Dock clerk mentioned a rusted lock.", "quest-clue-draft", (text) => (board.draftClue = text), add),
      add,
    ]);
  }

  private rooms(board: QuestBoardState, quest: Quest): HTMLElement {
    const current = this.hooks.currentRoom();
    const add = this.act("Add Room", "quest-add-room", () => {
      const room = board.draftRoomLink;
      board.draftRoomLink = "";
      this.change((card) => void addDistinct(card.roomLinks, room));
    });
    const linkCurrent = this.act("Link Current Room", "quest-link-current", () => current !== null && this.change((card) => void addDistinct(card.roomLinks, current)));
    linkCurrent.disabled = current === null;
    const suggestions = el("datalist", { id: "quest-room-names" }, this.hooks.roomNames().map((name) => el("option", { attrs: { value: name } })));
    return el("div", { className: "quest-section" }, [
      el("h4", { text: "Linked Rooms" }),
      ...this.removableRows(quest.roomLinks, (index) => this.change((card) => void card.roomLinks.splice(index, 1)), "No rooms linked yet."),
      this.draftInput(quest, board.draftRoomLink, "Type a room name", "quest-room-draft", (text) => (board.draftRoomLink = text), add, "quest-room-names"),
      suggestions,
      el("div", { className: "quest-actions" }, [add, linkCurrent]),
      el("p", { className: "card-subtitle", text: current === null ? "Start typing to autofill any discovered room." : `Current room: ${current}. Start typing to autofill any discovered room.` }),
    ]);
  }

  private journalLinks(board: QuestBoardState, quest: Quest): HTMLElement {
    const journal = this.hooks.journal();
    const rows = quest.journalLinks.map((id) => {
      const entry = journal.entries.find((item) => item.id === id);
      const remove = this.act("Remove", "quest-remove", () => {
        this.change((card) => void (card.journalLinks = card.journalLinks.filter((link) => link !== id)));
        if (deleteJournalEntry(journal, id)) this.hooks.saveJournal();
      });
      const body = entry ? [el("h5", { text: journalLinkTitle(entry, formatJournalTimestamp) }), ...journalLinkParagraphs(entry).map((part) => el("p", { className: "quest-journal-text", text: part }))] : [el("h5", { text: "Missing journal entry" }), el("p", { text: "The original journal entry is no longer available." })];
      return el("div", { className: "quest-journal-link" }, [...body, remove]);
    });
    const choice = el("select", { className: "quest-journal-choice", attrs: { "aria-label": "Select a journal entry" } }, [
      el("option", { text: "Select a journal entry", attrs: { value: "" } }),
      ...journal.entries.filter((entry) => !quest.journalLinks.includes(entry.id)).map((entry) => el("option", { text: journalLinkTitle(entry, formatJournalTimestamp), attrs: { value: entry.id } })),
    ]);
    nameField(choice, `quest-journal-choice:${quest.id}`);
    choice.value = board.draftJournalEntryId ?? "";
    const addLink = this.act("Add Journal Link", "quest-add-journal", () => {
      const id = board.draftJournalEntryId;
      board.draftJournalEntryId = null;
      if (id !== null) this.change((card) => void addDistinct(card.journalLinks, id));
    });
    addLink.disabled = board.draftJournalEntryId === null;
    choice.addEventListener("change", () => {
      board.draftJournalEntryId = choice.value === "" ? null : choice.value;
      addLink.disabled = board.draftJournalEntryId === null;
    });
    const create = this.act("Create New Journal Entry", "quest-new-journal", () => {
      if (!createJournalEntryForQuest(board, journal, this.hooks.gameDate(), this.hooks.clock)) return;
      this.hooks.saveJournal();
      this.done();
    });
    return el("div", { className: "quest-section" }, [
      el("h4", { text: "Linked Journal Entries" }),
      ...(rows.length > 0 ? rows : [el("p", { className: "empty-note", text: "No journal entries linked yet." })]),
      choice,
      el("div", { className: "quest-actions" }, [addLink, create]),
    ]);
  }
}
