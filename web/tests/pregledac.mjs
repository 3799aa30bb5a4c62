// What the page's chromium tests share: one headless browser per test file,
// the page opened at a task's address, and every error the page reports,
// which fails the file.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";

import { stranica } from "./okolina.mjs";

const require = createRequire(import.meta.url);
const puppeteer = require("puppeteer-core");

const greske = [];
let pregledac;

// Registers the browser's start and end with the file's tests.
export function Pregledac() {
    before(async () => {
        pregledac = await puppeteer.launch({
            executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
            headless: true,
            // Chromium's sandbox cannot start as root, as in a CI container.
            args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
        });
    });
    after(async () => {
        await pregledac?.close();
        assert.deepEqual(greske, [], "the page reported errors");
    });
}

export function Adresa(parametri) {
    return `${pathToFileURL(stranica()).href}?${new URLSearchParams(parametri)}`;
}

// A phone's screen, as the page's layout for a thumb is measured on it.
export const Telefon = { sirina: 390, visina: 844, telefon: true };

// A new tab, its errors collected; the page is not opened yet.
export async function NovaStrana({ sirina = 1280, visina = 900, telefon = false, sema = "light" } = {}) {
    const strana = await pregledac.newPage();
    strana.on("pageerror", (greska) => greske.push(String(greska)));
    strana.on("console", (poruka) => {
        if (poruka.type() === "error") {
            greske.push(poruka.text());
        }
    });
    await strana.setViewport({ width: sirina, height: visina, isMobile: telefon, hasTouch: telefon });
    await strana.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
    return strana;
}

// The page at the task's address, once its core has started.
export async function Otvori(parametri = {}, ekran = {}) {
    const strana = await NovaStrana(ekran);
    await strana.goto(Adresa(parametri));
    await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
    return strana;
}

// A tab whose errors are expected (the page that cannot start): not collected.
export async function StranaBezProvere() {
    return pregledac.newPage();
}

// The table as the command line writes it in TSV: the header, then the rows.
export function KaoTsv(strana) {
    return strana.$eval("#Prikaz", (tabela) => Array.from(tabela.rows)
        .map((red) => Array.from(red.cells).map((celija) => celija.textContent).join("\t") + "\n")
        .join(""));
}

export const tekst = (strana, birac) => strana.$eval(birac, (element) => element.textContent);
