// Asking the game what a carried container holds, reading its answer, and keeping the shown contents in step with the output.
import { cleanupItemName, containerCommandItemName } from "../output/item-names.ts";
import type { OutputTails } from "../game-output.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import {
  foragingEmptyMarker,
  formatForagingSection,
  hasItemRows,
  type InspectionResult,
  lookInHeader,
  parseContainerInspectionResponse,
  parseForagingGroups,
  parseForagingPouchInspectionResponse,
} from "./container-parsers.ts";
import { isForagingPouch } from "./inventory-model.ts";

export interface ContainerInspection {
  activeContainer: string | null;
  response: string;
  items: string[];
  selectedStowContainer: string | null;
}

export const emptyInspection = (): ContainerInspection => ({ activeContainer: null, response: "", items: [], selectedStowContainer: null });

export interface InspectorState {
  containerInspection: ContainerInspection;
  output: OutputTails;
  terminalOutputTotal: number;
  gameRunning: boolean;
}

export interface InspectorDeps {
  state: InspectorState;
  sendRawInput(text: string): void;
  focusTerminal(): void;
  redraw(): void;
  awaitingWaitHours(): boolean;
  setTimer(callback: () => void, ms: number): number;
  clearTimer(id: number): void;
  nowMs(): number;
}

interface Pending {
  containerName: string;
  startOffset: number;
  commandEcho: string;
  timeoutId: number | null;
}

const same = (a: string | null, b: string | null) => a !== null && b !== null && cleanupItemName(a).toLowerCase() === cleanupItemName(b).toLowerCase();
export const shouldSkipContainerReinspect = (name: string) => ["backpack", "large pouch", "small pouch"].includes(cleanupItemName(name).toLowerCase());

// The most of the output's end the prompt check reads.
export const promptTail = 2_000;

export function isContainerInspectionBlockedByPrompt(terminalOutputBuffer: string, awaitingWaitHours: boolean): boolean {
  if (awaitingWaitHours) return true;
  const tail = stripTerminalCodes(terminalOutputBuffer.slice(-promptTail)).slice(-520).toLowerCase().replace(/[>\s]+$/, "");
  const lastLine = tail.slice(tail.lastIndexOf("\n") + 1);
  return (
    tail.endsWith("for how long?") ||
    /do you want to[^?\n]*(?:advance|retreat|cast spell|draw a weapon|snipe|shoot)[^?\n]*\?$/.test(tail) ||
    lastLine.includes("please enter account number") ||
    /load save game\s*[1-5]/.test(lastLine) ||
    /try the command use (?:oven|mortar|cauldron)/.test(lastLine)
  );
}

export function canonicalForagingItemName(name: string): string {
  return name
    .toLowerCase()
    .trim()
    .replace(/^(?:some |a handful of fresh |fresh )/, "")
    .replace(/lightly dried/g, "light dried")
    .replace(/[.,;]+$/, "")
    .trim();
}

const sectionFor = (name: string) => (name.includes("crushed") ? "Satchel" : name.includes("dried") ? "Dried" : "Forage Herbs");

const stowLineMargin = 2_000;

export class ContainerInspector {
  private pending: Pending | null = null;
  private lastRequest: { name: string; at: number } | null = null;
  private lastManualHeader = -1;

  constructor(private readonly deps: InspectorDeps) {}

  get lookInPending(): boolean {
    return this.pending !== null;
  }

  private get view(): ContainerInspection {
    return this.deps.state.containerInspection;
  }

  private setView(name: string | null, result: InspectionResult): void {
    Object.assign(this.view, { activeContainer: name, response: result.response, items: result.items });
    this.deps.redraw();
  }

  closeContainerInspection(): void {
    this.setView(null, { response: "", items: [] });
  }

