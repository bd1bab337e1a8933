// The alchemist's workshop in the third column: its mode from the game's questions, its herb lists, and its buttons.
import { button, el } from "../dom.ts";
import { latestRoomOutputBlock } from "../map/route.ts";
import { parseLatestDisplayedExits } from "../map/room-blocks.ts";
import { cleanupItemName } from "../output/item-names.ts";
import { canonicalForagingItemName } from "../inventory/container-inspection.ts";
import { parseForageTableItems, parseNamedTableItems, parsePotionChoiceRows, parsePotionItems, parseSatchelItems } from "../inventory/container-parsers.ts";
import { stripTerminalCodes } from "../terminal-text.ts";
import { titleCase } from "../text-format.ts";

export type WorkshopMode = "idle" | "oven_pick" | "oven_wait" | "mortar_pick" | "mortar_action" | "cauldron_mix" | "appraise_pick";

export interface AlchemyChoice {
  name: string;
  qty: number;
}

export interface AlchemyWorkshop {
  visible: boolean;
  mode: WorkshopMode;
  activeHerb: string | null;
  ovenChoices: AlchemyChoice[];
  mortarForageChoices: AlchemyChoice[];
  mortarDriedChoices: AlchemyChoice[];
  cauldronForageChoices: AlchemyChoice[];
  cauldronSatchelChoices: AlchemyChoice[];
  cauldronDriedChoices: AlchemyChoice[];
  appraisePotionChoices: AlchemyChoice[];
  appraiseListVisible: boolean;
}

export const idleWorkshop = (): AlchemyWorkshop => ({
  visible: false,
  mode: "idle",
  activeHerb: null,
  ovenChoices: [],
  mortarForageChoices: [],
  mortarDriedChoices: [],
  cauldronForageChoices: [],
  cauldronSatchelChoices: [],
  cauldronDriedChoices: [],
  appraisePotionChoices: [],
  appraiseListVisible: false,
});

export function setAlchemyWorkshopMode(workshop: AlchemyWorkshop, mode: WorkshopMode): void {
  workshop.mode = mode;
  if (mode !== "idle") return;
  Object.assign(workshop, { activeHerb: null, ovenChoices: [], mortarForageChoices: [], mortarDriedChoices: [], appraiseListVisible: false });
}

export function parseAlchemyChoices(rows: readonly string[]): AlchemyChoice[] {
  const choices: AlchemyChoice[] = [];
  for (const row of rows) {
    const found = /^(.*?)\s+[x×]\s*(\d*)\s*$/i.exec(row);
    const name = cleanupItemName(found ? found[1] : row);
    const qty = found && Number(found[2]) > 0 ? Number(found[2]) : 1;
    if (name === "") continue;
    const same = choices.find((choice) => canonicalForagingItemName(choice.name) === canonicalForagingItemName(name));
    if (same) same.qty += qty;
    else choices.push({ name, qty });
  }
  return choices;
}

export interface AlchemyLists {
  forage: AlchemyChoice[];
  dried: AlchemyChoice[];
  satchel: AlchemyChoice[];
  potions: AlchemyChoice[];
}

// How much of the output's end each reading looks at: the room block, the lists, an appraisal's lists.
const roomBlockTail = 20_000;
const listsTail = 80_000;
const appraisalTail = 120_000;

export function parseLatestAlchemyListsFromOutput(terminalOutputBuffer: string, tail = listsTail): AlchemyLists {
  const lines = stripTerminalCodes(terminalOutputBuffer.slice(-tail))
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "");
  return {
    forage: parseAlchemyChoices(parseForageTableItems(lines)),
    dried: parseAlchemyChoices(parseNamedTableItems(lines, "dried alchemy items")),
    satchel: parseAlchemyChoices(parseSatchelItems(lines)),
    potions: parseAlchemyChoices(parsePotionChoiceRows(parsePotionItems(lines) ?? [])),
  };
}

