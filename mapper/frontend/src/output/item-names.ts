// The cleaned and command forms of item names as the game lists them.

export function cleanupItemName(name: string): string {
  return name
    .replace(/[\x00-\x1f\x7f]/g, " ")
    .replace(/^\s*[-*•]\s*/, "")
    .replace(/\s+/g, " ")
    .replace(/[.,;]\s*$/, "")
    .replace(/\bsimplelockpick\b|\bsimplee\s+lockpick\b/gi, "simple lockpick")
    .trim();
}

export function containerCommandItemName(name: string): string {
  const bare = name.trim().replace(/^(?:a|an|some)\s+/i, "");
  return cleanupItemName(bare.replace(/(?:\s+[x×]\s*\d+|\s*\(\d+\))\s*$/i, ""));
}
