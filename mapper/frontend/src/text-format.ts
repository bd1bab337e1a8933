// Display forms of names from the game: room names, labels made from identifiers, and escaping for markup.

function capitaliseWords(text: string): string {
  return text.replace(/(^|\s)(\S)/g, (_match, space: string, first: string) => space + first.toUpperCase());
}

// "Tom's" stays "Tom's": an upper-case S after an apostrophe at a word's end goes back to lower case.
export function formatName(text: string): string {
  return capitaliseWords(text.replace(/\s+/g, " ").trim()).replace(/(['\u2019])S\b/g, "$1s");
}

export function titleCase(text: string): string {
  return capitaliseWords(text.replace(/[-_]/g, " ")).replace(/(['\u2019])S\b/g, "$1s");
}

const htmlEscapes: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#039;" };

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (ch) => htmlEscapes[ch]);
}

const twoDigits = (value: number) => String(value).padStart(2, "0");

// An ISO time in local time as dd/mm/yyyy hh:mm; an empty value is "Unknown", an unreadable one is shown as it is.
export function formatShortTimestamp(iso: string): string {
  if (iso.trim() === "") return "Unknown";
  const time = new Date(iso);
  if (Number.isNaN(time.getTime())) return iso;
  return `${twoDigits(time.getDate())}/${twoDigits(time.getMonth() + 1)}/${time.getFullYear()} ${twoDigits(time.getHours())}:${twoDigits(time.getMinutes())}`;
}
