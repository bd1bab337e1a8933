// The profile and statistics tabs, drawn from the profile and statistics files.
import { button, el } from "../dom.ts";
import type { CalendarNotesState } from "../records.ts";
import { buildCalendarNoteKey } from "./calendar-model.ts";
import { portraitSilhouette } from "./portrait.ts";
import {
  numberOf,
  parseKeyValues,
  parseProfile,
  profileConditionClass,
  type ProfileSummary,
  reputationSummary,
  titleWords,
  type Tone,
  vitalTone,
} from "./profile-text.ts";

const inCapitals = (text: string) => /^[^a-z]*$/.test(text) && (text.match(/[A-Z]/g) ?? []).length >= 4;
const unshout = (text: string) => (inCapitals(text) ? titleWords(text.toLowerCase()) : text);
const sentenceCase = (text: string) => (inCapitals(text) ? text.charAt(0) + text.slice(1).toLowerCase() : text);

function card(className: string, heading: string, children: Node[], tone?: Tone): HTMLElement {
  return el("section", { className: `panel-card ${className}${tone ? ` ${tone}` : ""}` }, [el("h3", { text: heading }), ...children]);
}

function tile(label: string, value: string): HTMLElement {
  return el("div", { className: "stat-tile" }, [el("span", { className: "tile-label", text: label }), el("strong", { text: value })]);
}

function nameLines(identity: string): Node[] {
  const name = identity === "" ? "Unknown Adventurer" : unshout(identity);
  const split = /^(.*\.)\s+(A .*)$/.exec(name);
  if (!split) return [el("h2", { className: "hero-name", text: name })];
  return [el("h2", { className: "hero-name", text: split[1] }), el("p", { className: "hero-kind", text: split[2] })];
}

export interface ProfileHooks {
  openCalendar(): void;
}

export function renderProfile(profileText: string, statsText: string, notes: CalendarNotesState, hooks: ProfileHooks): HTMLElement {
  const summary = parseProfile(profileText);
  const stats = parseKeyValues(statsText);
  const panel = el("div", { className: "profile-panel" });
  const subline = [summary.race, summary.guild, summary.gender === "unknown" ? "" : summary.gender].filter(Boolean).map(titleWords).join("  |  ");
  const tiles = [stats.has("level") ? tile("Level", stats.get("level")!) : null, summary.rank ? tile("Rank", summary.rank.replace(/^Rank /, "")) : null].filter((t): t is HTMLElement => t !== null);
  panel.append(
    el("section", { className: "panel-card profile-hero" }, [
      portraitSilhouette(summary.gender, summary.portraitAlt),
      el("div", { className: "hero-text" }, [el("p", { className: "kicker", text: "Character" }), ...nameLines(summary.identity), el("p", { className: "hero-subline", text: subline })]),
      el("div", { className: "hero-tiles" }, tiles),
    ]),
  );
  if (summary.conditions.length > 0) {
    const tone = profileConditionClass(summary.conditions, statsText);
    panel.append(card("condition-card", "Condition", summary.conditions.map((line) => el("p", { text: sentenceCase(line) })), tone));
  }
  if (summary.date) panel.append(dateCard(summary, notes, hooks));
  const appearance = [...summary.notes.filter((line) => !/^(?:time|weather|sky info)\s*:/i.test(line)), ...summary.traits];
  if (appearance.length > 0) {
    const art = portraitSilhouette(summary.gender, "");
    art.classList.add("appearance-art");
    art.setAttribute("aria-hidden", "true");
    panel.append(card("appearance-card", "Appearance", [art, ...appearance.map((line) => el("p", { text: line }))]));
  }
  return panel;
}

function dateCard(summary: ProfileSummary, notes: CalendarNotesState, hooks: ProfileHooks): HTMLElement {
  const date = summary.date!;
  const hasNote = buildCalendarNoteKey(date.year, date.month, date.dayNumber) in notes.notes;
  const open = button("Open Calendar", "Open Calendar", "panel-button");
  open.addEventListener("mousedown", (event) => event.preventDefault());
  open.addEventListener("click", () => hooks.openCalendar());
  return el("section", { className: "panel-card date-card" }, [
    el("div", { className: "date-head" }, [el("h3", { text: unshout(date.dayName) }), ...(hasNote ? [el("span", { className: "badge", text: "Note for today" })] : [])]),
    el("div", { className: "date-tiles" }, [tile("Day", date.dayNumber), tile("Month", unshout(date.month)), tile("Year", date.year)]),
    open,
  ]);
}

function bar(percent: number, tone?: Tone): HTMLElement {
  const clamped = Math.min(100, Math.max(0, Number.isFinite(percent) ? percent : 0));
  return el("div", { className: `bar${tone ? ` ${tone}` : ""}` }, [el("div", { className: "bar-fill", style: { width: `${clamped}%` } })]);
}

