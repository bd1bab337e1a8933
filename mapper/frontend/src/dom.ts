// A small element builder: every text goes in as text, never as markup.

export interface ElementSpec {
  id?: string;
  className?: string;
  text?: string;
  attrs?: Record<string, string>;
  style?: Partial<Record<string, string>>;
}

export function el<K extends keyof HTMLElementTagNameMap>(tag: K, spec: ElementSpec = {}, children: Node[] = []): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (spec.id) node.id = spec.id;
  if (spec.className) node.className = spec.className;
  if (spec.text !== undefined) node.textContent = spec.text;
  for (const [name, value] of Object.entries(spec.attrs ?? {})) node.setAttribute(name, value);
  for (const [name, value] of Object.entries(spec.style ?? {})) if (value !== undefined) node.style.setProperty(name, value);
  for (const child of children) node.appendChild(child);
  return node;
}

export function button(label: string, text: string, className: string, attrs: Record<string, string> = {}): HTMLButtonElement {
  return el("button", { className, text, attrs: { type: "button", "aria-label": label, title: label, ...attrs } });
}
