// A small element builder: every text goes in as text, never as markup.

export interface ElementOptions {
  id?: string;
  className?: string;
  text?: string;
  attrs?: Record<string, string>;
  style?: Partial<Record<string, string>>;
}

export function el<K extends keyof HTMLElementTagNameMap>(tag: K, options: ElementOptions = {}, children: Node[] = []): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (options.id) node.id = options.id;
  if (options.className) node.className = options.className;
  if (options.text !== undefined) node.textContent = options.text;
  for (const [name, value] of Object.entries(options.attrs ?? {})) node.setAttribute(name, value);
  for (const [name, value] of Object.entries(options.style ?? {})) if (value !== undefined) node.style.setProperty(name, value);
  for (const child of children) node.appendChild(child);
  return node;
}

export function button(label: string, text: string, className: string, attrs: Record<string, string> = {}): HTMLButtonElement {
  return el("button", { className, text, attrs: { type: "button", "aria-label": label, "data-tip": label, ...attrs } });
}

// Leaves the parent with exactly these children in this order; those already in place stay, so they are not styled afresh.
export function placeChildren(parent: Element, wanted: readonly Node[]): void {
  const keep = new Set(wanted);
  for (const child of [...parent.childNodes]) if (!keep.has(child)) child.remove();
  let at = parent.firstChild;
  for (const node of wanted) {
    if (node === at) at = at.nextSibling;
    else parent.insertBefore(node, at);
  }
}