export function applyAlchemyChoiceDelta(list: AlchemyChoice[], name: string, delta: number): void {
  const at = list.findIndex((choice) => canonicalForagingItemName(choice.name) === canonicalForagingItemName(name));
  if (at < 0) return;
  list[at].qty = Math.max(0, list[at].qty + delta);
  if (list[at].qty === 0) list.splice(at, 1);
}

const workshopSentence = /try the command use oven,\s*or use mortar,\s*or use cauldron\./i;
const headerLine = /^\s*\[[^\]\n]*\]\s*$/m;

export function isAlchemistWorkshopActive(terminalOutputBuffer: string, mapRoomText: string): boolean {
  const block = latestRoomOutputBlock(terminalOutputBuffer).toLowerCase();
  if (workshopSentence.test(block)) return true;
  if (headerLine.test(block)) return false;
  const room = mapRoomText.toLowerCase();
  return room.includes("alchemist") && room.includes("workshop");
}

const leaveWords = /^(?:door|outside|out|north|south|east|west|n|s|e|w|up|down|u|d|exit)\b/;

export interface WorkshopDeps {
  workshop: AlchemyWorkshop;
  // The output buffer, or only as much of its end as `count` asks for: the readings below need no more.
  terminalOutputBuffer(count?: number): string;
  mapRoomText(): string;
  inBattle(): boolean;
  sendRawInput(text: string): void;
  focusTerminal(): void;
  redrawColumn(): void;
  foragingPouchShown(): boolean;
  syncPouch(lists: AlchemyLists, potionsOnly: boolean): void;
  // The Travel panel's exit buttons, which the idle workshop shows too.
  exitButtons(exits: readonly string[]): HTMLElement;
  openForagingPouch(): void;
  closeForagingPouch(): void;
}

export class WorkshopPanel {
  constructor(private readonly deps: WorkshopDeps) {}

  private get w(): AlchemyWorkshop {
    return this.deps.workshop;
  }

  active(): boolean {
    return isAlchemistWorkshopActive(this.deps.terminalOutputBuffer(roomBlockTail), this.deps.mapRoomText());
  }

  shown(): boolean {
    return this.w.visible || this.active();
  }

  private lists(): AlchemyLists {
    return parseLatestAlchemyListsFromOutput(this.deps.terminalOutputBuffer(listsTail));
  }

  private appraisalPotions(): AlchemyChoice[] {
    const fromAppraisal = parseLatestAlchemyListsFromOutput(this.deps.terminalOutputBuffer(appraisalTail), appraisalTail).potions;
    return fromAppraisal.length > 0 ? fromAppraisal : this.lists().potions;
  }

  // A typed move out of the room closes the workshop while no fight is on.
  commandTyped(command: string): void {
    if (this.deps.inBattle() || this.w.mode === "idle" || !leaveWords.test(command)) return;
    this.w.visible = false;
    setAlchemyWorkshopMode(this.w, "idle");
  }

