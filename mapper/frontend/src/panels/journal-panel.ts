// The journal tab: the composer, the tag filters, the entries edited in place and dragged into order, and the backup file.
import type { SafeInvoke } from "../app-data-store.ts";
import { button, el } from "../dom.ts";
import { nameField } from "../kept-field.ts";
import { isPlainObject } from "../records.ts";
import {
  addJournalEntry,
  applyJournalImport,
  buildJournalBackupPayload,
  deleteJournalEntry,
  formatJournalTimestamp,
  journalBackupFile,
  type JournalClock,
  type JournalEntry,
  journalFilterTags,
  type JournalState,
  type JournalTag,
  journalTags,
  parseJournalImportPayload,
  reorderJournalEntries,
  shownJournalEntries,
  tagLabel,
  updateJournalEntry,
  updateJournalEntryTag,
} from "./journal-model.ts";

export interface JournalHooks {
  journal(): JournalState;
  gameDate(): string | null;
  clock: JournalClock;
  safeInvoke: SafeInvoke;
  save(): void;
  rebuild(keepScroll: boolean): void;
}

const minimumTextHeight = 120;

export function autoResizeTextarea(area: HTMLTextAreaElement): void {
  area.style.height = "auto";
  area.style.height = `${Math.max(minimumTextHeight, area.scrollHeight)}px`;
}

function tagSelect(name: string, chosen: JournalTag | null, label: string, change: (tag: JournalTag) => void): HTMLSelectElement {
  const select = nameField(el("select", { className: "journal-tag", attrs: { "aria-label": label } }, journalTags.map((tag) => el("option", { text: tagLabel(tag), attrs: { value: tag } }))), name);
  select.value = chosen ?? "quest";
  select.addEventListener("change", () => change(select.value as JournalTag));
  return select;
}

export class JournalPanel {
  constructor(private readonly hooks: JournalHooks) {}

  private changed(rebuild: boolean): void {
    this.hooks.save();
    if (rebuild) this.hooks.rebuild(true);
  }

  render(): HTMLElement {
    const journal = this.hooks.journal();
    const shown = shownJournalEntries(journal);
    const importButton = button("Import", "Import", "panel-button journal-import");
    importButton.addEventListener("click", () => void this.importBackup());
    const backupButton = button("Backup", "Backup", "panel-button journal-backup");
    backupButton.disabled = shown.length === 0;
    backupButton.addEventListener("click", () => void this.exportBackup());
    const draft = nameField(el("textarea", { className: "journal-draft", attrs: { placeholder: "Write what happened, where you went, what to remember next...", "aria-label": "New journal entry" } }), "journal-draft");
    draft.value = journal.draft;
    const add = button("Add Entry", "Add Entry", "panel-button journal-add");
    add.disabled = journal.draft.trim() === "";
    draft.addEventListener("input", () => {
      journal.draft = draft.value;
      add.disabled = journal.draft.trim() === "";
      this.hooks.save();
    });
    add.addEventListener("click", () => {
      if (addJournalEntry(journal, this.hooks.gameDate(), this.hooks.clock)) this.changed(true);
    });
    const composer = el("section", { className: "panel-card journal-composer" }, [
      el("div", { className: "card-head" }, [el("h3", { text: "Journal" }), el("div", { className: "journal-file-buttons" }, [importButton, backupButton])]),
      el("p", { className: "card-subtitle", text: "Keep a running chronicle of your journey. New entries capture the current in-game date when available, and backups can be saved beside the game." }),
      el("label", { className: "journal-tag-label", text: "New Entry Tag" }, [
        tagSelect("journal-draft-tag", journal.draftTag, "New Entry Tag", (tag) => {
          journal.draftTag = tag;
          this.hooks.save();
        }),
      ]),
      draft,
      add,
      ...(journal.notice ? [el("p", { className: "journal-notice", text: journal.notice })] : []),
    ]);
    const filterRow = el("div", { className: "filter-chips journal-filters" }, (["all", ...journalFilterTags(journal)] as const).map((filter) => {
      const label = filter === "all" ? "All" : tagLabel(filter);
      const chip = button(label, label, `filter-chip${journal.filter === filter ? " active" : ""}`);
      chip.addEventListener("click", () => {
        journal.filter = filter;
        this.hooks.save();
        this.hooks.rebuild(false);
      });
      return chip;
    }));
    const entries = shown.map((entry) => this.entryCard(journal, entry));
    const list = el("div", { className: "journal-entries" }, entries.length > 0 ? entries : [
      el("section", { className: "panel-card" }, [el("h4", { text: "No entries yet" }), el("p", { text: "Use this as a running adventure log, quest list, stash tracker, or record of your journey." })]),
    ]);
    this.wireDragging(journal, list);
    const panel = el("div", { className: "journal-panel" }, [composer, filterRow, list]);
    requestAnimationFrame(() => panel.querySelectorAll<HTMLTextAreaElement>("textarea").forEach(autoResizeTextarea));
    return panel;
  }

