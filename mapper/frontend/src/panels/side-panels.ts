// The side-panel tabs this front end draws itself: profile, statistics, skills, atlas, recent, bestiary, quests, journal and calendar.
import type { MapperAppState, TabId } from "../app-state.ts";
import { el } from "../dom.ts";
import { saveAppDataStore, type SafeInvoke } from "../app-data-store.ts";
import type { MapController } from "../map/map-controller.ts";
import { saveRoomPinsState } from "../map/room-pins.ts";
import { isoNow, storedCalendarNotes, storedQuestBoard } from "../records.ts";
import { storageKeys, type TextStore, writeJson } from "../storage.ts";
import { characterPanelText } from "../tabs.ts";
import { AtlasPanel } from "./atlas-panel.ts";
import { BestiaryPanel } from "./bestiary-panel.ts";
import { CalendarPanel } from "./calendar-panel.ts";
import { currentJourneyStamp, newJournalEntryId, saveJournalState } from "./journal-model.ts";
import { JournalPanel } from "./journal-panel.ts";
import { saveKillTracker } from "./kill-watcher.ts";
import { discoveredRoomNames, randomUuid } from "./quest-model.ts";
import { QuestPanel } from "./quest-panel.ts";
import { renderRecent } from "./recent-panel.ts";
import { renderProfile, renderStats } from "./profile-panel.ts";
import { parseKeyValues, parseProfile } from "./profile-text.ts";
import { renderSkills } from "./skills-panel.ts";
import type { InventoryTab } from "../inventory/inventory-tab.ts";
import { moneyCard } from "../inventory/inventory-panel.ts";

// The game writes only the slots that hold something; "nothing" is read as empty all the same.
export function carriesSomething(inventoryText: string): boolean {
  return [...parseKeyValues(inventoryText).values()].some((item) => item.trim().toLowerCase() !== "nothing");
}

export interface SidePanelDeps {
  state: MapperAppState;
  inventory?: InventoryTab;
  store: TextStore | null;
  safeInvoke: SafeInvoke;
  map: MapController;
  sendGameCommand(command: string): void;
  renderRightPanel(keepScroll: boolean): void;
  selectTab(tab: TabId): void;
}

export class SidePanels {
  readonly atlas: AtlasPanel;
  readonly calendar: CalendarPanel;
  readonly journal: JournalPanel;
  readonly quests: QuestPanel;
  readonly bestiary: BestiaryPanel;
  reputationCollapsed = true;
  readonly skillGroupsOpen = new Map<string, boolean>();

  constructor(private readonly deps: SidePanelDeps) {
    const { state, map } = deps;
    this.atlas = new AtlasPanel(map.pins, {
      map: () => state.map,
      target: () => state.autoTravelTarget,
      openRoomPinEditor: (room) => map.openRoomPinEditor(room),
      showRoomOnMap: (room) => map.view.showRoomOnMap(room),
      startAutoTravel: (room) => map.travel.startAutoTravel(room),
      pinsChanged: () => {
        saveRoomPinsState(deps.store, map.pins);
        state.skipNextMapAutoCenter = true;
        map.refreshMapView();
      },
      rebuild: (keepScroll) => deps.renderRightPanel(keepScroll),
    });
    map.redraw.collapseAtlasRow = (room) => this.atlas.collapse(room);
    this.calendar = new CalendarPanel(() => state.calendarNotes, {
      save: () => {
        writeJson(deps.store, storageKeys.calendarNotes, storedCalendarNotes(state.calendarNotes));
        saveAppDataStore(deps.safeInvoke, state);
      },
      rebuild: () => deps.renderRightPanel(true),
      now: isoNow,
    });
    this.journal = new JournalPanel({
      journal: () => state.journal,
      gameDate: () => currentJourneyStamp(parseProfile(state.characterFiles.profile).date),
      clock: { now: isoNow, id: () => newJournalEntryId(Date.now()) },
      safeInvoke: deps.safeInvoke,
      save: () => saveJournalState(deps.store, state.journal),
      rebuild: (keepScroll) => deps.renderRightPanel(keepScroll),
    });
    const saveQuestBoardLocal = () => writeJson(deps.store, storageKeys.questBoard, storedQuestBoard(state.questBoard));
    this.quests = new QuestPanel({
      board: () => state.questBoard,
      journal: () => state.journal,
      currentRoom: () => state.map.currentLocation?.trim() || null,
      roomNames: () => discoveredRoomNames(state.map.locations.keys()),
      gameDate: () => currentJourneyStamp(parseProfile(state.characterFiles.profile).date),
      clock: { now: isoNow, id: () => newJournalEntryId(Date.now()) },
      newId: () => `quest-${randomUuid()}`,
      saveLocal: saveQuestBoardLocal,
      save: () => {
        saveQuestBoardLocal();
        saveAppDataStore(deps.safeInvoke, state);
      },
      saveJournal: () => saveJournalState(deps.store, state.journal),
      rebuild: (keepScroll) => deps.renderRightPanel(keepScroll),
      scrollToTop: () => void (state.tabScrollTop.quests = 0),
    });
    this.bestiary = new BestiaryPanel({
      tracker: () => state.killTracker,
      setTracker: (list) => void (state.killTracker = list),
      save: () => saveKillTracker({ state, store: deps.store, safeInvoke: deps.safeInvoke }),
      rebuild: (keepScroll) => deps.renderRightPanel(keepScroll),
    });
  }

