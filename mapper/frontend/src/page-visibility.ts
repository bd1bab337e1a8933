// Marks the page hidden while its window cannot be seen, so that what only shows can stop (the sky's endless motions).
export function trackPageVisibility(doc: Document = document): void {
  const apply = () => doc.documentElement.classList.toggle("page-hidden", doc.visibilityState === "hidden");
  doc.addEventListener("visibilitychange", apply);
  apply();
}