  private entryCard(journal: JournalState, entry: JournalEntry): HTMLElement {
    const body = nameField(el("textarea", { className: "journal-body", attrs: { "aria-label": "Journal entry text" } }), `journal-body:${entry.id}`);
    body.value = entry.body;
    const footer = el("p", { className: "journal-updated card-subtitle", text: `Last updated ${formatJournalTimestamp(entry.updatedAt)}` });
    body.addEventListener("input", () => {
      autoResizeTextarea(body);
      const changed = updateJournalEntry(journal, entry.id, body.value);
      if (changed) footer.textContent = `Last updated ${formatJournalTimestamp(changed.updatedAt)}`;
      this.changed(false);
    });
    const remove = button("Remove Entry", "Remove Entry", "panel-button journal-remove");
    remove.addEventListener("click", () => {
      if (deleteJournalEntry(journal, entry.id)) this.changed(true);
    });
    const handle = button("Drag to reorder", "Reorder", "journal-reorder");
    return el("article", { className: "panel-card journal-entry", attrs: { "data-entry-id": entry.id } }, [
      el("div", { className: "card-head" }, [
        el("div", {}, [el("h4", { text: entry.gameDate ?? "Undated journey entry" }), el("p", { className: "card-subtitle", text: formatJournalTimestamp(entry.createdAt) })]),
        el("div", { className: "journal-entry-tools" }, [
          tagSelect(`journal-tag:${entry.id}`, entry.tag, "Entry tag", (tag) => {
            if (updateJournalEntryTag(journal, entry.id, tag)) this.changed(true);
          }),
          handle,
          remove,
        ]),
      ]),
      body,
      footer,
    ]);
  }

  // A press on an entry's handle drags it; the entry under the pointer is the target, before or after by its half.
  private wireDragging(journal: JournalState, list: HTMLElement): void {
    let dragged: HTMLElement | null = null;
    let target: { id: string; place: "before" | "after" } | null = null;
    const clearMarks = () => {
      for (const marked of list.querySelectorAll(".dragging, .drop-before, .drop-after, .active")) marked.classList.remove("dragging", "drop-before", "drop-after", "active");
      document.body.classList.remove("journal-dragging");
    };
    list.addEventListener("pointerdown", (event) => {
      const handle = (event.target as Element).closest<HTMLElement>(".journal-reorder");
      if (!handle || event.button !== 0) return;
      event.preventDefault();
      dragged = handle.closest<HTMLElement>(".journal-entry");
      if (!dragged) return;
      dragged.classList.add("dragging");
      handle.classList.add("active");
      document.body.classList.add("journal-dragging");
      handle.setPointerCapture?.(event.pointerId);
    });
    list.addEventListener("pointermove", (event) => {
      if (!dragged) return;
      for (const marked of list.querySelectorAll(".drop-before, .drop-after")) marked.classList.remove("drop-before", "drop-after");
      const under = document.elementFromPoint(event.clientX, event.clientY)?.closest<HTMLElement>(".journal-entry");
      if (!under || under === dragged || !under.dataset.entryId) {
        target = null;
        return;
      }
      const box = under.getBoundingClientRect();
      target = { id: under.dataset.entryId, place: event.clientY < box.top + box.height / 2 ? "before" : "after" };
      under.classList.add(target.place === "before" ? "drop-before" : "drop-after");
    });
    const finish = () => {
      if (!dragged) return;
      const id = dragged.dataset.entryId;
      const chosen = target;
      dragged = null;
      target = null;
      clearMarks();
      if (id && chosen && reorderJournalEntries(journal, id, chosen.id, chosen.place)) this.changed(true);
    };
    list.addEventListener("pointerup", finish);
    list.addEventListener("pointercancel", finish);
  }

  private async exportBackup(): Promise<void> {
    const journal = this.hooks.journal();
    if (journal.entries.length === 0) return;
    const written = await this.hooks.safeInvoke<unknown>("write_app_file", { path: journalBackupFile, content: buildJournalBackupPayload(journal) });
    const path = isPlainObject(written) && typeof written.path === "string" ? written.path : null;
    journal.notice = path === null ? "Could not save the backup beside the application." : `Backup saved to ${path}`;
    this.hooks.rebuild(true);
  }

  private async importBackup(): Promise<void> {
    const journal = this.hooks.journal();
    const text = await this.hooks.safeInvoke<unknown>("read_app_file", { path: journalBackupFile });
    if (typeof text !== "string") journal.notice = "No journal backup file was found beside the application.";
    else {
      const imported = parseJournalImportPayload(text);
      if (imported === null) journal.notice = "The journal backup file could not be read.";
      else {
        applyJournalImport(journal, imported);
        this.hooks.save();
      }
    }
    this.hooks.rebuild(true);
  }
}