const vitals: ReadonlyArray<[label: string, key: string, icon: string]> = [
  ["Health", "health", "\u2665"],
  ["Stamina", "stamina", "\u26a1"],
  ["Mana", "mana", "\u2726"],
];
const attributes: ReadonlyArray<[key: string, icon: string]> = [
  ["strength", "\u2692"],
  ["dexterity", "\u27b6"],
  ["constitution", "\u265c"],
  ["intelligence", "\u2735"],
  ["wisdom", "\u263d"],
  ["charisma", "\u2740"],
];

export interface StatsHooks {
  gameRunning(): boolean;
  sendGameCommand(command: string): void;
  reputationCollapsed(): boolean;
  toggleReputation(): void;
}

function vitalRow(label: string, icon: string, value: number, max: number, tone?: Tone): HTMLElement {
  return el("div", { className: `vital-row${tone ? ` ${tone}` : ""}` }, [
    el("span", { className: "vital-icon", text: icon, attrs: { "aria-hidden": "true" } }),
    el("span", { className: "vital-label", text: label }),
    el("span", { className: "vital-value", text: `${value} / ${max}` }),
    bar((value / max) * 100, tone),
  ]);
}

export function renderStats(statsText: string, hooks: StatsHooks): HTMLElement {
  const stats = parseKeyValues(statsText);
  const panel = el("div", { className: "stats-panel" });
  const rows: HTMLElement[] = [];
  for (const [label, key, icon] of vitals) {
    const value = numberOf(stats, key);
    const max = numberOf(stats, `${key} max`);
    if (Number.isFinite(value) && Number.isFinite(max) && max > 0) rows.push(vitalRow(label, icon, value, max, vitalTone(value, max)));
  }
  const experience = numberOf(stats, "experience");
  const next = numberOf(stats, "exp for next level");
  if (Number.isFinite(experience) && Number.isFinite(next) && next > 0) rows.push(vitalRow("Experience", "\u2605", experience, next));
  const head = el("div", { className: "card-head" }, [el("h3", { text: "Vitals" })]);
  const health = numberOf(stats, "health");
  const healthMax = numberOf(stats, "health max");
  if (Number.isFinite(health) && healthMax > 0 && health / healthMax < 0.5) {
    const tend = button("Tend wounds", "Tend wounds", "panel-button tend-wounds");
    tend.addEventListener("mousedown", (event) => event.preventDefault());
    tend.addEventListener("click", () => {
      if (hooks.gameRunning()) hooks.sendGameCommand("tend wounds");
    });
    head.append(tend);
  }
  panel.append(el("section", { className: "panel-card vitals-card" }, [head, ...rows]));
  panel.append(
    el("section", { className: "panel-card attributes-card" }, [
      el("h3", { text: "Attributes" }),
      el("div", { className: "attribute-tiles" }, attributes.map(([key, icon]) => el("div", { className: "stat-tile" }, [el("span", { className: "tile-icon", text: icon, attrs: { "aria-hidden": "true" } }), el("span", { className: "tile-label", text: titleWords(key) }), el("strong", { text: stats.get(key) ?? "-" })]))),
    ]),
  );
  const reputation = reputationSummary(stats);
  if (reputation.entries.length > 0) panel.append(reputationCard(reputation, hooks));
  return panel;
}

const standing: Record<Tone, string> = { healthy: "Trusted ally", warning: "Known and rising", danger: "Still proving yourself" };

function reputationCard(reputation: ReturnType<typeof reputationSummary>, hooks: StatsHooks): HTMLElement {
  const collapsed = hooks.reputationCollapsed();
  const toggle = el("button", { className: "reputation-toggle", attrs: { type: "button", "aria-expanded": String(!collapsed) } }, [
    el("span", { className: "tile-icon", text: "\u2691", attrs: { "aria-hidden": "true" } }),
    el("h3", { text: "Reputation" }),
    el("span", { className: "chevron", text: collapsed ? "\u25b8" : "\u25be", attrs: { "aria-hidden": "true" } }),
  ]);
  toggle.addEventListener("mousedown", (event) => event.preventDefault());
  toggle.addEventListener("click", () => hooks.toggleReputation());
  const children: Node[] = [
    toggle,
    el("p", { className: "card-subtitle", text: "Your name is spreading across the realms." }),
    el("span", { className: "pill", text: `Average ${Math.round(reputation.average)} / 200` }),
  ];
  if (!collapsed) {
    children.push(el("div", { className: "reputation-total" }, [el("span", { text: "Total standing" }), el("strong", { text: String(reputation.total) }), bar((reputation.total / reputation.max) * 100)]));
    for (const entry of reputation.entries) {
      children.push(
        el("div", { className: `reputation-tile ${entry.tone}` }, [
          el("span", { className: "tile-label", text: titleWords(entry.faction) }),
          el("strong", { text: entry.rawValue }),
          bar((entry.cappedValue / 200) * 100, entry.tone),
          el("span", { className: "caption", text: standing[entry.tone] }),
        ]),
      );
    }
  }
  return el("section", { className: `panel-card reputation-card ${reputation.averageTone}` }, children);
}