  maybeUpdateAlchemyWorkshopState(chunk: string): void {
    const w = this.w;
    if (this.deps.inBattle()) return;
    const lower = chunk.toLowerCase();
    const before = w.mode;
    if (workshopSentence.test(chunk)) w.visible = true;
    const headers = [...chunk.matchAll(/^\s*\[([^\]\n]*)\]\s*$/gm)];
    const lastHeader = headers.at(-1)?.[1].toLowerCase();
    if ((lastHeader !== undefined && !lastHeader.includes("alchemist's workshop") && !lastHeader.includes("alchemists workshop")) || !this.active()) {
      w.visible = false;
      setAlchemyWorkshopMode(w, "idle");
      this.deps.redrawColumn();
      return;
    }
    const readLists = () => {
      const lists = this.lists();
      this.deps.syncPouch(lists, false);
      return lists;
    };
    const ovenGet = /do you want to get (.+?) from oven or wait\./i.exec(chunk);
    const placed = /you place some (.+?) into the cauldron\./i.exec(chunk);
    if (lower.includes("which herbs do you want to place in the drying oven?")) {
      w.ovenChoices = readLists().forage;
      setAlchemyWorkshopMode(w, "oven_pick");
    } else if (ovenGet) {
      w.activeHerb = canonicalForagingItemName(ovenGet[1]);
      w.mode = "oven_wait";
    } else if (/you get some .+? from the drying oven\./i.test(chunk)) setAlchemyWorkshopMode(w, "idle");
    else if (lower.includes("which herbs do you want to place in the mortar?")) {
      const lists = readLists();
      Object.assign(w, { mortarForageChoices: lists.forage, mortarDriedChoices: lists.dried });
      w.mode = "mortar_pick";
    } else if (lower.includes("do you wish to crush the herbs or stop?")) w.mode = "mortar_action";
    else if (lower.includes("you empty out the mortar and put the pestle down.")) setAlchemyWorkshopMode(w, "idle");
    else if (lower.includes("what do you want to place in the cauldron?")) {
      const lists = readLists();
      Object.assign(w, { cauldronForageChoices: lists.forage, cauldronSatchelChoices: lists.satchel, cauldronDriedChoices: lists.dried });
      w.mode = "cauldron_mix";
    } else if (placed && w.mode === "cauldron_mix") {
      const herb = canonicalForagingItemName(placed[1]);
      applyAlchemyChoiceDelta(herb.includes("crushed") ? w.cauldronSatchelChoices : herb.includes("dried") ? w.cauldronDriedChoices : w.cauldronForageChoices, herb, -1);
    } else if (
      lower.includes("you stop the process and step back from the cauldron.") ||
      lower.includes("you have mushed the herbs too much, it is useless like this. you discard the herbs.") ||
      lower.includes("invalid herb name. choose valid herbs")
    )
      setAlchemyWorkshopMode(w, "idle");
    else if (lower.includes("inside your potion pouch you have") && w.mode === "appraise_pick") {
      w.appraisePotionChoices = this.appraisalPotions();
      w.appraiseListVisible = true;
      this.deps.syncPouch({ forage: [], dried: [], satchel: [], potions: w.appraisePotionChoices }, true);
    } else if (/\?(?:forage|dried)/.test(lower) && w.mode === "mortar_pick") {
      const lists = readLists();
      Object.assign(w, { mortarForageChoices: lists.forage, mortarDriedChoices: lists.dried });
    } else if (lower.includes("?forage") && w.mode === "oven_pick") w.ovenChoices = readLists().forage;
    else if (/\?(?:satchel|dried|forage)/.test(lower) && w.mode === "cauldron_mix") {
      const lists = readLists();
      Object.assign(w, { cauldronForageChoices: lists.forage, cauldronSatchelChoices: lists.satchel, cauldronDriedChoices: lists.dried });
    }
    if (w.mode !== before || this.active()) this.deps.redrawColumn();
  }

  alchemyButtonClick(raw: string): void {
    const w = this.w;
    const command = raw.trim().toLowerCase();
    const send = (...lines: string[]) => this.deps.sendRawInput(lines.map((line) => `${line}\r`).join(""));
    switch (command) {
      case "use oven":
        setAlchemyWorkshopMode(w, "oven_pick");
        w.ovenChoices = this.lists().forage;
        send("?forage", "use oven");
        break;
      case "use mortar":
        setAlchemyWorkshopMode(w, "mortar_pick");
        send("use mortar", "?forage", "?dried");
        break;
      case "use cauldron":
        setAlchemyWorkshopMode(w, "cauldron_mix");
        send("use cauldron", "?forage", "?satchel", "?dried");
        break;
      case "appraise potion mode":
        setAlchemyWorkshopMode(w, "appraise_pick");
        w.appraisePotionChoices = this.appraisalPotions();
        w.appraiseListVisible = true;
        send("?potions", "appraise potion");
        break;
      case "toggle workshop pouch":
        if (this.deps.foragingPouchShown()) this.deps.closeForagingPouch();
        else this.deps.openForagingPouch();
        break;
      case "back oven":
      case "cancel":
        setAlchemyWorkshopMode(w, "idle");
        send("cancel");
        break;
      case "back mortar":
        setAlchemyWorkshopMode(w, "idle");
        send("cancel", "look");
        break;
      default:
        if (command === "stop" && (w.mode === "mortar_action" || w.mode === "cauldron_mix")) setAlchemyWorkshopMode(w, "idle");
        else if (w.mode === "mortar_pick") w.mode = "mortar_action";
        else if (w.mode === "oven_pick") {
          w.activeHerb = canonicalForagingItemName(raw);
          w.mode = "oven_wait";
        } else if (w.mode === "appraise_pick") w.appraiseListVisible = false;
        send(raw.trim());
    }
    this.deps.focusTerminal();
    this.deps.redrawColumn();
  }

  private control(label: string, command: string): HTMLButtonElement {
    const control = button(label, label, "column-button", { "data-command": command });
    control.addEventListener("mousedown", (event) => event.preventDefault());
    control.addEventListener("click", () => this.alchemyButtonClick(command));
    return control;
  }

  private section(title: string, choices: readonly AlchemyChoice[], asWritten = false): HTMLElement {
    const section = el("section", { className: "workshop-list" }, [el("h4", { text: `${title} ${choices.length} items` })]);
    if (choices.length === 0) section.appendChild(el("p", { className: "empty-note", text: "No items yet" }));
    for (const choice of choices) {
      const label = `${asWritten ? choice.name : titleCase(choice.name)} x${choice.qty}`;
      section.appendChild(this.control(label, choice.name));
    }
    return section;
  }

  renderAlchemyWorkshopPanelContent(): HTMLElement {
    const w = this.w;
    const panel = el("div", { className: "workshop-panel" }, [el("h3", { text: "Workshop" })]);
    const row = (...controls: HTMLElement[]) => panel.appendChild(el("div", { className: "battle-row" }, controls));
    switch (w.mode) {
      case "idle": {
        row(this.control("Oven", "use oven"), this.control("Mortar", "use mortar"), this.control("Cauldron", "use cauldron"));
        row(this.control("Appraise Potion", "appraise potion mode"), this.control(this.deps.foragingPouchShown() ? "Close Pouch" : "Open Pouch", "toggle workshop pouch"));
        const exits = parseLatestDisplayedExits(latestRoomOutputBlock(this.deps.terminalOutputBuffer(roomBlockTail)));
        if (exits.length > 0) panel.appendChild(this.deps.exitButtons(exits));
        break;
      }
      case "oven_pick":
        row(this.control("Back", "back oven"));
        panel.appendChild(this.section("Forage", w.ovenChoices));
        break;
      case "oven_wait":
        if (w.activeHerb) row(this.control(`Get ${titleCase(w.activeHerb)} From Oven`, `get ${w.activeHerb} from oven`), this.control("Wait", "wait"));
        else {
          panel.appendChild(el("p", { className: "workshop-hint", text: "Type a herb in the terminal, then use the buttons here." }));
          row(this.control("Wait", "wait"));
        }
        break;
      case "mortar_pick":
        row(this.control("Back", "back mortar"));
        panel.append(this.section("Forage", w.mortarForageChoices), this.section("Dried", w.mortarDriedChoices));
        break;
      case "mortar_action":
        row(this.control("Crush", "crush"), this.control("Stop", "stop"));
        break;
      case "appraise_pick":
        row(this.control("Appraise Potion", "appraise potion mode"), this.control("Cancel", "cancel"));
        if (w.appraiseListVisible) panel.appendChild(this.section("Potions", w.appraisePotionChoices.length > 0 ? w.appraisePotionChoices : this.appraisalPotions(), true));
        else panel.appendChild(el("p", { className: "workshop-hint", text: "Potion selected. Click Appraise Potion to show the list again." }));
        break;
      case "cauldron_mix":
        row(this.control("Stop", "stop"), this.control("Stir", "stir"), this.control("Wait", "wait"));
        panel.append(this.section("Forage", w.cauldronForageChoices), this.section("Satchel", w.cauldronSatchelChoices), this.section("Dried", w.cauldronDriedChoices));
        break;
    }
    return panel;
  }
}
