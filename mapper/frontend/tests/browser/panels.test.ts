// The side panel's own tabs in headless Chromium: profile, statistics, skills, a pin made on the map in the atlas, the calendar and the empty inventory.
import assert from "node:assert/strict";
import { test } from "node:test";
import type { Page } from "playwright-core";
import { calls, emitOutput, skip, withPage, writeGameFile } from "./page.ts";

const files: Record<string, string> = {
  "brv-map-profile.txt":
    "Time: 6 to 8\nSky info: A clear sky over the village.\nIt is a Larday, day 5 in the month of Lux, of the year 950.\n\nYou see Newb Aric Stone. A Human Fighter.\nAric has green eyes.\nHe is at peak condition, showing no signs of injury or fatigue.\n",
  "brv-map-stats.txt": "Health = 20 | Health Max = 50\nStamina = 90 | Stamina Max = 100\nMana = 0 | Mana Max = 0\nStrength = 12 | Intelligence = 10\nLevel = 3\nExperience = 40\nExp for next level = 120\nThornwick Reputation = 150\nEsu Reputation = abc\n",
  "brv-map-skills.txt": "Mind Status\nMind Status -------- Near Locked\n\nWeapon Skills\nOne-handed Edged ---- 12.05 ---- Mind frozen\n\nDefensive Skills\n\n",
  "brv-map-room.txt": "[thornwick village - village square]\n(no description captured)\n<Exits: north, east>\n\n",
};

async function writeFiles(page: Page): Promise<void> {
  await page.evaluate((all) => {
    const standIn = (window as unknown as { __standIn: { writeFile(p: string, t: string): void } }).__standIn;
    for (const [path, text] of Object.entries(all)) standIn.writeFile(path, text);
  }, files);
}

const texts = (page: Page, selector: string) => page.locator(selector).allInnerTexts();

test("the character tabs draw their files, and a pin made on the map shows in the atlas", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await writeFiles(page);
    await page.waitForFunction(() => document.querySelector(".hero-name")?.textContent === "Newb Aric Stone.");
    assert.equal(await page.locator(".hero-kind").innerText(), "A Human Fighter.");
    assert.equal(await page.locator(".hero-subline").textContent(), "Human  |  Fighter  |  Male");
    assert.equal(await page.locator(".portrait").first().getAttribute("aria-label"), "Male Human Fighter portrait");
    await page.waitForSelector(".condition-card.warning");
    assert.deepEqual(await texts(page, ".date-tiles strong"), ["5", "Lux", "950"]);

    await page.locator('[data-tab="stats"]').click();
    assert.deepEqual(await texts(page, ".vital-label"), ["Health", "Stamina", "Experience"]);
    await page.locator(".tend-wounds").click();
    const sent = await page.evaluate(() => (window as unknown as { __standIn: { calls: Array<{ command: string; args: { input?: string } }> } }).__standIn.calls.filter((c) => c.command === "write_game_input").map((c) => c.args.input));
    assert.deepEqual(sent, ["tend wounds\r"]);
    assert.equal(await page.locator(".reputation-tile").count(), 0, "reputation starts collapsed");
    await page.locator(".reputation-toggle").click();
    assert.deepEqual(await texts(page, ".reputation-tile .caption"), ["Trusted ally", "Still proving yourself"]);

    await page.locator('[data-tab="skills"]').click();
    assert.equal(await page.locator(".mind-card .pill").innerText(), "Near Locked");
    assert.deepEqual(await texts(page, ".skill-name"), ["One-handed Edged"]);
    assert.equal(await page.locator(".skill-group .empty-note").innerText(), "No recorded training yet");

    await page.locator('.room-node[data-room="village square"] .room-pin').click();
    await page.locator(".pin-editor-note").fill("well and statue");
    await page.locator(".pin-editor-save").click();
    assert.equal(await page.locator('.room-node[data-room="village square"] .room-pin').getAttribute("aria-label"), "Edit note for village square");
    await page.locator('[aria-label="Scroll tabs right"]').click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Atlas");
    assert.deepEqual(await texts(page, ".atlas-group h3"), ["thornwick village"]);
    assert.equal(await page.locator(".atlas-row .badge").innerText(), "You are here");
    assert.equal(await page.locator(".atlas-row .atlas-note").innerText(), "well and statue");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-room-pins-v1") ?? "{}"));
    assert.equal(stored.notes["village square"].note, "well and statue");
  }),
);

