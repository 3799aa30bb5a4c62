// Screenshots of the page for looking at it as a person would: a task from
// the address, stepped to row 20, at a desktop's width and at a phone's,
// in the light and the dark scheme; the 8-bit exercise on the phone, in
// both schemes; the stepped task and the exercise, a wrong row checked, in
// English and in Cyrillic at both widths (jezik-en-telefon-vezba.png, ...);
// and a 32-bit division printed to PDF (postupak-32.pdf; see its pages
// with pdftoppm -png). Run under a display (xvfb-run) to see
// the browser's own window, or headless without one:
//   node web/tests/ekrani.mjs build/web/index.html OUT_DIR
import { mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(import.meta.url);
const puppeteer = require("puppeteer-core");

const [stranica, izlaz] = process.argv.slice(2);
mkdirSync(izlaz, { recursive: true });
const adresa = `${pathToFileURL(path.resolve(stranica)).href}?zapis=pk&bita=16&a=-1000&op=/&b=7&ispis=koraci`;

const pregledac = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: !process.env.DISPLAY,
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
});
const ekrani = [
    { ime: "radna-povrsina", viewport: { width: 1366, height: 900 } },
    { ime: "telefon", viewport: { width: 390, height: 844, isMobile: true, hasTouch: true } },
];
for (const { ime, viewport } of ekrani) {
    for (const sema of ["light", "dark"]) {
        const strana = await pregledac.newPage();
        await strana.setViewport(viewport);
        await strana.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
        await strana.goto(adresa);
        await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
        for (let i = 0; i < 20; ++i) {
            await strana.click("#Sledeca");
        }
        const sirina = await strana.evaluate(() => document.documentElement.scrollWidth);
        const brojac = await strana.$eval("#BrojacKoraka", (e) => e.textContent);
        const datoteka = path.join(izlaz, `${ime}-${sema}.png`);
        await strana.screenshot({ path: datoteka, fullPage: true });
        console.log(`${datoteka}: ${brojac}, page ${sirina} px wide in a ${viewport.width} px window`);
        await strana.close();
    }
}
for (const sema of ["light", "dark"]) {
    const strana = await pregledac.newPage();
    await strana.setViewport(ekrani[1].viewport);
    await strana.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
    await strana.goto(`${pathToFileURL(path.resolve(stranica)).href}?zapis=zn&bita=8&a=-100&op=x&b=7&ispis=vezba`);
    await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
    await strana.$eval("#OmotTabele", (omot) => omot.scrollIntoView());
    const datoteka = path.join(izlaz, `vezba-telefon-${sema}.png`);
    await strana.screenshot({ path: datoteka });
    console.log(datoteka);
    await strana.close();
}
for (const jezik of ["en", "sr-Cyrl"]) {
    for (const { ime, viewport } of ekrani) {
        const strana = await pregledac.newPage();
        await strana.setViewport(viewport);
        await strana.goto(`${adresa}&jezik=${jezik}`);
        await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
        for (let i = 0; i < 20; ++i) {
            await strana.click("#Sledeca");
        }
        const postupak = path.join(izlaz, `jezik-${jezik}-${ime}-postupak.png`);
        await strana.screenshot({ path: postupak, fullPage: true });
        await strana.goto(`${pathToFileURL(path.resolve(stranica)).href}` +
            `?zapis=zn&bita=8&a=-100&op=x&b=7&ispis=vezba&jezik=${jezik}`);
        await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
        await strana.click("#PokaziRed");
        await strana.type("#UnosA", "1");
        await strana.click("#Proveri");
        const vezba = path.join(izlaz, `jezik-${jezik}-${ime}-vezba.png`);
        await strana.screenshot({ path: vezba, fullPage: true });
        const sirina = await strana.evaluate(() => document.documentElement.scrollWidth);
        console.log(`${postupak}, ${vezba}: page ${sirina} px wide in a ${viewport.width} px window`);
        await strana.close();
    }
}
const strana = await pregledac.newPage();
await strana.goto(`${pathToFileURL(path.resolve(stranica)).href}` +
    "?zapis=pk&bita=32&a=-2000000000&op=/&b=12345&ispis=ceo");
await strana.waitForFunction(() => document.documentElement.dataset.spremno === "da");
await strana.pdf({ path: path.join(izlaz, "postupak-32.pdf"), preferCSSPageSize: true });
console.log(path.join(izlaz, "postupak-32.pdf"));
await pregledac.close();
