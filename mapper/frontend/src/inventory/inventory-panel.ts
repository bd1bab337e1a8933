// The inventory tab: the slots around the portrait, the hands, the carried containers and the safe-sale switch.
import { el } from "../dom.ts";
import { cleanupItemName } from "../output/item-names.ts";
import { portraitSilhouette } from "../panels/portrait.ts";
import { parseKeyValues, parseProfile, profilePortraitPaths } from "../panels/profile-text.ts";
import { type ContainerInspection } from "./container-inspection.ts";
import { parseForagingGroups } from "./container-parsers.ts";
import {
  containerItemButtons,
  equipmentSlots,
  findInventoryItem,
  handItemButtons,
  holderContents,
  handsFullHint,
  isContainerItem,
  isForagingPouch,
  type ItemButton,
  leftColumnSlots,
  rightColumnSlots,
  splitInventoryItems,
  wornItemButtons,
} from "./inventory-model.ts";

export interface InventoryInputs {
  inventoryText: string;
  profileText: string;
  statsText: string;
  terminalTail: string;
  inspection: ContainerInspection;
  lookInPending: boolean;
  safeSaleEnabled: boolean;
  sellerPresent: boolean;
}

export interface InventoryActions {
  run(button: ItemButton, after?: { kind: "get" | "sell" | "stow"; item: string; container: string }): void;
  toggleContainer(name: string): void;
  safeSale(value: "on" | "off"): void;
}

function actionButton(button: ItemButton, onClick: () => void): HTMLButtonElement {
  const control = el("button", { className: "item-action", text: button.label, attrs: { type: "button", "data-command": button.commands.join("\n") } });
  if (button.disabledHint) {
    control.disabled = true;
    control.dataset.tip = button.disabledHint;
  }
  control.addEventListener("click", onClick);
  return control;
}

function itemRow(name: string, buttons: readonly ItemButton[], actions: InventoryActions): HTMLElement {
  return el("div", { className: "slot-item" }, [el("span", { className: "slot-item-name", text: name }), el("span", { className: "item-actions" }, buttons.map((b) => actionButton(b, () => actions.run(b))))]);
}

function summaryCards(pairs: ReadonlyArray<[string, string | undefined]>): HTMLElement | null {
  const shown = pairs.filter((pair): pair is [string, string] => pair[1] !== undefined);
  if (shown.length === 0) return null;
  return el("div", { className: "inventory-summary" }, shown.map(([label, value]) => el("div", { className: "summary-card" }, [el("span", { text: label }), el("strong", { text: value })])));
}

export function inventorySummary(statsText: string): HTMLElement | null {
  const stats = parseKeyValues(statsText);
  return summaryCards([
    ["Money / Satoshi", stats.get("money / satoshi")],
    ["Carry Weight", stats.get("carryweight")],
  ]);
}

// With nothing worn or held, money is all there is to show: its card, when there is any.
export function moneyCard(statsText: string): HTMLElement | null {
  const money = parseKeyValues(statsText).get("money / satoshi")?.trim();
  return money !== undefined && /^\d+$/.test(money) && /[1-9]/.test(money) ? summaryCards([["Money / Satoshi", money]]) : null;
}

export function renderInventory(inputs: InventoryInputs, actions: InventoryActions): HTMLElement {
  const { inventoryText } = inputs;
  const items = new Map(equipmentSlots.map((slot) => [slot.id, splitInventoryItems(findInventoryItem(inventoryText, slot) ?? "")]));
  const holders = holderContents(`${inventoryText}\n${inputs.terminalTail}`);
  const main = items.get("main hand") ?? [];
  const off = items.get("off hand") ?? [];
  const handsFull = main.length > 0 && off.length > 0;
  const root = el("div", { className: "inventory-panel" });

  const summary = inventorySummary(inputs.statsText);
  if (summary) root.appendChild(summary);

  // No portrait pictures ship, so the figure behind the slots is the profile's silhouette; the paths stay listed.
  const profile = parseProfile(inputs.profileText);
  const portraits = profilePortraitPaths(profile);
  const paths = [...new Set([...portraits.map((p) => p.replace("/portraits/", "/portraits/inventory/")), ...portraits])];
  const figure = el("div", { className: "inventory-figure", attrs: { "data-portraits": paths.join(" ") } }, [
    el("div", { className: "inventory-silhouette" }, [portraitSilhouette(profile.gender, profile.portraitAlt)]),
  ]);

  const slotCard = (id: string): HTMLElement => {
    const slot = equipmentSlots.find((candidate) => candidate.id === id)!;
    const held = items.get(id) ?? [];
    const card = el("section", { className: `slot-card slot-${id.replace(/\s+/g, "-")}`, attrs: { "data-slot": id } }, [el("h5", { text: slot.label })]);
    if (held.length === 0) card.appendChild(el("span", { className: "slot-empty", text: "empty" }));
    let holdsWeapons = false;
    for (const item of held) {
      card.appendChild(itemRow(item, wornItemButtons(item, handsFull), actions));
      for (const weapon of holders.get(cleanupItemName(item).toLowerCase()) ?? []) {
        holdsWeapons = true;
        const draw: ItemButton = { label: "Draw", commands: [`draw ${weapon}`], disabledHint: handsFull ? handsFullHint : undefined };
        card.appendChild(el("div", { className: "holder-row" }, [el("span", { text: `Contains ${weapon}` }), actionButton(draw, () => actions.run(draw))]));
      }
    }
    if (id === "waist" && (held.length > 1 || holdsWeapons)) card.classList.add("expanded");
    return card;
  };
  figure.append(el("div", { className: "slot-column slot-left" }, leftColumnSlots.map(slotCard)), el("div", { className: "slot-column slot-right" }, rightColumnSlots.map(slotCard)));
  root.appendChild(figure);

  const hand = (id: "off hand" | "main hand", held: readonly string[]) => {
    const card = el("section", { className: `slot-card hand-card`, attrs: { "data-slot": id } }, [el("h5", { text: id === "main hand" ? "Main Hand" : "Off Hand" })]);
    if (held.length === 0) card.appendChild(el("span", { className: "slot-empty", text: "empty" }));
    for (const item of held) card.appendChild(itemRow(item, handItemButtons(item), actions));
    return card;
  };
  const hands = el("div", { className: "inventory-hands" }, [hand("off hand", off)]);
  if (main.length > 0 || off.length > 0) {
    const swap: ItemButton = { label: "Swap", commands: ["swap"] };
    hands.appendChild(actionButton(swap, () => actions.run(swap)));
  }
  hands.appendChild(hand("main hand", main));
  root.appendChild(hands);

  const containers = [...new Set([...items.values()].flat().filter(isContainerItem))];
  if (containers.length > 0) root.appendChild(containerPanel(inputs, containers, handsFull, actions));
  return root;
}