  // The journal tab opens with the entry in the middle of the view and its text ready for typing.
  private openJournalEntry(id: string): void {
    const { state } = this.deps;
    if (!state.journal.entries.some((entry) => entry.id === id)) return;
    this.deps.selectTab("journal");
    requestAnimationFrame(() => {
      const card = [...document.querySelectorAll<HTMLElement>(".journal-entry")].find((entry) => entry.dataset.entryId === id);
      if (!card) return;
      card.scrollIntoView({ behavior: "smooth", block: "center" });
      card.querySelector<HTMLTextAreaElement>(".journal-body")?.focus({ preventScroll: true });
    });
  }

  // A changed statistics file keeps the reader's place: the first card still in view stays where it was.
  redrawForChangedFile(tab: TabId, content: HTMLElement | null): void {
    const cards = () => [...(content?.querySelectorAll<HTMLElement>(".stats-panel > *") ?? [])];
    const top = content?.getBoundingClientRect().top ?? 0;
    const anchor = tab === "stats" ? cards().findIndex((card) => card.getBoundingClientRect().bottom > top + 8) : -1;
    const offset = anchor < 0 ? 0 : cards()[anchor].getBoundingClientRect().top - top;
    this.deps.renderRightPanel(true);
    const again = cards()[anchor];
    if (content && again) content.scrollTop += again.getBoundingClientRect().top - top - offset;
  }

  // An open calendar is drawn again whenever the profile brings another date.
  profileChanged(profile: string): void {
    if (this.deps.state.activeTab === "calendar" && this.calendar.drawnForAnotherDate(parseProfile(profile).date)) this.deps.renderRightPanel(true);
  }

  renderTab(tab: TabId, container: HTMLElement): boolean {
    const { state } = this.deps;
    const text = (key: "profile" | "stats" | "skills") => characterPanelText(state, key);
    switch (tab) {
      case "profile":
        container.append(renderProfile(text("profile"), state.characterFiles.stats, state.calendarNotes, { openCalendar: () => this.deps.selectTab("calendar") }));
        return true;
      case "stats":
        container.append(
          renderStats(text("stats"), {
            gameRunning: () => state.gameRunning,
            sendGameCommand: (command) => this.deps.sendGameCommand(command),
            reputationCollapsed: () => this.reputationCollapsed,
            toggleReputation: () => {
              this.reputationCollapsed = !this.reputationCollapsed;
              this.deps.renderRightPanel(true);
            },
          }),
        );
        return true;
      case "skills":
        container.append(renderSkills(text("skills"), this.skillGroupsOpen));
        return true;
      case "atlas":
        container.append(this.atlas.render());
        return true;
      case "recent":
        container.append(
          renderRecent(
            { map: state.map, killTracker: state.killTracker, journal: state.journal.entries, pins: this.deps.map.pins, filter: state.recentFilter },
            {
              setFilter: (filter) => {
                state.recentFilter = filter;
                state.tabScrollTop.recent = 0;
                this.deps.renderRightPanel(true);
              },
              showRoomOnMap: (room) => this.deps.map.view.showRoomOnMap(room),
              openJournalEntry: (id) => this.openJournalEntry(id),
            },
          ),
        );
        return true;
      case "journal":
        container.append(this.journal.render());
        return true;
      case "inventory":
        // A file read that names nothing worn, held or carried gets a hint instead of empty slots.
        if (state.characterSignatures.inventory !== null && !carriesSomething(state.characterFiles.inventory) && !this.deps.inventory?.showsContainer()) {
          const money = moneyCard(state.characterFiles.stats);
          if (money) container.append(money);
          container.append(el("section", { className: "panel-card inventory-empty" }, [el("p", { className: "empty-note", text: "You carry nothing yet." })]));
          return true;
        }
        if (!this.deps.inventory) return false;
        container.append(this.deps.inventory.render());
        return true;
      case "bestiary":
        container.append(this.bestiary.render());
        return true;
      case "quests":
        container.append(this.quests.render());
        return true;
      case "calendar":
        container.append(this.calendar.render(parseProfile(state.characterFiles.profile).date));
        return true;
      default:
        return false;
    }
  }
}
