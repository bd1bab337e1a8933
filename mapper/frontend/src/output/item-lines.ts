// The game's lines for an item dropped, picked up or not there, told apart from narration with the same words.

export type ItemLineKind = "drop" | "pickup" | "missing";

export interface ItemLine {
  kind: ItemLineKind;
  item: string;
}

// Each is a whole line of its own: the game prints it on the line after the echoed command.
const itemLines: ReadonlyArray<{ kind: ItemLineKind; pattern: RegExp }> = [
  { kind: "drop", pattern: /^you drop your (.+)\.$/i },
  { kind: "pickup", pattern: /^you pick up (?:the )?(.+)\.$/i },
  { kind: "missing", pattern: /^there is no (.+) here\.$/i },
];

// An item's name is a bare noun phrase; narration runs on past it into a clause of its own.
const clause = /[,.;:!?]|\b(?:you|your|yourself)\b/i;

// The item line a stripped line of output is, or null.
export function readItemLine(line: string): ItemLine | null {
  const trimmed = line.trim();
  for (const { kind, pattern } of itemLines) {
    const match = pattern.exec(trimmed);
    if (match) return clause.test(match[1]) ? null : { kind, item: match[1] };
  }
  return null;
}