test("the calendar marks today, pages across the year and keeps a day's note", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    await writeFiles(page);
    await page.waitForSelector(".date-card");
    await page.locator(".date-card .panel-button").click();
    assert.equal(await page.locator(".tab-button.active").innerText(), "Calendar");
    assert.equal(await page.locator(".calendar-title").innerText(), "Larday, Lux, Year 950");
    assert.equal(await page.locator(".calendar-day.today").innerText(), "5");
    await page.locator('[aria-label="Previous month"]').click();
    assert.equal(await page.locator(".calendar-title").innerText(), "Larday, Tenebris, Year 949");
    assert.equal(await page.locator(".calendar-day.selected").innerText(), "5");
    await page.locator('[aria-label="Next month"]').click();
    await page.locator(".calendar-day", { hasText: /^12$/ }).click();
    await page.locator(".calendar-notes .panel-button", { hasText: "Add Notes" }).click();
    await page.locator(".calendar-note").fill("harvest fair");
    await page.locator('[aria-label="Save Note"]').click();
    assert.equal(await page.locator(".calendar-note-text").innerText(), "harvest fair");
    assert.ok(await page.locator(".calendar-day.has-note").count());
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("brv-app-calendar-notes-v1") ?? "{}"));
    assert.equal(stored.notes["950-lux-12"].note, "harvest fair");
    await page.locator('[data-tab="profile"]').click();
    assert.equal(await page.locator(".date-card .badge").count(), 0, "the note is not for today");
  }),
);

// Opened at the title, before the profile has a date; then the game's profile, dated day 5 of Lux, 950.
const undatedCalendarCases = [
  { id: "left alone", pages: false, title: "Larday, Lux, Year 950", today: ["5"] },
  { id: "paged first", pages: true, title: "Solarday, Mystrel, Year 1", today: [] },
];

test("a calendar opened before the game has a date moves to the date's month, unless paged", { skip }, async () => {
  for (const row of undatedCalendarCases) {
    await withPage(async (page) => {
      await page.waitForSelector(".xterm");
      await page.locator('[data-tab="calendar"]').click();
      assert.equal(await page.locator(".calendar-title").innerText(), "Solarday, Lux, Year 1", row.id);
      if (row.pages) await page.locator('[aria-label="Next month"]').click();
      await writeFiles(page);
      await page.waitForFunction((title) => document.querySelector(".calendar-title")?.textContent === title, row.title);
      await page.locator('[data-tab="profile"]').click();
      await page.waitForSelector(".date-card");
      await page.locator('[data-tab="calendar"]').click();
      assert.equal(await page.locator(".calendar-title").innerText(), row.title, row.id);
      assert.deepEqual(await texts(page, ".calendar-day.today"), row.today, row.id);
    });
  }
});

// The date line of the profile file, and the profile tab's reading of it once the poll has brought it in.
const profileOn = (weekday: string, day: number, month: string, year: number) =>
  `Time: 6 to 8\nIt is a ${weekday}, day ${day} in the month of ${month}, of the year ${year}.\n\nYou see Newb Aric Stone. A Human Fighter.\n`;

type CalendarStep = { date: [string, number, string, number]; title: string; today: string[] } | { page: "Next month"; title: string; today: string[] };

// Made on the station, through the portal, then a save from another month and year: each step shows the calendar at once.
const movingDateCases: Array<{ id: string; steps: CalendarStep[] }> = [
  {
    id: "left alone",
    steps: [
      { date: ["Larday", 12, "Lux", 3500], title: "Larday, Lux, Year 3500", today: ["12"] },
      { date: ["Opulday", 3, "Troy", 951], title: "Opulday, Troy, Year 951", today: ["3"] },
      { date: ["Fenday", 4, "Troy", 951], title: "Fenday, Troy, Year 951", today: ["4"] },
      { date: ["Eliday", 20, "Rose", 3501], title: "Eliday, Rose, Year 3501", today: ["20"] },
    ],
  },
  {
    id: "paged by hand",
    steps: [
      { date: ["Larday", 12, "Lux", 3500], title: "Larday, Lux, Year 3500", today: ["12"] },
      { page: "Next month", title: "Larday, Mystrel, Year 3500", today: [] },
      { date: ["Opulday", 3, "Mystrel", 3500], title: "Larday, Mystrel, Year 3500", today: ["3"] },
      { date: ["Opulday", 3, "Troy", 951], title: "Larday, Mystrel, Year 3500", today: [] },
    ],
  },
];

