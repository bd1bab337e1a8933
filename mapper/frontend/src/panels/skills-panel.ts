// The skills tab: the mind's learning state and every trained skill, grouped as the game writes them.
import { el } from "../dom.ts";
import type { Tone } from "./profile-text.ts";

export interface SkillRow {
  name: string;
  value: string;
  status: string;
}

export interface SkillGroup {
  title: string;
  rows: SkillRow[];
}

export interface MindState {
  label: string;
  description: string;
  percent: number;
  tone: Tone;
}

export function parseSkillGroups(text: string): SkillGroup[] {
  const groups: SkillGroup[] = [];
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (line === "" || /^[+\-|]+$/.test(line)) continue;
    if (/^[A-Za-z ]*skills$/i.test(line)) {
      groups.push({ title: line, rows: [] });
      continue;
    }
    const row = /^(.*?\S)\s*-+\s*([\d.]+)\s*-+\s*(.*\S)$/.exec(line);
    if (row && groups.length > 0) groups[groups.length - 1].rows.push({ name: row[1], value: row[2], status: row[3] });
  }
  return groups;
}

const mindPhrases = ["mind frozen", "frozen", "near locked", "very sluggish", "slightly burdened", "totally clear", "overwhelmed", "thoughtful", "burdened", "sluggish", "flowing", "cloudy", "locked", "clear"];

const mindTable: ReadonlyArray<[keys: string[], label: string, description: string, percent: number, tone: Tone]> = [
  [["totally clear", "clear"], "Clear", "Mind is totally clear.", 8, "healthy"],
  [["flowing"], "Flowing", "Mind is flowing easily.", 16, "healthy"],
  [["thoughtful"], "Thoughtful", "Mind is thoughtful.", 24, "healthy"],
  [["slightly burdened"], "Slightly Burdened", "Mind is starting to feel burdened.", 34, "healthy"],
  [["burdened"], "Burdened", "Mind is carrying some strain.", 44, "warning"],
  [["cloudy"], "Cloudy", "Thoughts are becoming cloudy.", 54, "warning"],
  [["very sluggish"], "Very Sluggish", "Mind is moving very sluggishly.", 74, "warning"],
  [["sluggish"], "Sluggish", "Mind feels sluggish.", 64, "warning"],
  [["overwhelmed"], "Overwhelmed", "Mind is overwhelmed.", 84, "danger"],
  [["near locked"], "Near Locked", "Mind is close to locking up.", 92, "danger"],
  [["mind frozen", "frozen", "locked"], "Mind Frozen", "Mind is frozen.", 100, "danger"],
];

export function statusTone(status: string): Tone {
  const lower = status.toLowerCase();
  if (/locked|frozen|overwhelmed|critical|broken/.test(lower)) return "danger";
  if (/burdened|sluggish|strained|warning|cloudy/.test(lower)) return "warning";
  return "healthy";
}

export function parseMindStatus(text: string): MindState | null {
  let found: string | null = null;
  for (const raw of text.split("\n")) {
    const line = /^\s*mind status\s+-+\s*(.*\S)/i.exec(raw);
    if (line) {
      found = line[1];
      break;
    }
  }
  if (found === null) {
    const lower = text.toLowerCase();
    found = mindPhrases.find((phrase) => lower.includes(phrase)) ?? null;
  }
  if (found === null) return null;
  const normal = found.toLowerCase().trim().replace(/^mind status/, "").trim().replace(/^mind/, "").replace(/[.:!?]/g, " ").replace(/\s+/g, " ").trim();
  const row = mindTable.find(([keys]) => keys.some((key) => normal.includes(key)));
  if (row) return { label: row[1], description: row[2], percent: row[3], tone: row[4] };
  const tone = statusTone(normal);
  const label = normal === "" ? "Unknown" : normal.replace(/(^|\s)(\S)/g, (_m, s: string, c: string) => s + c.toUpperCase());
  return { label, description: `Mind status is ${label.toLowerCase()}.`, percent: tone === "danger" ? 92 : tone === "warning" ? 56 : 20, tone };
}

const iconSet = new Set(
  "alchemy animal-lore appraisal artificing backstab blacksmithing blaster blunt climbing daggers disarm earth evasion farming fishing fire first-aid forage heavy-armour heavy-blaster heavy-crossbow hiding holy large-axe large-shield light-armour light-crossbow lockpick longbow magical-items massive-armour medium-armour one-handed-blunt one-handed-edged parry perception polearms scholarship shadow shortbow short-sword small-axe small-shield sneak spirit staff stealing swimming trading two-handed-blunt two-handed-edged unarmed wind woodcrafting".split(" "),
);

export function skillSlug(name: string): string {
  const slug = name.toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-+|-+$/g, "");
  return slug === "dagger" ? "daggers" : slug;
}

// The icon set's pictures are not shipped: every skill shows its letter badge, the slug kept as a mark for styling.
export function skillBadge(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  const letters = words.length === 1 ? words[0].slice(0, 2) : words.slice(0, 2).map((w) => w[0]).join("");
  return letters.toUpperCase();
}

export function renderSkills(text: string, open: Map<string, boolean>): HTMLElement {
  const groups = parseSkillGroups(text);
  const mind = parseMindStatus(text);
  if (groups.length === 0 && mind === null) return el("pre", { className: "character-file", text });
  const panel = el("div", { className: "skills-panel" });
  if (mind) {
    panel.append(
      el("section", { className: `panel-card mind-card ${mind.tone}` }, [
        el("div", { className: "card-head" }, [el("h3", { text: "Mind Status" }), el("span", { className: `pill ${mind.tone}`, text: mind.label })]),
        el("div", { className: `bar ${mind.tone}` }, [el("div", { className: "bar-fill", style: { width: `${mind.percent}%` } })]),
        el("p", { text: mind.description }),
      ]),
    );
  }
  for (const group of groups) {
    const details = el("details", { className: "panel-card skill-group" });
    details.open = open.get(group.title) !== false;
    details.addEventListener("toggle", () => open.set(group.title, details.open));
    details.append(el("summary", {}, [el("span", { className: "group-title", text: group.title }), el("span", { className: "group-count", text: `${group.rows.length} skills` })]));
    if (group.rows.length === 0) details.append(el("p", { className: "empty-note", text: "No recorded training yet" }));
    for (const row of group.rows) {
      const slug = skillSlug(row.name);
      details.append(
        el("div", { className: "skill-row" }, [
          el("span", { className: `skill-icon${iconSet.has(slug) ? ` skill-${slug}` : ""}`, text: skillBadge(row.name), attrs: { "aria-hidden": "true" } }),
          el("span", { className: "skill-name", text: row.name }),
          el("span", { className: "skill-value", text: row.value }),
          el("span", { className: `skill-status ${statusTone(row.status)}`, text: row.status }),
        ]),
      );
    }
    panel.append(details);
  }
  return panel;
}
