// Marks the page hidden while its window cannot be seen, so that what only shows can stop (the sky's endless motions).
export function trackPageVisibility(doc: Document = document): void {
  const apply = () => doc.documentElement.classList.toggle("page-hidden", doc.visibilityState === "hidden");
  doc.addEventListener("visibilitychange", apply);
  apply();
}

// Marks the page resting while nothing is typed, as the terminal's cursor rests: the storm's lightning, which
// only decorates, stops with it rather than redraw the whole map every few seconds of an idle evening.
export function markPageResting(resting: boolean, doc: Document = document): void {
  doc.documentElement.classList.toggle("page-resting", resting);
}