test("the open calendar follows the game's date to another month and year, unless paged by hand", { skip }, async () => {
  for (const row of movingDateCases) {
    await withPage(async (page) => {
      await page.waitForSelector(".xterm");
      const shows = (step: CalendarStep) =>
        page.waitForFunction(
          ({ title, today }) =>
            document.querySelector(".calendar-title")?.textContent === title &&
            JSON.stringify([...document.querySelectorAll(".calendar-day.today")].map((day) => day.textContent)) === JSON.stringify(today),
          step,
        );
      for (const step of row.steps) {
        if ("page" in step) await page.locator(`[aria-label="${step.page}"]`).click();
        else await writeGameFile(page, "brv-map-profile.txt", profileOn(...step.date));
        if (step === row.steps[0]) await page.locator('[data-tab="calendar"]').click();
        // A wait that runs out is told apart by what the tab shows instead.
        await shows(step).catch(() => undefined);
        const drawn = { title: await page.locator(".calendar-title").innerText(), today: await texts(page, ".calendar-day.today") };
        assert.deepEqual(drawn, { title: step.title, today: step.today }, `${row.id}: ${"page" in step ? step.page : step.date.join(" ")}`);
      }
      const last = row.steps[row.steps.length - 1];
      await page.locator('[data-tab="profile"]').click();
      await page.waitForSelector(".date-card");
      await page.locator('[data-tab="calendar"]').click();
      assert.equal(await page.locator(".calendar-title").innerText(), last.title, `${row.id}, opened again`);
      assert.deepEqual(await texts(page, ".calendar-day.today"), last.today, `${row.id}, opened again`);
    });
  }
});

// A run after one that left Mauri 9 selected, with a note stored for Lux 2; the date moves day by day until
// the player picks day 12, which then stays while the date moves on.
const dayByDaySteps: Array<{ id: string; date?: [string, number]; pick?: string; title: string; today: string[]; selected: string[]; note: string }> = [
  { id: "Lux 1", date: ["Solarday", 1], title: "Solarday, Lux, Year 950", today: ["1"], selected: ["1"], note: "No notes for this day yet." },
  { id: "Lux 2", date: ["Kyday", 2], title: "Kyday, Lux, Year 950", today: ["2"], selected: ["2"], note: "market day" },
  { id: "Lux 27", date: ["Eliday", 27], title: "Eliday, Lux, Year 950", today: ["27"], selected: ["27"], note: "No notes for this day yet." },
  { id: "day 12 picked", pick: "12", title: "Larday, Lux, Year 950", today: ["27"], selected: ["12"], note: "No notes for this day yet." },
  { id: "Lux 28 after the pick", date: ["Naejday", 28], title: "Larday, Lux, Year 950", today: ["28"], selected: ["12"], note: "No notes for this day yet." },
];

test("the calendar's selected day follows today until the player picks one, also after a restart", { skip }, () =>
  withPage(
    async (page) => {
      await page.waitForSelector(".xterm");
      const drawn = async () => ({
        title: await page.locator(".calendar-title").innerText(),
        today: await texts(page, ".calendar-day.today"),
        selected: await texts(page, ".calendar-day.selected"),
        note: await page.locator(".calendar-note-text").innerText(),
      });
      for (const step of dayByDaySteps) {
        if (step.pick) await page.locator(".calendar-day", { hasText: new RegExp(`^${step.pick}$`) }).click();
        if (step.date) await writeGameFile(page, "brv-map-profile.txt", profileOn(...step.date, "Lux", 950));
        if (step === dayByDaySteps[0]) {
          // Opened once the profile tab shows the date, as after a restart into a loaded game.
          await page.waitForFunction(() => document.querySelector(".date-card")?.textContent?.includes("950"));
          await page.locator('[data-tab="calendar"]').click();
        }
        // A wait that runs out is told apart by what the tab shows instead.
        await page
          .waitForFunction(({ title, today }) => document.querySelector(".calendar-title")?.textContent === title && document.querySelector(".calendar-day.today")?.textContent === today, { title: step.title, today: step.today[0] }, { timeout: 5_000 })
          .catch(() => undefined);
        assert.deepEqual({ id: step.id, ...(await drawn()) }, { id: step.id, title: step.title, today: step.today, selected: step.selected, note: step.note });
      }
    },
    undefined,
    async (page) => {
      const kept = { notes: { "950-lux-2": { note: "market day", updatedAt: "2026-01-01T00:00:00.000Z" }, "950-mauri-9": { note: "pay the smith", updatedAt: "2026-01-01T00:00:00.000Z" } }, selectedKey: "950-mauri-9", draft: "" };
      await page.addInitScript((text) => localStorage.setItem("brv-app-calendar-notes-v1", text), JSON.stringify(kept));
    },
  ),
);