  inspectContainer(name: string): void {
    const { state } = this.deps;
    const now = this.deps.nowMs();
    const shows = same(this.view.activeContainer, name) && (this.view.items.length > 0 || this.view.response !== "");
    if (this.lastRequest && same(this.lastRequest.name, name) && now - this.lastRequest.at < 700 && (this.pending || shows)) {
      this.deps.focusTerminal();
      return;
    }
    this.lastRequest = { name, at: now };
    this.setView(name, { response: "", items: [] });
    if (!state.gameRunning) return;
    if (this.pending?.timeoutId != null) this.deps.clearTimer(this.pending.timeoutId);
    this.pending = { containerName: name, startOffset: state.terminalOutputTotal, commandEcho: `>look in my ${name.toLowerCase()}`, timeoutId: null };
    if (isForagingPouch(name)) this.deps.sendRawInput(`look in my ${name}\r?dried\r?satchel\r?potions\r`);
    else {
      this.deps.sendRawInput(`look in my ${name}\r`);
      this.pending.timeoutId = this.deps.setTimer(() => this.finalize(0), 900);
    }
  }

  applyOptimisticContainerItemRemoval(item: string, container: string): void {
    if (!same(this.view.activeContainer, container) || this.view.items.length === 0) return;
    const wanted = containerCommandItemName(item).toLowerCase();
    const at = this.view.items.findIndex((line) => !line.endsWith(":") && containerCommandItemName(line.replace(/^- /, "")).toLowerCase() === wanted);
    if (at >= 0) this.view.items.splice(at, 1);
    if (!this.view.items.some((line) => !line.endsWith(":"))) Object.assign(this.view, { items: [], response: `Your ${container} is empty.` });
    this.deps.redraw();
  }

  applyOptimisticContainerItemAdd(item: string, container: string): void {
    if (!same(this.view.activeContainer, container)) return;
    this.view.items.push(containerCommandItemName(item));
    this.view.response = "";
    this.deps.redraw();
  }

  // The output since the request, or the last 60,000 characters when the buffer has dropped its start.
  private sinceRequest(pending: Pending): string {
    const { output, terminalOutputTotal } = this.deps.state;
    const bufferStart = terminalOutputTotal - output.length;
    return output.tail(pending.startOffset >= bufferStart ? terminalOutputTotal - pending.startOffset : 60_000);
  }

  scheduleContainerInspectionFinalize(rawChunk: string): void {
    const pending = this.pending;
    if (!pending) return;
    if (pending.timeoutId !== null) this.deps.clearTimer(pending.timeoutId);
    const chunk = stripTerminalCodes(rawChunk);
    const delay = /you look in (?:the|your|my) .+? and see|inside your potion pouch you have|forage herbs|dried alchemy items/i.test(chunk) ? 120 : /(?:^|\n)[^\n]*>\s*$/.test(chunk) ? 240 : 340;
    pending.timeoutId = this.deps.setTimer(() => this.finalize(delay), delay);
  }

  private finalize(delay: number): void {
    const pending = this.pending;
    if (!pending) return;
    this.pending = null;
    this.deps.setTimer(() => this.attempt(pending, 0), delay);
  }

  private attempt(pending: Pending, n: number): void {
    const name = pending.containerName;
    const text = stripTerminalCodes(this.sinceRequest(pending));
    const lower = text.toLowerCase();
    const lines = text.split("\n");
    let headerAt = -1;
    for (let i = lines.length - 1; i >= 0 && headerAt < 0; i--) if (lookInHeader(name).test(lines[i])) headerAt = i;
    const from = headerAt >= 0 ? lines.slice(headerAt).join("\n") : lower.lastIndexOf(pending.commandEcho) >= 0 ? text.slice(lower.lastIndexOf(pending.commandEcho)) : text;
    let result = parseContainerInspectionResponse(name, from);
    const tail = () => stripTerminalCodes(this.deps.state.output.tail(60_000));
    if (isForagingPouch(name)) {
      if (!hasItemRows(result.items) && !foragingEmptyMarker.test(text)) {
        const again = parseForagingPouchInspectionResponse(name, tail(), this.shownPotions());
        if (hasItemRows(again.items) || foragingEmptyMarker.test(tail())) result = again;
        else if (n < 7) return void this.deps.setTimer(() => this.attempt(pending, n + 1), 220 + 180 * n);
      }
      return this.use(name, result);
    }
    if (result.items.length > 0 || result.response !== "") return this.use(name, result);
    const fromTail = parseContainerInspectionResponse(name, tail());
    if (fromTail.items.length > 0 || /empty|nothing/i.test(fromTail.response)) return this.use(name, fromTail);
    const settled = /there is nothing|nothing in here|if you see nothing here|currently empty/.test(lower) || (headerAt >= 0 && !lower.includes(pending.commandEcho));
    if (n < 6 && !settled) return void this.deps.setTimer(() => this.attempt(pending, n + 1), 180 + 160 * n);
    this.use(name, result);
  }

