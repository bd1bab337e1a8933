// The controls' hints, drawn by the page: a hint belongs to the control under the pointer and goes when the control goes.
export const hintDelayMs = 450;
const hintGap = 6;

// A disabled control takes no pointer events (styles.css), so its hint is found through its parent.
function hintedAt(event: PointerEvent): HTMLElement | null {
  const target = event.target instanceof Element ? event.target : null;
  if (!target) return null;
  const own = target.closest<HTMLElement>("[data-tip]");
  if (own) return own;
  for (const child of target.querySelectorAll<HTMLElement>(":scope > [data-tip]:disabled")) {
    const box = child.getBoundingClientRect();
    if (event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom) return child;
  }
  return null;
}

// Below the control, or above it where the window ends; always inside the window's width.
function place(hint: HTMLElement, anchor: HTMLElement): void {
  const box = anchor.getBoundingClientRect();
  const width = hint.offsetWidth;
  const height = hint.offsetHeight;
  const left = Math.min(Math.max(hintGap, box.left + box.width / 2 - width / 2), window.innerWidth - width - hintGap);
  const below = box.bottom + hintGap;
  hint.style.left = `${Math.round(left)}px`;
  hint.style.top = `${Math.round(below + height > window.innerHeight ? box.top - hintGap - height : below)}px`;
}

export function installHints(doc: Document = document): void {
  let anchor: HTMLElement | null = null;
  let hint: HTMLElement | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  // Watches the page only while a hint is wanted: a control that leaves the page takes its hint along.
  const watcher = new MutationObserver(() => {
    if (anchor && (!anchor.isConnected || !anchor.dataset.tip)) hide();
    else if (hint && anchor && hint.textContent !== anchor.dataset.tip) hint.textContent = anchor.dataset.tip ?? "";
  });

  const hide = () => {
    clearTimeout(timer);
    watcher.disconnect();
    anchor = null;
    hint?.remove();
    hint = null;
  };
  const show = (target: HTMLElement) => {
    if (!target.isConnected) return hide();
    hint = doc.createElement("div");
    hint.className = "tooltip";
    hint.setAttribute("role", "tooltip");
    hint.textContent = target.dataset.tip ?? "";
    doc.body.appendChild(hint);
    place(hint, target);
  };

  doc.addEventListener("pointermove", (event) => {
    const target = hintedAt(event);
    if (target === anchor) return;
    hide();
    if (!target) return;
    anchor = target;
    watcher.observe(doc.body, { childList: true, subtree: true, attributes: true, attributeFilter: ["data-tip"] });
    timer = setTimeout(() => show(target), hintDelayMs);
  });
  doc.documentElement.addEventListener("pointerleave", hide);
  for (const name of ["pointerdown", "keydown", "wheel"]) doc.addEventListener(name, hide, true);
  doc.defaultView?.addEventListener("blur", hide);
}