test("an empty inventory file shows a hint and any money, and a worn item brings the file back", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const writeFile = (name: string, text: string) => writeGameFile(page, name, text);
    const write = (text: string) => writeFile("brv-map-inventory.txt", text);
    await writeFile("brv-map-stats.txt", "Carryweight = 68\nMoney / Satoshi = 0\n");
    await write("\n");
    await page.locator('[data-tab="inventory"]').click();
    await page.waitForSelector(".inventory-empty");
    assert.equal(await page.locator(".inventory-empty").innerText(), "You carry nothing yet.");
    assert.equal(await page.locator(".summary-card").count(), 0, "no money, no card");
    await writeFile("brv-map-stats.txt", "Carryweight = 68\nMoney / Satoshi = 250\n");
    await page.waitForSelector(".summary-card");
    assert.deepEqual(await texts(page, ".summary-card"), ["Money / Satoshi\n250"]);
    assert.equal(await page.locator(".inventory-empty").innerText(), "You carry nothing yet.");
    await write("head = leather helm\n");
    await page.waitForFunction(() => document.querySelector('.slot-card[data-slot="head"] .slot-item-name')?.textContent === "leather helm");
  }),
);

test("the inventory tab: full hands, a holder's dagger, a carried pouch opened, and the safe-sale switch", { skip }, () =>
  withPage(async (page) => {
    await page.waitForSelector(".xterm");
    const write = (text: string) => writeGameFile(page, "brv-map-inventory.txt", text);
    const emit = (text: string) => emitOutput(page, text);
    const typed = async () => (await calls(page)).filter((call) => call.command === "write_game_input").map((call) => call.args.input);
    await write("head = leather helm\nmain hand = longsword\noff hand = wooden buckler\nwaist 1 = small pouch\nwaist 2 = dagger sheath\ndagger sheath = dagger\n");
    await page.locator('[data-tab="inventory"]').click();
    await page.waitForSelector('.slot-card[data-slot="main hand"] .slot-item-name');
    const buttons = (slot: string) => page.locator(`.slot-card[data-slot="${slot}"] .item-action`).allInnerTexts();
    assert.deepEqual(await buttons("main hand"), ["Sheath", "Drop"]);
    assert.deepEqual(await buttons("off hand"), ["Wear", "Drop"]);
    assert.equal(await page.locator('.slot-card[data-slot="head"] .item-action').first().isDisabled(), true, "hands are full");
    assert.equal(await page.locator('.slot-card[data-slot="head"] .item-action').first().getAttribute("data-tip"), "Both hands are full.");
    assert.equal(await page.locator(".inventory-hands > .item-action").innerText(), "Swap");
    assert.equal(await page.locator('.slot-card[data-slot="waist"] .holder-row span').innerText(), "Contains dagger");

    await page.locator(".container-button", { hasText: "small pouch" }).click();
    assert.equal((await typed()).at(-1), "look in my small pouch\r");
    await emit(">look in my small pouch\r\nYou look in the small pouch and see;\r\na lantern.\r\n> ");
    await page.waitForFunction(() => document.querySelector(".container-view .slot-item-name")?.textContent === "a lantern");
    assert.equal(await page.locator(".container-button", { hasText: "small pouch" }).innerText(), "Close small pouch");
    const sell = page.locator(".container-view .item-action", { hasText: "Sell" });
    assert.equal(await sell.getAttribute("data-tip"), "Both hands are full.");

    await page.locator(".safe-sale").click();
    assert.equal((await typed()).at(-1), "safe sale on\r");
    assert.equal(await page.locator(".safe-sale").innerText(), "safe sale on");
    assert.equal(await page.evaluate(() => localStorage.getItem("brv-safe-sale-v1")), "1");
    assert.ok((await calls(page)).some((call) => call.command === "write_encrypted_app_file"), "data.dat is rewritten");
  }),
);