  private shownPotions(): string[] {
    return parseForagingGroups(this.view.items).find((group) => group.title === "Potions")?.rows ?? [];
  }

  private use(name: string, result: InspectionResult): void {
    Object.assign(this.view, { activeContainer: name, response: result.response, items: result.items });
    this.deps.redraw();
  }

  private target(): string | null {
    return this.view.activeContainer ?? this.view.selectedStowContainer;
  }

  maybeRefreshActiveContainerFromOutput(chunk: string): void {
    const container = this.target();
    if (!container || this.pending || isContainerInspectionBlockedByPrompt(this.deps.state.output.tail(promptTail), this.deps.awaitingWaitHours())) return;
    const put = [...chunk.matchAll(/you put your (.+?) in your (.+?)\./gi)].find((match) => same(match[2], container));
    if (!put) return;
    if (shouldSkipContainerReinspect(container) || /pouch/i.test(container)) {
      if (same(this.view.activeContainer, container)) this.applyOptimisticContainerItemAdd(put[1], container);
    } else this.deps.setTimer(() => this.inspectContainer(container), 140);
  }

  maybeSyncContainerInspectionFromManualLook(): void {
    if (this.pending || !this.view.activeContainer) return;
    const { output, terminalOutputTotal } = this.deps.state;
    const tail = stripTerminalCodes(output.tail(30_000));
    const headers = [...tail.matchAll(/^\s*you look in (?:the|your|my) (backpack|large pouch|small pouch|foraging pouch) and see/gim)];
    const last = headers.at(-1);
    if (!last) return;
    // A running position, so the capped buffer cannot make an old answer look new.
    const position = terminalOutputTotal - tail.length + last.index;
    if (position <= this.lastManualHeader) return;
    this.lastManualHeader = position;
    const name = last[1].toLowerCase();
    const result = parseContainerInspectionResponse(name, tail.slice(last.index));
    if (result.items.length > 0 || /empty|nothing/i.test(result.response)) this.use(name, result);
  }

  // A name older than the chunk was taken when it arrived and nothing else sets the container, so reading the
  // chunk with a little of the text before it (a line split across two payloads) answers as the whole buffer.
  updateSelectedStowContainerFromOutput(chunk: string): void {
    const text = stripTerminalCodes(this.deps.state.output.tail(chunk.length + stowLineMargin));
    const found = [...text.matchAll(/your current stow container is: ([^.\n]+)/gi)].at(-1);
    if (!found) return;
    const name = cleanupItemName(found[1]);
    if (name === this.view.selectedStowContainer) return;
    this.view.selectedStowContainer = name;
    this.deps.redraw();
  }

  // The workshop's lists written over an open foraging pouch; potions left out keep the rows shown.
  syncForagingPouch(sections: { forage: string[]; dried: string[]; satchel: string[]; potions: string[] | null }): void {
    const view = this.view;
    const name = view.activeContainer;
    if (!name || !isForagingPouch(name)) return;
    const potions = sections.potions ?? this.shownPotions();
    const items = [
      ...formatForagingSection("Forage Herbs", sections.forage),
      ...formatForagingSection("Dried", sections.dried),
      ...formatForagingSection("Satchel", sections.satchel),
      ...formatForagingSection("Potions", potions),
    ];
    if (items.length === view.items.length && items.every((line, i) => line === view.items[i])) return;
    this.use(name, { response: `Foraging pouch details updated (${name}).`, items });
  }