function containerPanel(inputs: InventoryInputs, containers: readonly string[], handsFull: boolean, actions: InventoryActions): HTMLElement {
  const view = inputs.inspection;
  const lower = (name: string | null) => (name === null ? null : cleanupItemName(name).toLowerCase());
  const panel = el("section", { className: "container-panel" }, [el("h4", { text: "Carried Containers" })]);
  const next = inputs.safeSaleEnabled ? "off" : "on";
  const sale = el("button", { className: "safe-sale", text: inputs.safeSaleEnabled ? "safe sale on" : "safe sale off", attrs: { type: "button" } });
  sale.addEventListener("click", () => actions.safeSale(next));
  panel.append(sale, el("p", { className: "safe-sale-hint", text: `Currently ${inputs.safeSaleEnabled ? "on" : "off"}. Click to turn it ${next}.` }));
  const row = el("div", { className: "container-buttons" });
  for (const name of containers) {
    const cleaned = cleanupItemName(name);
    const active = lower(view.activeContainer) === cleaned.toLowerCase();
    const open = active && (view.items.length > 0 || view.response !== "");
    const control = el("button", { className: `container-button${active || lower(view.selectedStowContainer) === cleaned.toLowerCase() ? " marked" : ""}`, text: `${open ? "Close" : "Open"} ${cleaned}`, attrs: { type: "button" } });
    control.disabled = inputs.lookInPending;
    control.addEventListener("click", () => actions.toggleContainer(cleaned));
    row.appendChild(control);
  }
  panel.appendChild(row);
  if (!view.activeContainer && view.response === "" && view.items.length === 0) return panel;
  const contents = el("div", { className: "container-view" });
  if (view.selectedStowContainer) contents.appendChild(el("p", { className: "stow-container", text: `Current stow container: ${view.selectedStowContainer}` }));
  if (view.items.length === 0 && view.response !== "") contents.appendChild(el("p", { className: "container-response", text: view.response }));
  const shown = view.activeContainer ?? view.selectedStowContainer ?? "";
  if (isForagingPouch(shown)) contents.appendChild(renderForagingGroups(view.items));
  else {
    for (const line of view.items) {
      if (/^[A-Za-z ]+:$/.test(line)) contents.appendChild(el("h5", { className: "container-section", text: line }));
      else {
        const item = line.replace(/^- /, "");
        const buttons = containerItemButtons(item, shown, handsFull, inputs.sellerPresent);
        contents.appendChild(
          el("div", { className: "slot-item" }, [
            el("span", { className: "slot-item-name", text: item }),
            el("span", { className: "item-actions" }, buttons.map((b) => actionButton(b, () => actions.run(b, { kind: b.label === "Get" ? "get" : "sell", item, container: shown })))),
          ]),
        );
      }
    }
  }
  panel.appendChild(contents);
  return panel;
}

export function renderForagingGroups(items: readonly string[]): HTMLElement {
  const box = el("div", { className: "foraging-groups" });
  for (const group of parseForagingGroups(items)) {
    const details = el("details", { className: "foraging-group", attrs: { open: "" } }, [el("summary", { text: `${group.title} ${group.rows.length} ${group.rows.length === 1 ? "item" : "items"}` })]);
    if (group.rows.length === 0) details.appendChild(el("p", { className: "empty-note", text: "No items yet" }));
    for (const rowText of group.rows) {
      const found = /^(.*?)\s+x\s*(\d+)$/i.exec(rowText);
      details.appendChild(el("div", { className: "foraging-row" }, [el("span", { text: found ? found[1] : rowText }), ...(found ? [el("span", { className: "quantity", text: found[2] })] : [])]));
    }
    box.appendChild(details);
  }
  return box;
}