  syncForagingPouchPotions(potions: string[]): void {
    const name = this.view.activeContainer;
    if (!name || !isForagingPouch(name) || potions.length === 0) return;
    const groups = parseForagingGroups(this.view.items);
    const shown = groups.find((group) => group.title === "Potions");
    if (shown && shown.rows.length === potions.length && shown.rows.every((row, i) => row === potions[i])) return;
    const others = groups.filter((group) => group.title !== "Potions");
    const items = [...others.flatMap((group) => formatForagingSection(group.title, group.rows)), ...formatForagingSection("Potions", potions)];
    this.use(name, { response: `Foraging pouch details updated (${name}).`, items });
  }

  maybeApplyForagingPouchDeltaFromOutput(chunk: string): void {
    const view = this.view;
    if (!view.activeContainer || !isForagingPouch(view.activeContainer) || view.items.length === 0) return;
    const groups = parseForagingGroups(view.items);
    let changed = false;
    const change = (raw: string, delta: number, section?: string) => {
      const herb = canonicalForagingItemName(raw);
      const group = groups.find((candidate) => candidate.title === (section ?? sectionFor(herb)));
      if (!group) return;
      const at = group.rows.findIndex((row) => canonicalForagingItemName(row.replace(/\s+x\s*\d+$/i, "")) === herb);
      const count = at >= 0 ? Number(/x\s*(\d+)$/i.exec(group.rows[at])?.[1] ?? "1") + delta : delta;
      if (at >= 0 && count <= 0) group.rows.splice(at, 1);
      else if (at >= 0) group.rows[at] = `${group.rows[at].replace(/\s+x\s*\d+$/i, "")} x${count}`;
      else if (delta > 0) group.rows.push(`${herb} x${delta}`);
      changed = true;
    };
    for (const match of chunk.matchAll(/you place (?:some |a handful of fresh )(.+?) (?:inside|into the drying oven|into the mortar|into the cauldron)/gi)) change(match[1], -1);
    for (const match of chunk.matchAll(/you (?:get some (.+?) from the drying oven|retrieve some (.+?)[.,\n]|foraged some (.+?)[.,\n])/gi)) change(match[1] ?? match[2] ?? match[3], 1);
    for (const match of chunk.matchAll(/passes you (?:some )?(.+?), you place (?:it|them) in your foraging pouch/gi)) change(match[1], 1);
    for (const match of chunk.matchAll(/you have named your potion (.+?)[.\n]/gi)) change(match[1], 1, "Potions");
    if (changed) {
      view.items = groups.flatMap((group) => formatForagingSection(group.title, group.rows));
      this.deps.redraw();
      return;
    }
    const listing = /you look in (?:the|your|my) foraging pouch and see|forage items|dried alchemy items|inside your potion pouch/i.test(chunk);
    const asked = /\?(?:forage|dried|satchel|potions)\b/i.test(chunk);
    if (!listing && !asked) return;
    this.reparsePouch(chunk, 35_000, 0);
    if (asked) this.deps.setTimer(() => this.reparsePouch(null, 45_000, 10_000), 180);
  }

  // The pouch read again from the output, unless that would lose rows or only says "no items yet" unasked.
  private reparsePouch(chunk: string | null, tail: number, markerTail: number): void {
    const view = this.view;
    const name = view.activeContainer;
    if (!name || !isForagingPouch(name)) return;
    const { output } = this.deps.state;
    const result = parseForagingPouchInspectionResponse(name, output.tail(tail), this.shownPotions());
    const markerText = chunk ?? stripTerminalCodes(output.tail(markerTail));
    const allEmpty = result.items.every((line) => line.endsWith("no items yet"));
    if (!hasItemRows(result.items) && hasItemRows(view.items)) return;
    if (allEmpty && !foragingEmptyMarker.test(markerText)) return;
    if (result.items.length === view.items.length && result.items.every((line, i) => line === view.items[i])) return;
    this.use(name, result);
  }
}
